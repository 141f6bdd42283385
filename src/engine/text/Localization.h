// The game's texts, from content/texts/*.yaml, where each entry reads `term: {en: ..., es: ...}`.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Event.h"

namespace Localization {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// In the current language. A term that is missing logs an error, once, and reads as itself.
std::string Translate(std::string_view term);
// With each {NAME} filled in.
std::string Translate(std::string_view term, const Parameters& parameters);
std::string FillIn(std::string_view text, const Parameters& parameters);

// What stands between the whole and the fraction of a number in the current language: "." in English, "," in
// Spanish. Each language gives it as its text of the term "decimalMark".
std::string_view DecimalMark();

// Each by its own name for itself: "English", "Español".
std::vector<std::string> Languages();
std::string CurrentLanguage();
// The choice is kept in the preferences. An unknown name changes nothing.
void SetCurrentLanguage(std::string_view name);
Event<>& OnLanguageChanged();

}  // namespace Localization
