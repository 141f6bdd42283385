#include "engine/render/effects/ParticleSystem.h"

#include "support/EngineTest.h"

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ItReportsItsStopOnceItsChildrenAreDoneAndCanPlayAgain) {
    auto* system = Instantiate(R"(
components: {ParticleSystem: {playOnAwake: false, emitters: [{burst: 5, life: 0.2}]}}
children:
  Smoke: {components: {ParticleSystem: {playOnAwake: false, emitters: [{burst: 1, delay: 0.5, life: 0.5}]}}})")
                       ->GetComponent<ParticleSystem>();
    int stops = 0;
    system->OnStopped.Connect(system, [&] { ++stops; });
    for (int round = 0; round < 2; ++round) {
        system->Play();
        RunFrames(2);
        EXPECT_EQ(system->ParticleCount(), 5);
        RunSeconds(0.8);
        EXPECT_EQ(stops, round);
        RunSeconds(1);
        EXPECT_EQ(stops, round + 1);
    }
}

TEST_F(ParticleSystemTest, ALoopStreamsByTimeAndByDistanceUntilItIsStopped) {
    SceneObject* rocket =
        Instantiate("components: {ParticleSystem: {loop: true, emitters: [{rate: 10, life: 2}, {perUnit: 2}]}}");
    auto* system = rocket->GetComponent<ParticleSystem>();
    rocket->SetPosition({100, 0, 0});  // being put in place leaves no trail
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 1);
    RunSeconds(5);
    rocket->SetPosition({104, 0, 0});
    RunFrames();
    EXPECT_NEAR(system->ParticleCount(), 20 + 8, 1);

    system->Stop();
    RunSeconds(1);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(1.1);
    EXPECT_FALSE(system->IsPlaying());
}
