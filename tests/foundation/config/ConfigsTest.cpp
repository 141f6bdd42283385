/*
 * Checks a store of configuration records: a bundle's index is read at once, and a record is
 * decoded when it is first looked up. The fixture fills the store either with three real records
 * or with one entry of raw bytes under id 7, and the tests then watch the count of resolved
 * records, the returned pointers and the failure messages. A bad index fails the load itself,
 * while a bad entry fails later, at its lookup.
 */
#include "foundation/config/Configs.h"

#include "engine/canvas/Sprite.h"
#include "foundation/config/AliasExtensions.h"
#include "foundation/config/ConfigsHelper.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/crypto/Hash.h"
#include "foundation/records/codec/Meta.h"
#include "foundation/records/conf/ConfItems.h"
#include "pack/BundleWriter.h"
#include "support/EngineTest.h"
#include "support/FailureOf.h"
#include "support/HexBytes.h"
#include "support/NamedRecord.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A bundle with this index and one byte of data.
ByteBuffer WithIndex(const std::string& index) {
    // The length is written as two hex digits and three zero bytes, low byte first, so the index
    // must be shorter than 256 bytes: "91 00" gives 02 00 00 00.
    return HexBytes(fmt::format("01 00 00 00 00 {:02x} 00 00 00 {} 90", HexBytes(index).size(), index));
}

class ConfigsTest : public EngineTest {
protected:
    void LoadItems() {
        auto coin = Named<ConfConsumable>(2, "@items/coin");
        // 500 equal characters compress well, which makes the writer store this entry as FMT_LZ4.
        // The order of the three records also matters, as tests address them by position.
        coin.icon = std::string(500, 'x');
        BundleWriter writer;
        writer.Add(Named<ConfInventoryItem>(1, "@items/bank"));
        writer.Add(coin);
        writer.Add(Named<ConfLootItem>(3, "@loot"));
        ConfigsExtensions::Load(configs, writer.Finish());
    }

    // Under the id 7.
    void LoadEntry(uint32_t format, const RecordType& type, ByteView stored) {
        BundleWriter writer;
        writer.AddEntry(format, 7, 0, type.ClassId, stored);
        ConfigsExtensions::Load(configs, writer.Finish());
    }

    Configs configs;
    const RecordType& base = RecordTypeOf<ConfBase>();
};

TEST_F(ConfigsTest, DecodesEachRecordOnceOnFirstUse) {
    LoadItems();
    EXPECT_EQ(configs.ValidID("@items/coin"), 2);
    // A consumable is also an inventory item, so the plain check accepts id 2 and the exact one
    // refuses it. Neither decodes the record.
    EXPECT_TRUE(configs.EntryExists<ConfInventoryItem>(2));
    EXPECT_FALSE(configs.EntryExists<ConfInventoryItem>(2, true));
    EXPECT_EQ(configs.Resolved(), 0);

    const auto& coin = configs.Get<ConfConsumable>("@items/coin");
    EXPECT_EQ(configs[1].format, ConfEntry::FMT_LZ4);
    EXPECT_EQ(coin.icon, std::string(500, 'x'));
    EXPECT_EQ(configs.Find<ConfBase>(2), &coin);
    EXPECT_EQ(configs.Resolved(), 1);
}

TEST_F(ConfigsTest, ARecordOfAnotherTypeCountsAsMissing) {
    LoadItems();
    EXPECT_EQ(configs.Find<ConfConsumable>("@items/bank"), nullptr);
    EXPECT_EQ(FailureOf([&] { configs.Get<ConfConsumable>(1); }), "Invalid config: 1");
    // Braces in the alias must reach the message as plain text and not be taken for a format
    // field.
    EXPECT_EQ(FailureOf([&] { configs.Get<ConfBase>("@{none}"); }), "Invalid config: @{none}");
}

