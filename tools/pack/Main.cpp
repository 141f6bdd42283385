/*
 * Checks a content directory and, if nothing is wrong, writes it out as one bundle. Problems in
 * the content are gathered and printed together, while failures such as an unwritable output
 * arrive as exceptions. Both go to stderr and end in a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "pack/BundleWriter.h"
#include "pack/ConfigSources.h"
#include "pack/ContentRules.h"

namespace fs = std::filesystem;

namespace {

bool Pack(const fs::path& content, const fs::path& output) {
    Resources::SetDirectories({content});
    ConfigSources sources;
    // The rules run only on sources that loaded without a problem. They add to the same list, so
    // the loop below prints either kind.
    if (sources.Problems().empty()) CheckContentRules(sources);
    for (const std::string& problem : sources.Problems()) fmt::print(stderr, "{}\n", problem);
    if (!sources.Problems().empty()) return false;

    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(output).parent_path());
    if (const std::error_code error = Files::Replace(output, AsText(BundleWriter::Pack(sources.Store())))) {
        throw std::system_error(error, output.string());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Checks the configs of a content directory and packs them into the bundle that the game reads.");
    std::string content;
    std::string output;
    app.add_option("content", content, "The content directory")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The bundle to write")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        return Pack(content, output) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
