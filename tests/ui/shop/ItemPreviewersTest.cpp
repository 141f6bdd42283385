/*
 * Checks the models that the shop shows for its items, and the badge that fills towards a level
 * reward. A factory picks the previewer by shop type, and ChangeItem then loads the item's model,
 * shaded or plain, in place of the one before. Show and Hide switch that model on and off without
 * dropping it. Items of the wrong type are refused with a message that names the previewer.
 */
#include "ui/shop/ItemPreviewers.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/ShadeMaterial.h"
#include "foundation/pool/Assets.h"
#include "support/EngineTest.h"
#include "support/FailureOf.h"
#include "ui/UiComponents.h"
#include "ui/shop/ItemRewardWindow.h"

using testing::HasSubstr;

namespace {

class ItemPreviewersTest : public EngineTest {
protected:
    // The two skins have different preview paths, so going from one to the other really swaps the
    // model.
    ItemPreviewersTest() {
        RegisterUiComponents();
        golden.previewPath = "Market/Previews/Skin/Golden";
        arctic.previewPath = "Market/Previews/Skin/Arctic";
    }

    // Includes inactive objects, so a renderer that is switched off cannot escape the checks of
    // the shade.
    static std::vector<MeshRenderer*> Renderers(const BaseItemPreviewer& previewer) {
        return previewer.GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    }

    ConfSkinShopItem golden, arctic;
};

TEST_F(ItemPreviewersTest, EachKindOfShopHasItsPreviewerAndTheOthersNone) {
    EXPECT_EQ(FactorySectionItemPreview::CreateItemPreview(EnumShopType::SKIN)->Object()->Name(), "SkinPreview");
    BaseItemPreviewer* consumable = FactorySectionItemPreview::CreateItemPreview(EnumShopType::CONSUMABLE);
    EXPECT_EQ(consumable->Object()->Name(), "ConsumablePreview");
    // The name comes from the prefab; the cast makes sure that the component on it is the right
    // class as well.
    EXPECT_NE(dynamic_cast<ConsumableItemPreviewer*>(consumable), nullptr);
    // Types without a previewer fail with an error that names the type, and do not return null.
    for (const EnumShopType type : {EnumShopType::NONE, EnumShopType::ANIMATION})
        EXPECT_THAT(FailureOf([&] { FactorySectionItemPreview::CreateItemPreview(type); }),
                    HasSubstr(fmt::format("Doesn't have item preview for shop type {}", EnumName(type))));
}

TEST_F(ItemPreviewersTest, OneModelAtATimeAndTheShadeCoversEveryRenderer) {
    BaseItemPreviewer* previewer = FactorySectionItemPreview::CreateItemPreview(EnumShopType::SKIN);
    // Both calls come before any ChangeItem and must do nothing, as there is no model yet.
    previewer->Show(true);
    previewer->Hide(true);
    EXPECT_EQ(previewer->PreviewObject(), nullptr) << "nothing to show before an item is set";

    previewer->ChangeItem(&golden, true);
    const ShadeMaterial& shade = *Assets::Load<ShadeMaterial>(BaseItemPreviewer::SHADE_MATERIAL_PATH);
    // An assertion, because the loop below would pass without checking anything if no renderers
    // were found.
    ASSERT_GE(Renderers(*previewer).size(), 2u) << "the stand and the soldier";
    for (const MeshRenderer* renderer : Renderers(*previewer)) {
        // The shade is laid on through the flash colour: alpha 1 covers the model fully, and alpha
        // 0, checked further down, leaves it as it is.
        EXPECT_EQ(renderer->Flash(), shade.GetColor().WithAlpha(1));
    }

    previewer->ChangeItem(&arctic, false);
    // Gives the golden model time to be destroyed, so that only the arctic one is counted as a
    // child.
    RunFrames();
    ASSERT_EQ(previewer->Object()->Children().size(), 1u);
    EXPECT_EQ(previewer->PreviewObject()->Position(), previewer->Object()->Position());
    for (const MeshRenderer* renderer : Renderers(*previewer)) EXPECT_EQ(renderer->Flash().a, 0);

    previewer->Hide(true);
    // Hidden by switching the model off; the object remains, and Show only has to switch it on
    // again.
    EXPECT_FALSE(previewer->PreviewObject()->IsActiveSelf());
    previewer->Show(true);
    EXPECT_TRUE(previewer->PreviewObject()->IsActiveSelf());
}

TEST_F(ItemPreviewersTest, APreviewerRefusesWhatItCannotShow) {
    ConfBaseShopItem plain;
    // The path is a good one, so the refusal can only come from the item's type.
    plain.previewPath = golden.previewPath;
    EXPECT_THAT(
        FailureOf([&] { FactorySectionItemPreview::CreateItemPreview(EnumShopType::SKIN)->ChangeItem(&plain, false); }),
        HasSubstr("SkinShopItemPreviewer: invalid type for item config ConfBaseShopItem"));
    // A null item is refused with the same kind of message as a wrong type.
    EXPECT_THAT(FailureOf([] {
                    FactorySectionItemPreview::CreateItemPreview(EnumShopType::CONSUMABLE)->ChangeItem(nullptr, false);
                }),
                HasSubstr("ConsumableShopItemPreviewer: invalid type for item config"));
}

TEST_F(ItemPreviewersTest, TheRewardBadgeFillsFromWhereItStoodAndSaysSoOnce) {
    auto* filler = Instantiate("from: UI/Market/LevelRewardFiller")->GetComponent<LevelRewardFiller>();
    ConfLevelRewardItem reward;
    reward.openPreviewIcon = "UI/Market/Skin/golden";
    reward.hidedPreviewIcon = "UI/Market/Skin/golden_hidden";
    // Starts at 40 of 100, so the text reads 40% and the image is filled to 0.4 at once, with no
    // animation.
    filler->SetItem(reward, 40);
    const auto* text = filler->Object()->Find("ProgressText")->GetComponent<Label>();
    const auto* fill = filler->Object()->Find("Frame/FilledImg")->GetComponent<Image>();
    EXPECT_EQ(text->Text(), "40%");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);

    int completed = 0;
    filler->OnCompletedFilling.Connect(filler, [&] { ++completed; });
    filler->FillTo(100);
    RunSeconds(1);
    // After one second the fill has left 0.4 but is not yet full, so it grew from where it stood
    // and did not jump.
    EXPECT_GT(fill->FillAmount(), 0.4f);
    EXPECT_LT(fill->FillAmount(), 1.f);
    EXPECT_EQ(completed, 0);
    RunSeconds(1.1);
    EXPECT_EQ(text->Text(), "100%");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    // Another second past the end, to catch a signal that is sent again on later frames.
    RunSeconds(1);
    EXPECT_EQ(completed, 1);

    filler->SetProgressText(37.6f);
    // Rounded to the nearest whole number, not cut off: 37.6 gives 38.
    EXPECT_EQ(text->Text(), "38%");
}

}  // namespace
