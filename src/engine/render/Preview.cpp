/*
 * Draws models and templates onto one sheet of pictures and saves it as a PNG. RenderPreview
 * splits the subject into paths and a clip, and Sheet puts what each path names under one stage
 * object. Draw then picks a layout: moments of a clip, moments of an effect, two views of a wide
 * location, or four sides. Whatever the layout, Gather fills the shared draw list for one view and
 * Paste renders it into its place, so the sheet must exist before the first Paste.
 */
#include "engine/render/Preview.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Gradient.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/WorldPainter.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/Solid.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/World.h"

namespace {

constexpr int MOMENTS = 8;
constexpr float SIMULATION_STEP = 1.0f / 240;
constexpr float LOCATION_WIDTH = 45;

// One picture on the sheet. The subject turns rather than the eye, so that the light is always the game's.
struct Panel {
    float turn;
    float pitch;
};

constexpr Panel SIDES[] = {{0, 40}, {40, 18}, {90, 8}, {200, 40}};
constexpr Panel MOMENT_SIDE{30, 28};

// Puts the eye `distance` back from the target along its own forward axis, which centres the
// target. The clip planes follow the distance: 40 gives 2 and 800.
View LookingAt(Vec3 target, float pitch, float distance, float fieldOfView, glm::ivec2 size) {
    const Quat rotation = Euler({pitch, 180, 0});
    return {target - rotation * FORWARD_AXIS * distance,
            rotation,
            fieldOfView,
            static_cast<float>(size.x) / static_cast<float>(size.y),
            distance / 20,
            distance * 20};
}

// Tells a model from a template by its keys. A file that only builds on another through `from`
// counts as a model if that other lies under Models/ and it has no `model` key.
bool IsModelFile(const Data& data) {
    if (data.Find("parts") || data.Find("define") || data.Find("palette")) return true;
    return data.Find("from") && !data.Find("model") && data["from"].Text().starts_with("Models/");
}

class Sheet {
public:
    // Among the templates, so that nothing in it wakes.
    Sheet() : _stage(SceneObject::Create("Preview", World::Get().TemplateRoot())) {}
    ~Sheet() { _stage->Destroy(); }

    void Add(std::string_view path) {
        if (IsModelFile(Resources::LoadData(path))) {
            SceneObject::Create(std::string(path), _stage)->AddComponent<MeshRenderer>()->SetModel(Model::Load(path));
        } else {
            Templates::Get(path).Clone(_stage)->SetActive(true);
        }
    }

    int TriangleCount() const {
        int count = 0;
        for (const MeshRenderer* renderer : All<MeshRenderer>()) {
            if (renderer->GetModel()) count += renderer->GetModel()->TriangleCount();
        }
        return count;
    }

    // The order of the tests matters: a named clip wins over everything, and an effect is
    // recognised by having particles but no meshes before any width is measured.
    const RenderTarget& Draw(std::string_view clip) {
        if (All<Visual>().empty()) throw ContentError("There is nothing 3D in it to draw");
        if (!clip.empty()) {
            DrawClip(clip);
        } else if (All<MeshRenderer>().empty() && !All<ParticleSystem>().empty()) {
            DrawEffect();
        } else if (Measure().Size().x > LOCATION_WIDTH) {
            DrawLocation();
        } else {
            DrawSides();
        }
        return *_sheet;
    }

private:
    template <class T>
    std::vector<T*> All() const {
        return _stage->GetComponentsInChildren<T>();
    }

    void Gather(const View& view) {
        _list.Begin(view, _atmosphere.toSun);
        for (const Visual* visual : All<Visual>()) {
            if (visual->IsEnabled()) visual->AddTo(_list);
        }
    }

