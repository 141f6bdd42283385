/*
 * Tracks the current location, its boss and the order of locations for this round and the next.
 * Entering a location also picks its boss and one of that boss's prefabs. Loading mends whatever
 * the configs do not know before anything else uses it, and a remote value can later replace this
 * round's order.
 */
#include "core/state/EnvironmentsData.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/save/SavedValue.h"
#include "foundation/config/Configs.h"
#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/log/Error.h"
#include "foundation/records/conf/ConfBosses.h"
#include "foundation/records/conf/ConfLevels.h"
#include "foundation/records/data/DataGame.h"

namespace {

constexpr char SEQUENCE_KEY[] = "EnvironmentSequence";

}  // namespace

EnvironmentsData::EnvironmentsData(const Configs& configs)
    : _confEnvironments(configs.Get<ConfEnvironments>("@environment/game_environments")),
      _confBosses(configs.Get<ConfMainFarmPoints>("@main_farm/main_farm_point")) {}

// The position in this round's order, or -1 if the location is not in it.
int EnvironmentsData::LocationID(EnumEnvironment location) const {
    const auto found = std::ranges::find(_data.sequence, location);
    return found == _data.sequence.end() ? -1 : int(found - _data.sequence.begin());
}

const ConfEnvironment& EnvironmentsData::GetNextConf() const {
    // In a round of three, the last location gives 3, which is past the end, so the next round's
    // first is taken. A current location outside the order gives -1 + 1 = 0, the start of this
    // round.
    const int next = LocationID(_data.current) + 1;
    return ConfOf(next < std::ssize(_data.sequence) ? _data.sequence[next] : _data.next_sequence.at(0));
}

void EnvironmentsData::SetCurrentLocation(EnumEnvironment target) {
    // Must come first, because EnterLocation overwrites the current location.
    _data.prev_environment = _data.current;
    EnterLocation(target);
}

void EnvironmentsData::SetCurrentBoss(EnumBoss target) {
    const ConfMainFarmPoint* conf = FindBoss(target);
    Error::Verify(conf != nullptr, "No config for boss {0}", int(target));
    _data.boss = target;
    // Drawn anew on each call, so setting the same boss again can change its prefab.
    _data.bossPrefab = ArrayExtensions::RandomValue(conf->prefabVariants);
}

void EnvironmentsData::UpdateSequence() {
    // The prepared round has to become the current one before UpdateNextSequence, which shuffles
    // the current round to make the one after it.
    _data.sequence = _data.next_sequence;
    EnterLocation(_data.sequence.at(0));
    UpdateNextSequence();
}

void EnvironmentsData::UpdateNextSequence() {
    const std::vector<EnumEnvironment>& round = _data.sequence;
    std::vector<EnumEnvironment>& next = _data.next_sequence;
    next = round;
    // A shuffle is one cycle through the list, and repeats until something else draws a random number. So this many
    // bring every location to the front once.
    for (size_t tries = 0; tries < round.size(); ++tries) {
        ArrayExtensions::Shuffle(next, -1);
        // The next round may not open with either of this round's last two locations: after 1, 2,
        // 3, 4 it has to start with 1 or 2. With fewer than three locations no opening could pass,
        // so the first shuffle is taken. If no try passes, the last shuffle stands.
        if (round.size() < 3 || std::count(round.end() - 2, round.end(), next.front()) == 0) return;
    }
}

void EnvironmentsData::Load(const DataGame& data) {
    _data = data.environment;
    // Locations are mended before the boss, because MendBoss may enter the current location and
    // needs its config.
    MendLocations();
    MendBoss();
    // Drawn only when the save has none, so a prepared round survives a restart. It is shuffled
    // from the mended order.
    if (_data.next_sequence.empty()) UpdateNextSequence();
    // Comes last, since an order applied any earlier would be overwritten by the loaded data.
    ListenRemoteData();
}

void EnvironmentsData::Save(DataGame& data) const {
    data.environment = _data;
}

std::vector<std::string> EnvironmentsData::RemoteKeys() const {
    return {SEQUENCE_KEY};
}

// One decimal digit for each location.
void EnvironmentsData::ApplyRequestResult(const RemoteDataValue& dataValue) {
    std::vector<EnumEnvironment> sequence;
    // A value of 312 gives the locations numbered 3, 1 and 2, in that order, if all lie between
    // CITY and ISLAND. A digit outside that range becomes the nearer end.
    for (const char digit : std::to_string(dataValue.Results.at(SEQUENCE_KEY).LongValue())) {
        const auto location = std::clamp(EnumEnvironment(digit - '0'), EnumEnvironment::CITY, EnumEnvironment::ISLAND);
        sequence.push_back(ConfOf(location).identify);
    }
    // Only this round's order changes. The current location and the prepared next round stay, and
    // GetNextConf copes with a current location that is no longer listed.
    _data.sequence = std::move(sequence);
}

// Returns null for an unknown location, which lets MendLocations test saved values; ConfOf is for
// locations that must exist.
const ConfEnvironment* EnvironmentsData::FindConf(EnumEnvironment location) const {
    const auto found = std::ranges::find(_confEnvironments.available, location, &ConfEnvironment::identify);
    return found == _confEnvironments.available.end() ? nullptr : &*found;
}

const ConfEnvironment& EnvironmentsData::ConfOf(EnumEnvironment location) const {
    const ConfEnvironment* conf = FindConf(location);
    Error::Verify(conf != nullptr, "No config for location {0}", int(location));
    return *conf;
}

const ConfMainFarmPoint* EnvironmentsData::FindBoss(EnumBoss boss) const {
    const auto found = std::ranges::find(_confBosses.available, boss, &ConfMainFarmPoint::type);
    return found == _confBosses.available.end() ? nullptr : found->get();
}

// The first boss in the location's list is the one set. An empty list throws here, before the
// current location has changed.
void EnvironmentsData::EnterLocation(EnumEnvironment location) {
    SetCurrentBoss(ConfOf(location).attacking.at(0));
    _data.current = location;
}

void EnvironmentsData::MendLocations() {
    const auto mend = [this](EnumEnvironment& location) {
        if (FindConf(location)) return;
        SavedValue::ReportDamage(fmt::format("unknown location {}", int(location)));
        // The first configured location stands in for each unknown one, so a mended order can
        // contain it more than once.
        location = _confEnvironments.available.at(0).identify;
    };
    mend(_data.current);
    // UNKNOWN is allowed here and is left alone instead of being reported as damage.
    if (_data.prev_environment != EnumEnvironment::UNKNOWN) mend(_data.prev_environment);
    std::ranges::for_each(_data.sequence, mend);
    std::ranges::for_each(_data.next_sequence, mend);
    if (_data.sequence.empty()) {
        SavedValue::ReportDamage("the order of the locations is empty");
        // Falls back to the order that a default-constructed record has.
        _data.sequence = DataEnvironment().sequence;
    }
}

void EnvironmentsData::MendBoss() {
    const ConfMainFarmPoint* conf = FindBoss(_data.boss);
    if (!conf) {
        // A new game has no boss yet.
        if (_data.boss != EnumBoss::UNKNOWN) SavedValue::ReportDamage(fmt::format("unknown boss {}", int(_data.boss)));
        // Sets the first boss of the current location, for a new game and for a damaged save
        // alike.
        EnterLocation(_data.current);
    } else if (std::ranges::count(conf->prefabVariants, _data.bossPrefab) == 0) {
        SavedValue::ReportDamage("the boss's template is not one of its variants");
        // The boss is kept and only its prefab is drawn again from the variants configured now.
        SetCurrentBoss(_data.boss);
    }
}
