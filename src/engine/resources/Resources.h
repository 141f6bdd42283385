// Finds content by resource path, such as "UI/Icons/coin": relative to the content directories and with no
// extension. No path leads out of them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RunScoped.h"
#include "engine/resources/Data.h"

namespace Resources {
void SetDirectories(std::vector<std::filesystem::path> directories);

// `extension` includes its dot, or is empty.
std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
// Throws ContentError when there is no such file.
std::string ReadFile(std::string_view path, std::string_view extension);
// The resource paths of the files in a folder and the folders below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// The YAML file at `path`, parsed once a run.
const Data& LoadData(std::string_view path);

template <class T>
auto& CacheOf() {
    return RunScoped<std::map<std::string, std::unique_ptr<T>, std::less<>>>();
}

// The T that `make(path)` built the first time this run asked for it.
template <class T, class Make>
T& Cached(std::string_view path, Make&& make) {
    auto& cache = CacheOf<T>();
    auto found = cache.find(path);
    if (found == cache.end()) found = cache.emplace(path, std::unique_ptr<T>(new T(make(path)))).first;
    return *found->second;
}

// Whether Cached<T> has built the T of `path` already.
template <class T>
bool IsCached(std::string_view path) {
    return CacheOf<T>().contains(path);
}
}  // namespace Resources
