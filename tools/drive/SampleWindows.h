// Opens any window by its class name, with made-up arguments where it takes some.
#pragma once

#include <string>
#include <vector>

namespace SampleWindows {
// Of every window that has a template.
std::vector<std::string> Names();
void Open(const std::string& name);
}  // namespace SampleWindows
