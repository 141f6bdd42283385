/*
 * Holds the habits for ads, settings, dialogues, the market, the robots and plain tapping. Shop is
 * the involved one: NextWish reads the army and the market to choose one purchase, and each turn
 * takes a single step towards its button, by opening the panel, choosing the tab, scrolling or
 * buying. Nothing is remembered between turns. The wish is worked out afresh each time, and the
 * steps add up because the same state gives the same wish.
 */
#include "battle/balance/EconomyUtils.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillsHelper.h"
#include "battle/units/robots/RobotClickerGroup.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "drive/Driver.h"
#include "drive/player/Habits.h"
#include "drive/player/KeenPlayer.h"
#include "engine/platform/Application.h"
#include "foundation/records/conf/ConfUnits.h"
#include "progression/market/GameMarket.h"

namespace {
constexpr std::string_view MARKET = "GameMarketWindow/Dock";

// One purchase and the way to its button: Shop builds the path from kind, tab and row. The tab is
// only a view, so it must point at text that outlives the wish, as the literals here do.
struct Wish {
    EnumClickerType kind;
    // The table and the row.
    std::string_view tab;
    std::string row;
    uint64_t price = 0;
};

// The less, the keener the player is to save up for that kind.
float Reluctance(EnumClickerType kind, bool isOwned) {
    // The price is multiplied by this and the lowest result wins. A kind not yet owned at 1000
    // scores 100, ahead of a SIMPLE upgrade at 110 (110) and a PANZER upgrade at 300 (120).
    if (!isOwned) return 0.1f;
    return kind == EnumClickerType::SIMPLE ? 1 : 0.4f;
}

std::optional<Wish> SkillForPoints(const Player& army) {
    // For each group with experience, finds the lowest skill that its level allows; on a tie the
    // earlier one stays. If the points left do not cover that skill, the next group is tried.
    for (const BaseFarmer* group : army.AllClickers()) {
        if (!Player::HasExp(group->Type())) continue;
        const GameSkillData* lowest = nullptr;
        for (const GameSkillData& skill : group->Skills())
            if (std::cmp_less_equal(skill.Skill->Conf().needLevel, group->ExpLevel()) &&
                (!lowest || skill.Level < lowest->Level))
                lowest = &skill;
        if (lowest && std::cmp_less_equal(SkillsHelper::GetSkillPointCost(lowest->Level),
                                          army.GetRemainingSkillPoints(group->Type())))
            return Wish{group->Type(), "Skills", std::string(EnumName(lowest->Type))};
    }
    return {};
}

// Free skills first, then whatever is cheapest for its worth; nothing while it is saving up for that.
std::optional<Wish> NextWish() {
    const Player& army = G::GetPlayer();
    if (auto skill = SkillForPoints(army)) return skill;

    std::optional<Wish> best;
    // Any finite score beats this, so the first wish considered is taken. Later ones must be
    // strictly lower, so ties go to the earlier kind.
    float bestScore = INFINITY;
    const auto consider = [&](Wish wish) {
        const float score = static_cast<float>(wish.price) * Reluctance(wish.kind, army.HasFarmer(wish.kind));
        if (score >= bestScore) return;
        bestScore = score;
        best = std::move(wish);
    };
    using enum EnumClickerType;
    const GameMarket& market = *G::GetSession()->Market();
    for (const EnumClickerType kind : {SIMPLE, PANZER, HELICOPTER, ROBOT, SATELLITE}) {
        // Once the robot is owned, each of its skills is a purchase of its own with its own price.
        // Before that it is bought like the other kinds, though from the Skills tab.
        if (kind == ROBOT && army.HasFarmer(kind)) {
            for (const GameSkillData& laser : army.GetClicker(kind).Skills())
                consider({kind, "Skills", std::string(EnumName(laser.Type)), laser.Skill->GetCost(laser.Level)});
        } else if (market.CanBuy(kind)) {
            consider({kind, kind == ROBOT ? "Skills" : "Upgrades", "UpgradeField",
                      EconomyUtils::Cost(kind, market.LevelOf(kind))});
        }
        // The kinds after the first that is not owned are locked.
        if (!army.HasFarmer(kind)) break;
    }
    // A best wish that is too dear gives nothing, not the next best. With 600 coins, a new kind at
    // 2000 (score 200) beats a PANZER upgrade at 550 (score 220), so the 550 stays unspent.
    return best && best->price <= army.GetRemainingConsumableItem(EnumConsumable::COIN) ? best : std::nullopt;
}

void ScrollTowards(KeenPlayer& player, const SceneObject& row, const SceneObject& table) {
    const Look::Target* list = player.Sees().FindTarget(Look::PathOf(table));
    if (!list) return;
    const Vec2 grip{list->rect.Center().x, list->rect.Center().y};
    // The drag starts at the centre and covers 0.4 of the list's height, so it ends inside the
    // list: 200 pixels of a 500 pixel list, where the edge is 250 away.
    const float stroke = list->rect.Size().y * (row.Position().y < table.Position().y ? -0.4f : 0.4f);
    player.Game.Drag(grip, grip + Vec2(0, stroke));
}
}  // namespace

