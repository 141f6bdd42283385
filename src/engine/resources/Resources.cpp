/*
 * Searches the content directories in the order given, so the first one that has a file wins, and
 * reads, lists or parses what it finds. SetDirectories has to come first: the other functions
 * share its list and find nothing while it is empty.
 */
#include "engine/resources/Resources.h"

#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace {
struct Directories {
    std::vector<fs::path> all;
};

bool StaysInside(std::string_view path) {
    const fs::path relative(path);
    // A NUL would end the path early in calls to the system. Only a whole part counts as "..", so
    // "a..b" passes.
    return relative.is_relative() && path.find('\0') == path.npos &&
           std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}
}  // namespace

void Resources::SetDirectories(std::vector<fs::path> directories) {
    RunScoped<Directories>().all = std::move(directories);
}

std::optional<fs::path> Resources::FindFile(std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) return {};
    for (const fs::path& directory : RunScoped<Directories>().all) {
        fs::path file = directory / fmt::format("{}{}", path, extension);
        if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
    return {};
}

std::string Resources::ReadFile(std::string_view path, std::string_view extension) {
    const auto file = FindFile(path, extension);
    auto bytes = file ? Files::Read(*file) : std::nullopt;
    if (!bytes) throw ContentError(fmt::format("content/{}{} is missing or unreadable", path, extension));
    return std::move(*bytes);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    // The set lists a path once even when several directories have it.
    std::set<std::string> paths;
    for (const fs::path& directory : RunScoped<Directories>().all) {
        std::error_code missing;
        // The results are relative to the directory and not to the folder, so they can go straight
        // back to FindFile.
        for (const auto& entry : fs::recursive_directory_iterator(directory / folder, missing))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(directory).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

const Data& Resources::LoadData(std::string_view path) {
    // A parse that throws leaves nothing in the cache. Cached nodes keep their address, which
    // templates need for their pointers into them.
    return Cached<Data>(path, [](std::string_view name) {
        return Data::Parse(ReadFile(name, ".yaml"), fmt::format("content/{}.yaml", name));
    });
}
