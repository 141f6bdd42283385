#include "engine/render/model/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "support/EngineTest.h"

using namespace testing;

class ModelTest : public EngineTest {
protected:
    static const Model& ModelOf(const SceneObject* object) { return *object->GetComponent<MeshRenderer>()->GetModel(); }

    // Comes out right only for a closed surface whose faces all look outwards.
    static float Volume(const Mesh& mesh) {
        float volume = 0;
        for (const Mesh::Face& face : mesh.Faces()) {
            const Mesh::Corner* corners = &mesh.Corners()[face.firstCorner];
            for (std::uint32_t i = 2; i < face.cornerCount; ++i) {
                const Vec3 first = corners[0].position;
                volume += glm::length(glm::cross(corners[i - 1].position - first, corners[i].position - first)) *
                          face.planeOffset / 6;
            }
        }
        return volume;
    }
};

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardsHoweverTheyAreLaidOrMirrored) {
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.89f},
        {"wedge: [1, 2, 3]", 3},
        {"cylinder: [1, 2], sides: 64", 2 * PI},
        {"cone: [1, 3], sides: 64", PI},
        {"sphere: 1, sides: 64", 4 * PI / 3},
        {"dome: 1, sides: 64", 2 * PI / 3},
        {"gem: 1", 2.536f},
        {"torus: [2, 0.5], sides: 64", 2 * PI},
        {"limb: [[0, 0, 0], [0, 0, 3]], radius: 1, sides: 4", 6},
        {"prism: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2", 6},
        {"prism: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 2", 6},
    };
    for (const auto& [shape, volume] : cases) {
        for (const char* axis : {"x", "y", "z"}) {
            const auto yaml = fmt::format("model: {{{}, axis: {}, at: [5, 3, 1], mirror: x}}", shape, axis);
            EXPECT_NEAR(Volume(ModelOf(Instantiate(yaml)).joints[0].mesh), 2 * volume, volume * 0.02f) << yaml;
        }
    }
}

TEST_F(ModelTest, CopiesOfAJointBecomeNamedChildrenThatCarryTheirShapes) {
    SceneObject* bug = Instantiate(R"(
model:
  parts:
    - {joint: Leg, at: [1, 0, 0], rot: [0, 90, 0], repeat: {count: 2, step: [0, 0, 3]}, mirror: x,
       parts: [{joint: Foot, at: [0, 0, 2], box: 1}]})");
    const auto* renderer = bug->GetComponent<MeshRenderer>();
    EXPECT_LT(glm::distance(bug->Find("Leg2L/Foot2L")->Position(), Vec3(-3, 0, 3)), 1e-4f);
    EXPECT_NEAR(bug->Find("Leg2L")->Forward().x, -1, 1e-4f);
    EXPECT_NEAR(renderer->GetBounds().Size().x, 7, 1e-4f);

    bug->Find("Leg1L")->SetActive(false);
    bug->Find("Leg2L")->Destroy();
    RunFrames();
    EXPECT_NEAR(renderer->GetBounds().Size().x, 1, 1e-4f);
}

TEST_F(ModelTest, AVariantRecoloursFillsSlotsAndEmptiesJointsWithoutTouchingItsBase) {
    contentDirectory.Write("M/Base.yaml", R"(
palette: {hull: ff0000, lamp: hull glow}
define: {hat: {}}
parts: [{box: 1, color: lamp}, {joint: Head, use: hat}, {joint: Tail, box: 1}])");
    const Model& variant =
        ModelOf(Instantiate("model: {from: M/Base, palette: {hull: 0000ff}, define: {hat: {gem: 1}}, without: Tail}"));
    EXPECT_EQ(variant.joints[0].mesh.Corners()[0].color, Vec4(0, 0, 1, 1));
    EXPECT_EQ(variant.joints[0].mesh.Faces()[0].glow, 1);
    EXPECT_EQ(variant.joints[1].mesh.TriangleCount(), 20);
    EXPECT_TRUE(variant.joints[2].mesh.IsEmpty());
    EXPECT_EQ(Model::Load("M/Base")->joints[0].mesh.Corners()[0].color, Vec4(1, 0, 0, 1));
}

