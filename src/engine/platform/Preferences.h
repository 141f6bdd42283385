// Small values that outlast a run, kept in prefs.json. A value of another kind reads as missing.
// Changes reach the disk at Save() and at the end of the frame that made them.
#pragma once

#include <string>
#include <string_view>

namespace Preferences {
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, std::string_view fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string_view value);

void Save();
}  // namespace Preferences
