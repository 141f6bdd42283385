/*
 * Checks small helpers for number formatting, shuffles and lists, escaped text, parsing, reusable
 * scratch storage, time stamps and bit masks. They are called with literal input and their results
 * compared. Some of them rest on shared state, namely the current language, the random sequence
 * and the pools of lists and buffers, and there the order of the calls decides the outcome.
 */
#include <numeric>

#include "engine/math/Random.h"
#include "engine/text/Localization.h"
#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/extensions/NumberExtensions.h"
#include "foundation/extensions/StreamExtensions.h"
#include "foundation/extensions/TempBuffer.h"
#include "foundation/extensions/TextExtensions.h"
#include "foundation/extensions/TimeExtensions.h"
#include "support/EngineTest.h"

using namespace Extensions;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, NumbersShowThreeDigitsAndASuffix) {
    // Rounding can carry into the next suffix, so 999.6 becomes 1K and 999999 becomes 1M. After T
    // the suffixes are doubled letters: 1e15 is 1aa, and 1e38 is 100 times 1e36, seven steps of a
    // thousand further, hence hh.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {0.034f, "0.03"},   {-0.5f, "-0.5"},   {12.34f, "12.3"}, {999, "999"},     {999.6f, "1K"},
        {1000, "1K"},     {-1500, "-1.5K"},   {999499, "999K"},  {999999, "1M"},   {-999999, "-1M"}, {1e15f, "1aa"},
        {1e38f, "100hh"}, {1234567, "1.23M"}, {2.5e12f, "2.5T"}, {INFINITY, "--"}, {NAN, "--"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatExtension::Format(value), text) << value;

    int power = 0;
    EXPECT_FLOAT_EQ(FloatExtension::GetFormatedNumber(-2500000, power), -2.5f);
    EXPECT_EQ(power, 2);
    EXPECT_EQ(FloatExtension::GetFormatedNumber(0.0001f), 0.0001f);
}

TEST_F(ExtensionsTest, NumbersOnTheScreenTakeTheDecimalMarkOfTheLanguage) {
    struct Case {
        std::string text;
        const char* english;
        const char* spanish;
    };
    // The texts are formatted inside the lambda, so a second call after the language changes
    // yields new ones; a plain list would keep the English texts.
    const auto cases = [] {
        return std::vector<Case>{
            {FloatExtension::Format(1500), "1.5K", "1,5K"},
            {FloatExtension::Format(-1234567), "-1.23M", "-1,23M"},
            {FloatExtension::Format(-0.5f), "-0.5", "-0,5"},
            {FloatExtension::Format(999), "999", "999"},
            {FloatExtension::Fixed(5.45f, 2), "5.45", "5,45"},
            {FloatExtension::Fixed(5, 2), "5.00", "5,00"},
            {FloatExtension::Fixed(12.34f, 1), "12.3", "12,3"},
            {FloatExtension::Plain(2.5f), "2.5", "2,5"},
            {FloatExtension::Plain(3), "3", "3"},
        };
    };
    for (const Case& english : cases()) EXPECT_EQ(english.text, english.english);
    Localization::SetCurrentLanguage("Español");
    for (const Case& spanish : cases()) EXPECT_EQ(spanish.text, spanish.spanish);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(FloatExtension::Format(1500), "1.5K") << "back in English";
}

TEST_F(ExtensionsTest, AShuffleIsOneCycleAndLeavesTheRandomSequenceAlone) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        std::vector list{0, 1, 2, 3};
        const RandomGenerator before = Random::State();
        ArrayExtensions::Shuffle(list);
        ASSERT_EQ(Random::State(), before);
        orders.insert(list);
        // Following the list from 0 must not return there in one, two or three steps, which leaves
        // a single cycle through all four places. There are 3 * 2 * 1 = 6 such cycles.
        EXPECT_TRUE(list[0] != 0 && list[list[0]] != 0 && list[list[list[0]]] != 0);
        // The shuffle leaves the shared generator untouched, so this call is what moves it on
        // between rounds.
        Random::Value();
    }
    EXPECT_EQ(orders.size(), 6) << "every cycle of four";

    std::vector<int> first(20);
    std::iota(first.begin(), first.end(), 0);
    std::vector second = first;
    ArrayExtensions::Shuffle(first, 5);
    Random::Value();
    ArrayExtensions::Shuffle(second, 5);
    EXPECT_EQ(first, second);
}

TEST_F(ExtensionsTest, ListsAreSafeAtTheirEnds) {
    std::vector<int> list;
    EXPECT_THROW(ArrayExtensions::Last(list), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::RandomValue(list), std::out_of_range);
    ArrayExtensions::AddUnique(list, std::vector{4, 5, 4, 6});
    EXPECT_THAT(list, ElementsAre(4, 5, 6));
    // With three elements, -4 wraps to -4 + 2 * 3 = 2.
    EXPECT_EQ(ArrayExtensions::GetLoopedIndex(list, -4), 2);
    EXPECT_EQ(ArrayExtensions::GetNextLoopedIndex(list, 2), 0);
    EXPECT_EQ(ArrayExtensions::GetOr(list, -1, 9), 9);
    EXPECT_TRUE(ArrayExtensions::ContainsAnyOf(list, std::array{1, 6}));
    EXPECT_FALSE(ArrayExtensions::HasOnlyNulls(std::vector<int*>{nullptr, list.data()}));

    std::set<int> drawn;
    ArrayExtensions::ForEach(std::array<int, 100>(), [&](int) { drawn.insert(ArrayExtensions::RandomValue(list)); });
    EXPECT_THAT(drawn, ElementsAre(4, 5, 6));
}

