/*
 * Checks how remote text is read as a boolean, an integer or a floating-point number, and which
 * texts are refused.
 */
#include "sdk/remote/RemoteValue.h"

#include <gtest/gtest.h>

TEST(RemoteValueTest, ReadersConvertOrRefuse) {
    for (const char* yes : {"1", "TRUE", "t", "Yes", "y", "on"}) EXPECT_TRUE(RemoteValue(yes).BooleanValue()) << yes;
    // Empty text reads as false here, whereas both number readers refuse it.
    for (const char* no : {"0", "False", "f", "no", "N", "off", ""}) EXPECT_FALSE(RemoteValue(no).BooleanValue()) << no;
    EXPECT_THROW(RemoteValue("2").BooleanValue(), std::invalid_argument);

    EXPECT_EQ(RemoteValue(" +42 ").LongValue(), 42);
    EXPECT_EQ(RemoteValue("-5000000000").LongValue(), -5'000'000'000);
    // The last text exceeds the 64-bit range and is refused with the same exception as malformed
    // text.
    for (const char* text : {"", " ", "1.5", "7x", "99999999999999999999"}) {
        EXPECT_THROW(RemoteValue(text).LongValue(), std::invalid_argument) << text;
    }

    EXPECT_EQ(RemoteValue::FromDefault(0.5f).DoubleValue(), 0.5);
    EXPECT_EQ(RemoteValue("2e3").DoubleValue(), 2000);
    // Values that are not finite are refused, including 1e999, which overflows a double.
    for (const char* text : {"", "nan", "inf", "1e999"}) {
        EXPECT_THROW(RemoteValue(text).DoubleValue(), std::invalid_argument) << text;
    }
}
