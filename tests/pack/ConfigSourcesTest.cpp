/*
 * Follows configs from YAML files to the records the game reads. ConfigSources finds the files
 * through Resources, parses them into a store of typed records and lists problems by file and line
 * instead of stopping at them. BundleWriter packs that store and Configs loads the pack.
 * CheckContentRules is a second pass over the parsed records, and its findings join the same list
 * of problems. The last test compares the bundle in use with the game's own sources.
 */
#include "pack/ConfigSources.h"

#include "engine/resources/Resources.h"
#include "foundation/config/ConfigsHelper.h"
#include "foundation/records/RecordList.h"
#include "foundation/records/codec/Meta.h"
#include "pack/BundleWriter.h"
#include "pack/ContentRules.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class ConfigSourcesTest : public EngineTest {
protected:
    // Reads these files and no others.
    ConfigSources Read(const std::map<std::string, std::string>& files) {
        // The order matters: ConfigSources takes no path, so the files must be written and the
        // directory registered before it is constructed. The directory is local to this call, so
        // the returned object has to hold whatever the tests ask of it later.
        RestartEngine();
        const TemporaryDirectory content;
        for (const auto& [name, yaml] : files) content.Write("configs/" + name + ".yaml", yaml);
        Resources::SetDirectories({content.Path()});
        return ConfigSources();
    }
};

TEST_F(ConfigSourcesTest, WhatIsWrittenReachesTheGameThroughTheBundle) {
    // The path of a file gives its name: city/lab.yaml becomes @city/lab. A file with a "records"
    // map holds several configs, such as @skills/might. They share the record type at the top
    // unless an entry names its own, as "odd" does. An element of a list can name a derived record
    // in the same way.
    const ConfigSources sources = Read({
        {"city/lab", R"(
            record: ConfLab
            researches:
              - {type: STRENGTH, skill: "@skills/might", costs: [{time: 60, cost: {consumable: "@token"}}]})"},
        {"shop", "{record: ConfBaseShop, confItems: [{price: 1}, {record: ConfSkinShopItem, price: 2}]}"},
        {"skills", "{record: ConfSkill, records: {might: {title: Might}, odd: {record: ConfBonus}}}"},
        {"token", "{record: ConfConsumable, id: 0x0D7A0673}"},
    });
    // Must hold before packing, or the checks below would run on a store with mistakes in it.
    ASSERT_THAT(sources.Problems(), ElementsAre());
    Configs configs;
    configs.Load(BundleWriter::Pack(sources.Store()));

    const ConfResearchItem& research = configs.Get<ConfLab>("@city/lab").researches.at(0);
    EXPECT_EQ(research.type, EnumSkillType::STRENGTH);
    // A reference is written as a name and stored as a numeric id, and Get accepts either. The
    // token sets its id itself, so the reference to it must resolve to that number.
    EXPECT_EQ(research.skill, Configs::ID("@skills/might"));
    EXPECT_EQ(configs.Get<ConfSkill>(research.skill).title, "Might");
    EXPECT_EQ(configs.Get<ConfSkill>(research.skill).needLevel, 1) << "the default";
    EXPECT_EQ(research.costs.at(0).cost.consumable, 0x0D7A0673);
    EXPECT_TRUE(configs.Find<ConfBonus>("@skills/odd"));
    EXPECT_TRUE(std::dynamic_pointer_cast<ConfSkinShopItem>(configs.Get<ConfBaseShop>("@shop").confItems.at(1)));
}

