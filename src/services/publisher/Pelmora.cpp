/*
 * Keeps the publisher's switches, player id and first-run day in Preferences, with a run-scoped
 * copy for quick reading. Load fills that copy and must run before the getters mean anything;
 * until then they give the defaults and an empty id. The first-run day has no copy and is parsed
 * from Preferences on each request.
 */
#include "services/publisher/Pelmora.h"

#include <fmt/core.h>

#include <random>

#include "engine/platform/Preferences.h"

namespace Pelmora {
namespace {

constexpr char VIBRO_KEY[] = "vibro";
constexpr char SOUND_KEY[] = "sound";
constexpr char START_GAME_STAMP[] = "start_game_stamp";
constexpr char USER_ID[] = "pelmora_internal_user_id";

constexpr double BEFORE_ANY_DATE = -1e12;

struct State {
    bool vibrationIsActive = true;
    bool soundIsActive = true;
    bool isFirstRun = false;
    std::string userId;
};

// A version 4 GUID. The game's seeded generator would give two players with one seed the same id.
std::string NewGuid() {
    std::random_device entropy;
    // The literal 4 marks the version. The fourth group is masked to 14 bits and then gets the top
    // bit, so it runs from 8000 to bfff: a draw of ffff becomes 3fff and then bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), entropy() & 0xffff, entropy() & 0xfff,
                       (entropy() & 0x3fff) | 0x8000, entropy() & 0xffff, entropy());
}

}  // namespace

void Settings::Load() {
    State& state = RunScoped<State>();
    // Both keys must exist. If either is missing, this counts as a first run: both switches go
    // back to on, and the start day and the id are written anew.
    if (Preferences::HasKey(VIBRO_KEY) && Preferences::HasKey(SOUND_KEY)) {
        state.vibrationIsActive = Preferences::GetInt(VIBRO_KEY) != 0;
        state.soundIsActive = Preferences::GetInt(SOUND_KEY) != 0;
        state.userId = Preferences::GetString(USER_ID);
        // A player who has the switches but no stored id gets one here, without becoming a first
        // run.
        if (state.userId.empty()) CreateUserId();
        return;
    }
    state.vibrationIsActive = state.soundIsActive = state.isFirstRun = true;
    Preferences::SetInt(VIBRO_KEY, 1);
    Preferences::SetInt(SOUND_KEY, 1);
    const std::string now = DateTime::Now().ToString();
    // Keeps only the part before the space, which is the day. GetStartGameDate adds midnight back
    // before it parses.
    Preferences::SetString(START_GAME_STAMP, now.substr(0, now.find(' ')));
    CreateUserId();
}

void Settings::CreateUserId() {
    SetUserId(NewGuid());
    Preferences::SetString(USER_ID, UserId());
}

bool Settings::VibrationIsActive() {
    return RunScoped<State>().vibrationIsActive;
}

bool Settings::SoundIsActive() {
    return RunScoped<State>().soundIsActive;
}

bool Settings::IsFirstRun() {
    return RunScoped<State>().isFirstRun;
}

const std::string& Settings::UserId() {
    return RunScoped<State>().userId;
}

void Settings::SetIsFirstRun(bool isFirstRun) {
    RunScoped<State>().isFirstRun = isFirstRun;
}

void Settings::SetUserId(std::string userId) {
    RunScoped<State>().userId = std::move(userId);
}

DateTime Settings::GetStartGameDate() {
    return DateTime::Parse(Preferences::GetString(START_GAME_STAMP) + " 00:00:00")
        .value_or(DateTime::FromStamp(BEFORE_ANY_DATE));
}

}  // namespace Pelmora
