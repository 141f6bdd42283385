// The player's program.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "core/Game.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/MixerDevice.h"
#include "engine/desktop/Desktop.h"
#include "engine/platform/Http.h"
#include "engine/platform/RunScoped.h"

namespace {
void Play(const std::string& dataDirectory) {
    // The desktop comes first because the game takes its view size. Declared first, it also
    // outlives the game, since locals are destroyed in reverse order.
    Desktop desktop("Lanternfall");
    // An empty data directory selects the preference folder; a given one is made absolute, so it
    // no longer depends on the working directory.
    Game game({.contentDirectories = Game::ContentDirectories(),
               .dataDirectory = dataDirectory.empty() ? Desktop::PreferenceDirectory("lanternfall")
                                                      : std::filesystem::absolute(dataDirectory),
               .seed = std::random_device()(),
               .screenWidth = desktop.ViewSize().x,
               .screenHeight = desktop.ViewSize().y,
               .openUrl = Desktop::OpenUrl});
    RunScoped<AudioOutput>().device = OpenMixerDevice();
    Http::GoOnline();
    game.Start();
    desktop.Run(game.GetEngine());
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Lanternfall: grow an army, merge it and bring down giants.", "lanternfall");
    std::string dataDirectory;
    app.set_version_flag("--version", "Lanternfall " LANTERNFALL_VERSION);
    app.add_option("--data-dir", dataDirectory, "Where the save and the settings live [~/.local/share/lanternfall]")
        ->type_name("DIR");
    // The macro itself returns from main on a parse error, and also for --help and --version, so
    // no window or game is built then.
    CLI11_PARSE(app, argc, argv);

    // An exception leaving Play first unwinds the game and the desktop, then becomes one line on
    // stderr and a failing exit code.
    try {
        Play(dataDirectory);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lanternfall: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
