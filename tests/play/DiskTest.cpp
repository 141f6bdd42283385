// A disk that refuses the save: the old save stays as it was, the failure is in the log, and the game plays on.
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/Files.h"
#include "support/PlayScenario.h"

namespace fs = std::filesystem;

namespace {

// Root writes past the modes of files; without these capabilities it is held by them like anyone else.
class HeldByModes {
public:
    HeldByModes() {
        if (geteuid() != 0) return;
        syscall(SYS_capget, &_header, _saved);
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[0].effective &= ~(1u << capability);
        _lowered = syscall(SYS_capset, &_header, lowered) == 0;
    }
    bool IsHeld() const { return geteuid() != 0 || _lowered; }
    ~HeldByModes() {
        if (_lowered) syscall(SYS_capset, &_header, _saved);
    }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
    bool _lowered = false;
};

class DiskTest : public PlayScenario {
protected:
    // The save as the last quit left it, and the frames after a refused autosave.
    std::string SaveAndRefuse(Driver& driver, const fs::path& directory, const std::function<void()>& refuse) {
        driver.Restart();
        if (!driver.WaitUntil(IsThere, 15)) {
            ADD_FAILURE() << "no boss";
            return "";
        }
        const std::string before = Files::Read(directory / "game.dat").value();
        refuse();
        driver.Give("COIN", 1000);
        driver.Wait(G::AUTOSAVE_INTERVAL + 2);
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Save game state ended with error")));
        // Still playing: a tap hurts the boss.
        const auto hp = Boss()->CurrentHp();
        driver.Tap("FarmUIHitBoxWindow/HitBox");
        EXPECT_TRUE(driver.WaitUntil([&] { return Boss()->CurrentHp() < hp; }, 2));
        EXPECT_EQ(Files::Read(directory / "game.dat"), before);
        return before;
    }

    static bool IsThere() { return G::GetLevel() && G::GetSession()->IsLevelReady() && Boss()->CanGetDamage(); }
};

TEST_F(DiskTest, AReadOnlyDirectoryKeepsTheOldSaveAndTheGamePlaysOn) {
    std::string before;
    {
        const HeldByModes held;
        if (!held.IsHeld()) GTEST_SKIP() << "root passes over the modes of files";
        before =
            SaveAndRefuse(game, dataDirectory.Path(), [&] { fs::permissions(dataDirectory.Path(), fs::perms(0555)); });
        fs::permissions(dataDirectory.Path(), fs::perms(0755));
    }
    EXPECT_TRUE(log.Saw("Permission denied"));
    ASSERT_FALSE(before.empty());
    // What the refused saves held reaches the disk at the next save that it takes.
    log.TakeErrors();
    Restart();
    EXPECT_GE(Coins(), 1000u);
}

// Only root can make a small disk; elsewhere the save file's own tests stand for this one.
class FullDiskTest : public DiskTest {
protected:
    void SetUp() override {
        _mounted = mount("tmpfs", dataDirectory.Path().c_str(), "tmpfs", 0, "size=2m") == 0;
        if (!_mounted) GTEST_SKIP() << "cannot make a small disk";
        DiskTest::SetUp();
    }
    void TearDown() override {
        game.Quit();
        if (_mounted) {
            EXPECT_EQ(umount(dataDirectory.Path().c_str()), 0);
        }
    }

    bool _mounted = false;
};

TEST_F(FullDiskTest, KeepsTheOldSaveAndTheGamePlaysOn) {
    const fs::path filler = dataDirectory.Path() / "filler";
    SaveAndRefuse(game, dataDirectory.Path(), [&] {
        std::ofstream file(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (file.write(block.data(), block.size())) {
        }
    });
    EXPECT_TRUE(log.Saw("IO_ERR_DISK_FULL"));
    fs::remove(filler);
    log.TakeErrors();
    Restart();
    EXPECT_GE(Coins(), 1000u);
}

}  // namespace
