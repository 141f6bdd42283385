#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "services/publisher/PelmoraSettings.h"
#include "support/EngineTest.h"

using Content = EngineTest;

// A template is built when it is first needed, which may be hours into a game.
TEST_F(Content, EveryTemplateBuilds) {
    int built = 0;
    for (const std::string& path : Resources::List("", ".yaml")) {
        // Templates live in the capitalised folders; models are built by the templates that use them.
        if (!std::isupper(path.front()) || path.starts_with("Models/")) continue;
        if (path == PelmoraSettings::SETTING_RESOURCES_PATH) continue;  // plain data
        EXPECT_NO_THROW(Templates::Get(path)) << path;
        ++built;
    }
    EXPECT_GT(built, 0);
}