    // Of what would be drawn, so that particles and beams count too.
    Bounds Measure() {
        // Sprites exist only once laid out for a view, so one is gathered just to read their
        // vertices. This overwrites _list, so measuring has to come before the Gather of a
        // picture.
        Gather(LookingAt(Vec3(0), 30, 1000, 40, {1, 1}));
        Bounds bounds;
        for (const auto& vertex : _list.Sprites().vertices) bounds.Include(vertex.position);
        for (const MeshRenderer* renderer : All<MeshRenderer>()) bounds.Include(renderer->GetBounds());
        return bounds;
    }

    // Nothing on the stage wakes, so effects that play on awake must be started by hand; `all`
    // starts the others too.
    void StartEffects(bool all) {
        for (ParticleSystem* system : All<ParticleSystem>()) {
            system->Clear();
            if (all || system->PlaysOnAwake()) system->Play();
        }
    }

    void RunEffects(float seconds) {
        for (ParticleSystem* system : All<ParticleSystem>()) {
            // Runs whole steps, so the last may overshoot: 0.01 seconds takes three steps, or
            // 0.0125. Zero or less runs none.
            for (float left = seconds; left > 0; left -= SIMULATION_STEP) system->Simulate(SIMULATION_STEP);
        }
    }

    void DrawSides() {
        const glm::ivec2 size(520);
        _sheet.emplace(size * 2, RenderTarget::Kind::Flat);
        StartEffects(false);
        RunEffects(0.3f);
        const Bounds bounds = Measure();
        // Rows count upwards from the bottom: panel 0 goes to (0, 520) and panel 3 to (520, 0).
        for (int i = 0; i < std::ssize(SIDES); ++i)
            DrawCloseUp(SIDES[i], bounds, size * glm::ivec2(i % 2, 1 - i / 2), size);
    }

    void DrawClip(std::string_view clip) {
        std::vector<Animator*> animators = All<Animator>();
        std::erase_if(animators, [&](Animator* animator) { return !animator->HasState(clip); });
        if (animators.empty()) throw ContentError(fmt::format("There is no clip \"{}\" in it", clip));
        // Measured once, before the first moment, so every picture has the same framing.
        DrawMoments(Measure(), [&](float progress) {
            for (Animator* animator : animators) animator->ShowBlend(clip, progress, clip, progress, 1);
        });
    }

    void DrawEffect() {
        float length = 0;
        for (const ParticleSystem* system : All<ParticleSystem>()) length = std::max(length, system->Length());
        // Most of an effect happens early, so that is where the moments crowd.
        const auto timeAt = [length](float progress) { return length * (0.02f + 0.8f * progress * progress); };
        StartEffects(true);
        // The size is taken 30% of the way in, then the effects start again so that the moments
        // run from the beginning.
        RunEffects(length * 0.3f);
        Bounds bounds = Measure();
        // Keeps the effect's origin in the picture even if its particles have moved away.
        bounds.Include(Vec3(0));
        StartEffects(true);
        // The time already simulated. Each moment runs only the difference: with a length of 2,
        // the first runs 0.04 seconds and the last ends at 1.64.
        float now = 0;
        DrawMoments(bounds,
                    [&](float progress) { RunEffects(timeAt(progress) - std::exchange(now, timeAt(progress))); });
    }

    void DrawMoments(const Bounds& bounds, const std::function<void(float progress)>& goTo) {
        constexpr int columns = MOMENTS / 2;
        const glm::ivec2 size(360, 420);
        _sheet.emplace(size * glm::ivec2(columns, 2), RenderTarget::Kind::Flat);
        for (int i = 0; i < MOMENTS; ++i) {
            // Dividing by one less than the count makes the first moment exactly 0 and the last
            // exactly 1.
            goTo(static_cast<float>(i) / (MOMENTS - 1));
            DrawCloseUp(MOMENT_SIDE, bounds, size * glm::ivec2(i % columns, 1 - i / columns), size);
        }
    }

