/*
 * Finds the text for a term in the current language and fills in its parameters. One run-scoped
 * dictionary holds the chosen language, the index of terms and the decimal mark. Its index points
 * into the loaded resource data and does not copy it, so that data has to stay in place as long as
 * the dictionary. A change of language swaps one pointer and drops the cached mark, while the
 * index serves every language.
 */
#include "engine/text/Localization.h"

#include <optional>

#include "engine/platform/EngineLog.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* PREFERENCE = "language";
constexpr std::string_view DECIMAL_MARK = "decimalMark";

// Each language's code with its name. The first is the default, and stands in where a translation is lacking.
const std::vector<Data>& LanguageList() {
    return Resources::LoadData("languages").Entries();
}

struct Dictionary {
    Dictionary() {
        // The preference stores a language's code, not its name. An unknown code selects the first
        // language, so the list must not be empty.
        const Data* chosen = Resources::LoadData("languages").Find(Preferences::GetString(PREFERENCE));
        language = chosen ? chosen : &LanguageList().front();
        for (const std::string& file : Resources::List("texts", ".yaml")) {
            // emplace keeps what is there: if two entries share a term, the first one read wins.
            for (const Data& entry : Resources::LoadData(file).Entries()) terms.emplace(entry.Key(), &entry);
        }
    }

    const Data* language = nullptr;
    std::unordered_map<std::string_view, const Data*> terms;
    std::set<std::string, std::less<>> reported;
    // Read at the first number after a change of language.
    std::optional<std::string> decimalMark;
    Event<> onLanguageChanged;
};

Dictionary& TheDictionary() {
    return RunScoped<Dictionary>();
}

}  // namespace

std::string Localization::Translate(std::string_view term) {
    Dictionary& dictionary = TheDictionary();
    if (const auto found = dictionary.terms.find(term); found != dictionary.terms.end()) {
        const Data* text = found->second->Find(dictionary.language->Key());
        return (text ? *text : (*found->second)[LanguageList().front().Key()]).Text();
    }
    // The insertion succeeds only the first time, which keeps a term asked for again from logging
    // again. An empty term comes back empty, without an error.
    if (!term.empty() && dictionary.reported.emplace(term).second) {
        EngineLog::Error(fmt::format("There is no text for the term \"{}\"", term));
    }
    return std::string(term);
}

std::string Localization::Translate(std::string_view term, const Parameters& parameters) {
    return FillIn(Translate(term), parameters);
}

// Looks for a closing brace first and then for the nearest opening one before it, so "{a {NAME}"
// with NAME as "Bo" gives "{a Bo". Values go straight to the output and are not searched, so
// braces inside a value stay as they are.
std::string Localization::FillIn(std::string_view text, const Parameters& parameters) {
    std::string filled;
    for (size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
        const size_t open = text.rfind('{', close);
        const auto parameter = open == text.npos
                                   ? parameters.end()
                                   : std::ranges::find(parameters, text.substr(open + 1, close - open - 1),
                                                       &Parameters::value_type::first);
        if (parameter == parameters.end()) {
            // An unknown name or a brace without a partner is copied as it stands.
            filled += text.substr(0, close + 1);
        } else {
            filled.append(text.substr(0, open)).append(parameter->second);
        }
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

// The view points into the dictionary's cached string, which a change of language destroys. Use it
// at once or copy it.
std::string_view Localization::DecimalMark() {
    Dictionary& dictionary = TheDictionary();
    if (!dictionary.decimalMark) {
        // Without the term, which has been reported, numbers keep the point.
        const std::string mark = Translate(DECIMAL_MARK);
        dictionary.decimalMark = mark == DECIMAL_MARK ? "." : mark;
    }
    return *dictionary.decimalMark;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const Data& language : LanguageList()) names.push_back(language.Text());
    return names;
}

std::string Localization::CurrentLanguage() {
    return TheDictionary().language->Text();
}

void Localization::SetCurrentLanguage(std::string_view name) {
    const auto language = std::ranges::find(LanguageList(), name, &Data::Text);
    if (language == LanguageList().end() || name == CurrentLanguage()) return;
    // The listeners come last, so that they already read the new language, a fresh decimal mark
    // and the stored preference.
    TheDictionary().language = &*language;
    TheDictionary().decimalMark.reset();
    Preferences::SetString(PREFERENCE, language->Key());
    OnLanguageChanged().RaiseGuarded("language change");
}

Event<>& Localization::OnLanguageChanged() {
    return TheDictionary().onLanguageChanged;
}