TEST_F(ModelTest, AMistakeNamesFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"parts: [{box: 1, colour: fff}]", "unknown key"},
        {"parts: [{box: 1, color: mauve}]", "unknown colour"},
        {"parts: [{box: 1, gem: 1}]", "one shape"},
        {"parts: [{use: M/Nothing}]", "no model"},
        {"{define: {a: {use: a}}, parts: [{use: a}]}", "uses itself"},
        {"{palette: {a: b, b: a}, parts: [{box: 1, color: a}]}", "back to itself"},
        {"clips: {idle: {length: 1, events: {2: Late}}}", "after the clip's end"},
    };
    int number = 0;
    for (const auto& [line, complaint] : cases) {
        const std::string path = fmt::format("M/Broken{}", ++number);
        contentDirectory.Write(path + ".yaml", "# a comment\n" + line + "\n");
        EXPECT_THAT([&] { Model::Load(path); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(path + ".yaml:2: "), HasSubstr(complaint))));
    }
}

TEST_F(ModelTest, EveryModelOfTheGameBakes) {
    for (const std::string& path : Resources::List("Models", ".yaml")) EXPECT_NO_THROW(Model::Load(path)) << path;
}

TEST_F(ModelTest, AModelBakedAheadInStepsIsTheOneBakedAtOnceAndTheTemplateUsesIt) {
    contentDirectory.Write("M/Base.yaml", R"(
palette: {hull: ff0000}
define: {post: {cylinder: [0.1, 1], sides: 6, jitter: [0.05, 0, 0.05]}}
parts: [{box: 1, color: hull}, {joint: Flag, box: 0.5}])");
    std::string parts;
    for (int i = 0; i < 20; ++i) parts += fmt::format("  - {{use: post, at: [{}, 0, 0], color: hull}}\n", i);
    for (const char* path : {"M/Big.yaml", "M/Twin.yaml"})
        contentDirectory.Write(path, "from: M/Base\nwithout: Flag\nparts:\n" + parts + "  - {joint: Top, box: 2}\n");
    contentDirectory.Write("T/Yard.yaml", "model: M/Base");
    contentDirectory.Write("T/Place.yaml", "model: M/Big\nchildren: {Yard: {from: T/Yard}}");

    const std::vector<Templates::Step> steps = Templates::StepsAhead("T/Place");
    ASSERT_GT(steps.size(), 3);
    std::vector<bool> bigLoaded;
    for (const Templates::Step& step : steps) {
        step();
        bigLoaded.push_back(Model::IsLoaded("M/Big"));
    }
    // The first step bakes only a part of it.
    EXPECT_FALSE(bigLoaded.front());
    EXPECT_TRUE(Model::IsLoaded("M/Big") && Model::IsLoaded("M/Base"));
    EXPECT_TRUE(Templates::StepsAhead("T/Place").empty());

    const Model& stepped = *Model::Load("M/Big");
    const Model& whole = *Model::Load("M/Twin");
    ASSERT_EQ(stepped.joints.size(), whole.joints.size());
    for (std::size_t joint = 0; joint < whole.joints.size(); ++joint) {
        const auto& a = stepped.joints[joint].mesh.Corners();
        const auto& b = whole.joints[joint].mesh.Corners();
        ASSERT_EQ(a.size(), b.size()) << joint;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].position, b[i].position);
            EXPECT_EQ(a[i].color, b[i].color);
        }
    }
    EXPECT_TRUE(stepped.joints[1].mesh.IsEmpty());
    EXPECT_EQ(&ModelOf(&Templates::Get("T/Place")), &stepped);
    EXPECT_EQ(&ModelOf(Templates::Get("T/Place").Find("Yard")), Model::Load("M/Base").get());
}
