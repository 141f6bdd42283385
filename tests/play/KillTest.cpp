// The game killed at random moments while it saves, again and again: each time the save must load, and hold no less
// than the one before. LANTERNFALL_KILLS sets how many kills; scripts/endure makes it 500.
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "support/EngineTest.h"
#include "support/Lengths.h"
#include "support/Process.h"
#include "support/WholeSave.h"

namespace {

uint64_t Held(const DataGame& game) {
    uint64_t total = 0;
    for (const DataItem& item : game.inventory.purchased) total += item.amount;
    return total;
}

using KillTest = EngineTest;

TEST_F(KillTest, EverySaveThatAKillLeavesLoads) {
    const TemporaryDirectory data, scripts;
    // Going away saves, and so does a quit; a kill can land anywhere in either, or in the loads between.
    const std::filesystem::path script = scripts.Path() / "save-forever";
    {
        std::ofstream lines(script);
        for (int i = 0; i < 100'000; ++i) lines << "give COIN 1\n" << (i % 50 == 49 ? "restart 0\n" : "away 0\n");
    }
    const int killCount = static_cast<int>(LengthFromEnvironment("LANTERNFALL_KILLS", 20));

    const std::vector<std::string> command{(BuildDirectory() / "lanternfall-drive").string(), "--data-dir",
                                           data.Path().string(), script.string()};
    const std::filesystem::path file = data.Path() / "game.dat";
    // The moments spread over a few times what the first save takes, which a slower build lengthens.
    const auto started = std::chrono::steady_clock::now();
    {
        const Process first(command);
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(file); }));
    }
    const auto firstSave = std::chrono::steady_clock::now() - started;
    std::mt19937 dice(std::random_device{}());
    std::uniform_int_distribution<int64_t> moment(0, 4 * std::chrono::nanoseconds(firstSave).count());

    uint64_t before = 0;
    int loads = 0, cutWrites = 0;
    for (int kill = 0; kill < killCount; ++kill) {
        {
            Process game(command);
            std::this_thread::sleep_for(std::chrono::nanoseconds(moment(dice)));
            game.Signal(SIGKILL);
            ASSERT_EQ(game.Wait(), 128 + SIGKILL) << "the game ended by itself: " << game.ErrorOutput();
        }
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            cutWrites += entry.path().filename().string().starts_with("game.dat.~");
        WholeSave save(file);
        const LoadOrCreateResult start = save.file.TryLoadOrCreateNew();
        ASSERT_TRUE(start.PersistError.IsOk() || start.PersistError.Code == PersistCode::NO_FILE)
            << "after kill " << kill << ": " << start.PersistError.ToString();
        if (start.Status != LoadOrCreateStatus::LOAD) continue;
        ++loads;
        EXPECT_GE(Held(save.game), before) << "kill " << kill << " lost coins";
        before = Held(save.game);
    }
    std::cerr << fmt::format("{} kills, {} of them in the middle of a write; {} saves loaded, the last with {} coins\n",
                             killCount, cutWrites, loads, before);
    EXPECT_GT(loads, killCount / 2);
    EXPECT_GT(before, 0u);
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        EXPECT_FALSE(entry.path().string().ends_with(".unreadable")) << entry.path();
}

}  // namespace
