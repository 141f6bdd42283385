/*
 * Grants tickets from a timer while the game runs and settles the time spent away in one go. On
 * creation the saved wait is shortened by that time. If the wait would have run out, the absence
 * is held in _unpaidAbsence until ApplyRequestResult has set the interval and the cap, and
 * AddTicketsByTime then pays for it. The tickets themselves are kept in the inventory, so the cap
 * is checked against its amount.
 */
#include "progression/challenges/TicketGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/loot/LootConsumable.h"
#include "battle/skills/PlayerSkills.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/GlobalTime.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "engine/math/Saturate.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Log.h"
#include "foundation/records/conf/ConfChallenges.h"

TicketGenerator::TicketGenerator()
    : _maxTicketCount(G::GetConfigs().Get<ConfTicketReward>("@time_rewards/ticket_reward").maxTicketCount) {
    ResumeTimer();
    ListenRemoteData();
}

void TicketGenerator::ResumeTimer() {
    const PlayerProgress& progress = Save::Progress();
    const std::optional<TimeSpan> timeAway = Save::GlobalTime().TakeTimeAway(GlobalTime::Absentee::TICKETS);
    if (progress.ChallengeIsClose()) return _timer.Reset(GetGenerateTime());
    if (!timeAway) return Arm(progress.ChallengeTimer());

    const float saved = progress.SavedTicketTimerTime();
    // A clock that went back since the save owes nothing, and must not lengthen the wait either.
    const TimeSpan away = std::max(*timeAway, TimeSpan());
    const float left = saved - static_cast<float>(away.TotalSeconds());
    // With 100 s saved and 40 s away, 60 s are left. With 650 s away the wait is over, so the
    // saved 100 s are armed unchanged and AddTicketsByTime takes them off the 650 later.
    Arm(left > 0 ? left : saved);
    if (left <= 0) _unpaidAbsence = away;
}

void TicketGenerator::Arm(float remaining) {
    const float interval = GetGenerateTime();
    _timer.Reset(interval, std::clamp(remaining, 0.f, interval));
}

uint64_t TicketGenerator::Amount() {
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::TICKET);
}

float TicketGenerator::GetGenerateTime() const {
    const float cut = TicketsCooldownSkill::GetDecay(G::GetPlayer().GetSkillLevel(EnumSkillType::TICKET_COOLDOWN));
    return std::max(_secForGenerate - cut, 0.f);
}

void TicketGenerator::Tick(float delta) {
    // The timer stands still at the cap, so the wait goes on from where it stopped once a ticket
    // is spent.
    if (Save::Progress().ChallengeIsClose() || IsFull()) return;
    if (!_timer.IsCompleted()) return _timer.Tick(delta);
    _timer.Reset(GetGenerateTime());
    TryGenerateTickets(1);
}

void TicketGenerator::AddTicketsByTime(TimeSpan time) {
    const double overshoot = time.TotalSeconds() - _timer.RemainingTime();
    if (overshoot <= 0) {
        // Nothing is owed yet, but the wait may have been armed before the interval was cut.
        if (RemainingTime() > GetGenerateTime()) Arm(RemainingTime());
        return;
    }

    const double period = _timer.DesiredTime();
    // The amount can be above the cap, where the unsigned subtraction would wrap around; IsFull()
    // catches that case.
    const uint64_t room = IsFull() ? 0 : _maxTicketCount - Amount();
    // The added 1 is the ticket that the running wait was for. With 650 s away, 100 s remaining
    // and a period of 300 s, the overshoot of 550 s gives 2 tickets, and its remainder of 250 s
    // cuts the next wait to 50 s. A period of 0 fills up to the cap.
    const uint64_t count = period > 0 ? std::min(Saturate<uint64_t>(std::floor(overshoot / period) + 1), room) : room;
    const auto remainder = static_cast<float>(period > 0 ? std::fmod(overshoot, period) : 0);
    Save::Inventory().AddConsumableItem(EnumConsumable::TICKET, count);
    Arm(GetGenerateTime() - remainder);
    LootConsumable::SyncTargetCounter(EnumConsumable::TICKET);
    Log::Info(fmt::format("Timer reset to - desired {0}, remaining {1}", _secForGenerate, _secForGenerate - remainder));
    Log::Info(fmt::format("Tickets add by time - {0}", count));
}

bool TicketGenerator::TryGenerateTickets(uint32_t count) {
    if (IsFull()) return false;
    OnGenerate(Saturate<int>(Save::Inventory().AddConsumableItem(EnumConsumable::TICKET, count)));
    return true;
}

void TicketGenerator::ApplyRequestResult(const RemoteDataValue& dataValue) {
    if (const int64_t delay = dataValue.Results.at("TicketGenDelay").LongValue(); delay >= 0)
        _secForGenerate = static_cast<float>(delay);
    // A wait longer than the new interval starts again at that interval: 250 s left become 120 s
    // when the interval drops to 120 s.
    if (const float interval = GetGenerateTime(); RemainingTime() > interval) {
        _timer.Reset(interval);
        Log::Info(fmt::format("Ticket generator timer reset for {0}", _secForGenerate));
    } else {
        _timer.SetDesiredTime(interval, false);
        Log::Info(
            fmt::format("Ticket generator timer reset for - desired {0}, remaining {1}", interval, RemainingTime()));
    }

    if (const int64_t cap = dataValue.Results.at("MaxTicketCount").LongValue(); cap >= 0)
        _maxTicketCount = Saturate<uint32_t>(cap);
    Log::Info(fmt::format("Max ticket count was changed to {0}", _maxTicketCount));

    // Comes last because the payment reads the period and the cap set above. The exchange empties
    // the field, so a later result cannot pay for the same absence again.
    if (const auto absence = std::exchange(_unpaidAbsence, std::nullopt)) AddTicketsByTime(*absence);
}
