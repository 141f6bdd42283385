// The save file through everything that can go wrong on a disk.
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "core/save/Persister.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"
#include "support/WholeSave.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// Each helper builds a WholeSave of its own on the same path, so saving and loading share nothing
// but the files in the directory, as two runs of the game would.
class SaveFileTest : public EngineTest {
protected:
    // The saves in these tests differ by the number of completed levels.
    PersistError SaveLevel(uint32_t level) const {
        WholeSave save(path);
        save.game.progress.completed = level;
        return save.file.SaveLocal();
    }

    uint32_t LevelAtNextStart() const {
        WholeSave save(path);
        // Status must be LOAD, so a missing or unreadable file fails here and does not pass for a
        // new game at level 0.
        EXPECT_EQ(save.file.TryLoadOrCreateNew().Status, LoadOrCreateStatus::LOAD);
        return save.game.progress.completed;
    }

    // Directory iteration has no fixed order, so callers compare these names without regard to
    // order.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory.Path())) names.push_back(entry.path().filename());
        return names;
    }

    // From here on, a write past that many bytes of a file fails, and the process is sent a signal.
    static void LimitFileSize(rlim_t bytes, void (*onSignal)(int)) {
        // This lowers the hard limit too, which an ordinary process cannot raise again. It
        // therefore belongs in the child process of an EXPECT_EXIT, where both callers use it.
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
    }

    TemporaryDirectory directory;
    // Built from the directory, so it must be declared after it.
    const fs::path path = directory.Path() / "game.dat";
};

TEST_F(SaveFileTest, AFirstStartIsANewGameAndItsSaveComesBackEvenInACopiedDirectory) {
    WholeSave first(path);
    const LoadOrCreateResult start = first.file.TryLoadOrCreateNew();
    EXPECT_EQ(start.Status, LoadOrCreateStatus::NEW);
    EXPECT_EQ(start.PersistError.ToString(), "NO_FILE()");
    first.game.player.name = "Wick the lamplighter";
    // The largest 64-bit amount would lose digits if it passed through a double on its way.
    first.game.inventory.purchased = {{UINT64_MAX, 7}};
    const PersistError written = first.file.SaveLocal();
    ASSERT_TRUE(written.IsOk());
    EXPECT_THAT(FileNames(), UnorderedElementsAre("game.dat", "device_id"));
    EXPECT_THAT(Files::Read(path).value(), testing::Not(HasSubstr("lamplighter")));

    const TemporaryDirectory copy;
    // The copy takes device_id along with the save, and a save can only be read with the ID it was
    // written under.
    fs::copy(directory.Path(), copy.Path());
    WholeSave second(copy.Path() / "game.dat");
    EXPECT_EQ(second.file.TryLoadOrCreateNew().PersistError.Bytes, written.Bytes);
    EXPECT_EQ(second.game.player.name, "Wick the lamplighter");
    EXPECT_EQ(second.game.inventory.purchased.at(0).amount, UINT64_MAX);
}

TEST_F(SaveFileTest, TheIdentityAndTheRemoteCopyOutliveASave) {
    DataSave attached;
    attached.local.extId = attached.remote.extId = "abc";
    WholeSave save(path);
    save.file.Load(attached);
    // Empties the game's own data before saving, so the identity found later must have been kept
    // by the save file itself.
    save.game.reset();
    save.file.SaveLocal();

    WholeSave next(path);
    next.file.Load();
    EXPECT_EQ(next.file.ExtID(), "abc");
    EXPECT_TRUE(next.file.IsRemoteStateSynced());
}

TEST_F(SaveFileTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
    // With a fixed id, a cut file deciphers to the same bytes in every run.
    directory.Write("device_id", "another device");
    SaveLevel(5);
    // Written under another ID, so it is a complete file that this device cannot read.
    const std::string foreign = Files::Read(path).value();
    directory.Write("device_id", "this device");
    SaveLevel(5);
    const std::string good = Files::Read(path).value();

    // The rows depend on their order: files set aside earlier stay in the directory, and each new
    // one takes the next free number.
    const std::pair<std::string, std::string> cases[] = {{"game.dat.unreadable", foreign},
                                                         {"game.dat.unreadable.2", good.substr(0, 33)},
                                                         {"game.dat.unreadable.3", good.substr(0, 32)},
                                                         {"game.dat.unreadable.4", ""}};
    for (const auto& [aside, bytes] : cases) {
        directory.Write("game.dat", bytes);
        WholeSave save(path);
        EXPECT_EQ(save.file.TryLoadOrCreateNew().Status, LoadOrCreateStatus::NEW) << aside;
        EXPECT_EQ(save.game.progress.completed, 0u) << aside;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::EndsWith(aside)));
        save.game.progress.completed = 1;
        save.file.SaveLocal();
        // Once the bad file is out of the way, the name is free again and an ordinary save and
        // load work.
        EXPECT_EQ(LevelAtNextStart(), 1u) << aside;
    }
    // Checked only after all the rounds, so a later file that replaced an earlier one would be
    // found.
    for (const auto& [aside, bytes] : cases) EXPECT_EQ(Files::Read(directory.Path() / aside), bytes) << aside;
}

TEST_F(SaveFileTest, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
    // Too long a name to take the suffix.
    const fs::path stuck = directory.Path() / std::string(250, 'a');
    // The usual Linux file systems allow 255 bytes in a name: 250 fit, but with the 11 of
    // ".unreadable" it would be 261 and the rename fails.
    ASSERT_FALSE(Files::Replace(stuck, "precious"));
    WholeSave save(stuck);
    save.file.TryLoadOrCreateNew();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be set aside")));
    // The only copy is still under the save's own name, so saving has to stay off.
    EXPECT_FALSE(save.file.CanSave());
    EXPECT_EQ(Files::Read(stuck), "precious");
}

