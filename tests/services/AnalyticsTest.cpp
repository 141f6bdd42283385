/*
 * Checks which analytics calls end up in the event log and in what order the SDKs start. The local
 * social and attribution SDKs take the place of real ones; tests run a few frames for start-up to
 * finish and then compare the logged lines.
 */
#include "engine/platform/Files.h"
#include "engine/platform/RunScoped.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/social/LocalSocial.h"
#include "services/SDK.h"
#include "services/analytics/DirectAnalytics.h"
#include "services/analytics/ProductStatistics.h"
#include "services/publisher/AnalyticsManager.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using AnalyticsTest = EngineTest;

TEST_F(AnalyticsTest, OnlyDirectEventsLeaveTheGame) {
    ProductStatistics::DesignEvent("airstrike_free");
    DirectAnalytics::ReportToBoth("airstrike_free");
    EXPECT_THAT(LoggedEvents(), ElementsAre("events airstrike_free", "service airstrike_free"));
    // The number is padded to three digits after its sign, so -7 becomes -007.
    EXPECT_EQ(ProductStatistics::CombineLocationName(-7, 123), "world_123 - location_-007");
}

TEST_F(AnalyticsTest, TheStartUpStepActivatesTheSocialSdkOnlyOnceItIsInitialised) {
    SDK step;
    const Subscriptions owner;
    // Set before the routine starts, so that its initialisation fails and no activation is logged.
    RunScoped<LocalSocial>().failsToInitialize = true;
    StartRoutine(owner, step.Load());
    RunFrames(3);
    EXPECT_TRUE(log.Saw("Failed to Initialize the Social SDK"));
    EXPECT_THAT(LoggedEvents(), IsEmpty());

    RunScoped<LocalSocial>().failsToInitialize = false;
    StartRoutine(owner, step.Load());
    RunFrames(3);
    // Called once the SDK is already initialised; together with the second load it leaves two
    // activations.
    SDK::InitSocial();
    EXPECT_THAT(LoggedEvents(), ElementsAre("social activate_app", "social activate_app"));
}

TEST_F(AnalyticsTest, ThePublisherStartsItsProvidersInOrderAndWritesNoKey) {
    AnalyticsManager::Initialize({.gameGenre = GameGenre::Idle});
    RunFrames(2);
    EXPECT_THAT(LoggedEvents(), ElementsAre("attribution start", "second initialize"));
    EXPECT_TRUE(RunScoped<LocalSocial>().IsInitialized());
    EXPECT_EQ(AnalyticsManager::GetGameGenre(), GameGenre::Idle);
    // Takes the token that attribution was really started with, so the check follows whatever is
    // configured. It throws if attribution never started.
    const std::string token = RunScoped<LocalAttribution>().StartedWith().value().appToken;
    EXPECT_THAT(*Files::Read(dataDirectory.Path() / EventLog::FILE_NAME), Not(HasSubstr(token)));
}

}  // namespace
