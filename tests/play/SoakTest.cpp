// A late game with a full army, left to fight for hours: the live objects and the memory level off.
// LANTERNFALL_SOAK_HOURS sets the simulated hours; scripts/endure makes it three.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <fmt/ranges.h>

#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "engine/scene/Scenes.h"
#include "support/Lengths.h"
#include "support/Scenario.h"
#include "support/Stages.h"

namespace {

// Resident memory in KB.
long ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr bool IS_SANITIZED =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif

using SoakTest = Scenario;

TEST_F(SoakTest, AFullArmyForHoursLevelsOff) {
    const double seconds = 3600 * LengthFromEnvironment("LANTERNFALL_SOAK_HOURS", 0.5);
    Reach(game, Stage::LATE);
    game.Wait(300);
    ASSERT_TRUE(G::GetLevel() && G::GetSession()->IsLevelReady());
    ASSERT_GE(G::GetPlayer().AllClickers().size(), 4u) << "no full army to watch";

    constexpr double SAMPLE = 300;
    std::vector<int> objects;
    std::vector<long> memory;
    for (double played = 0; played < seconds; played += SAMPLE) {
        game.Wait(SAMPLE);
        objects.push_back(Scenes::ObjectCount());
        memory.push_back(ResidentKilobytes());
    }
    ASSERT_GE(objects.size(), 4u);
    const size_t half = objects.size() / 2;
    const auto peak = [](auto from, auto to) { return *std::max_element(from, to); };
    std::cerr << fmt::format("objects {}\nresident KB {}\n", fmt::join(objects, " "), fmt::join(memory, " "));
    // The second half stays within what the first half already reached, give or take a boss's worth.
    EXPECT_LE(peak(objects.begin() + half, objects.end()), peak(objects.begin(), objects.begin() + half) + 300);
    // The sanitizer keeps freed memory in quarantine, so it says nothing of leaks here; it reports them at exit.
    if (!IS_SANITIZED) {
        EXPECT_LE(peak(memory.begin() + half, memory.end()), peak(memory.begin(), memory.begin() + half) * 11 / 10);
    }
}

}  // namespace
