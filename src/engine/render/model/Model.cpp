/*
 * Bakes models written as data into joints with meshes. LayersOf() follows `from` to a list of
 * layers, base first, and a Scope holds the colours and defines of that list. The Baker then walks
 * the parts layer by layer: AddPart() works out the copies, and each copy may enter a joint, add
 * its shape to that joint's mesh, use another part or model and go on to its children. A Context
 * passed by value carries what the inner parts inherit. Load() and LoadInSteps() share one cache,
 * while Read() also takes data written in place.
 */
#include "engine/render/model/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Gradient.h"
#include "engine/render/Noise.h"
#include "engine/render/model/Copies.h"
#include "engine/render/model/Palette.h"
#include "engine/render/model/ShapeReader.h"
#include "engine/resources/Resources.h"

namespace {

using Layers = std::vector<const Data*>;

constexpr int DEEPEST_NESTING = 48;
constexpr std::string_view MODEL_KEYS[] = {"from", "palette", "define", "parts", "clips", "without"};
constexpr std::string_view PART_KEYS[] = {"at",      "base",   "rot",  "scale",   "parts",  "use",  "palette",
                                          "joint",   "mirror", "ring", "scatter", "repeat", "seed", "color",
                                          "stripes", "top",    "vary", "shadow",  "jitter"};

// The first key that a model cannot have, or null. LayersOf() rejects such a key, while
// Model::Read() takes it as a sign that the data is a single part.
const Data* FindUnknownModelKey(const Data& data) {
    const auto& entries = data.Entries();
    const auto found =
        std::ranges::find_if(entries, [](const Data& e) { return !std::ranges::count(MODEL_KEYS, e.Key()); });
    return found == entries.end() ? nullptr : &*found;
}

const Data& LoadFile(const std::string& path, const Data& blamed) {
    if (!Resources::FindFile(path, ".yaml")) blamed.Fail("there is no model \"" + path + "\"");
    return Resources::LoadData(path);
}

// A model A from B from C gives C, B, A. The list only points at the data, which therefore has to
// outlive it and the model that keeps a copy of it.
Layers LayersOf(const Data& model) {
    Layers layers{&model};
    while (const Data* from = layers.front()->Find("from")) {
        const Data* base = &LoadFile(from->Text(), *from);
        // Layers are told apart by address, which finds a loop only as long as loading a path
        // again returns the same Data.
        if (std::ranges::count(layers, base)) from->Fail("\"" + from->Text() + "\" leads back to itself");
        layers.insert(layers.begin(), base);
    }
    for (const Data* layer : layers) {
        if (const Data* entry = FindUnknownModelKey(*layer)) entry->Fail("unknown key \"" + entry->Key() + "\"");
    }
    return layers;
}

// The colours and defines that the parts of one model can name.
struct Scope {
    explicit Scope(Layers modelLayers) : layers(std::move(modelLayers)) {
        for (const Data* layer : layers) {
            if (const Data* entries = layer->Find("palette")) palette.AddLayer(*entries);
        }
    }

    // Searched from the last layer back, so a model's own define replaces that of its base.
    const Data& Define(const std::string& name, const Data& blamed) const {
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            const Data* defines = (*layer)->Find("define");
            if (const Data* part = defines ? defines->Find(name) : nullptr) return *part;
        }
        blamed.Fail("\"" + name + "\" is not defined");
    }

    // The joints that later layers empty.
    std::vector<std::string> EmptiedAfter(std::size_t layer) const {
        // A layer's own `without` does not count: of three layers, the first is emptied by the
        // second and third, and the last by none. A layer can thus empty a joint of its base and
        // fill it again itself.
        std::vector<std::string> names;
        while (++layer < layers.size()) {
            if (const Data* without = layers[layer]->Find("without")) {
                std::ranges::copy(ReadOneOrMore<std::string>(*without), std::back_inserter(names));
            }
        }
        return names;
    }

    Layers layers;
    Palette palette;
};

// What a part inherits from those around it.
struct Context {
    // Borrowed, like `emptiedJoints`: both must live until the part and its children are done.
    const Scope* scope;
    Copy copy;
    Coat coat;
    std::size_t joint = 0;
    std::span<const std::string> emptiedJoints;
    bool emptied = false;
    int depth = 0;
};

// Keys that the part does not have leave the inherited value alone. A `color` ends inherited
// stripes, and `stripes` wins over `color` when a part has both.
void ReadCoat(const Data& part, const Palette& palette, Coat& coat) {
    for (const std::string_view key : {"color", "stripes"}) {
        if (const Data* colors = part.Find(key)) {
            coat.paints = palette.ReadAll(*colors);
            coat.striped = key == "stripes";
        }
    }
    if (const Data* top = part.Find("top")) coat.top = palette.Read(*top);
    coat.variation = part.Get("vary", coat.variation);
    coat.castsShadow = part.Get("shadow", coat.castsShadow);
}

