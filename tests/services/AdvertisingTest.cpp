#include "services/advertising/AdvertisingData.h"
#include "services/advertising/EmptyAdsSDK.h"
#include "services/advertising/NullAdsSDK.h"
#include "services/advertising/ShowAdsParams.h"
#include "support/EngineTest.h"

namespace {

using AdvertisingTest = EngineTest;

// The reward unit repeats the key's value, so masking has to go by value and not just by name. The
// banner unit is a number and the last entry is null, to exercise the typed reads.
AdvertisingData SampleData() {
    return AdvertisingData(std::make_shared<AdsValues>(AdsValues{{"ADS_MEDIATION_KEY", "s3cret"},
                                                                 {"ADS_BANNER_UNIT", int64_t{7}},
                                                                 {"ADS_REWARD_UNIT", "s3cret"},
                                                                 {"ADS_INTERSTITIAL_UNIT", "inter"},
                                                                 {"nothing", {}}}));
}

TEST_F(AdvertisingTest, DataIsTypedAndItsTextNeverShowsTheKey) {
    const AdvertisingData data = SampleData();
    // An entry of another type counts as absent: the number 7 read as a string gives the default,
    // and its line under the required data stays blank.
    EXPECT_EQ(data.GetStringOr("ADS_BANNER_UNIT", "default"), "default");
    EXPECT_EQ(data.GetOr<int64_t>("ADS_BANNER_UNIT", 0), 7);
    EXPECT_FALSE(data.TryGet<std::string>("nothing"));
    EXPECT_EQ(data.ToString(), R"(Mediation units:
Required data:
Mediation key - ********
Banner unit - )"
                               "\n"
                               R"(Reward unit - ********
Interstitial unit - inter
Additional data:
ADS_MEDIATION_KEY - ********
ADS_BANNER_UNIT - 7
ADS_REWARD_UNIT - ********
ADS_INTERSTITIAL_UNIT - inter
nothing - )"
                               "\n");
    // Missing unit entries are reported on construction, before anything can use the data.
    EXPECT_THROW(AdvertisingData(std::make_shared<AdsValues>(AdsValues{{"ADS_MEDIATION_KEY", "k"}})),
                 std::out_of_range);
}

TEST_F(AdvertisingTest, ParamsShareTheirTableAndKeepTheFirstValue) {
    const auto table = std::make_shared<AdsValues>();
    ShowRewardParams params(table);
    params.Add("muted", true);
    // The repeated name is refused and the first value stays, visible through the caller's own
    // table because it is shared.
    EXPECT_THROW(params.Add("muted", false), std::invalid_argument);
    EXPECT_EQ(table->TryGet<bool>("muted"), true);
}

TEST_F(AdvertisingTest, TheLoggingSdkAnswersAtOnceAndTheEmptyOneNever) {
    // The logging SDK calls back within each call, so no frames are run here; the empty one
    // accepts the same calls and stays silent.
    for (const auto& [sdk, expected] :
         {std::pair(AdsSDKFactory::Create(), "ready shown paid "), {std::make_unique<EmptyAdsSDK>(), ""}}) {
        std::string heard;
        const Subscriptions owner;
        sdk->OnRewardShow.Connect(owner, [&] { heard += "shown "; });
        sdk->OnRewardReceived.Connect(owner, [&] { heard += "paid "; });
        sdk->Init(SampleData(), [&] { heard += "ready "; });
        sdk->ShowReward(ShowRewardParams());
        EXPECT_EQ(heard, expected);
    }
    EXPECT_TRUE(log.Saw("NullAdsSDK.Init:\n Mediation units:"));
    EXPECT_FALSE(log.Saw("s3cret"));
}

}  // namespace
