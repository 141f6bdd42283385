/*
 * Gives items to the player and describes the level's state as JSON. Both depend on a session
 * whose level is ready: Give waits for it, while DescribeProgress adds nothing until then. Item
 * names become ids in one place, ItemId, so both accept the same names.
 */
#include "drive/Progress.h"

#include <nlohmann/json.hpp>

#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "drive/Driver.h"
#include "engine/math/Saturate.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/log/Error.h"

namespace {

using Json = nlohmann::ordered_json;

bool IsLevelReady() {
    return G::GetSession() && G::GetSession()->IsLevelReady();
}

// 0 for a name that is no item's.
uint32_t ItemId(std::string_view name) {
    // Consumables are tried first, so a name in both enums means the consumable. Give tests in the
    // same order, which keeps its branch in step with the id.
    if (const auto consumable = ParseEnum<EnumConsumable>(name)) return EnumHelper::IdFromConsumableType(*consumable);
    const auto unique = ParseEnum<EnumItemType>(name);
    return unique ? EnumHelper::IdFromUniqueType(*unique) : 0;
}

Json Items() {
    Json items;
    for (const auto names : {EnumNames(EnumConsumable{}), EnumNames(EnumItemType{})})
        for (const std::string_view name : names)
            if (const uint32_t id = ItemId(name)) items[name] = Save::Inventory().GetItemAmount(id);
    return items;
}

}  // namespace

void Driver::WaitForLevel() {
    Error::Verify(WaitUntil(IsLevelReady, 10), "the level did not load");
}

void Driver::Give(const std::string& item, uint64_t amount) {
    const uint32_t id = ItemId(item);
    // Checked before the wait, so a misspelt name is reported without loading the level.
    Error::Verify(id != 0, "unknown item \"{}\"", item);
    WaitForLevel();
    if (const auto consumable = ParseEnum<EnumConsumable>(item)) {
        // Past the session, which caps tickets and takes only 32-bit amounts; it then refreshes the counter.
        Save::Inventory().AddConsumableItem(*consumable, amount);
        G::GetSession()->ApplyItem(id, 0);
    } else if (amount > 0) {
        // Unique items are applied once whatever the amount: 5 gives one, 0 gives none.
        G::GetSession()->ApplyItem(id, 1);
    }
}

void DescribeProgress(Json& out) {
    // Covers a missing session as well as a level still loading, since everything below reaches
    // into the level.
    if (!IsLevelReady()) return;
    const MainFarmPoint& boss = *G::GetLevel()->MainFarm();
    out["items"] = Items();
    out["boss"] = {{"level", boss.GetLevel()},
                   {"hp", boss.CurrentHp()},
                   {"maxHp", boss.MaxHp()},
                   {"canBeHit", boss.CanGetDamage()}};
    out["location"] = EnumName(G::GetLevel()->Environment()->Current()->Type());
    // Made an object up front, so an army without units is written as {} and the key is still
    // there.
    out["units"] = Json::object();
    for (const BaseFarmer* group : G::GetPlayer().AllClickers())
        out["units"][EnumName(group->Type())] = group->GetLevel();
    out["dps"] = G::GetPlayer().GetDamagePerSecond();
}
