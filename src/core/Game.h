// One run of Lanternfall. The player's program, the driver and the tests all start the game through this.
#pragma once

#include "engine/desktop/DirectoryLock.h"
#include "engine/platform/Engine.h"

class Game {
public:
    static constexpr const char* FIRST_SCENE = "loader";

    // The repository's content/ and the build's, found from where the running program lies.
    static std::vector<std::filesystem::path> ContentDirectories();
    // Makes the components of every module known to the running engine.
    static void RegisterComponents();

    // Takes the data directory and readies the engine, silent and offline, with every component known.
    explicit Game(EngineOptions options);

    // Loads the scene that sets everything else going. Throws when the content is not there.
    void Start(const std::string& scene = FIRST_SCENE);
    Engine& GetEngine() { return _engine; }

private:
    // Held until the engine's quit has saved.
    DirectoryLock _lock;
    Engine _engine;
};
