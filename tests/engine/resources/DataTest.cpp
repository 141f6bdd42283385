#include "engine/resources/Data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Data, EmptyAndNullValuesAreNullButQuotedOnesAreText) {
    const Data data =
        Data::Parse("{a: , b: ~, c: null, d: NULL, e: \"null\", f: '', g: !!str null, h: nulls}", "t.yaml");
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_TRUE(data[key].IsNull()) << key;
    for (const auto& [key, text] : {std::pair{"e", "null"}, {"f", ""}, {"g", "null"}, {"h", "nulls"}}) {
        ASSERT_TRUE(data[key].IsScalar()) << key;
        EXPECT_EQ(data[key].Text(), text);
    }
}

TEST(Data, AnAliasRepeatsItsAnchorAndKeysKeepTheirOrderAndLines) {
    const Data data =
        Data::Parse("# lights\nfirst: &lamp {glow: 2, hue: [1, 2]}\n\nsecond: *lamp\nthird: 3\n", "t.yaml");
    std::vector<std::string> keys;
    for (const Data& entry : data.Entries()) keys.push_back(entry.Key());
    EXPECT_EQ(keys, std::vector<std::string>({"first", "second", "third"}));
    EXPECT_EQ(data["second"]["glow"].As<int>(), 2);
    EXPECT_EQ(data["second"]["hue"].As<std::vector<int>>(), std::vector({1, 2}));
    EXPECT_EQ(data["first"].Line(), 2);
    EXPECT_EQ(data["third"].Line(), 5);
    EXPECT_EQ(data["third"].Where(), "t.yaml:5");
}

TEST(Data, OnlyTheFirstDocumentIsRead) {
    const Data data = Data::Parse("a: 1\n---\nb: 2\n", "t.yaml");
    EXPECT_EQ(data["a"].As<int>(), 1);
    EXPECT_EQ(data.Find("b"), nullptr);
    EXPECT_TRUE(Data::Parse("", "t.yaml").IsNull());
}

TEST(Data, WhatCannotBeReadNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: 1\nb: [1, 2}\n", "t.yaml:2: "},
        {"a: 1\nb: *nowhere\n", "t.yaml:2: "},
        {"a: 1\n\na: 2\n", "t.yaml:3: \"a\" is given twice"},
        {"a: 1\n  b: 2\n", "t.yaml:2: "},
    };
    for (const auto& [yaml, complaint] : cases) {
        const std::string text = yaml;
        EXPECT_THAT([&] { Data::Parse(text, "t.yaml"); }, ThrowsMessage<ContentError>(HasSubstr(complaint))) << yaml;
    }
}
