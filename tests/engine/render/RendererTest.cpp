#include "engine/render/Renderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/desktop/GlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Preview.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/RenderTarget.h"
#include "support/EngineTest.h"

class RendererTest : public EngineTest {
protected:
    static constexpr glm::ivec2 SIZE{540, 960};

    ~RendererTest() override { engine.reset(); }

    void Draw() {
        RunFrames(2);
        const RenderTarget target(SIZE, RenderTarget::Kind::Flat);
        target.GetViewport().Bind();
        stats = Renderer::DrawFrame();
        pixels = target.ReadPixels();
    }

    glm::ivec3 PixelAt(glm::ivec2 screen) const {
        const auto first = static_cast<std::size_t>(((SIZE.y - 1 - screen.y) * SIZE.x + screen.x) * 4);
        return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2)};
    }
    glm::ivec3 ColorOf(Vec3 point) const { return PixelAt(Vec2(camera->WorldToScreenPoint(point))); }

    GlWindow window{GlWindow::Offscreen{}, SIZE};
    Camera* camera =
        Instantiate("{position: [0, 20, 24], rotation: [40, 180, 0], components: {Camera: }}")->GetComponent<Camera>();
    std::vector<std::uint8_t> pixels;
    RenderStats stats;
};

TEST_F(RendererTest, ThingsAndTheirShadowsAppearWhereTheCameraSaysTheyAre) {
    Instantiate("model: {ground: 60, color: cccccc}");
    Instantiate("model: {box: 2, at: [3, 4, 0], color: ff0000 glow}");
    Instantiate("components: {Beam: {points: [[-4, 1, 6], [4, 1, 6]], width: 1, color: 00ff00}}");
    Instantiate("components: {ParticleSystem: {emitters: [{sprite: dot, burst: 1, at: [-4, 2, 0], color: 0000ff}]}}");
    Draw();
    EXPECT_EQ(ColorOf({3, 4, 0}), glm::ivec3(255, 0, 0));
    EXPECT_EQ(ColorOf({0, 1, 6}), glm::ivec3(0, 255, 0));
    EXPECT_EQ(ColorOf({-4, 2, 0}), glm::ivec3(0, 0, 255));
    EXPECT_LT(ColorOf({0.2f, 0, -2.4f}).g, ColorOf({0, 0, 3}).g - 40);

    const Vec2 screen = camera->WorldToScreenPoint({3, 4, 0});
    EXPECT_LT(screen.x, SIZE.x / 2);
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(glm::length(glm::cross(Vec3(3, 4, 0) - ray.origin, ray.direction)), 0.01f);
}

// Crates of one model, in the colours of their tints, with black lids that only the outside shows.
class InstancingTest : public RendererTest {
protected:
    InstancingTest() {
        contentDirectory.Write("Models/Crate.yaml",
                               "parts: [{box: 2, at: [0, 1, 0], color: ffffff glow, top: 000000 glow}]");
    }

    static void AddCrate(Vec3 at, const std::string& tint, Vec3 scale = Vec3(1)) {
        Instantiate(
            fmt::format("{{position: [{}, {}, {}], scale: [{}, {}, {}], model: Models/Crate, components: "
                        "{{MeshRenderer: {{tint: '#{}'}}}}}}",
                        at.x, at.y, at.z, scale.x, scale.y, scale.z, tint));
    }
};

TEST_F(InstancingTest, CopiesOfAMeshAreOneDrawCallInEachPassAndKeepTheirOwnTints) {
    const std::pair<float, glm::ivec3> crates[] = {
        {-5, {255, 0, 0}}, {-2, {0, 255, 0}}, {2, {0, 0, 255}}, {5, {255, 255, 0}}};
    for (const auto& [x, color] : crates)
        AddCrate({x, 0, 0}, fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b));
    Draw();
    // The shadow map and the solid faces, each with all twelve triangles of every crate.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 2 * 12 * std::ssize(crates));
    for (const auto& [x, color] : crates) EXPECT_EQ(ColorOf({x, 1, 1}), color) << x;
}

TEST_F(InstancingTest, MirroredAndFadingCopiesAreDrawnApartAndStillShowTheirFronts) {
    for (const float z : {0, -5}) {
        AddCrate({-4, 0, z}, "ff0000");
        AddCrate({0, 0, z}, "ff0000", {-1, 1, 1});
        AddCrate({4, 0, z}, "ff000040");
    }
    Draw();
    // The shadow map and the solid faces take the plain and the mirrored crates in two calls each; the fading ones
    // cast no shadow and are drawn with the see-through faces.
    EXPECT_EQ(stats.drawCalls, 5);
    for (const float x : {-4, 0}) {
        EXPECT_EQ(ColorOf({x, 1, 1}), glm::ivec3(255, 0, 0)) << x;
        EXPECT_EQ(ColorOf({x, 2, 0}), glm::ivec3(0)) << x;
    }
    const glm::ivec3 sky = ColorOf({4, 0, 5}), faded = ColorOf({4, 1, 1});
    EXPECT_NEAR(faded.r, 0.25 * 255 + 0.75 * sky.r, 3);
    EXPECT_NEAR(faded.g, 0.75 * sky.g, 3);
}

TEST_F(InstancingTest, MeshesShownOnceShareOneDrawCallEachPassWithoutTheFacesThatLookAway) {
    AddCrate({-4, 0, 0}, "ff0000");
    AddCrate({0, 0, 0}, "00ff00", {-1, 1, 1});
    Instantiate("{position: [4, 0, 0], model: {box: 2, at: [0, 1, 0], color: 0000ff glow, top: 000000 glow}}");
    Draw();
    EXPECT_EQ(stats.drawCalls, 2);
    // Of each box's six sides, the eye sees three at most and the sun lights three.
    EXPECT_LE(stats.triangles, 3 * 2 * 6);
    EXPECT_EQ(ColorOf({-4, 1, 1}), glm::ivec3(255, 0, 0));
    EXPECT_EQ(ColorOf({0, 1, 1}), glm::ivec3(0, 255, 0));
    EXPECT_EQ(ColorOf({4, 1, 1}), glm::ivec3(0, 0, 255));
    for (const float x : {-4, 0, 4}) EXPECT_EQ(ColorOf({x, 2, 0}), glm::ivec3(0)) << x;
}

TEST_F(RendererTest, AStageShowsItsModelUprightInItsRectangleAndNotInTheWorld) {
    Draw();
    const glm::ivec3 sky = ColorOf(Vec3(0));
    Instantiate(R"(
components: {Canvas: }
children:
  Stage:
    size: [400, 400]
    components: {ModelStage: {pitch: 0}}
    children:
      Item: {model: {parts: [{box: 20, at: [0, 10, 0], color: ff0000 glow}, {box: 20, at: [0, -10, 0], color: 0000ff glow}]}})");
    Draw();
    EXPECT_EQ(PixelAt(Canvas::ToScreen({0, 80})), glm::ivec3(255, 0, 0));
    EXPECT_EQ(PixelAt(Canvas::ToScreen({0, -80})), glm::ivec3(0, 0, 255));
    EXPECT_EQ(PixelAt(Canvas::ToScreen({190, 0})), sky);
    EXPECT_EQ(PixelAt(Canvas::ToScreen({0, -400})), sky);
}

TEST_F(RendererTest, APictureThatCannotBeMadeIsAnError) {
    EXPECT_THROW(Renderer::Capture(dataDirectory.Path() / "missing/shot.png"), std::runtime_error);
    EXPECT_THROW(RenderPreview("Models/Units/Soldier@fly", dataDirectory.Path() / "sheet.png"), ContentError);
}
