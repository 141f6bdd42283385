/*
 * Draws small canvases into an offscreen window and reads single pixels back, so a wrong shape,
 * colour or order shows as a wrong digit. The tests share one path: Show builds the canvas, Draw
 * clears to black and counts draw calls, and ColorAt samples a canvas position from what was just
 * drawn. Samples lie close to either side of an edge, which pins the edge down without comparing
 * whole images.
 */
#include "engine/canvas/CanvasRenderer.h"

#include <GLES3/gl3.h>

#include "engine/canvas/CanvasTest.h"
#include "engine/desktop/GlWindow.h"
#include "engine/render/gl/RenderStats.h"

class CanvasRendererTest : public CanvasTest {
protected:
    static constexpr glm::ivec2 SIZE{540, 960};

    CanvasRendererTest() {
        contentDirectory.Write("Frame.svg", R"(<svg width="60" height="60"><rect width="60" height="60" fill="#f00"/>
                                               <rect x="20" y="20" width="20" height="20" fill="#00f"/></svg>)");
    }
    // The window is destroyed right after this body and the base class only later, so the engine
    // has to go here, while its GL context still exists.
    ~CanvasRendererTest() override { engine.reset(); }

    // Over black. Returns the number of draw calls.
    int Draw() {
        window.BeginFrame({0, 0}, SIZE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        RenderStats::Current() = {};
        CanvasRenderer::Draw();
        return RenderStats::Current().drawCalls;
    }

    static std::string ColorAt(Vec2 canvasPosition) {
        const glm::ivec2 at(Canvas::ToScreen(canvasPosition));
        glm::u8vec4 pixel;
        glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        // One hex digit per channel hides rounding: white at alpha 0.4 over black is 102, and 102
        // / 16 gives 6.
        return fmt::format("{:x}{:x}{:x}", pixel.r / 16, pixel.g / 16, pixel.b / 16);
    }

    GlWindow window{GlWindow::Offscreen{}, SIZE};
};

TEST_F(CanvasRendererTest, FillsMasksAndSlicesCoverWhatTheyShouldInOneDrawCall) {
    // A size of 400 spans -200 to 200. The clockwise fill of 0.625 sweeps 225 degrees from the
    // top: (-80, -100) lies at about 219 and is filled, (-100, -80) at about 231 and is not.
    const struct {
        const char* keys;
        Vec2 first;
        const char* firstColor;
        Vec2 second;
        const char* secondColor;
    } cases[]{
        {"box: {radius: 100}, color: '#0f0'", {0, 190}, "0f0", {190, 190}, "000"},
        {"box: {outline: 20}, outlineColor: '#f00', alpha: 0.4", {190, 0}, "600", {170, 0}, "666"},
        {"box: {radius: 20}, fillAmount: 0.25", {-110, 0}, "fff", {-90, 0}, "000"},
        {"box: {}, fill: down, fillAmount: 0.25", {0, 110}, "fff", {0, 90}, "000"},
        {"box: {}, fill: clockwise, fillAmount: 0.625", {-80, -100}, "fff", {-100, -80}, "000"},
        {"box: {}, fill: anticlockwise, fillAmount: 0.125", {-80, 100}, "fff", {80, 100}, "000"},
        {"components: {Mask: }, children: {A: {box: {}, size: 900}}", {190, 0}, "fff", {210, 0}, "000"},
        {"image: Frame", {50, 0}, "00f", {100, 0}, "f00"},
        {"image: Frame, slice: 24", {170, 0}, "00f", {190, 0}, "f00"},
        {"text: I, fontSize: 300, outline: 30, outlineColor: '#f00'", {0, 0}, "fff", {0, 115}, "f00"},
    };
    for (const auto& [keys, first, firstColor, second, secondColor] : cases) {
        SCOPED_TRACE(keys);
        Show(fmt::format("\n  Thing: {{size: 400, {}}}", keys));
        EXPECT_EQ(Draw(), 1);
        EXPECT_EQ(ColorAt(first), firstColor);
        EXPECT_EQ(ColorAt(second), secondColor);
        // Otherwise this canvas would still be drawn beneath the next case.
        root->Destroy();
    }
}

TEST_F(CanvasRendererTest, AFrameThatOverflowsTheAtlasIsStillWhole) {
    std::string children = "\n  First: {box: {}, color: '#0f0', size: 100, position: [0, 800]}";
    // Fourteen different sizes, 1040 to 1248, call for fourteen rasters. Even the largest reaches
    // only 624 from the centre and leaves First and Last, at 800, uncovered.
    for (int i = 0; i < 14; ++i) children += fmt::format("\n  Big{}: {{image: Frame, size: {}}}", i, 1040 + 16 * i);
    Show(children + "\n  Last: {box: {}, color: '#ff0', size: 100, position: [0, -800]}");
    EXPECT_GT(Draw(), 1);
    EXPECT_EQ(ColorAt({0, 800}), "0f0");
    EXPECT_EQ(ColorAt({0, 0}), "00f");
    EXPECT_EQ(ColorAt({0, -800}), "ff0");
}

TEST_F(CanvasRendererTest, ThePointBetweenOutlinedFiguresKeepsNoHoleAboveIt) {
    // On a light ground the hole would read as the upper point of a colon.
    Show(
        "\n  Ground: {box: {}, color: white, size: 400}"
        "\n  Figures: {size: 400, text: '1.1', fontSize: 300, outline: 20, outlineColor: '#f00'}");
    Draw();
    EXPECT_EQ(ColorAt({0, 0}), "f00");
}
