// A list of what a boss can drop.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class Image;
class Label;
struct ConfMainFarmLootLevel;

class LootSubWindowItem : public Component {
public:
    void UpdateView(std::string_view iconPath, uint32_t count);

private:
    void Describe(Fields& fields) override;

    Ref<Image> _icon;
    Ref<Label> _text;
};

class LootSubWindow : public Component {
public:
    void UpdateView(const ConfMainFarmLootLevel& conf);
    // Again, for the same boss: more may have become able to drop.
    void UpdateView();

private:
    void Describe(Fields& fields) override;

    Template<LootSubWindowItem> _itemPrefab;
    Ref<SceneObject> _container;
    const ConfMainFarmLootLevel* _lastConf = nullptr;
};
