// The 3D preview of one shop item, which stands on a preview stage (a ModelStage) and can be shown as a silhouette.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/conf/ConfShops.h"

class ShadeMaterial;

class BaseItemPreviewer : public Component {
public:
    static constexpr std::string_view SHADE_MATERIAL_PATH = "Market/shop_shade";

    // Replaces the model shown; `needShade` draws it as a silhouette.
    virtual void ChangeItem(const ConfBaseShopItem* itemConf, bool needShade) = 0;
    // Nothing happens before an item is set. There is no animation yet, so `skipAnimation` changes nothing.
    virtual void Show(bool skipAnimation);
    virtual void Hide(bool skipAnimation);

    // The model shown, or null.
    SceneObject* PreviewObject() const { return _previewObject; }

protected:
    void Awake() override;
    void ShadeObject(const SceneObject& object) const;
    void TryDestroyLastPreview();
    void CreatePreview(const ConfBaseShopItem& itemConf, bool needShade);

    Ref<ShadeMaterial> _shadeMaterial;
    Ref<SceneObject> _previewObject;
};

class ConsumableItemPreviewer : public BaseItemPreviewer {
public:
    void ChangeItem(const ConfBaseShopItem* itemConf, bool needShade) override;

private:
    const ConfBaseShopItem* _itemConf = nullptr;
};

class SkinItemPreviewer : public BaseItemPreviewer {
public:
    void ChangeItem(const ConfBaseShopItem* itemConf, bool needShade) override;

private:
    const ConfSkinShopItem* _itemConf = nullptr;
};

namespace FactorySectionItemPreview {
// Throws for a kind of shop that has no previewer.
BaseItemPreviewer* CreateItemPreview(EnumShopType shopType);
}  // namespace FactorySectionItemPreview
