// A fixture with a bare engine running: no scene, the game's content, a virtual clock and a data directory of its own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Engine.h"
#include "engine/scene/Component.h"
#include "support/LogWatcher.h"
#include "support/TestDirectories.h"

class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    EngineTest();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Ends the run and starts another on the same directories, with the wall clock where it was.
    void RestartEngine();
    // An instance of a template written out in the test.
    static SceneObject* Instantiate(const std::string& yaml, SceneObject* parent = nullptr);

    LogWatcher log;
    TemporaryDirectory dataDirectory;
    // Searched before the game's own content.
    TemporaryDirectory contentDirectory;
    std::optional<Engine> engine;

private:
    void StartEngine(WallClock::TimePoint now);
};
