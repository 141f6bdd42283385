/*
 * Fills a container with one icon and count for each loot entry that can spawn at the moment. The
 * list is rebuilt from scratch on every update, and the last config is remembered so that it can
 * be rebuilt without being passed again.
 */
#include "ui/hud/LootSubWindow.h"

#include "battle/loot/LootSpawner.h"
#include "core/G.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/config/Configs.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfBosses.h"
#include "foundation/records/conf/ConfItems.h"
#include "foundation/scene/TransformExtensions.h"

void LootSubWindowItem::Describe(Fields& fields) {
    fields("icon", _icon)("text", _text);
}

void LootSubWindowItem::UpdateView(std::string_view iconPath, uint32_t count) {
    _icon->SetSprite(iconPath);
    _text->SetText(FloatExtension::Format(static_cast<float>(count)));
}

void LootSubWindow::Describe(Fields& fields) {
    fields("item", _itemPrefab)("container", _container);
}

void LootSubWindow::UpdateView(const ConfMainFarmLootLevel& conf) {
    // Only the address is kept, so the config has to outlive its use here.
    _lastConf = &conf;
    UpdateView();
}

void LootSubWindow::UpdateView() {
    // Before the first config there is nothing to draw again.
    if (!_lastConf) return;
    TransformExtensions::DestroyChilds(_container);
    const Configs& configs = G::GetConfigs();
    for (const ConfLootSpawn& entry : _lastConf->loot) {
        // Two lookups: the entry names a loot item, and that names the consumable with the icon
        // and type.
        const auto& consumable = configs.Get<ConfConsumable>(configs.Get<ConfLootItem>(entry.item).item);
        if (LootSpawner::CheckCanSpawn(consumable.type))
            Assets::Create(_itemPrefab, _container)->UpdateView(consumable.icon, entry.count);
    }
}
