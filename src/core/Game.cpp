/*
 * Takes the data directory, builds the engine and registers the components of each module, then
 * checks that the content is present before it loads a scene. Members are built in the order of
 * their declaration, so the lock reads the data directory before the options are moved into the
 * engine, and it is released only after the engine has been destroyed.
 */
#include "core/Game.h"

#include <fmt/core.h>

#include "battle/BattleComponents.h"
#include "core/CoreComponents.h"
#include "engine/desktop/Desktop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/FoundationComponents.h"
#include "progression/ProgressionComponents.h"
#include "sdk/SdkComponents.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"

std::vector<std::filesystem::path> Game::ContentDirectories() {
    const std::filesystem::path build = Desktop::ExecutableDirectory();
    // Normalising is done on the text alone, so the path need not exist.
    return {(build / CONTENT_FROM_BUILD).lexically_normal(), build / "content"};
}

Game::Game(EngineOptions options) : _lock(options.dataDirectory), _engine(std::move(options)) {
    RegisterComponents();
}

void Game::RegisterComponents() {
    RegisterFoundationComponents();
    RegisterSdkComponents();
    RegisterCoreComponents();
    RegisterBattleComponents();
    RegisterProgressionComponents();
    RegisterUiComponents();
    RegisterServicesComponents();
}

void Game::Start(const std::string& scene) {
    // FindFile is given the extension apart from the name; the packed bundle has none.
    if (!Resources::FindFile("Scenes/" + scene, ".yaml"))
        throw ContentError(fmt::format("the content is missing: there is no content/Scenes/{}.yaml", scene));
    if (!Resources::FindFile("ext_config/configs/packed_bundle", ""))
        throw ContentError("the content is missing: the configs have not been packed (run scripts/build)");
    Scenes::Load(scene);
}