TEST_F(ConfigSourcesTest, EachMistakeNamesItsFileAndLine) {
    // The first text is the whole of b.yaml. The second is the line number and the start of the
    // message. For example, @nowhere stands on the fourth line of its file, while @a on the third
    // is fine because a.yaml exists.
    const std::pair<const char*, const char*> cases[] = {
        {"title: x", "1: \"record\" is missing"},
        {"title: x\nrecord: ConfSkil", "2: there is no record called ConfSkil"},
        {"record: ConfPrice", "1: a ConfPrice is not a ConfBase"},
        {"record: ConfSkill\ntitel: x", "2: ConfSkill has no field \"titel\""},
        {"record: ConfSkill\nskillType: LUCK", "2: \"LUCK\" is not one of"},
        {"record: ConfSkill\nneedLevel: -1", "2: \"-1\" is not a whole number"},
        {"record: ConfSkillsData\nskills:\n- \"@a\"\n- \"@nowhere\"", "4: there is no config @nowhere"},
        {"record: ConfBaseShop\nconfItems:\n- record: ConfSkill", "3: a ConfSkill is not a ConfBaseShopItem"},
        {"record: ConfBase\nid: 5", "2: @a has the id 0x5 already"},
        {"record: ConfBase\nid: 0x10000000", "2: an id is from 1"},
    };
    for (const auto& [yaml, problem] : cases) {
        // The file a.yaml gives @a something to resolve to and occupies id 5 for the duplicate
        // case. ElementsAre with one matcher also demands that a mistake cause no follow-up
        // problems.
        EXPECT_THAT(Read({{"a", "{record: ConfBase, id: 5}"}, {"b", yaml}}).Problems(),
                    ElementsAre(StartsWith(std::string("content/configs/b.yaml:") + problem)));
    }
}

TEST_F(ConfigSourcesTest, ARuleCanPointAtAnyPartOfARecord) {
    ConfigSources sources = Read({{"bosses", R"(record: ConfMainFarmPoints
available:
  - type: POD
    prefabVariants:
      - first
      - second
  - icon: other)"}});
    // Where and Check are handed the part itself, not a path to it. This must stay a reference
    // into the store, since the parts asked about below are those of the stored record.
    const auto& bosses = sources.Store().Get<ConfMainFarmPoints>("@bosses");
    EXPECT_EQ(sources.Where(bosses), "content/configs/bosses.yaml:1");
    EXPECT_EQ(sources.Where(bosses.available[0]->prefabVariants), "content/configs/bosses.yaml:4");
    EXPECT_EQ(sources.Where(bosses.available[1]->stagesHp[2]), "content/configs/bosses.yaml:7") << "a default";
    sources.Check(true, bosses, "fine");
    sources.Check(false, bosses.available[0]->prefabVariants[1], "no such model");
    EXPECT_THAT(sources.Problems(), ElementsAre("content/configs/bosses.yaml:6: no such model"));
}

TEST_F(ConfigSourcesTest, ContentThatWouldBreakTheGameIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"record: ConfMainFarmPoints\navailable:\n- type: POD\n  stagesHp: [0.3, 0.6, 0]", "4: stagesHp descends to 0"},
        {"record: ConfMainFarmPoints\navailable:\n- prefabVariants: [Nobody]", "3: there is no file \"Nobody.yaml\""},
        {"record: ConfSkill\ntitle: untranslated", "2: there is no term \"untranslated\""},
        {"record: ConfChallenge\ntiers: [{target_value: 10}]", "2: a challenge has two tiers or more"},
        {"record: ConfGameNotifications\ntime: '25:00'", "2: a time of day reads 19:30"},
    };
    for (const auto& [yaml, problem] : cases) {
        RestartEngine();
        // Unlike in Read, the directory is still there while the rules run, because one of them
        // looks for a prefab's file.
        const TemporaryDirectory content;
        content.Write("configs/a.yaml", yaml);
        Resources::SetDirectories({content.Path()});
        ConfigSources sources;
        CheckContentRules(sources);
        // Contains allows other problems beside the expected one, since such a tiny file may break
        // several rules. The expected text must match in full, unlike the prefixes used above.
        EXPECT_THAT(sources.Problems(), testing::Contains(std::string("content/configs/a.yaml:") + problem));
    }
}

TEST_F(ConfigSourcesTest, TheBuiltBundleHoldsTheGamesOwnConfigs) {
    // No directory is set here, so these are the sources the fixture provides by default.
    const ConfigSources sources;
    const Configs& built = ConfigsHelper::GetConfigs();
    // The loop below goes through the sources alone. Equal counts are what reveal a config that
    // exists only in the bundle.
    EXPECT_EQ(built.Count(), sources.Store().Count());
    sources.Store().Foreach<ConfBase>([&](const ConfBase& record) {
        EXPECT_EQ(Meta::Encode(built.Get<ConfBase>(record.strid)), Meta::Encode(record)) << record.strid;
    });
}

}  // namespace
