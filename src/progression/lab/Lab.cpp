/*
 * Keeps the level reached in each research and at most one research in progress. Starting one
 * stores the target level and the start time, and Update compares the clock with the end time
 * worked out from these two. Only EndResearch moves the target level into the list and tells the
 * listeners. Load and Save carry the levels and the running research through DataGame.
 */
#include "progression/lab/Lab.h"

#include "core/G.h"
#include "core/time/NetTime.h"
#include "engine/math/Saturate.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Error.h"
#include "foundation/records/conf/ConfUnits.h"
#include "foundation/records/data/DataGame.h"
#include "services/analytics/ProductStatistics.h"

namespace {
// Row 0 belongs to level 1. With five rows, level 3 reads row 2, level 9 reads row 4, and level 0
// or less reads row 0. An empty table makes the index wrap round, and at() throws.
const ConfResearchCost& RowFor(const ConfResearchItem& research, int level) {
    return research.costs.at(std::min<size_t>(std::max(level, 1), research.costs.size()) - 1);
}

void VerifyKnown(bool known, EnumSkillType type) {
    Error::Verify(known, "Wrong research config: {0}", EnumName(type));
}
}  // namespace

TimeSpan LabExtensions::GetResearchPeriod(const ConfResearchItem& research, int level) {
    return TimeSpan::FromSeconds(RowFor(research, level).time);
}

ConfPrice LabExtensions::GetResearchPrice(const ConfResearchItem& research, int level) {
    ConfPrice price = RowFor(research, level).cost;
    // Only the amount is replaced, so the consumable is still that of the last row. With five
    // rows, level 10 costs 10 to the power 1.6, about 39.8 before the conversion.
    if (level > std::ssize(research.costs)) price.amount = Saturate<uint32_t>(powf(static_cast<float>(level), 1.6f));
    return price;
}

const ConfSkill& LabExtensions::GetSkillConf(const ConfResearchItem& research) {
    return G::GetConfigs().Get<ConfSkill>(research.skill);
}

const ConfConsumable& ConfigExtensions::GetConsumable(const ConfPrice& price) {
    return G::GetConfigs().Get<ConfConsumable>(price.consumable);
}

TimeSpan ResearchItem::GetResearchPeriod() const {
    return LabExtensions::GetResearchPeriod(Config(), _level);
}

ConfPrice ResearchItem::GetResearchPrice() const {
    return LabExtensions::GetResearchPrice(Config(), _level);
}

Lab::Lab(const Configs& configs, std::string_view strid) : Lab(configs.Get<ConfLab>(strid)) {}

Lab::Lab(const ConfLab& config) : _config(config) {
    // One item for each research, in the same order, so an index from FindUpgradeIndex fits both
    // lists. The items point into the config, which must outlive the lab.
    for (const ConfResearchItem& research : config.researches) _researchItems.emplace_back(&research, 0);
}

int Lab::FindUpgradeIndex(EnumSkillType type) const {
    const auto found = std::ranges::find(_config.researches, type, &ConfResearchItem::type);
    return found == _config.researches.end() ? -1 : static_cast<int>(found - _config.researches.begin());
}

const ConfResearchItem* Lab::FindResearchConfigOfType(EnumSkillType type) const {
    const int index = FindUpgradeIndex(type);
    return index < 0 ? nullptr : &_config.researches[index];
}

ResearchItem Lab::FindNextUpgrade(EnumSkillType type) const {
    const int index = FindUpgradeIndex(type);
    if (index < 0) return ResearchItem::Null();
    // Gives a copy one level up and leaves the stored item alone. At level 2 it returns level 3.
    return _researchItems[index].WithLevel(SaturatingAdd(_researchItems[index].Level(), 1));
}

DateTime Lab::GetResearchEndTime() const {
    // Without a research this is a default DateTime, so check HasResearch before using it.
    return HasResearch() ? _researchStartTime + _researchedItem.GetResearchPeriod() : DateTime();
}

void Lab::StartResearch(EnumSkillType type) {
    const ResearchItem next = FindNextUpgrade(type);
    VerifyKnown(!next.IsNull(), type);
    StartResearch(next);
}

void Lab::StartResearch(ResearchItem researchedItem) {
    _researchedItem = researchedItem;
    _researchStartTime = NetTime::Time();
    ProductStatistics::DesignEvent(fmt::format("lab_start_researching_{0}_{1}lvl",
                                               EnumName(researchedItem.Config().type), researchedItem.Level()));
}

void Lab::ReplaceResearchItem(ResearchItem item) {
    const int index = FindUpgradeIndex(item.Config().type);
    VerifyKnown(index >= 0, item.Config().type);
    _researchItems[index] = item;
}

void Lab::EndResearch() {
    // A second call finds nothing running, so one research cannot be reported twice.
    if (!HasResearch()) return;
    ReplaceResearchItem(_researchedItem);
    _researchStartTime = {};
    // The running research is cleared before the listeners hear of it, so one that starts the next
    // research does not have it wiped afterwards.
    OnResearchEnded(std::exchange(_researchedItem, ResearchItem::Null()));
}

void Lab::Update() {
    // A research whose time ran out while the game was closed ends here, on the first update after
    // Load.
    if (HasResearch() && NetTime::Time() >= GetResearchEndTime()) EndResearch();
}

void Lab::Load(const DataGame& data) {
    // Types that the config no longer has are skipped, and a negative level counts as 0.
    for (const DataResearchItem& saved : data.lab.researches)
        if (const auto* config = FindResearchConfigOfType(saved.type))
            ReplaceResearchItem({config, std::max(saved.level, 0)});

    if (const DataResearchItem& running = data.lab.researchedItem; running.level >= 1) {
        // An unknown type gives a null config, which HasResearch reads as nothing running.
        _researchedItem = {FindResearchConfigOfType(running.type), running.level};
        _researchStartTime = DateTime::FromStamp(static_cast<double>(data.lab.researchStartTimestamp));
    }
}

void Lab::Save(DataGame& data) const {
    for (const ResearchItem& item : _researchItems) data.lab.researches.emplace_back(item.Config().type, item.Level());
    if (!HasResearch()) return;
    data.lab.researchedItem = {_researchedItem.Config().type, _researchedItem.Level()};
    data.lab.researchStartTimestamp = Saturate<int64_t>(_researchStartTime.ToStamp());
}