    // The battle's view on a phone and on a tablet.
    void DrawLocation() {
        const glm::ivec2 phone(540, 960), tablet(720, 960);
        _sheet.emplace(glm::ivec2(phone.x + tablet.x, phone.y), RenderTarget::Kind::Flat);
        StartEffects(false);
        RunEffects(3);
        Gather(LookingAt({0, 0, 4}, 40, 54.5f, 40, phone));
        Paste({0, 0}, phone);
        Gather(LookingAt({0, 0, 4}, 34, 66, 40, tablet));
        Paste({phone.x, 0}, tablet);
    }

    void DrawCloseUp(Panel panel, const Bounds& bounds, glm::ivec2 origin, glm::ivec2 size) {
        constexpr float fieldOfView = 26;
        // The minimum keeps the distance, and the clip planes derived from it, above zero when the
        // bounds are a single point.
        const float radius = std::max(bounds.Radius(), 0.1f);
        // A radius of 1 gives a distance of about 4.
        const float distance = radius * 0.92f / std::tan(glm::radians(fieldOfView) / 2);
        // Turned only while gathering, with the target turned alike. Setting it back leaves the
        // next measurement and the floor unturned.
        _stage->SetLocalRotation(Euler({0, panel.turn, 0}));
        Gather(LookingAt(_stage->LocalRotation() * bounds.Center(), panel.pitch, distance, fieldOfView, size));
        _stage->SetLocalRotation(NO_ROTATION);

        // Rings one unit wide give the scale.
        std::vector<float> rings;
        // A radius of 1.5 gives rings at 0 to 4.
        for (float ring = 0; ring < radius * 2 + 2; ++ring) rings.push_back(ring);
        Mesh floor;
        const Coat coat{.paints = {{{0.93f, 0.8f, 0.58f, 1}}, {{0.9f, 0.76f, 0.54f, 1}}}, .striped = true};
        Mat4 lowered(1);
        // The floor lies just under the lowest point, but never above the origin: a model reaching
        // down to -0.5 gets it at -0.51, one floating at 2 gets it at -0.01.
        lowered[3].y = (All<MeshRenderer>().empty() ? 0 : std::min(bounds.min.y, 0.0f)) - 0.01f;
        floor.Add(Solid::Disc(rings, 48), lowered, coat);
        _list.AddMesh(floor, Mat4(1), {});
        // Fog scales with the distance so that it starts well behind the subject, whatever its
        // size.
        _atmosphere.fogStart = distance * 5;
        _atmosphere.fogEnd = distance * 10;
        Paste(origin, size);
    }

    void Paste(glm::ivec2 origin, glm::ivec2 size) {
        const RenderTarget picture(size, RenderTarget::Kind::Smooth);
        RunScoped<WorldPainter>().Draw(_list, _atmosphere, ToVec4(_atmosphere.fogColor), picture);
        picture.CopyTo({_sheet->GetViewport().framebuffer, origin, size});
    }

    SceneObject* _stage;
    Atmosphere _atmosphere;
    DrawList _list;
    std::optional<RenderTarget> _sheet;
};

}  // namespace

int RenderPreview(std::string_view subject, const std::filesystem::path& png) {
    // Paths are joined by `+`, with an optional clip after `@`, as in `a+b@Walk`.
    const std::size_t at = subject.find('@');
    const std::string_view clip = at == subject.npos ? "" : subject.substr(at + 1);
    Sheet sheet;
    for (std::string_view paths = subject.substr(0, at); !paths.empty();) {
        const std::string_view path = paths.substr(0, paths.find('+'));
        sheet.Add(path);
        // The last path has no `+` after it, so the extra character is capped at what is left.
        paths.remove_prefix(std::min(path.size() + 1, paths.size()));
    }
    // Drawing binds other framebuffers; the caller's viewport is bound again once the picture is
    // saved.
    const Viewport before = Viewport::Current();
    sheet.Draw(clip).SavePng(png);
    before.Bind();
    return sheet.TriangleCount();
}
