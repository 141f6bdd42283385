/*
 * Plays by pointer in two ways, by ranked habits or at random. Each turn of Play takes one look at
 * the screen, notes milestones, offers the turn to the habits until one acts, and then waits.
 * Press and PressAny search that same look, so a habit sees the screen as it was when the turn
 * began. Chores and milestones are timed in seconds of play, which move on only when a turn ends.
 * PlayLikeAMonkey shares none of this state and draws its choices from one seeded generator.
 */
#include "drive/player/KeenPlayer.h"

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/CityData.h"
#include "core/state/DialogEventsData.h"
#include "core/state/EnvironmentsData.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "drive/Driver.h"
#include "drive/player/Habits.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "progression/bonuses/PlayerBonuses.h"

namespace {
// Three or four things a second, like a quick thumb.
constexpr double THINKING_TIME = 0.2;

// The most pressing first.
constexpr bool (*HABITS[])(KeenPlayer&) = {
    Habits::DismissAds,                              //
    Habits::CloseSettings,                           //
    Habits::TakeDailyRewards, Habits::SpinTheWheel,  //
    Habits::ReadDialogues,    Habits::FightChallenges, Habits::MergeSquads, Habits::WorkInHangar,
    Habits::UpgradeBonuses,   Habits::VisitCity,       Habits::UseBonuses,  Habits::Shop,
    Habits::FireRobots,       Habits::TapTheBoss,
};

template <class Enum>
std::vector<Enum> MembersOf() {
    // Each name must parse back to its member, since the result is dereferenced without a test.
    std::vector<Enum> members;
    for (const std::string_view name : EnumNames(Enum{})) members.push_back(*ParseEnum<Enum>(name));
    return members;
}
}  // namespace

void KeenPlayer::Play(double seconds) {
    // Waited for before the clock starts, so loading does not count as play.
    Game.WaitForLevel();
    // The end is measured from the time already played: after a call that stopped at 60.1,
    // Play(60) runs to 120.1. A turn once begun is finished, so play can run slightly over.
    for (const double end = _played + seconds; _played < end;) {
        const double turnBegan = Time::UnscaledNow();
        _look = Game.LookAround();
        // While the level is not ready the turn only waits, because both the notes and the habits
        // reach into it.
        if (G::GetSession()->IsLevelReady()) {
            NoteProgress();
            // any_of stops at the first habit that answers true, which is what makes the order of
            // HABITS a ranking.
            std::ranges::any_of(HABITS, [this](auto habit) { return habit(*this); });
        }
        Game.Wait(THINKING_TIME);
        // Measured by the clock, so time a habit spends waiting or dragging counts as well as the
        // pause.
        _played += Time::UnscaledNow() - turnBegan;
    }
}

bool KeenPlayer::Press(const Look::Target* target) {
    // Null is accepted, so the result of a search can be passed straight in.
    if (!target || !target->enabled) return false;
    Game.Tap(target->point);
    return true;
}

bool KeenPlayer::Press(std::string_view path) {
    return Press(_look.FindTarget(path));
}

bool KeenPlayer::PressAny(std::string_view startsWith, std::string_view endsWith) {
    // The press is part of the test: a matching target that is disabled does not end the search,
    // and the first enabled one does. An empty ending fits every path.
    return std::ranges::any_of(_look.targets, [&](const Look::Target& target) {
        return target.path.starts_with(startsWith) && target.path.ends_with(endsWith) && Press(&target);
    });
}

bool KeenPlayer::TimeFor(const std::string& chore, double everySeconds) {
    // A new chore starts at 0 and so is due at once. Asked at second 100 with 60, it answers true
    // and is next due at 160. The clock restarts even if the press that follows fails, so ask this
    // after the other conditions.
    double& due = _choresDue[chore];
    if (_played < due) return false;
    due = _played + everySeconds;
    return true;
}

std::optional<double> KeenPlayer::SecondOf(std::string_view milestone) const {
    const auto found = std::ranges::find(_milestones, milestone, &Milestone::name);
    return found == _milestones.end() ? std::nullopt : std::optional(found->second);
}

void KeenPlayer::Note(std::string milestone) {
    // Only the first time is kept, which lets NoteProgress report everything again each turn. The
    // second recorded is that of the turn's start.
    if (!SecondOf(milestone)) _milestones.push_back({std::move(milestone), _played});
}

void KeenPlayer::NoteProgress() {
    const auto note = [this](std::string_view kind, auto what) { Note(fmt::format("{} {}", kind, EnumName(what))); };
    for (const EnumClickerType kind : G::GetPlayer().GetFarmerTypes()) note("unit", kind);
    note("location", Save::Environments().CurrentEnvironment());
    note("boss", Save::Environments().CurrentBoss());
    if (G::GetLevel()->MainFarm()->GetLevel() > 0) Note("first boss down");
    if (G::GetLevel()->IsChallengeRunning()) Note("first challenge");
    // Index 3 notes challenges 3, 2 and 1, so wins that came between two looks are not missed.
    if (const ConfChallenge* challenge = Save::Progress().GetCurrentChallenge())
        for (int done = Save::Progress().GetChallengeIndex(*challenge); done > 0; --done)
            Note(fmt::format("challenge {} won", done));
    for (const auto bonus : MembersOf<EnumBonusType>())
        if (G::GetPlayer().Bonuses().BonusIsUnlocked(bonus)) note("bonus", bonus);
    for (const auto step : MembersOf<EnumDialogEvent>())
        if (Save::DialogEvents().IsCompleted(step)) note("tutorial", step);
    for (const auto item : MembersOf<EnumItemType>())
        if (Save::Inventory().IsPurchased(item)) note("item", item);
    for (const auto building : MembersOf<EnumCityBuilding>())
        if (Save::City().IsUnlocked(building)) note("building", building);
}

void PlayLikeAMonkey(Driver& driver, double seconds, uint64_t seed) {
    RandomGenerator dice(seed);
    // Half of the time something that can be pressed, or it would hardly ever find a small button.
    const auto somewhere = [&] {
        // An empty Look has no targets, so the other half of the time, or when nothing can be
        // pressed, a random point of the screen is used.
        const Look look = dice.Value() < 0.5f ? driver.LookAround() : Look();
        if (!look.targets.empty()) return look.targets[dice.Range(0, static_cast<int>(look.targets.size()))].point;
        return Vec2{dice.Value(), dice.Value()} * Screen::Size();
    };

    driver.Start();
    for (double played = 0; played < seconds;) {
        // One draw decides the whole turn: 0 to 11 drags, anything higher presses. Of the presses,
        // 12 to 19 are held, and 12 also goes away with the pointer still down.
        const int whim = dice.Range(0, 100);
        if (whim == 0) driver.Away(dice.Range(1.f, 900.f));
        // Read after the spell away above, which therefore does not count as play.
        const double began = Time::UnscaledNow();
        const Vec2 point = somewhere();
        if (whim < 12) {
            driver.Drag(point, somewhere());
        } else {
            driver.Down(point);
            if (whim < 20) driver.Wait(dice.Range(0.2f, 2.f));
            if (whim == 12) driver.Away(dice.Range(1.f, 60.f));
            driver.Up();
        }
        driver.Wait(dice.Range(0.f, 0.3f));
        // A turn counts for 3 seconds at most, so going away in the middle of a press cannot use
        // up the run. The longest hold and pause, 2 and 0.3 seconds, fit under that.
        played += std::min(Time::UnscaledNow() - began, 3.0);
    }
}