bool Habits::DismissAds(KeenPlayer& player) {
    if (!Look::FindObject("HouseAds/Card"))
        return player.Press("RateUsWindow/Panel/Close") || player.Press("AdBreakWindowVariant1/Panel/Continue");
    // A video is watched to its end.
    player.Press("HouseAds/Card/Close");
    // True even if the close button could not be pressed yet, so no other habit acts while the
    // card is up.
    return true;
}

bool Habits::CloseSettings(KeenPlayer& player) {
    return player.Press("GDPRWindow/Panel/Close") || player.Press("SettingsWindow/Panel/Close") ||
           player.Press("StatsWindow/Panel/Close");
}

bool Habits::ReadDialogues(KeenPlayer& player) {
    for (const std::string& window : player.Sees().windows)
        if (window.starts_with("Tutorial") && player.Press(window)) return true;
    return false;
}

bool Habits::Shop(KeenPlayer& player) {
    if (!player.Sees().HasWindow("GameMarketWindow")) return false;
    const std::optional<Wish> wish = NextWish();
    // With nothing to buy now, an open panel is closed. If none is open this is false and the turn
    // passes to the next habit.
    if (!wish) return player.PressAny(fmt::format("{}/Panels/", MARKET), "/Close");

    const std::string panel = fmt::format("{}/Panels/{}", MARKET, EnumName(wish->kind));
    if (!Look::FindObject(panel))
        return player.Press(fmt::format("{}/Sections/{}/Button", MARKET, EnumName(wish->kind)));
    const std::string tablePath = fmt::format("{}/Panel/Tables/{}", panel, wish->tab);
    const SceneObject* table = Look::FindObject(tablePath);
    if (!table) return player.Press(fmt::format("{}/Tabs/{}", panel, wish->tab));

    const std::string button = fmt::format("{}/Rows/{}/Plain/Buy", tablePath, wish->row);
    // FindTarget knows what the last look found to tap, FindObject what exists in the scene. A
    // button that exists but is no target is scrolled to, and pressed on a later turn.
    if (player.Sees().FindTarget(button)) return player.Press(button);
    const SceneObject* row = Look::FindObject(button);
    if (row) ScrollTowards(player, *row, *table);
    return row;
}

bool Habits::FireRobots(KeenPlayer& player) {
    // The cast relies on the ROBOT group being a RobotClickerGroup. The pointer is null while
    // there are no robots.
    const auto* robots = static_cast<const RobotClickerGroup*>(G::GetPlayer().TryGetClicker(EnumClickerType::ROBOT));
    return robots && robots->GetPower() >= 1 && player.Press("RobotPowerWindow/Button");
}

bool Habits::TapTheBoss(KeenPlayer& player) {
    // Needs no target and always answers true, so a habit placed after this one would never run.
    // On a 540x960 screen the tap lands at (270, 384).
    player.Game.Tap(Screen::Size() * Vec2(0.5f, 0.4f));
    return true;
}
