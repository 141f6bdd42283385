/*
 * Turns YAML into records by walking the fields that each record type lists, choosing a reader by
 * the field's type and recursing into nested records and lists. Along the way it notes which YAML
 * node each address came from, so a later check can trace a value back to its source. Those notes
 * are raw pointers on both sides: they hold only while the records stay where they are and the
 * YAML stays loaded.
 */
#include "pack/RecordParser.h"

#include <fmt/format.h>

#include <charconv>

#include "foundation/records/RecordFields.h"
#include "foundation/records/RecordList.h"

namespace {

template <class T>
concept Record = std::is_base_of_v<IMetaStruct, T>;

}  // namespace

uint32_t RecordParser::ReadNumber(const Data& yaml) {
    const std::string_view text = yaml.Text();
    uint32_t value = 0;
    // The prefix is skipped because from_chars does not accept it: "0x1F" gives 31. Text with a
    // stray character, as in "0x1G", or with too large a value goes on to As whole.
    if (text.starts_with("0x")) {
        const auto [end, error] = std::from_chars(text.begin() + 2, text.end(), value, 16);
        if (error == std::errc() && end == text.end()) return value;
    }
    return yaml.As<uint32_t>();
}

template <class T>
void RecordParser::ReadFields(T& record, const Data& yaml, bool namesType) {
    _places[&record] = &yaml;
    std::vector<std::string_view> known;
    ForEachField(record, [&](std::string_view name, auto& field, MetaSyncFieldOpts) {
        // Noted even when the YAML leaves the field out, since the list also serves the error
        // message below.
        known.push_back(name);
        if (const Data* value = yaml.Find(name)) {
            _places[&field] = value;
            Read(field, *value);
        } else {
            PlaceDefault(field, yaml);
        }
    });
    for (const Data& entry : yaml.Entries()) {
        // "record" is allowed only where a type may be chosen. In a record held by value it is
        // refused like any unknown key.
        if (std::ranges::count(known, entry.Key()) || (namesType && entry.Key() == "record")) continue;
        entry.Fail(
            fmt::format("{} has no field \"{}\" (it has {})", T::RecordName, entry.Key(), fmt::join(known, ", ")));
    }
}

template <class T>
void RecordParser::Read(T& value, const Data& yaml) {
    if constexpr (Record<T>) {
        ReadFields(value, yaml, false);
    } else {
        yaml.Read(value);
    }
}

template <class T>
void RecordParser::Read(std::vector<T>& list, const Data& yaml) {
    // Sized first, so that no element moves once its place is noted.
    list.assign(yaml.Items().size(), T());
    for (size_t i = 0; i < list.size(); ++i) {
        _places[&list[i]] = &yaml.Items()[i];
        Read(list[i], yaml.Items()[i]);
    }
}

template <class T>
void RecordParser::Read(std::shared_ptr<T>& record, const Data& yaml) {
    record = Parse<T>(yaml, yaml.Find("record"));
}

void RecordParser::Read(uint32_t& value, const Data& yaml) {
    if (!yaml.Text().starts_with('@')) {
        value = ReadNumber(yaml);
        return;
    }
    // The alias is looked up with its "@", so the keys of _ids must include it.
    const auto found = _ids.find(yaml.Text());
    if (found == _ids.end()) yaml.Fail(fmt::format("there is no config {}", yaml.Text()));
    value = found->second;
}

template <class T>
void RecordParser::PlaceDefault(T& value, const Data& owner) {
    // A field left out has no node of its own, so it and all that is inside it point to the node
    // of the record that lacks it.
    _places[&value] = &owner;
    if constexpr (Record<T>) {
        ForEachField(value, [&](std::string_view, auto& field, MetaSyncFieldOpts) { PlaceDefault(field, owner); });
    } else if constexpr (requires { *value; }) {
        PlaceDefault(*value, owner);
    } else if constexpr (!std::is_same_v<T, std::string> && requires { value.begin(); }) {
        for (auto& element : value) PlaceDefault(element, owner);
    }
}

std::shared_ptr<IMetaStruct> RecordParser::Parse(const Data& yaml, const Data* typeName, const RecordType& base) {
    const std::string_view name = typeName ? typeName->Text() : base.Name;
    const Data& namedAt = typeName ? *typeName : yaml;
    const auto parse = [&]<class T>(std::shared_ptr<T> record) -> std::shared_ptr<IMetaStruct> {
        // Parse in the header casts the result to the asked type without a check, so this test is
        // what makes that cast valid.
        if (!RecordTypeOf<T>().DerivesFrom(base)) namedAt.Fail(fmt::format("a {} is not a {}", name, base.Name));
        ReadFields(*record, yaml, true);
        return record;
    };
#define PARSE_IF_NAMED(T) \
    if (name == T::RecordName) return parse(std::make_shared<T>());
    FOR_EACH_RECORD(PARSE_IF_NAMED)
#undef PARSE_IF_NAMED
    namedAt.Fail(fmt::format("there is no record called {}", name));
}
