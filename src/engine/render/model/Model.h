// A YAML model (see docs/models.md), baked into one mesh for each of its joints.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/animation/Clip.h"
#include "engine/render/model/Mesh.h"

struct Model {
    struct Joint {
        std::string name;
        std::size_t parent = 0;
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Mesh mesh;
    };

    // The first is the model's own object; a parent comes before its children.
    std::vector<Joint> joints;
    ClipSet clips;
    // What it was made from, the base first.
    std::vector<const Data*> layers;

    // Baked once a run.
    static std::shared_ptr<const Model> Load(std::string_view path);
    static bool IsLoaded(std::string_view path);
    // Load spread over several calls, each of which bakes `partsAStep` of its top parts; the last one caches it.
    // Run them in order. None when it is loaded already.
    static std::vector<std::function<void()>> LoadInSteps(std::string_view path, std::size_t partsAStep);
    // From a path, a model written in place or a single part. One that only recolours or adds to a model, and names
    // none, starts from `base`.
    static std::shared_ptr<const Model> Read(const Data& data, const Model* base = nullptr);

    int TriangleCount() const;
};
