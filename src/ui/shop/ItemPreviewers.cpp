/*
 * Creates the model of a shop item under the previewer's own object and keeps at most one at a
 * time. ChangeItem checks the config, then CreatePreview removes the old model, loads the new one
 * and shades it if asked. The factory picks the previewer that suits the kind of shop.
 */
#include "ui/shop/ItemPreviewers.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/ShadeMaterial.h"
#include "foundation/log/Error.h"
#include "foundation/pool/Assets.h"

namespace {
std::string TypeOf(const ConfBaseShopItem* item) {
    // Gives the item's actual class, not the base it is passed as, for the error messages below.
    return item ? TypeName(typeid(*item)) : "none";
}
}  // namespace

void BaseItemPreviewer::Awake() {
    // ShadeObject uses this without a check, so Awake must have run before a silhouette is asked
    // for.
    _shadeMaterial = Assets::Load<ShadeMaterial>(SHADE_MATERIAL_PATH);
}

void BaseItemPreviewer::Show(bool /*skipAnimation*/) {
    if (_previewObject) _previewObject->SetActive(true);
}

void BaseItemPreviewer::Hide(bool /*skipAnimation*/) {
    if (_previewObject) _previewObject->SetActive(false);
}

void BaseItemPreviewer::ShadeObject(const SceneObject& object) const {
    _shadeMaterial->ApplyTo(object);
}

void BaseItemPreviewer::TryDestroyLastPreview() {
    if (!_previewObject) return;
    // Off at once, so that the stage never shows two models in the frame before it goes.
    _previewObject->SetActive(false);
    _previewObject->Destroy();
    // Cleared so that Show and Hide do nothing until there is a new model.
    _previewObject = nullptr;
}

void BaseItemPreviewer::CreatePreview(const ConfBaseShopItem& itemConf, bool needShade) {
    TryDestroyLastPreview();
    SceneObject* preview = Assets::Create(itemConf.previewPath, Object());
    preview->SetLocalPosition(Vec3(0));
    if (needShade) ShadeObject(*preview);
    _previewObject = preview;
}

void ConsumableItemPreviewer::ChangeItem(const ConfBaseShopItem* itemConf, bool needShade) {
    // Any item will do here except null, as only the base fields are used.
    Error::Verify(itemConf != nullptr, "ConsumableShopItemPreviewer: invalid type for item config {}",
                  TypeOf(itemConf));
    _itemConf = itemConf;
    CreatePreview(*_itemConf, needShade);
}

void SkinItemPreviewer::ChangeItem(const ConfBaseShopItem* itemConf, bool needShade) {
    _itemConf = dynamic_cast<const ConfSkinShopItem*>(itemConf);
    // The cast gives null both for a null item and for one of another class. The message tells
    // them apart: "none" or the name of the class.
    Error::Verify(_itemConf != nullptr, "SkinShopItemPreviewer: invalid type for item config {}", TypeOf(itemConf));
    CreatePreview(*_itemConf, needShade);
}

BaseItemPreviewer* FactorySectionItemPreview::CreateItemPreview(EnumShopType shopType) {
    switch (shopType) {
        case EnumShopType::CONSUMABLE:
            // Each call makes a new scene object to carry the previewer, which has no model until
            // ChangeItem.
            return SceneObject::Create("ConsumablePreview")->AddComponent<ConsumableItemPreviewer>();
        case EnumShopType::SKIN: return SceneObject::Create("SkinPreview")->AddComponent<SkinItemPreviewer>();
        default:
            throw std::invalid_argument(fmt::format("Doesn't have item preview for shop type {}", EnumName(shopType)));
    }
}
