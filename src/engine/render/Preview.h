// Draws a model or a 3D template on one sheet and writes that to a PNG file: from several sides, at moments of a clip
// ("path@clip") or of an effect, or several together ("path+path"). None of its behaviour runs.
// Needs a GL context. Returns the number of triangles in its models.
#pragma once

#include <filesystem>
#include <string_view>

int RenderPreview(std::string_view subject, const std::filesystem::path& png);
