/*
 * Turns SOURCE_DIRECTORY and BUILD_DIRECTORY into filesystem paths for tests.
 */
#include "support/TestDirectories.h"

namespace fs = std::filesystem;

fs::path SourceDirectory() {
    return SOURCE_DIRECTORY;
}

fs::path BuildDirectory() {
    return BUILD_DIRECTORY;
}