TEST_F(ConfigsTest, ForeachDecodesOnlyWhatItVisits) {
    LoadItems();
    std::vector<uint32_t> seen;
    configs.Foreach<ConfInventoryItem>([&](const ConfInventoryItem& item) { seen.push_back(item.id); });
    // Returning false ends the walk after record 1, and the loot record stays undecoded, so two
    // are resolved.
    configs.Foreach<ConfBase>([&](const ConfBase& record) {
        seen.push_back(record.id);
        return false;
    });
    EXPECT_THAT(seen, ElementsAre(1, 2, 1));
    EXPECT_EQ(configs.Resolved(), 2);
    EXPECT_EQ(configs.GetList().back(), std::pair(std::string("@loot"), &RecordTypeOf<ConfLootItem>()));
}

TEST_F(ConfigsTest, AReleasedRecordIsDecodedAfreshAndItsHolderKeepsTheOldOne) {
    LoadItems();
    // Holding the old record keeps its address in use, so a different address later proves a fresh
    // decode.
    const auto held = configs.ResolveEntry(configs[0]);
    configs.MarkReleased(held.get());
    EXPECT_EQ(configs.At(0), held.get());
    configs.PurgeMarkedToRelease();
    EXPECT_NE(configs.At(0), held.get());
    EXPECT_EQ(configs.StrID(1), held->strid);
    // The held record is no longer the one in the store, yet releasing it empties the entry, so
    // the match goes by what the record says and not by its address.
    configs.Release(held.get());
    EXPECT_EQ(configs.Resolved(), 0);

    EXPECT_FALSE(configs.Replace(9, configs[2]));
    EXPECT_TRUE(configs.Replace(1, configs[2]));
    EXPECT_TRUE(configs.Find<ConfLootItem>("@items/bank"));
}

TEST_F(ConfigsTest, IdsAndShortNamesComeFromTheAlias) {
    EXPECT_EQ(Configs::ID("@game_levels"), 84305251);
    EXPECT_EQ(Hash::CRC32("@game_levels"), 3257797026);
    EXPECT_EQ(Configs::GenId(), 536870912);
    EXPECT_EQ(Configs::GenId(), 536870913);

    const auto record = Named<ConfBase>(1, "@skills/tank/tank_armor");
    // Both occurrences of "tank" go, and the slashes around the first stay.
    EXPECT_EQ(Extensions::StatsAliasWithout(record, "tank"), "skills//_armor");
    EXPECT_EQ(Extensions::ShortAlias(record), "tank_armor");
    EXPECT_EQ(Extensions::GetSceneName(record), "skills_tank_tank_armor");
}

TEST_F(ConfigsTest, AConsumableFindsItsIconByItsFixedId) {
    auto chip = Named<ConfConsumable>(0x06093697, "@items/chip");
    chip.icon = "UI/Icons/chip";
    BundleWriter writer;
    writer.Add(chip);
    configs.Load(writer.Finish());
    EXPECT_EQ(EnumHelper::SpriteFromConsumableType(configs, EnumConsumable::CHIP).Path(), chip.icon);
    EXPECT_EQ(FailureOf([&] { EnumHelper::SpriteFromConsumableType(configs, EnumConsumable(8)); }),
              "Invalid config: 0");
}

TEST_F(ConfigsTest, ABadIndexSaysWhatIsWrong) {
    // After the format and the id, an entry ends with its offset and size. The bundle holds one
    // byte of data, so size 2 at offset 0 and size 1 at offset 1 both reach too far, and ff reads
    // as -1.
    const std::pair<ByteBuffer, const char*> cases[] = {
        {HexBytes("01 00 00 00 00 00 00 00"), "Header read error: "},
        {HexBytes("01 00 00 00 00 ff ff ff ff 90"), "Header read error: "},
        {HexBytes("02 00 00 00 00 01 00 00 00 90"), "Unknown format"},
        {WithIndex("91 00"), "bad array"},
        {WithIndex("91 96 04 07 00 00 00 01"), "Unknown format: 4"},
        {WithIndex("91 96 00 00 00 00 00 01"), "0 id"},
        {WithIndex("91 96 00 07 00 00 00 00"), "0 size for 7"},
        {WithIndex("91 95 00 07 00 00 00"), "bad size"},
        {WithIndex("91 96 00 07 00 00 00 02"), "Entry 7 lies outside the bundle"},
        {WithIndex("91 96 00 07 00 00 01 01"), "Entry 7 lies outside the bundle"},
        {WithIndex("91 96 00 07 00 00 00 ff"), "Entry 7 lies outside the bundle"},
        {WithIndex("92 96 00 05 00 00 00 01 96 00 05 00 00 00 01"), "Duplicate id: 5(0) 1"},
        {WithIndex("92 96 00 05 4d 00 00 01 96 00 06 4d 00 00 01"), "Duplicate id: 6(77) 2"},
    };
    for (const auto& example : cases) {
        EXPECT_THAT(FailureOf([&] { Configs().Load(example.first); }), testing::StartsWith(example.second));
        // The same bytes that throw in the default strict mode make Load return false in the
        // lenient one.
        Configs lenient;
        lenient.strict_loading_verification = false;
        EXPECT_FALSE(lenient.Load(example.first)) << example.second;
    }
    EXPECT_TRUE(configs.Load(WithIndex("92 97 00 05 00 00 00 01 a1 78 96 00 06 00 00 00 01")))
        << "an extra element is skipped, and any number of entries may lack an alias";
}

