// The fixture of the whole-game tests in tests/play/: the real game on a fresh data directory, played through the
// driver. Any error that the game logs, up to and including its quit, fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/LogWatcher.h"
#include "support/TestDirectories.h"

class Scenario : public testing::Test {
protected:
    LogWatcher log;
    // The game starts at the first call to `game`, so a test can put files here before that.
    TemporaryDirectory dataDirectory;
    // Searched before the game's own content.
    TemporaryDirectory contentDirectory;
    Driver game{{.dataDirectory = dataDirectory.Path(), .contentDirectories = AllContent()}};

private:
    std::vector<std::filesystem::path> AllContent() const {
        std::vector<std::filesystem::path> directories = Game::ContentDirectories();
        directories.insert(directories.begin(), contentDirectory.Path());
        return directories;
    }
};
