/*
 * Chooses the driven player's next step in the two places where pieces are merged, the squad
 * window and the hangar. Each habit looks at what is in sight now, carries out at most one drag or
 * press, and leaves what follows to a later call. Both share DragEquals, which pairs pieces by
 * tier.
 */
#include "battle/merge/BoardPiece.h"
#include "battle/merge/MergeClickers.h"
#include "core/G.h"
#include "core/Player.h"
#include "drive/Driver.h"
#include "drive/player/Habits.h"
#include "drive/player/KeenPlayer.h"

namespace {
// A merge costs damage until the gap is filled, so it makes room for a few purchases at a time.
constexpr int SQUADS_TO_KEEP = 16;

bool DragEquals(KeenPlayer& player) {
    // With tiers 3, 5, 3 in sight, the third target finds tier 3 taken; emplace keeps the earlier
    // point, and the later piece is dragged onto it.
    std::map<uint32_t, Vec2> firstOfTier;
    for (const Look::Target& target : player.Sees().targets) {
        const SceneObject* object = target.enabled ? Look::FindObject(target.path) : nullptr;
        const BoardPiece* piece = object ? object->GetComponent<BoardPiece>() : nullptr;
        if (!piece || piece->Tier() >= FormationUnit::MaxTier) continue;
        if (const auto [first, isNew] = firstOfTier.emplace(piece->Tier(), target.point); !isNew) {
            player.Game.Drag(target.point, first->second);
            player.Note("first merge");
            return true;
        }
    }
    return false;
}
}  // namespace

bool Habits::MergeSquads(KeenPlayer& player) {
    auto* soldiers = static_cast<SimpleClickerGroup*>(G::GetPlayer().TryGetClicker(EnumClickerType::SIMPLE));
    if (!soldiers) return false;
    // From 17 squads up, an open window gets one drag per call; at 16, or with no equal pair left,
    // it is closed.
    if (player.Sees().FindTarget("MergeButtonWindow/Close"))
        return (soldiers->ClickersCount() > SQUADS_TO_KEEP && DragEquals(player)) ||
               player.Press("MergeButtonWindow/Close");

    if (!Player::HasSoldiersMerging() || soldiers->ClickersCount() < SimpleClickerGroup::MaxClickers ||
        !MergeClickers(soldiers).HasMerging())
        return false;
    // While the panel is not found, its section's button is pressed, and a later call can open the
    // merge window from there.
    const std::string panel = "GameMarketWindow/Dock/Panels/SIMPLE";
    return player.Press(Look::FindObject(panel) ? panel + "/Panel/Tables/Upgrades/Rows/MergeInfoField/Open"
                                                : "GameMarketWindow/Dock/Sections/SIMPLE/Button");
}

bool Habits::WorkInHangar(KeenPlayer& player) {
    if (!player.Sees().FindTarget("HangarButtonWindow/Close")) return false;
    if (!player.Sees().HasWindow("TankMergeTotalDamageWindow")) return true;
    return player.PressAny("HangarWithUpgradeWindow/", "/Buy") || DragEquals(player) ||
           player.Press("HangarButtonWindow/Close");
}