TEST_F(ConfigsTest, ABadEntryFailsOnlyWhenItIsLookedUp) {
    const auto failureOf = [&](uint32_t format, const RecordType& type, const char* hex) {
        LoadEntry(format, type, HexBytes(hex));
        return FailureOf([&] { configs.Find<ConfBase>(7); });
    };
    EXPECT_EQ(failureOf(ConfEntry::FMT_BIN, base, "91 00"), "Bad config read 7 DATA_MISSING");
    EXPECT_EQ(failureOf(ConfEntry::FMT_BIN, RecordTypeOf<ConfItemAmount>(), "92 00 00"), "Bad config cast 7");
    EXPECT_EQ(failureOf(ConfEntry::FMT_BIN, RecordType{.ClassId = 1}, "92 00 a0"), "");
    EXPECT_EQ(failureOf(ConfEntry::FMT_LZ4, base, "03 00"), "Bad config block 7");
    EXPECT_EQ(failureOf(ConfEntry::FMT_LZ4, base, "03 00 00 00 f0 92"), "Bad config block 7");
    EXPECT_THAT(failureOf(ConfEntry::FMT_LZ4_REF, base, "92 00 a0"), HasSubstr("no reader"));
    // A failed lookup leaves the entry unresolved, and no half-read record is kept.
    EXPECT_EQ(configs[0].status, ConfEntry::ST_UNRESOLVED);
}

TEST_F(ConfigsTest, TheLengthBeforeABlockIsOnlyAHintAndTheIndexGivesTheId) {
    // The block unpacks to five bytes, so both lengths are wrong. The record inside carries id 99
    // (63 in hex), but the index says 7, and 7 is what the record reports.
    for (const std::string length : {"02 00 00 00", "ff ff ff ff"}) {
        LoadEntry(ConfEntry::FMT_LZ4, base, HexBytes(length + " 50 92 63 a2 40 61"));
        EXPECT_EQ(configs.StrID(7), "@a");
        EXPECT_EQ(configs.Get<ConfBase>(7).id, 7);
    }
}

TEST_F(ConfigsTest, AFileEntryStaysInsideTheContentDirectory) {
    const ByteBuffer record = Meta::Encode(Named<ConfBase>(7, "@filed"));
    contentDirectory.Write("record", AsText(record));
    LoadEntry(ConfEntry::FMT_FILE_REF, base, AsBytes("record"));
    EXPECT_EQ(configs.StrID(7), "@filed");

    dataDirectory.Write("record", AsText(record));
    const auto outside = dataDirectory.Path() / "record";
    // The same existing file is named once by its absolute path and once by a relative path that
    // climbs out of the content directory, so neither failure comes from a missing file.
    for (const auto& path : {outside, outside.lexically_relative(contentDirectory.Path())}) {
        LoadEntry(ConfEntry::FMT_FILE_REF, base, AsBytes(path.string()));
        EXPECT_ANY_THROW(configs.StrID(7)) << path;
    }
}

}  // namespace
