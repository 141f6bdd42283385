/*
 * Checks the MessagePack encoding of records in both directions. Sample has fields of many kinds,
 * stored by position in the order of declaration, so input that is short, long, mistyped or
 * damaged can be spelled out in hex. The tests look at the error code, the values left in the
 * record and the messages gathered through the hooks.
 */
#include <gmock/gmock.h>

#include "foundation/records/AutogenBundle.h"
#include "foundation/records/codec/BitfieldsContext.h"
#include "foundation/records/codec/MsgPackDataReader.h"
#include "foundation/records/codec/MsgPackDataWriter.h"
#include "foundation/records/codec/RecordDefinition.h"
#include "foundation/records/conf/ConfShops.h"
#include "support/HexBytes.h"

using enum MetaIoError;
using testing::ElementsAre;

namespace {

// No default is zero or empty, so a field that keeps its default can be told from one that was
// read as zero.
struct Sample : BaseMetaStruct {
    RECORD(Sample, BaseMetaStruct);
    FIELD(int32_t, first) = 1;
    OPTIONAL_FIELD(bool, flag) = true;
    OPTIONAL_FIELD(float, ratio) = 2;
    OPTIONAL_FIELD(std::string, text) = "default";
    OPTIONAL_FIELD(std::vector<bool>, list) = {true, false};
    OPTIONAL_FIELD(ConfItemAmount, nested) = {3, 4};
    OPTIONAL_FIELD(ByteBuffer, raw) = {5, 6};
    OPTIONAL_FIELD(uint32_t, last) = 7;
};

class MetaTest : public testing::Test {
protected:
    MetaTest() {
        Meta::Hooks().LogWarn = Meta::Hooks().LogError = [this](std::string_view text) { messages.emplace_back(text); };
    }
    // The hooks are shared by the whole process and hold a pointer to this object, so they must be
    // cleared before it goes.
    ~MetaTest() override { Meta::Hooks() = {}; }

    static MetaIoError Decode(const std::string& hex, IMetaStruct& record) {
        return Meta::Decode(HexBytes(hex), record, AutogenBundle::createById);
    }