TEST_F(ExtensionsTest, TextIsHandledByCharacter) {
    EXPECT_EQ(Reverse("año"), "oña");
    EXPECT_EQ(UnescapeName(R"(a\u00f1o)", 2), "añ");
    EXPECT_EQ(EscapeSlash("a/b"), "a\u2215b");
    EXPECT_EQ(Unescape(R"(\t\x41\101\.\\\cA\cz\c[\c_)"), "\tAA.\\\x01\x1a\x1b\x1f");
    // Compared apart from the others because a zero byte would end the expected literal early.
    EXPECT_EQ(Unescape(R"(\c@)"), std::string(1, '\0'));
    for (const char* bad : {"\\", "\\q", "\\u12", "\\c", "\\c1", "\\c{"}) EXPECT_EQ(Unescape(bad), "???") << bad;
    EXPECT_EQ(log.TakeErrors().size(), 6);
}

TEST_F(ExtensionsTest, VersionsAmountsAndUrlsAreParsed) {
    const auto version = [](const char* text) {
        // Starting from 9 shows which parts are written: a missing patch becomes 0, and "1.x"
        // keeps the 1 it had read although it fails.
        int maj = 9, min = 9, pat = 9;
        const bool valid = ExtractVersion(text, maj, min, pat);
        return fmt::format("{} {} {} {}", valid, maj, min, pat);
    };
    EXPECT_EQ(version("1.2.3"), "true 1 2 3");
    EXPECT_EQ(version("1.2"), "true 1 2 0");
    EXPECT_EQ(version("1.2.3.4"), "false 0 0 0");
    EXPECT_EQ(version("1.x"), "false 1 0 0");

    // This lies beyond 2^53 = 9007199254740992, where a double can no longer hold every whole
    // number, so the text must not pass through one. The fraction is cut off.
    EXPECT_EQ(ParseStockAmount("-9007199254740993.9"), -9007199254740993);
    EXPECT_THROW(ParseStockAmount("1.2.3"), std::invalid_argument);

    EXPECT_EQ(RemoveQueryStringByKey("http://host/p?a=1&ab=2&c=3#top", "a"), "http://host/p?ab=2&c=3");
    EXPECT_EQ(RemoveQueryStringByKey("http://host/p?a=1", "a"), "http://host/p");
}

TEST_F(ExtensionsTest, CollectionsTraceAndScratchSpaceComesRound) {
    EXPECT_EQ(Trace(std::vector<int>()), "<empty list>");
    EXPECT_EQ(Trace(std::vector<const char*>{nullptr, "a"}), "<null>, a");
    EXPECT_EQ(Trace(std::map<int, std::optional<int>>{{1, 2}, {3, {}}}, "="), "1=2, 3=<null>");

    std::vector<int>& list = RequestComponentsList<int>();
    list.push_back(1);
    EXPECT_NE(&RequestComponentsList<int>(), &list);
    ReleaseComponentsList(list);
    EXPECT_EQ(&RequestComponentsList<int>(), &list);
    EXPECT_TRUE(list.empty());

    const ByteBuffer* grown = &TempBuffer::Get(1000);
    EXPECT_EQ(TempBuffer::Get().size(), 512);
    EXPECT_NE(&TempBuffer::Get(), grown);
    // The fourth request returns the first buffer again, so a buffer may be used through two more
    // requests and no longer.
    EXPECT_EQ(&TempBuffer::Get(), grown);
    EXPECT_EQ(TempBuffer::StatsMaxBuf(), 1000);
}

TEST_F(ExtensionsTest, StampsMasksAndAFullDisk) {
    EXPECT_EQ(ToDateTime(1900000000.5), UnixEpoch + 1900000000500ms);
    EXPECT_EQ(ToStamp(UnixEpoch + 1500ms), 1.5);
    // Both are 3 January, in 1970 and 1971, so the year must count too.
    EXPECT_FALSE(IsSameDay(UnixEpoch + 48h, UnixEpoch + 48h + 365 * 24h));

    int64_t mask = 0;
    // The bit is shifted as a 32-bit value: bit 31 is its sign and fills the upper half of the
    // mask, and bit 35 wraps round to 35 - 32 = 3.
    MaskSet(mask, 31, true);
    EXPECT_EQ(uint64_t(mask), 0xFFFFFFFF80000000);
    EXPECT_TRUE(MaskIsSet(0b1000, 35));

    EXPECT_TRUE(IsStorageFullException(std::system_error(ENOSPC, std::system_category())));
    EXPECT_FALSE(IsStorageFullException(std::system_error(EACCES, std::system_category())));
}

}  // namespace
