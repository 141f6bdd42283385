// What the game knows of the device that it runs on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace Application {
// Where the player's files live.
const std::filesystem::path& DataDirectory();
// True from the moment the quit begins.
bool IsQuitting();
// Hands an http or https address to the device's browser. Anything else is logged and refused.
bool OpenUrl(const std::string& url);
}  // namespace Application

// The part of the window that shows the game, in pixels from the bottom left.
namespace Screen {
int Width();
int Height();
Vec2 Size();
float Aspect();
}  // namespace Screen