// Joints are never scaled or mirrored, which would confuse whatever hangs on them: that is baked into their meshes.
// A mirrored joint gets its X axis turned back, so that mirrored motion is a matter of signs.
Mat4 RigidFrame(const Mat4& placement) {
    const Quat rotation = LookRotation(placement[2], placement[1]);
    return glm::translate(Mat4(1), Vec3(placement[3])) * glm::mat4_cast(rotation);
}

class Baker {
public:
    std::shared_ptr<const Model> Finish(const Scope& scope) {
        _model.layers = scope.layers;
        for (const Data* layer : scope.layers) {
            if (const Data* clips = layer->Find("clips")) _model.clips.Merge(ClipSet::FromData(*clips));
        }
        return std::make_shared<Model>(std::move(_model));
    }

    std::shared_ptr<const Model> BakePart(const Data& part) {
        const Scope scope({});
        AddPart(part, {&scope});
        return std::make_shared<Model>(std::move(_model));
    }

    void AddModel(Context context) {
        const Scope& scope = *context.scope;
        for (std::size_t layer = 0; layer < scope.layers.size(); ++layer) {
            const std::vector<std::string> emptied = scope.EmptiedAfter(layer);
            context.emptiedJoints = emptied;
            AddChildren(*scope.layers[layer], context);
        }
    }

    void AddChildren(const Data& parent, const Context& context) {
        const Data* parts = parent.Find("parts");
        if (!parts) return;
        for (const Data& part : parts->Items()) AddPart(part, context);
    }

    void AddPart(const Data& part, Context context) {
        // Parts, defines and used models all pass here, so something that uses itself is stopped
        // at level 49.
        if (++context.depth > DEEPEST_NESTING) part.Fail("this part uses itself");
        for (const Data& entry : part.Entries()) {
            if (std::ranges::count(PART_KEYS, entry.Key()) || ShapeReader::IsShapeKey(entry.Key())) continue;
            entry.Fail("unknown key \"" + entry.Key() + "\"");
        }
        const Palette& outerPalette = context.scope->palette;
        std::optional<Scope> recoloured;
        if (const Data* palette = part.Find("palette")) {
            // The changed scope lives to the end of this call, which covers the copies and
            // children that point to it.
            recoloured.emplace(*context.scope).palette.Override(*palette, outerPalette);
            context.scope = &*recoloured;
        }
        ReadCoat(part, context.scope->palette, context.coat);

        const std::optional<Solid> solid = ShapeReader::Read(part);
        for (const Copy& copy : CopiesOf(part, context.copy)) {
            Context inner = context;
            inner.copy = copy;
            // The joint comes first, because it may replace the placement and the joint that the
            // shape, the used part and the children start from. An emptied joint is still made; it
            // only gets no shapes.
            if (part.Find("joint")) EnterJoint(part, inner);
            if (solid && !inner.emptied) AddShape(*solid, part, inner);
            if (part.Find("use")) Use(part, inner);
            AddChildren(part, inner);
        }
    }

    void AddShape(Solid solid, const Data& part, const Context& context) {
        const Mat4& placement = context.copy.placement;
        if (const Data* jitter = part.Find("jitter")) {
            // The absolute position gives mirrored copies the same seed: (2, 0, 1) and (-2, 0, 1)
            // are jittered alike.
            solid.Jitter(jitter->As<Vec3>(), Noise::Mix(part.Get("seed", 0u), glm::abs(Vec3(placement[3]))));
        }
        // Takes out the joint's move and turn only, so scale and mirroring stay in the mesh.
        const Mat4 modelToJoint = glm::inverse(RigidFrame(_placements[context.joint]));
        _model.joints[context.joint].mesh.Add(solid, modelToJoint * placement, context.coat);
    }

    void Use(const Data& part, Context context) {
        const Data& use = part["use"];
        const std::string& path = use.Text();
        const std::size_t slash = path.rfind('/');
        if (slash == path.npos) return AddPart(context.scope->Define(path, use), context);

        // A file of the full name wins. Otherwise the last slash parts file from define:
        // "props/tree/leaf" is `leaf` in props/tree.
        const bool wholeModel = Resources::FindFile(path, ".yaml").has_value();
        Scope scope(LayersOf(LoadFile(wholeModel ? path : path.substr(0, slash), use)));
        scope.palette.InheritOverrides(context.scope->palette);
        context.scope = &scope;
        if (wholeModel) return AddModel(context);
        AddPart(scope.Define(path.substr(slash + 1), use), context);
    }

