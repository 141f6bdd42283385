// Where tests find the project, and somewhere to write.
#pragma once

#include <filesystem>

#include "engine/platform/TemporaryDirectory.h"

std::filesystem::path SourceDirectory();
std::filesystem::path BuildDirectory();
