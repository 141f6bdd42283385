/*
 * Opens the real mixer on drivers chosen through the environment, so no sound hardware is needed.
 * One test asks for a driver that does not exist, the other fires many sounds on a silent one and
 * checks which voices survive.
 */
#include "engine/audio/MixerDevice.h"

#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace {

using MixerDeviceTest = EngineTest;

TEST_F(MixerDeviceTest, NoDeviceIsNoError) {
    // SDL reads this variable when the audio is opened, so it has to be set first.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(OpenMixerDevice(), nullptr);
    EXPECT_TRUE(log.Saw("No sound"));
}

TEST_F(MixerDeviceTest, ConstantFireSharesAFewVoicesAndLeavesALoopAlone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = OpenMixerDevice();
    ASSERT_TRUE(device);
    const auto shot = device->Load(*Resources::FindFile("sounds/tankshot1", ".wav"), 1);
    // Started before the shots, so the loop is the oldest voice and would be the first to go if
    // age alone decided.
    const auto loop = device->Play(shot, 1, true);

    std::vector<IAudioDevice::VoiceId> shots;
    for (int i = 0; i < 20; ++i) shots.push_back(device->Play(shot, 1, false));
    // Twenty shots share at most ten voices, and it is the first shot that has lost its own.
    EXPECT_LE(std::ranges::count_if(shots, [&](auto voice) { return device->IsPlaying(voice); }), 10);
    EXPECT_FALSE(device->IsPlaying(shots.front()));
    EXPECT_TRUE(device->IsPlaying(loop));

    device->SetPaused(true);
    // While paused, a new sound is dropped and not kept for later, but a running voice can still
    // be stopped.
    EXPECT_EQ(device->Play(shot, 1, false), IAudioDevice::NO_VOICE);
    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
}

}  // namespace
