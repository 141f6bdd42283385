/*
 * Starts, restarts and steps the engine for the fixture, with a fixed date and seed so that runs
 * repeat exactly.
 */
#include "support/EngineTest.h"

#include "core/Game.h"
#include "engine/math/Saturate.h"
#include "engine/resources/Templates.h"

EngineTest::EngineTest() {
    using namespace std::chrono;
    StartEngine(sys_days(January / 15 / 2030) + 10h);
}

void EngineTest::StartEngine(WallClock::TimePoint now) {
    engine.emplace(EngineOptions{
        .contentDirectories = {contentDirectory.Path(), SourceDirectory() / "content", BuildDirectory() / "content"},
        .dataDirectory = dataDirectory.Path(),
        .seed = 1,
        .virtualClock = now});
    Game::RegisterComponents();
}

void EngineTest::RestartEngine() {
    // The time is read before emplace destroys the old engine, so the new run carries on from it.
    StartEngine(WallClock::Now());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->Tick(FRAME);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded because the division may land just below a whole number: 0.9 seconds must give 54
    // frames.
    RunFrames(RoundToInt(seconds / FRAME));
}

SceneObject* EngineTest::Instantiate(const std::string& yaml, SceneObject* parent) {
    return Templates::Build(Data::Parse(yaml, "test.yaml"), "Test").Clone(parent);
}
