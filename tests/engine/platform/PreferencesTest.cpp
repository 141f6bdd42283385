/*
 * Checks that preferences survive a restart, that asking for the wrong type gives the caller's
 * default, and that a damaged file counts as empty.
 */
#include "engine/platform/Preferences.h"

#include "support/EngineTest.h"

using PreferencesFile = EngineTest;

TEST_F(PreferencesFile, ValuesOutlastARunAndDamageGivesDefaults) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("name", "not UTF-8: \xff");
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);

    // The closing brace is missing, so even the intact count is given up.
    dataDirectory.Write("prefs.json", "{\"count\": 3");
    RestartEngine();
    EXPECT_FALSE(Preferences::HasKey("count"));
}
