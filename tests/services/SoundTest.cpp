#include "services/sound/Sound.h"

#include "core/settings/GameSettings.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/RunScoped.h"
#include "sdk/haptics/LocalHaptics.h"
#include "services/sound/SoundContent.h"
#include "services/sound/Vibration.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Its voices sound until they are stopped.
struct FakeDevice : IAudioDevice {
    ClipId Load(const std::filesystem::path& file, float) override {
        clips.push_back(file.stem());
        return clips.size() - 1;
    }
    VoiceId Play(ClipId clip, float, bool) override {
        // Counting up before use means that NO_VOICE is never handed out, and the ordered map
        // keeps the voices in the order they began.
        voices[++lastVoice] = clips[clip];
        return lastVoice;
    }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return voices.contains(voice); }
    void SetVolume(VoiceId, float) override {}
    void SetPaused(bool value) override { paused = value; }
    void SetMasterVolume(float value) override { volume = value; }

    std::vector<std::string> clips;
    std::map<VoiceId, std::string> voices;
    VoiceId lastVoice = NO_VOICE;
    bool paused = false;
    float volume = 1;
};

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        RunScoped<AudioOutput>().device.reset(device);
        GameSettings::LoadPlayerSettings();
    }

    void InitSound() {
        Sound::Init();
        RunFrames(3);
    }

    std::vector<std::string> Sounding() const {
        std::vector<std::string> names;
        for (const auto& [voice, name] : device->voices) names.push_back(name);
        return names;
    }

    // Owned by AudioOutput once the constructor has passed it to reset, so the fixture must not
    // delete it.
    FakeDevice* device = new FakeDevice;
};

TEST_F(SoundTest, ThePackHoldsEverySoundThatTheGameAsksFor) {
    InitSound();
    for (const char* name : {"push_start", "spin", "roulette_win", "missile", "click_laser", "coins_collect",
                             "enemy_landing", "enemy_defeat", "enemy_tourele_shot"}) {
        Sound::Play(name);
    }
    for (const auto& [name, count] : {std::pair("chaingun", 6), {"shot", 7}, {"tankshot", 4}, {"lasershot", 2}}) {
        // The variants are picked at random, so each has to be drawn at least once for the total
        // below. With seven variants, 200 draws miss a given one with a chance of (6/7)^200, about
        // 4 in 10^14.
        for (int i = 0; i < 200; ++i) Sound::PlayRandomBySuffix(name, count);
    }
    // Each once: playing a clip again restarts it.
    EXPECT_EQ(Sounding().size(), 9u + 6 + 7 + 4 + 2);
    Sound::StopAll();
    EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(SoundTest, AMissingSoundThrowsExceptInStopAndADisabledOneIsSilent) {
    Sound::Play("ignored before the manager is there");
    InitSound();
    EXPECT_THAT([] { Sound::Play("Spin"); }, ThrowsMessage<std::runtime_error>(StrEq("Sound Spin not found!")));
    EXPECT_THAT([] { Sound::PlayRandomBySuffix("spin", 1); },
                ThrowsMessage<std::runtime_error>(StrEq("Sound spin1 not found!")));
    Sound::Stop("whirl");
    EXPECT_TRUE(log.Saw("Sound whirl not found!"));

    Sound::GetClip("missile")->disabled = true;
    Sound::Play("missile");
    Sound::Play("spin");
    EXPECT_THAT(Sounding(), ElementsAre("spin"));
}

TEST_F(SoundTest, TheOutputFollowsThePlayersSwitchAndTheWindow) {
    GameSettings::SoundToggle();
    InitSound();
    Sound::Unmute();  // as after every ad
    engine->Minimise();
    engine->Restore(1);
    // Neither Unmute nor the return of the window may override the player's switch. The toggle
    // below then takes effect at once, without another InitSound.
    EXPECT_TRUE(device->paused && device->volume == 0);

    GameSettings::SoundToggle();
    EXPECT_TRUE(!device->paused && device->volume == 1);
    engine->Minimise();
    EXPECT_TRUE(device->paused);
}

TEST_F(SoundTest, VibrationNeedsBothTheSwitchAndAMotor) {
    LocalHaptics& haptics = RunScoped<LocalHaptics>();
    // Of the calls below only the heavy one gets through: the light one comes before there is a
    // motor, and the medium one and the stop come after the switch is off.
    Vibration::VibrateLight();
    haptics.isSupported = true;
    Vibration::VibrateHeavy();
    GameSettings::VibrationToggle();
    Vibration::VibrateMedium();
    Vibration::StopAllHaptics();

    EXPECT_THAT(haptics.oneShots, ElementsAre(testing::Field(&OneShotHaptic::kind, HapticKind::HEAVY_IMPACT)));
    EXPECT_EQ(haptics.stopsOfAll, 0);
}

}  // namespace
