/*
 * Checks where rectangles end up when anchors, offsets, layouts and fitted text determine them.
 * Each test builds a tree from YAML, changes it through the public calls and compares world
 * rectangles in canvas units, whose origin is the centre of the screen with y pointing up. Several
 * expectations follow a change with no frame in between, so reading a rectangle has to bring the
 * pending layout up to date first.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Label.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "foundation/scene/CanvasExtensions.h"
#include "foundation/scene/RectTransformExtensions.h"

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenFromStoutToSlim) {
    Show(R"(
  Group:
    children:
      Corner: {anchor: topRight, size: 100, position: [-60, -70]}
      Foot: {anchor: fillBottom, pivot: bottom, size: 250, margin: [10, 0, 30, 0], children: {End: {anchor: right, size: 10}}}
)");
    // The canvas is never smaller than 1080 by 1920; the tighter side sets the scale and the other
    // gains room. 768 by 1024 is scaled by 1920 / 1024 = 1.875, giving a width of 1440 and a half
    // of 720. 900 by 2100 is scaled by 1080 / 900 = 1.2, giving a height of 2520 and a half of
    // 1260.
    const struct {
        int width, height;
        Vec2 half;
    } screens[]{{540, 960, {540, 960}}, {768, 1024, {720, 960}}, {900, 2100, {540, 1260}}};
    for (const auto& [width, height, half] : screens) {
        engine->SetScreenSize(width, height);
        RunFrames();
        EXPECT_THAT(root->Find("Group/Corner")->Position(), IsAt(half.x - 60, half.y - 70));
        EXPECT_THAT(RectAt("Group/Corner")->AnchoredPosition(), IsAt(-60, -70));
        EXPECT_THAT(RectAt("Group/Foot")->WorldRect().min, IsAt(10 - half.x, -half.y));
        // End is centred on the right edge of Foot, which the margin holds 30 from the screen's
        // edge, and halfway up its height of 250.
        EXPECT_THAT(root->Find("Group/Foot/End")->Position(), IsAt(half.x - 30, 125 - half.y));
    }
}

TEST_F(LayoutTest, MovingCopyingAndReparentingAgreeWithTheAnchors) {
    Show(R"(
  Small: {size: 200, children: {Mark: {anchor: topLeft, size: 10, position: [5, -5]}}}
  Large: {size: 600}
)");
    SceneObject* mark = root->Find("Small/Mark");
    // The copy keeps its offset from the anchor, not its place: the corner of Large is (-300,
    // 300), and (5, -5) is added to that.
    EXPECT_THAT(mark->Clone(root->Find("Large"))->Position(), IsAt(-295, 295));

    mark->SetPosition({0, 0, 0});
    // The corner of Small is (-100, 100), so reaching the centre takes an offset of (100, -100).
    EXPECT_THAT(RectTransform::Of(mark)->AnchoredPosition(), IsAt(100, -100));
    // Local placement means the offset from the anchor: (-300, 300) plus (100, -100) is (-200,
    // 200). World placement must instead rewrite the offset, and the frame afterwards shows that
    // layout does not undo it.
    mark->SetParent(root->Find("Large"), Keep::LocalPlacement);
    EXPECT_THAT(mark->Position(), IsAt(-200, 200));
    mark->SetParent(root->Find("Small"), Keep::WorldPlacement);
    RunFrames();
    EXPECT_THAT(mark->Position(), IsAt(-200, 200));
}

TEST_F(LayoutTest, EachOffsetMovesOneEdge) {
    Show("\n  Panel: {anchor: fill, pivot: [0.2, 1]}");
    // The insets run left, top, right, bottom: -540 + 10, 960 - 20, 540 - 30 and -960 + 40. The
    // lopsided pivot must not affect any edge.
    RectTransform* panel = RectTransformExtensions::SetRect(RectAt("Panel"), 10, 20, 30, 40);
    EXPECT_THAT(panel->WorldRect().min, IsAt(-530, -920));
    EXPECT_THAT(panel->WorldRect().max, IsAt(510, 940));

    // Each setter returns the rectangle it was given, so calls can be nested. A negative inset
    // pushes the edge outside the parent, here to -640.
    RectTransformExtensions::Top(RectTransformExtensions::Left(panel, -100), 60);
    RectTransformExtensions::Bottom(RectTransformExtensions::Right(panel, 0), 1);
    EXPECT_THAT(panel->WorldRect().min, IsAt(-640, -959));
    EXPECT_THAT(panel->WorldRect().max, IsAt(540, 900));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildren) {
    Show(R"(
  List:
    size: 400
    pivot: top
    layout: column
    fit: height
    spacing: 10
    padding: 20
    children: {A: {size: 100}, B: {anchor: fillX, size: 50}, C: {size: 30}, Badge: {size: 999, ignoreLayout: true}}
)");
    // Children 100 + 50 + 30, two gaps of 10 and padding of 20 at both ends make 240. Badge opts
    // out and adds neither height nor a gap.
    EXPECT_THAT(RectAt("List")->Size(), IsAt(400, 240));
    EXPECT_THAT(RectAt("List/B")->Size(), IsAt(360, 50));
    // The top of the list is at 0. Above C lie 20 + 100 + 10 + 50 + 10 = 190, and half its own
    // height makes 205.
    EXPECT_THAT(CenterOf("List/C"), IsAt(0, -205));

    root->Find("List/A")->SetActive(false);
    // An inactive child takes its gap with it: 50 + 30 + 10 + 40 = 130.
    EXPECT_THAT(RectAt("List")->Size(), IsAt(400, 130));
    root->Find("List/C")->SetSiblingIndex(0);
    RunFrames();
    EXPECT_THAT(root->Find("List/C")->Position(), IsAt(0, -35));
    root->Find("List/C")->Destroy();
    RunFrames();
    EXPECT_THAT(RectAt("List")->Size(), IsAt(400, 90));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSqueezesItsText) {
    Show(R"(
  Shared: {size: [700, 100], layout: row, children: {A: {anchor: fill}, B: {size: 100}, C: {anchor: fill}}}
  Price: {from: UI/Kit/PriceButton, text: "1"}
)");
    // B takes its 100 of the 700, and the two filling children halve the remaining 600.
    EXPECT_THAT(RectAt("Shared/C")->Size(), IsAt(300, 100));
    EXPECT_THAT(CenterOf("Shared/C"), IsAt(200, 0));

    const float iconAtFirst = CenterOf("Price/Content/Icon").x;
    // Fifteen digits are too wide for the button. The icon has to move to the left end of the
    // content, the label takes what is left, and the text must fit within the label.
    Get<Label>("Price/Content/Label")->SetText("123456789012345");
    const Rect room = RectAt("Price/Content")->WorldRect();
    EXPECT_LT(CenterOf("Price/Content/Icon").x, iconAtFirst);
    EXPECT_NEAR(RectAt("Price/Content/Icon")->WorldRect().min.x, room.min.x, 0.1);
    EXPECT_NEAR(RectAt("Price/Content/Label")->WorldRect().max.x, room.max.x, 0.1);
    EXPECT_LE(Get<Label>("Price/Content/Label")->TextBounds().Size().x, RectAt("Price/Content/Label")->Width());
}

TEST_F(LayoutTest, WrappedTextPushesItsNeighboursDown) {
    Show(R"(
  List:
    size: 300
    layout: column
    fit: height
    children: {Text: {text: One, fontSize: 40, anchor: fillX, fit: height}}
)");
    const float oneLine = RectAt("List")->Height();
    // No two of these words fit side by side in 300 units, so there are three lines. The new
    // height has to pass from the label to the list that fits it.
    Get<Label>("List/Text")->SetText("Mmmmmm mmmmmm mmmmmm");
    EXPECT_NEAR(RectAt("List")->Height(), 3 * oneLine, 3);
}

TEST_F(LayoutTest, AGridWrapsAndCentresItsLastRow) {
    Show(R"(
  Grid:
    size: 330
    layout: grid
    cell: [100, 50]
    spacing: 10
    fit: height
    children: {A: {size: 1}, B: {size: 1}, C: {size: 1}, D: {anchor: fill}}
)");
    // Three cells and two gaps take 320 of the 330, so D wraps and two rows make 50 + 10 + 50. The
    // cell overrides the children's own sizes, even for D, which is anchored to fill.
    EXPECT_THAT(RectAt("Grid")->Size(), IsAt(330, 110));
    EXPECT_THAT(CenterOf("Grid/A"), IsAt(-110, 30));
    EXPECT_THAT(CenterOf("Grid/D"), IsAt(0, -30));
    EXPECT_THAT(RectAt("Grid/D")->Size(), IsAt(100, 50));
}

TEST_F(LayoutTest, AWorldPointGoesToTheCanvasAndBack) {
    Instantiate("{position: [0, 0, -10], components: {Camera: {fieldOfView: 90}}}");
    const Vec2 onCanvas = CanvasExtensions::WorldToCanvasPosition({2, 5, 0});
    // At distance 10 a field of view of 90 degrees shows 10 units above the centre, which is 960
    // on the canvas. That is 96 per unit: 2 gives 192 and 5 gives 480.
    EXPECT_THAT(onCanvas, IsAt(192, 480));
    // The 10 is depth along the view axis; the straight line from the camera to this point is
    // longer, about 11.4.
    EXPECT_LT(glm::distance(CanvasExtensions::CanvasToWorldPosition(onCanvas, 10), Vec3(2, 5, 0)), 0.01f);
    EXPECT_THAT(CanvasExtensions::ScreenToCanvasPosition({540, 0}), IsAt(540, -960));
}

TEST_F(LayoutTest, EveryPieceOfTheKitWakes) {
    Show(" {}");
    const std::vector<std::string> kit = Resources::List("UI/Kit", ".yaml");
    // With an empty list the loop below would pass without checking a thing.
    ASSERT_FALSE(kit.empty());
    for (const std::string& path : kit) {
        // A base that animates a panel which its user brings.
        if (path.ends_with("/AnimatedWindow")) continue;
        EXPECT_NO_THROW(Templates::Get(path).Clone(root)) << path;
    }
    RunFrames();
}
