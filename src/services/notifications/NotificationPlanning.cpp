/*
 * Turns reminder configs into dated reminders in two ways. The time linker fixes its dates once,
 * when it is built, one day apart from the next occurrence of the target time on. The creators
 * live on instead: some listen for game objects as these are created, and each works out its date
 * anew whenever GetNotifications asks. A creator with nothing to remind of is left out of the
 * result.
 */
#include "services/notifications/NotificationPlanning.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/CreatedObjectNotifier.h"
#include "core/rewards/DailyReward.h"
#include "engine/platform/RunScoped.h"
#include "foundation/records/conf/ConfNotifications.h"
#include "progression/city/Bank.h"

namespace {
constexpr char NULL_TIME_STRING_EXCEPTION[] = "Notification time is empty";
constexpr char INVALID_STRING_EXCEPTION[] = "Notification time format is not valid";
constexpr char BLANKS[] = " \t\r\n";

NotificationData ToData(const ConfNotification& conf, DateTime date) {
    return {conf.id, date, conf.title, conf.message};
}

// Blanks on either side are accepted: stoi skips the leading ones and the check below allows
// trailing ones. So " 19 " gives 19, while "19h" throws. A text without a number throws from stoi
// itself.
int ParseNumber(const std::string& text) {
    size_t end = 0;
    const int number = std::stoi(text, &end);
    if (text.find_first_not_of(BLANKS, end) != text.npos) throw std::invalid_argument(INVALID_STRING_EXCEPTION);
    return number;
}

DateTime GetNearestPossibleTime(const std::string& time) {
    if (time.find_first_not_of(BLANKS) == time.npos) throw std::invalid_argument(NULL_TIME_STRING_EXCEPTION);
    // Exactly one colon is allowed, so "19:30:00" is refused before a number is read.
    if (std::count(time.begin(), time.end(), ':') != 1) throw std::invalid_argument(INVALID_STRING_EXCEPTION);
    const size_t colon = time.find(':');
    const DateTime now = DateTime::Now();
    const DateTime today = now.AtTimeOfDay(ParseNumber(time.substr(0, colon)), ParseNumber(time.substr(colon + 1)));
    // For a target of 19:30, asking at 18:00 gives today and asking at 20:00 gives tomorrow. At
    // the very moment of the target it is still today.
    return now > today ? today.AddDays(1) : today;
}

// Turns the wait that a derived class reports in SecondsToGo into a dated reminder. Derived
// classes supply only that wait.
class BaseNotificationCreator : public INotificationCreator {
public:
    explicit BaseNotificationCreator(const ConfNotification& conf) : _conf(conf) {}

    std::optional<NotificationData> TryCreate() override {
        const std::optional<double> seconds = SecondsToGo();
        // An infinite or undefined wait cannot be turned into a date, so it counts as nothing to
        // remind of.
        if (!seconds || !std::isfinite(*seconds)) return {};
        const DateTime now = DateTime::Now();
        // The check that follows lets the date fall up to a second short of the wait, so that a
        // lost fraction does not discard a valid reminder.
        const DateTime date = now.AddSeconds(*seconds);
        // The sum stops at the calendar's end.
        if ((date - now).TotalSeconds() < *seconds - 1) return {};
        return ToData(_conf, date);
    }

private:
    // Nothing when there is nothing to remind of.
    virtual std::optional<double> SecondsToGo() = 0;

    // A reference into the caller's vector, which therefore must not reallocate while the creator
    // lives.
    const ConfNotification& _conf;
};

class DefaultNotificationsCreator : public BaseNotificationCreator {
public:
    using BaseNotificationCreator::BaseNotificationCreator;

private:
    // No wait at all dates the reminder at the moment of asking, which is below the hour that
    // NotificationController demands.
    std::optional<double> SecondsToGo() override { return 0.0; }
};

class ListeningCreator : public BaseNotificationCreator, public INotifyCreationListener {
public:
    explicit ListeningCreator(const ConfNotification& conf) : BaseNotificationCreator(conf) {
        // The notifier keeps this address, so the creator must not move. NotificationCreators
        // holds creators by unique_ptr, so they stay in place while its vector grows.
        CreatedObjectNotifier::Instance().AddListener(this);
    }
    ~ListeningCreator() override {
        // The notifier may be gone by now, which this lookup reports as null.
        if (auto* notifier = FindRunScoped<CreatedObjectNotifier>()) notifier->RemoveListener(this);
    }
};

class BankNotificationCreator : public ListeningCreator {
public:
    using ListeningCreator::ListeningCreator;

private:
    // A rebuilt level has a new bank, and the old one is gone.
    void OnObjectCreated(INotifyCreation* object) override {
        // Objects of every kind are announced here, and the cast gives null for those that are not
        // a bank. The latest bank replaces the one before.
        if (auto* bank = dynamic_cast<Bank*>(object)) _bank = bank;
    }
    std::optional<double> SecondsToGo() override {
        if (!_bank) return {};
        return _bank->TimeToFull();
    }

    Ref<Bank> _bank;
};

class DailyRewardNotificationCreator : public ListeningCreator {
public:
    using ListeningCreator::ListeningCreator;

private:
    void OnObjectCreated(INotifyCreation* object) override {
        // Unlike the bank, the first daily reward found is kept and later ones are ignored. The
        // plain pointer is not cleared, so that object must exist for as long as reminders are
        // asked for.
        if (!_dailyReward) _dailyReward = dynamic_cast<DailyReward*>(object);
    }
    std::optional<double> SecondsToGo() override {
        if (!_dailyReward) return {};
        // When TryGetReward says yes the wait is zero, so NotificationController leaves the
        // reminder out. Otherwise the wait runs to the next reward.
        return _dailyReward->TryGetReward() ? 0 : _dailyReward->TimeToNextReward().TotalSeconds();
    }

    DailyReward* _dailyReward = nullptr;
};

std::unique_ptr<INotificationCreator> CreatorFor(const ConfNotification& conf) {
    switch (conf.type) {
        case EnumNotificationType::DEFAULT: return std::make_unique<DefaultNotificationsCreator>(conf);
        case EnumNotificationType::BANK_FULL_CAP: return std::make_unique<BankNotificationCreator>(conf);
        case EnumNotificationType::DAILY_IS_AVAILABLE: return std::make_unique<DailyRewardNotificationCreator>(conf);
    }
    // Reached for a type that the switch does not name. NotificationCreators then skips the
    // config.
    return nullptr;
}
}  // namespace

NotificationTimeLinker::NotificationTimeLinker(const std::vector<ConfNotification>& notifications,
                                               const std::string& targetTime) {
    const DateTime first = GetNearestPossibleTime(targetTime);
    int day = 0;
    // The order of the configs sets the day: if the first falls on Monday at 19:30, the third
    // falls on Wednesday at 19:30.
    for (const ConfNotification& conf : notifications) _datas.push_back(ToData(conf, first.AddDays(day++)));
}

NotificationCreators::NotificationCreators(const std::vector<ConfNotification>& confs) {
    for (const ConfNotification& conf : confs)
        if (auto creator = CreatorFor(conf)) _creators.push_back(std::move(creator));
}

std::vector<NotificationData> NotificationCreators::GetNotifications() const {
    std::vector<NotificationData> datas;
    for (const auto& creator : _creators)
        if (auto data = creator->TryCreate()) datas.push_back(std::move(*data));
    return datas;
}