    void EnterJoint(const Data& part, Context& context) {
        const std::string& written = part["joint"].Text();
        const std::string name = written + context.copy.number + context.copy.side;
        // `Leg` empties all its copies, and `Leg2L` just that one. The flag is never cleared on
        // the way down, so inner joints are emptied too.
        context.emptied |=
            std::ranges::count(context.emptiedJoints, written) + std::ranges::count(context.emptiedJoints, name) > 0;

        // A joint named at the top of a model with no place of its own is one that exists already, at whatever depth.
        const bool placed = part.Find("at") || part.Find("base") || part.Find("rot") || part.Find("scale");
        auto& joints = _model.joints;
        // The depth is 1 only for the top parts of the model being baked. Those of a used model
        // are deeper and just find joints under their own parent.
        const auto existing = std::ranges::find_if(joints, [&](const Model::Joint& joint) {
            return joint.name == name && (joint.parent == context.joint || (context.depth == 1 && !placed));
        });
        // Taken before push_back() invalidates the iterator. For a new joint it is the old size,
        // which is where the joint lands, so parents come before their children.
        const auto index = static_cast<std::size_t>(existing - joints.begin());
        if (existing != joints.end() && !placed) {
            context.copy.placement = _placements[index];
        } else {
            if (existing == joints.end()) joints.push_back({name, context.joint});
            _placements.resize(joints.size());
            _placements[index] = context.copy.placement;
            const Mat4 local = glm::inverse(RigidFrame(_placements[context.joint])) * RigidFrame(_placements[index]);
            joints[index].position = local[3];
            joints[index].rotation = glm::quat_cast(local);
        }
        context.joint = index;
    }

    Model _model{.joints = std::vector<Model::Joint>(1)};
    // Of each joint, in the model's space.
    std::vector<Mat4> _placements{Mat4(1)};
};

// The bake of a whole model, which can be done a few of its top parts at a time.
class ModelBake {
public:
    explicit ModelBake(Layers layers) : _scope(std::move(layers)) {
        for (std::size_t layer = 0; layer < _scope.layers.size(); ++layer) {
            _emptied.push_back(_scope.EmptiedAfter(layer));
            if (const Data* parts = _scope.layers[layer]->Find("parts")) {
                for (const Data& part : parts->Items()) _parts.push_back({layer, &part});
            }
        }
    }
    ModelBake(const ModelBake&) = delete;
    ModelBake& operator=(const ModelBake&) = delete;

    std::size_t PartCount() const { return _parts.size(); }

    void Add(std::size_t count) {
        for (const std::size_t end = std::min(_next + count, _parts.size()); _next < end; ++_next) {
            const auto& [layer, part] = _parts[_next];
            _baker.AddPart(*part, {.scope = &_scope, .emptiedJoints = _emptied[layer]});
        }
    }

    std::shared_ptr<const Model> Finish() {
        Add(_parts.size());
        return _baker.Finish(_scope);
    }

private:
    struct TopPart {
        std::size_t layer;
        const Data* part;
    };

    const Scope _scope;
    std::vector<std::vector<std::string>> _emptied;
    std::vector<TopPart> _parts;
    std::size_t _next = 0;
    Baker _baker;
};

std::shared_ptr<const Model> BakeFile(std::string_view path) {
    return ModelBake(LayersOf(Resources::LoadData(path))).Finish();
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    return Resources::Cached<std::shared_ptr<const Model>>(path, BakeFile);
}

std::vector<std::function<void()>> Model::LoadInSteps(std::string_view path, std::size_t partsAStep) {
    std::vector<std::function<void()>> steps;
    if (IsLoaded(path)) return steps;
    const auto bake = std::make_shared<ModelBake>(LayersOf(Resources::LoadData(path)));
    // With 10 parts and 4 a step, two steps add 4 each, and the last one bakes the other 2 and
    // stores the model. `partsAStep` must be above 0, or the loop would not end.
    for (std::size_t done = partsAStep; done < bake->PartCount(); done += partsAStep)
        steps.emplace_back([bake, partsAStep] { bake->Add(partsAStep); });
    // The path is copied, since the steps may run after the caller's text is gone.
    steps.emplace_back([bake, path = std::string(path)] {
        Resources::Cached<std::shared_ptr<const Model>>(path, [&](std::string_view) { return bake->Finish(); });
    });
    return steps;
}

bool Model::IsLoaded(std::string_view path) {
    return Resources::IsCached<std::shared_ptr<const Model>>(path);
}

std::shared_ptr<const Model> Model::Read(const Data& data, const Model* base) {
    if (data.IsScalar()) {
        // Called only for its error, which is raised on `data` when the file is missing.
        LoadFile(data.Text(), data);
        return Load(data.Text());
    }
    if (!data.Find("from") && FindUnknownModelKey(data)) return Baker().BakePart(data);
    Layers layers = LayersOf(data);
    // `base` goes below the data's own layers; it has no effect on a path, a bare part or data
    // with a `from`.
    if (base && !data.Find("from")) layers.insert(layers.begin(), base->layers.begin(), base->layers.end());
    return ModelBake(std::move(layers)).Finish();
}

int Model::TriangleCount() const {
    int count = 0;
    for (const Joint& joint : joints) count += joint.mesh.TriangleCount();
    return count;
}
