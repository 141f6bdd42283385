/*
 * Checks when daily reminders are dated and which of them are scheduled as the game quits. The
 * linker turns a list of reminders and a time of day into one date per day; the controller passes
 * those far enough ahead to a scheduler, here a recorder. Each test sets a virtual local clock
 * first, because every date is worked out from it.
 */
#include "foundation/records/conf/ConfNotifications.h"
#include "services/notifications/NotificationController.h"
#include "support/EngineTest.h"
#include "support/FailureOf.h"

namespace {

using testing::ElementsAre;
using NotificationsTest = EngineTest;

// Fixes the month to March 2030 and converts the local time's stamp from seconds to the
// microseconds of the clock.
void SetLocalClock(int day, int hour, int minute, int second = 0) {
    const DateTime time = DateTime::FromLocal(2030, 3, day, hour, minute, second);
    WallClock::SetVirtual(WallClock::TimePoint(std::chrono::microseconds(int64_t(time.ToStamp() * 1e6))));
}

ConfNotification Reminder(const std::string& id, EnumNotificationType type = EnumNotificationType::DEFAULT) {
    ConfNotification conf;
    conf.id = id;
    conf.type = type;
    return conf;
}

// The first dates, as the local "day hh:mm", or the failure.
std::string FirstDateAt(const std::string& time) {
    // Stays empty if the linker throws, in which case the failure's message is returned, so one
    // table can hold both outcomes.
    std::string first;
    const std::string failure = FailureOf([&] {
        const DateTime::Calendar date = NotificationTimeLinker({Reminder("a")}, time).Datas().at(0).Date.Local();
        first = fmt::format("{} {:02}:{:02}:{:02}", date.Day, date.Hour, date.Minute, date.Second);
    });
    return first.empty() ? failure : first;
}

// The controller owns the recorder, so the ids go to a list owned by the test. The pointer must be
// set before anything is scheduled, and the list must outlive the recorder.
struct Recorder final : INotificationScheduler {
    void RemoveScheduledNotifications() override {}
    void ScheduleNotification(const NotificationData& data) override { ids->push_back(data.ID); }
    std::vector<std::string>* ids;
};

TEST_F(NotificationsTest, TheDailyTimeIsTheNextOneAndABadTextIsRefused) {
    // A time equal to the clock still counts as today, while 18:59 moves to the 11th.
    SetLocalClock(10, 19, 0);
    const struct {
        std::string time, expected;
    } cases[] = {
        {"20:00", "10 20:00:00"},
        {"19:00", "10 19:00:00"},
        {"18:59", "11 18:59:00"},
        {" 7:5 ", "11 07:05:00"},
        {"7", "Notification time format is not valid"},
        {"7:5:0", "Notification time format is not valid"},
        {"", "Notification time is empty"},
        {"   ", "Notification time is empty"},
    };
    for (const auto& [time, expected] : cases) EXPECT_EQ(FirstDateAt(time), expected) << '"' << time << '"';
    // Accepted times would give the 10th or 11th, so a result that does not start with 1 is a
    // refusal.
    for (const char* time : {"24:00", "12:60", "12:", ":30", "7a:00"})
        EXPECT_THAT(FirstDateAt(time), testing::Not(testing::StartsWith("1"))) << '"' << time << '"';
    EXPECT_THROW(NotificationTimeLinker({}, ""), std::exception) << "even with nothing to date";
}

TEST_F(NotificationsTest, OneReminderADayAndOnlyThoseMoreThanAnHourAheadAreSent) {
    SetLocalClock(10, 12, 0);
    // At noon 9:30 has passed, so the first reminder falls on the 11th and each further one a day
    // later.
    const NotificationTimeLinker linker({Reminder("a"), Reminder("b"), Reminder("c")}, "9:30");
    std::vector<int> days;
    for (const NotificationData& data : linker.Datas()) days.push_back(data.Date.Local().Day);
    EXPECT_THAT(days, ElementsAre(11, 12, 13));

    for (const auto& [secondsBefore, expected] : {std::pair{0, std::vector<std::string>{}}, {1, {"daily"}}}) {
        SetLocalClock(10, 19, 0);
        // Exactly 3600 seconds ahead is too close and nothing is sent; one second earlier, at
        // 3601, the reminder goes out.
        WallClock::SetVirtual(WallClock::Now() - std::chrono::seconds(secondsBefore));
        ConfGameNotifications conf;
        conf.time = "20:00";  // 3600 or 3601 seconds ahead
        conf.defaultPerDay = {Reminder("daily")};
        // Neither custom reminder may appear among those sent, including the one of an unknown
        // type.
        conf.custom = {Reminder("now"), Reminder("unknown", EnumNotificationType(7))};
        std::vector<std::string> sent;
        auto recorder = std::make_unique<Recorder>();
        recorder->ids = &sent;
        NotificationController(conf, std::move(recorder)).OnApplicationQuit();
        EXPECT_EQ(sent, expected) << secondsBefore;
    }
}

}  // namespace