TEST_F(SaveFileTest, WhileTheDeviceIdCannotBeReadTheSaveIsLeftAlone) {
    SaveLevel(5);
    const fs::path id = directory.Path() / "device_id", kept = directory.Path() / "kept";
    fs::rename(id, kept);
    // A directory in place of the file makes reading fail for every user, including root, whom
    // file permissions would not stop.
    fs::create_directory(id);
    WholeSave save(path);
    EXPECT_EQ(save.file.TryLoadOrCreateNew().PersistError.Code, PersistCode::NO_SECRET);
    // Saving is refused as well, since a save under a new ID would replace one that can be read
    // again when the old ID returns. The two attempts log a single error.
    EXPECT_EQ(save.file.SaveLocal().Code, PersistCode::NO_SECRET);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("device_id")));

    fs::remove(id);
    fs::rename(kept, id);
    EXPECT_EQ(LevelAtNextStart(), 5u);
}

TEST_F(SaveFileTest, NothingIsWrittenWhileSavesAreForbiddenOrAfterAReset) {
    SaveLevel(5);
    WholeSave save(path);
    save.game.progress.completed = 6;
    const auto levelAfterSaving = [&] {
        // A forbidden save still reports success; only the file tells whether something was
        // written.
        EXPECT_TRUE(save.file.SaveLocal().IsOk());
        return LevelAtNextStart();
    };
    // Forbidding is counted: after two calls, one AllowSaves is not enough and the level stays 5
    // until the second.
    save.file.ForbidSaves();
    save.file.ForbidSaves();
    save.file.AllowSaves();
    EXPECT_EQ(levelAfterSaving(), 5u);
    save.file.AllowSaves();
    EXPECT_EQ(levelAfterSaving(), 6u);
    save.file.ResetProgress(false);
    // A save after the reset does not bring level 6 back, and what is on the disk still loads.
    EXPECT_EQ(levelAfterSaving(), 0u);
}

TEST_F(SaveFileTest, AFullDiskOrAWriteThatBreaksOffKeepsTheOldSaveAndLeavesNothingBehind) {
    SaveLevel(5);
    const fs::path temporary = directory.Path() / "temporary";
    ASSERT_TRUE(fs::is_character_file("/dev/full"));
    // Every write to /dev/full fails with "no space left". The link leads the temporary file
    // there, and the list of names below shows that the link is gone afterwards.
    fs::create_symlink("/dev/full", temporary);
    ASSERT_EQ(Persister::DoSaveToFile({}, path, temporary, "secret").Code, PersistCode::IO_ERR_DISK_FULL);

    const auto breakOff = [this] {
        // With the signal ignored, the write past 100 bytes returns an error instead of ending the
        // process, so the clean-up code gets to run.
        LimitFileSize(100, SIG_IGN);
        // The exit status is how the child hands its result to the parent, and _exit skips the
        // exit handlers it inherited.
        _exit(int(SaveLevel(6).Code));
    };
    EXPECT_EXIT(breakOff(), testing::ExitedWithCode(int(PersistCode::IO_ERR)), "");

    EXPECT_THAT(FileNames(), UnorderedElementsAre("game.dat", "device_id"));
    EXPECT_EQ(LevelAtNextStart(), 5u);
}

TEST_F(SaveFileTest, AProcessKilledWhileWritingLeavesTheOldSaveAndTheNextStartClearsUp) {
    SaveLevel(5);
    // A limit of 0 kills the process at the first byte, 100 in the middle of the file.
    for (const rlim_t bytes : {0, 100}) {
        const auto dieWhileSaving = [&] {
            // SIGKILL cannot be caught, so nothing in the process can tidy up after it.
            LimitFileSize(bytes, [](int) { std::raise(SIGKILL); });
            SaveLevel(6);
        };
        EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
        // Must come before the next start, which is what removes the leftover temporary file.
        EXPECT_THAT(FileNames(), testing::Contains(testing::StartsWith("game.dat.~")));
        EXPECT_EQ(LevelAtNextStart(), 5u);
        EXPECT_THAT(FileNames(), UnorderedElementsAre("game.dat", "device_id"));
    }
}

// So there is no moment at which a kill would find it missing or half written.
TEST_F(SaveFileTest, AllThatEverHappensToTheFileIsOneRenameOverIt) {
    SaveLevel(5);
    // Non-blocking, so that with no events the read below fails at once and does not hang.
    const int watcher = inotify_init1(IN_NONBLOCK);
    // The directory is watched, not the file, because a rename puts a different file under the
    // name. The watch starts after the first save, so only the second one is recorded.
    ASSERT_GE(inotify_add_watch(watcher, directory.Path().c_str(), IN_CREATE | IN_MODIFY | IN_MOVE | IN_DELETE), 0);
    SaveLevel(6);
    alignas(inotify_event) char events[4096];
    const ssize_t size = read(watcher, events, sizeof events);
    close(watcher);

    std::vector<uint32_t> changes;
    for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        // Events of the temporary file and of other names are passed over.
        if (event->len > 0 && path.filename() == event->name) changes.push_back(event->mask);
        // Records vary in size: len counts the name, with its padding, that follows the fixed
        // part.
        at += ssize_t(sizeof *event + event->len);
    }
    // A write in place would show as IN_MODIFY, and a delete before the rename as IN_DELETE.
    EXPECT_THAT(changes, ElementsAre(uint32_t{IN_MOVED_TO}));
    EXPECT_EQ(LevelAtNextStart(), 6u);
}

}  // namespace
