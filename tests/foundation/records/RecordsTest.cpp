/*
 * Guards the binary form of the records: the order of fields, class ids, the reading of shorter
 * saves, enums and copying. A record is encoded as an array without field names, so a value is
 * known by its position alone. Unpack parses the bytes with msgpack-c, so that a mistake shared by
 * our own writer and reader still shows. AsJson turns the result into text to compare, and
 * FirstFields cuts it down to the leading fields.
 */
#include <gmock/gmock.h>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
#include <sstream>

#include "foundation/records/AutogenBundle.h"
#include "foundation/records/RecordList.h"
#include "foundation/records/codec/Meta.h"
#include "support/HexBytes.h"

namespace {

// Reads our bytes with an independent MessagePack library.
msgpack::object_handle Unpack(const IMetaStruct& record) {
    const ByteBuffer bytes = Meta::Encode(record);
    // unpack moves end past the first value it parses. If end equals the size, the record is one
    // value with nothing trailing it.
    size_t end = 0;
    msgpack::object_handle parsed = msgpack::unpack(AsText(bytes).data(), bytes.size(), end);
    EXPECT_EQ(end, bytes.size());
    return parsed;
}

std::string AsJson(const IMetaStruct& record) {
    std::ostringstream text;
    text << Unpack(record).get();
    return text.str();
}

// As an older version of the game would have written it.
ByteBuffer FirstFields(const IMetaStruct& record, uint32_t count) {
    // This handle owns the memory of the elements. The msgpack::object below is a shallow copy
    // pointing into it, so the handle has to live until pack is done.
    const msgpack::object_handle parsed = Unpack(record);
    msgpack::object shortened = parsed.get();
    shortened.via.array.size = count;
    msgpack::sbuffer bytes;
    msgpack::pack(bytes, shortened);
    return {bytes.data(), bytes.data() + bytes.size()};
}

// Players' files are laid out like this: a change here loses their progress.
TEST(Records, ANewGameHasTheLayoutOfExistingSaves) {
    // The text pins the number and order of the fields as well as their defaults, so a field put
    // in the middle or a changed 300 fails here.
    EXPECT_EQ(AsJson(DataGame()),
              R"(["",[0,""],[[],[]],[0,0,0,[],[0,0],[0,0,300,true,0,true],0,true,false],["",""],[[""],["","",0]],)"
              R"([[]],[[]],[0,0],[[],false],[[]],[true,[0,0],0],[true,true],[[],"",""],[false,false],)"
              R"([0,1,[1,5,3,4,2,6],0,"",[],0],[[]],[0,true,true,"","",0,0],[[]],[[-1,0],0,[]],[[]]])");
}

TEST(Records, BaseFieldsComeFirstAndPolymorphicElementsLeadWithTheirClassId) {
    auto robot = std::make_shared<ConfRobotFarmLevel>();
    robot->farmPoints = 1.5f;
    robot->shootCount = 300;
    ConfLevelProgression levels;
    levels.id = 7;
    levels.strid = "@levels";
    levels.progression = {robot, std::make_shared<ConfBaseFarmLevel>()};
    // The list can hold different classes, so an element starts with its class id: 254560861, then
    // 1.5 and 300. The outer record has no id in front, because whoever decodes it already knows
    // its type.
    EXPECT_EQ(AsJson(levels), R"([7,"@levels",[[254560861,1.5,300],[113201180]]])");
}

TEST(Records, TheFactoryMakesEveryRecordAndEachSurvivesItsEncoding) {
    for (const RecordType* type : AutogenBundle::Types()) {
        SCOPED_TRACE(type->Name);
        EXPECT_EQ(AutogenBundle::id2type(type->ClassId), type) << "two records share a class id";
        const auto record = AutogenBundle::createById(type->ClassId);
        EXPECT_EQ(record->CLASS_ID(), type->ClassId);
        // The encoded array is exactly as long as the field count, so a record encoded by itself
        // carries no class id.
        EXPECT_EQ(Unpack(*record)->via.array.size, record->getFieldsCount());
        const ByteBuffer bytes = Meta::Encode(*record);
        EXPECT_EQ(Meta::Decode(bytes, *record, AutogenBundle::createById), MetaIoError::NONE);
        EXPECT_EQ(Meta::Encode(*record), bytes);
    }
    EXPECT_EQ(AutogenBundle::id2type(96800761), &RecordTypeOf<DataSave>());
    EXPECT_FALSE(AutogenBundle::createById(0));
    // DataReservedFlags has a class id, yet the factory does not make it and returns empty, as it
    // does for the unknown id 0.
    EXPECT_FALSE(AutogenBundle::createById(DataReservedFlags().CLASS_ID()));
}

TEST(Records, OlderSavesReadDownToTheirLastRequiredField) {
    // The number is how many leading fields a save must have. A DataGame with 11 decodes and one
    // with 10 gives DATA_MISSING. Making a later field required would raise the number and shut
    // out saves that load now.
    const std::pair<const RecordType&, uint32_t> cases[] = {
        {RecordTypeOf<DataGame>(), 11},       {RecordTypeOf<DataProgress>(), 6}, {RecordTypeOf<DataChallenge>(), 4},
        {RecordTypeOf<DataGlobalTime>(), 1},  {RecordTypeOf<DataBonus>(), 3},    {RecordTypeOf<DataBonuses>(), 1},
        {RecordTypeOf<DataEnvironment>(), 5},
    };
    for (const auto& [type, required] : cases) {
        const auto record = type.Create();
        // The bytes are taken from the record before Decode writes into that same record. No
        // factory is passed, and these records decode without one.
        EXPECT_EQ(Meta::Decode(FirstFields(*record, required), *record, nullptr), MetaIoError::NONE) << type.Name;
        EXPECT_EQ(Meta::Decode(FirstFields(*record, required - 1), *record, nullptr), MetaIoError::DATA_MISSING)
            << type.Name;
    }
}

TEST(Records, AnEnumKeepsANumberThatHasNoName) {
    DataResearchItem item;
    // An array of two fields whose first, 2a, is 42. An unknown number is kept rather than refused
    // or replaced.
    ASSERT_EQ(Meta::Decode(HexBytes("92 2a 01"), item, nullptr), MetaIoError::NONE);
    EXPECT_EQ(int32_t(item.type), 42);
    EXPECT_FALSE(IsEnumMember(item.type));
    EXPECT_FALSE(IsEnumMember(EnumSkillType(-2)));
    EXPECT_EQ(EnumName(EnumSkillType::NONE), "NONE");
    EXPECT_EQ(ParseEnum<EnumSkillType>("ROBOT_CRIT_CHANCE"), EnumSkillType(29));
}

TEST(Records, ACopyOfAGameReplacesAllThatWasThere) {
    DataGame game;
    // The amount needs more than 32 bits, so a copy through a narrower type would change it.
    game.inventory.purchased = {{5'000'000'000, 7}};
    DataGame other;
    // The source has an empty extId. A copy that skipped empty fields would leave "stale" behind.
    other.extId = "stale";
    other.copy(*game.clone());
    EXPECT_EQ(other.inventory.purchased.at(0).amount, 5'000'000'000);
    EXPECT_EQ(other.extId, "");
    EXPECT_THROW(other.copy(DataSave()), std::bad_cast);
}

}  // namespace
