/*
 * Pays the player for a pick-up through Collect, which the end of the flight, G::OnSettleUp and
 * the object's destruction all reach; the first that finds a session pays and leaves an amount of
 * 0 for the others. Start aims the flight at a place in the interface that depends on the kind.
 * Credit is static, so loot that never became a pick-up can be paid by the same rules.
 */
#include "battle/loot/LootConsumable.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "progression/challenges/TicketGenerator.h"
#include "services/sound/Sound.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/market/GameMarketWindow.h"

void LootConsumable::Describe(Fields& fields) {
    LootBase::Describe(fields);
    fields("kind", _consumableType);
}

void LootConsumable::Awake() {
    OnTaken.Connect(this, &LootConsumable::Collect);
    G::OnSettleUp().Connect(this, &LootConsumable::Collect);
}

void LootConsumable::Start() {
    Target = GetTarget();
    // Set before the base Start, whose Drop reads it.
    ShouldJump = true;
    TargetType = MoveTargetType::UI;
    LootBase::Start();
}

SceneObject* LootConsumable::GetTarget() const {
    const auto section = [](EnumClickerType kind) {
        return UI::GetOrCreateWindow<GameMarketWindow>()->GetLootFlyTarget(kind);
    };
    const auto* tickets = UI::HasWindow<TicketsCounterWindow>();
    // Without the tickets window a ticket falls through to the default and flies to the coin
    // counter.
    if (_consumableType == EnumConsumable::TICKET && tickets) return tickets->LootFlyTarget();
    switch (_consumableType) {
        case EnumConsumable::PANZER_SKILL_POINTS:
        case EnumConsumable::CHIP: return section(EnumClickerType::PANZER);
        case EnumConsumable::HELICOPTER_SKILL_POINTS: return section(EnumClickerType::HELICOPTER);
        case EnumConsumable::SATELLITE_SKILL_POINTS: return section(EnumClickerType::SATELLITE);
        default: return UI::GetOrCreateWindow<CoinsCounterWindow>()->CoinFlyTarget();
    }
}

void LootConsumable::Collect() {
    // Without a session the amount is kept, so that a later call can still pay it.
    if (_amount == 0 || !G::GetSession()) return;
    // The amount becomes 0 before Credit runs: of 5 tickets, OnTaken pays 5 and OnDestroy then
    // finds 0.
    Credit(_consumableType, std::exchange(_amount, 0));
    Sound::Play("coins_collect");
}

void LootConsumable::Credit(EnumConsumable kind, uint32_t amount) {
    if (kind == EnumConsumable::COIN) {
        G::GetPlayer().AddEarnedCoins(amount);
    } else if (kind == EnumConsumable::TICKET && G::GetLevel()) {
        // Outside a level, tickets go to the inventory like the other kinds.
        G::GetLevel()->Tickets().TryGenerateTickets(amount);
    } else {
        Save::Inventory().AddConsumableItem(kind, amount);
    }
    SyncTargetCounter(kind);
}

void LootConsumable::SyncTargetCounter(EnumConsumable kind) {
    if (kind != EnumConsumable::TICKET) return;
    if (auto* counter = UI::HasWindow<TicketsCounterWindow>()) counter->Sync();
}
