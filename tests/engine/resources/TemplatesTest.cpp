#include "engine/resources/Templates.h"

#include "support/EngineTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {
class Gun : public Component {
public:
    struct Barrel {
        Ref<SceneObject> muzzle;
        int damage = 1;
        void Describe(Fields& fields) { fields("muzzle", muzzle)("damage", damage); }
    };

    void Describe(Fields& fields) override { fields("barrels", barrels)("twin", twin)("shell", shell)("rate", rate); }

    std::vector<Barrel> barrels;
    Ref<Gun> twin;
    Template<> shell;
    float rate = 1;
};

class TemplateFiles : public EngineTest {
protected:
    TemplateFiles() {
        Templates::Register<Gun>();
        // `rate: N` as short for `components: {Gun: {rate: N}}`.
        Templates::RegisterKey("rate", [](const TemplateObject& target, const Data& value) {
            target.SetField<Gun>("rate", value);
            return true;
        });
        contentDirectory.Write("T/Shell.yaml", "{}");
        contentDirectory.Write("T/Turret.yaml", R"(
exposes: {reach: Head/Tip/position}
components:
  Gun: {barrels: [{muzzle: Head/Tip, damage: 7}], twin: Head, shell: T/Shell, rate: 2}
children:
  Head: {rate: 3, children: {Tip: }}
)");
    }
};
}  // namespace

TEST_F(TemplateFiles, ClonesPointIntoThemselvesAndOverridesKeepTheRest) {
    SceneObject* fort = Instantiate(R"(
children:
  Left: {from: T/Turret, rate: 5, reach: [0, 0, 9]}
  Right: {from: T/Turret}
  Right/Head: {rate: 8}
)");
    const Gun* left = fort->Find("Left")->GetComponent<Gun>();
    const Gun* right = fort->Find("Right")->GetComponent<Gun>();
    EXPECT_EQ(left->barrels.at(0).muzzle, fort->Find("Left/Head/Tip"));
    EXPECT_EQ(left->barrels.at(0).muzzle->LocalPosition(), Vec3(0, 0, 9));
    EXPECT_EQ(right->barrels.at(0).muzzle->LocalPosition(), Vec3(0));
    EXPECT_EQ(right->barrels.at(0).damage, 7);
    EXPECT_EQ(std::vector({left->rate, left->twin->rate, right->rate, right->twin->rate}),
              std::vector({5.f, 3.f, 2.f, 8.f}));
    EXPECT_EQ(left->shell, &Templates::Get("T/Shell"));
    EXPECT_FALSE(left->shell->IsActiveInHierarchy());
}

TEST_F(TemplateFiles, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"colour: red", "unknown key"},
        {"components: {Cannon: }", "unknown component"},
        {"components: {Gun: {speed: 1}}", "unknown field"},
        {"components: {Gun: {rate: fast}}", "not a number"},
        {"components: {Gun: {twin: Nobody}}", "no object"},
        {"components: {Gun: {twin: A}}", "has no Gun"},
        {"components: {Gun: {shell: T/Nothing}}", "no template"},
        {"components: {Gun: {shell: ../content/palette}}", "no template"},
        {"from: T/Broken", "leads back"},
        {"position: [1, 2, 3, 4]", "3 numbers"},
        {"children: {}", "given twice"},
        {"scale: [1, 2}", ""},
    };
    for (const auto& [line, complaint] : cases) {
        RestartEngine();
        Templates::Register<Gun>();
        contentDirectory.Write("T/Broken.yaml", "children: {A: }\n# a comment\n" + line + "\n");
        EXPECT_THAT([] { Templates::Get("T/Broken"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("content/T/Broken.yaml:3: "), HasSubstr(complaint))))
            << line;
    }
}
