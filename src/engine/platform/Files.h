// Whole-file reads, and writes that a crash cannot tear.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {
// Nothing when the file cannot be read; `error` then says why.
std::optional<std::string> Read(const std::filesystem::path& path, std::error_code* error = nullptr);

// Writes `temporary` (by default the path and ".tmp"), flushes it to the disk and renames it over `path`, so that
// a process killed at any point leaves the old file or the new one. A failure leaves the old file and no temporary.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view bytes,
                                      std::filesystem::path temporary = {});
}  // namespace Files
