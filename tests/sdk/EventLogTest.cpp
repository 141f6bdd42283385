/*
 * Checks that the event log writes one JSON line for each event and stays within its size limit
 * while keeping the newest events.
 */
#include "sdk/analytics/EventLog.h"

#include "engine/platform/Files.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace {

using EventLogTest = EngineTest;

TEST_F(EventLogTest, AnEventIsOneLineWhateverItsTextHolds) {
    // The newline and quotes are escaped, {0} stays plain text, the byte that is not valid UTF-8
    // becomes U+FFFD, and an empty value becomes null.
    EventLog::Write("events", "RateUs", {{"3 Stars", "a\n\"{0}\"\xff"}, {"value", 0.5}, {"none", {}}});
    EXPECT_EQ(Files::Read(dataDirectory.Path() / EventLog::FILE_NAME),
              R"({"sdk":"events","name":"RateUs","params":{"3 Stars":"a\n\"{0}\")"
              "\uFFFD"
              R"(","value":0.5,"none":null}})"
              "\n");
}

TEST_F(EventLogTest, StaysBoundedAndKeepsTheNewestLinesWhole) {
    // At 4000 characters each, the texts alone come to 1,200,000 bytes.
    for (int i = 0; i < 300; ++i) EventLog::Write("events", std::to_string(i), {{"text", std::string(4000, 'x')}});
    EXPECT_LE(file_size(dataDirectory.Path() / EventLog::FILE_NAME), EventLog::MAX_BYTES);
    const std::vector<std::string> events = LoggedEvents();
    ASSERT_GT(events.size(), 50u);
    EXPECT_EQ(events.back(), "events 299");
}

}  // namespace