    Sample sample;
    std::vector<std::string> messages;
};

TEST_F(MetaTest, StoredValuesReplaceDefaultsAndUnknownTrailingFieldsAreSkipped) {
    const std::string fields = "09 c2 ca 3f 80 00 00 a1 61 91 c2 92 0a 0b a1 0c 0d";
    // An array of nine holds the eight fields and an unknown one, itself an array, that must be
    // skipped whole.
    ASSERT_EQ(Decode("99 " + fields + " 92 a1 61 90", sample), NONE);
    EXPECT_THAT(sample.list, ElementsAre(false));
    EXPECT_EQ(Meta::Encode(sample), HexBytes("98 " + fields));
}

TEST_F(MetaTest, MissingOptionalIntegersReadAsZeroAndOtherKindsAsTheirDefault) {
    // Decoding must reset a field that has no stored value, and not leave what was there.
    sample.text = "left from before";
    ASSERT_EQ(Decode("91 09", sample), NONE);
    Sample expected;
    expected.first = 9;
    expected.flag = false;
    expected.last = 0;
    EXPECT_EQ(Meta::Encode(sample), Meta::Encode(expected));
    EXPECT_THAT(messages, testing::IsSupersetOf({"Skipping optional field", "Skipping optional array field",
                                                 "Skipping optional struct field"}));
}

TEST_F(MetaTest, AnOptionalFieldOfTheWrongKindIsSkippedWhole) {
    // A text, an array, a map, a text, a number and an array, where none of them belongs.
    ASSERT_EQ(Decode("98 09 a2 61 62 92 01 91 02 81 01 02 a1 61 05 91 03 2a", sample), NONE);
    // The last field reads as 42 only if the skipped values were passed over to their last byte.
    EXPECT_EQ(sample.last, 42);
    EXPECT_EQ(sample.text, "default");
    EXPECT_EQ(sample.nested.protoId, 4);
    EXPECT_EQ(messages.front(), "Got type: FixRaw");
}

TEST_F(MetaTest, DamageFailsTheReadEvenInOptionalFields) {
    // Skipping 100000 nested arrays must end in an error and not use up the stack.
    std::string nesting;
    for (int i = 0; i < 100000; ++i) nesting += " 91";
    const std::pair<std::string, MetaIoError> cases[] = {
        {"", FAIL_READ},
        {"90", DATA_MISSING},
        {"81", TYPE_DONT_MATCH},
        {"91 a0", TYPE_DONT_MATCH},
        {"c1", GENERIC},
        {"94 01 c3 00 a5 61 62", GENERIC},              // a text that is cut off
        {"95 01 c3 00 a0 dd 7f ff ff ff c3", GENERIC},  // a list longer than the input
        {"92 01 df ff ff ff ff", GENERIC},              // and a map that is being skipped
        {"95 01 c3 00 a0 91 a0", TYPE_DONT_MATCH},      // elements are never optional
        {"92 01" + nesting + " 00", GENERIC},
    };
    for (const auto& [hex, error] : cases) EXPECT_EQ(Decode(hex, sample), error) << hex.substr(0, 40);
}

TEST_F(MetaTest, APolymorphicFieldKeepsItsClassAndRefusesStrangers) {
    ConfLevelRewardItem reward;
    reward.item = std::make_shared<ConfSkinShopItem>();
    reward.item->price = 5;
    ConfLevelRewardItem read;
    ASSERT_EQ(Meta::Decode(Meta::Encode(reward), read, AutogenBundle::createById), NONE);
    EXPECT_TRUE(std::dynamic_pointer_cast<ConfSkinShopItem>(read.item));
    EXPECT_EQ(read.item->price, 5);

    EXPECT_EQ(Decode("94 a0 a0 91 cd 30 39 00", read), TYPE_DONT_MATCH);
    EXPECT_EQ(messages.front(), "Could not create struct: 12345");
    // This class is known but does not fit the field, which gives a different error from an
    // unknown class.
    EXPECT_EQ(Decode("94 a0 a0 94 ce 00 d2 b8 44 00 00 00 00", read), GENERIC) << "a ConfPrice";

    reward.item = nullptr;
    EXPECT_THROW(Meta::Encode(reward), std::invalid_argument);
}

TEST_F(MetaTest, AFieldMaskStoresOnlyTheFieldsInIt) {
    const auto sync = [](const MetaSyncContext& ctx, int64_t mask, std::array<int32_t, 3>& fields) {
        BitfieldsContext bits{ctx, mask};
        // The mask 0b1101 selects the first and third field; its fourth bit has no field and is
        // not counted. With the two header values that makes an array of four: 94, then c0, the
        // mask 0d, 1 and 3.
        const int32_t stored = BitfieldsContext::GetDirtyFieldsCount(mask, 3);
        Meta::SyncBeginListGetSize(ctx, BitfieldsContext::MASK_HEADER_FIELDS_COUNT + stored, {});
        bits.SyncMaskHeader();
        for (int32_t& field : fields) Meta::Sync(ctx, field, bits.GetNextOpts());
        Meta::SyncEndList(ctx);
    };
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    std::array fields{1, 2, 3};
    sync(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::USE_MASK), 0b1101, fields);
    EXPECT_EQ(bytes, HexBytes("94 c0 0d 01 03"));

    MsgPackDataReader reader(bytes);
    fields = {7, 8, 9};
    // The mask passed in is 0, so the fields to read are decided by the stored one, and the second
    // keeps its 8.
    sync(MetaSyncContext::NewForRead(nullptr, reader, MetaSyncContextOpts::USE_MASK), 0, fields);
    EXPECT_THAT(fields, ElementsAre(1, 8, 3));
}

}  // namespace
