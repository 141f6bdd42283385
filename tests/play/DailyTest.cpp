/*
 * Checks the rewards that depend on the calendar: the daily ladder with its planes and crates, the
 * wheel and its spins, and the daily gifts. Time moves by Restart, which also quits and loads the
 * save, or by Away, which keeps the game running. Expected sums are built from CoinGifts in
 * minutes of damage, and payment is read from the inventory. Most taps go through TapOnceInReach,
 * because buttons appear or become enabled only after a while.
 */
#include "core/rewards/DailyReward.h"
#include "core/state/DailyData.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/records/conf/ConfTimeRewards.h"
#include "progression/airsupport/AirSupport.h"
#include "progression/offers/CoinGifts.h"
#include "progression/offers/DailyOffer.h"
#include "support/PlayScenario.h"
#include "ui/daily/DailyRewardSection.h"
#include "ui/wheel/WheelOfFortuneUI.h"

namespace {

constexpr double HOUR = 3600;

// No squad is hired, so only the gifts bring coins. The first run starts at 10:00.
class Daily : public PlayScenario {
protected:
    static WheelOfFortune& Wheel() { return *G::GetSession()->GetWheelOfFortune(); }
    static DailyOffer& Offer() { return *G::GetSession()->GetDailyOffer(); }
    // The rate is cut to a whole number before it is multiplied, so sums of several rewards
    // compare exactly.
    static uint64_t Minutes(int minutes) { return static_cast<uint64_t>(CoinGifts::DamagePerMinute()) * minutes; }
    template <class T>
    static size_t Count() {
        return G::GetLevel()->GetComponentsInChildren<T>().size();
    }

    // Adds up amounts of all consumables, whatever their kind; good for telling whether something
    // was paid, not what.
    static uint64_t Wealth() {
        uint64_t sum = 0;
        for (const auto kind : EnumNames(EnumConsumable{}))
            sum += Save::Inventory().GetConsumableItemAmount(*ParseEnum<EnumConsumable>(kind));
        return sum;
    }
    // A full stock would have no room for a prize.
    static void SpendTickets() { Save::Inventory().SetConsumableItem(EnumConsumable::TICKET, 0); }

    void ComeBackTomorrow() {
        // From 10:00, 25 hours reach 11:00 on the next day, so each call lands on a new date and
        // one hour later.
        Restart(25 * HOUR);
        game.WaitForWindow("RewardsWindow");
    }
    void TapOnceInReach(const std::string& path) {
        // The target may exist and still be disabled, so both are awaited. A failed assert leaves
        // this helper alone, not the test that called it.
        ASSERT_TRUE(
            game.WaitUntil([&] { return Look::Now().FindTarget(path) && Look::Now().FindTarget(path)->enabled; }, 10))
            << path;
        game.Tap(path);
    }
    void OpenCasino() {
        Wheel().SetIsFirstEnter(false);
        game.Open("WheelOfFortuneWindow");
    }
    void Spin(std::string_view kind) {
        TapOnceInReach(fmt::format("WheelOfFortuneWindow/Panel/Spin/Offers/View/{}OfferButton/Button", kind));
    }
    WeightedItem WaitForPrizeAtPointer() {
        // Close comes back when the wheel has stopped. EXPECT is used since ASSERT cannot return
        // from a function with a result.
        EXPECT_TRUE(game.WaitUntil([] { return Look::FindObject("WheelOfFortuneWindow/Panel/Close") != nullptr; }, 12));
        const auto sectors = Look::FindObject("WheelOfFortuneWindow")->GetComponentsInChildren<WheelOfFortuneItemUI>();
        // The pointer is at the top, so the winning sector is the one whose prize sits highest.
        return *std::ranges::max(sectors, {}, [](auto* sector) {
                    return sector->Object()->Find("Prize")->Position().y;
                })->Item();
    }
    // Spins, does `meanwhile`, and expects the prize under the pointer to be what is paid.
    void ExpectHonestSpin(
        std::string_view kind, const std::function<void()>& meanwhile = [] {}) {
        SpendTickets();
        // Amounts are noted before the spin and keyed by item. If the wheel ended on an item
        // outside the pack that was spun, before.at would throw and fail the test.
        std::map<uint32_t, uint64_t> before;
        for (const WeightedItem& item : Wheel().GetActiveItems())
            before[item.ProtoID()] = Save::Inventory().GetItemAmount(item.ProtoID());
        Spin(kind);
        meanwhile();
        const WeightedItem prize = WaitForPrizeAtPointer();
        EXPECT_EQ(Save::Inventory().GetItemAmount(prize.ProtoID()), before.at(prize.ProtoID()) + prize.ActualAmount());
    }
};

TEST_F(Daily, PlanesDropTheDoubledRewardInCratesAndTheHudComesBack) {
    ComeBackTomorrow();
    TapOnceInReach("RewardsWindow/Panel/Ladder/Take/Reward/Button");
    TapOnceInReach("RewardsWindow/Panel/Close");
    ASSERT_TRUE(game.WaitUntil([] { return Count<LootBox>() == 2; }, 8));
    // Two crates are in the level but unopened, and coins are paid only once they are.
    EXPECT_EQ(Coins(), 0u);
    game.Wait(12);
    // The first day is worth three minutes of damage, and each crate brings that once.
    EXPECT_EQ(Coins(), 2 * Minutes(3));
    EXPECT_EQ(Count<LootBox>(), 0u);
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));
    EXPECT_FALSE(game.LookAround().HasWindow("RewardsWindow"));
}

TEST_F(Daily, TheLadderPaysOnceWhereverAQuitFindsTheRewardAndStartsAgainAfterItsEnd) {
    // The quit comes with the popup open, in the queue, on the plane, in the crate, and among the pick-ups.
    const std::pair<int, double> days[] = {{3, 0}, {5, 0.5}, {8, 2.5}, {12, 4.5}, {18, 5.6}, {30, 6.5}, {2, 0}};
    uint64_t owed = 0;
    for (const auto& [minutes, secondsAfterClosing] : days) {
        ComeBackTomorrow();
        // Yesterday's reward has to be paid exactly once by now: after the first two days
        // Minutes(3) + Minutes(5), wherever the quit caught it.
        EXPECT_EQ(Coins(), owed);
        TapOnceInReach("RewardsWindow/Panel/Ladder/Take/Skip/Button");
        owed += Minutes(minutes);
        // Zero seconds means that the popup is left open for the quit.
        if (secondsAfterClosing > 0) game.Tap("RewardsWindow/Panel/Close");
        game.Wait(secondsAfterClosing);
    }
    // Still the same day, so the last reward is settled but no new popup may open.
    Restart();
    EXPECT_EQ(Coins(), owed);
    EXPECT_FALSE(game.LookAround().HasWindow("RewardsWindow"));
}

// The popup is built again at each showing, and a day that cannot be doubled must not take the video from a later one.
TEST_F(Daily, TheVideoIsOfferedExactlyOnDaysThatCanBeDoubled) {
    const auto ladderOf = [](bool doubles) {
        ConfDailyRewardDay day;
        day.items.reserveItem.iconPath = "UI/Icons/money";
        day.items.reserveItem.canMultiplie = doubles;
        day.items.reserveItem.item = {2, EnumHelper::LootIdFromConsumableType(EnumConsumable::COIN)};
        ConfDailyReward conf;
        conf.days = {day, day};
        return conf;
    };
    const ConfDailyReward plain = ladderOf(false), doubling = ladderOf(true);
    game.Open("RewardsWindow");
    auto* section = Look::FindObject("RewardsWindow")->GetComponentInChildren<DailyRewardSection>();
    // Owns the ladders for the whole test, since the section is working with one after each Init.
    std::vector<std::unique_ptr<DailyReward>> ladders;
    for (const ConfDailyReward* conf : {&doubling, &plain, &doubling}) {
        section->Init(*ladders.emplace_back(DailyReward::Create(*conf)));
        game.Step();
        EXPECT_EQ(game.LookAround().FindTarget("RewardsWindow/Panel/Ladder/Take/Reward/Button") != nullptr,
                  conf == &doubling);
    }
    // Hands the section its real ladder back before the local ones are destroyed.
    section->Init(dynamic_cast<DailyReward&>(G::GetTimeRewards().Daily()));
}

TEST_F(Daily, PacksBeyondThePathsDropPointsStillArrive) {
    const RewardsPack pack({{7, EnumHelper::LootIdFromConsumableType(EnumConsumable::COIN)}});
    G::GetLevel()->GetAirSupport()->AddPacksReward(Delivery(8, pack));
    game.Wait(18);
    // Eight packs of seven coins each make 56, so no pack is dropped for want of a place.
    EXPECT_EQ(Coins(), 56u);
}

TEST_F(Daily, TheWheelPaysWhatThePointerShowsUntilTheSpinsRunOutAndRefreshesAtEight) {
    OpenCasino();
    ExpectHonestSpin("Free");
    // One free spin and five for ads make up the allowance; the counter runs from 5/5 to 1/5
    // before the countdown shows.
    for (int left = 5; left > 0; --left) {
        EXPECT_TRUE(game.LookAround().Shows(fmt::format("{}/5", left)));
        ExpectHonestSpin("Ads");
    }
    EXPECT_TRUE(game.LookAround().Shows("New spins in"));

    // 10:00 plus nine hours is 19:00, still too early; the hour away then crosses 20:00 and the
    // free spin is back.
    Restart(9 * HOUR);
    EXPECT_EQ(Wheel().GetPriceOffer().GetPriceType(), EnumOfferPrice::UNAVAILABLE);
    OpenCasino();
    game.Away(HOUR);
    ExpectHonestSpin("Free", [] {
        // Refreshes while the wheel turns until the pack really differs, as a draw may give the
        // same one again. The prize must still come from the pack that was spun.
        for (const auto pack = Save::WheelOfFortuneData().LastPackIndex();
             Save::WheelOfFortuneData().LastPackIndex() == pack;)
            Wheel().Refresh();
    });
}

TEST_F(Daily, AQuitPaysTheSpinThatIsStillTurningAndALostPackIsDrawnAnew) {
    OpenCasino();
    SpendTickets();
    Spin("Free");
    ASSERT_EQ(Wealth(), 0u);
    // Saved in mid-spin, this index stands for a pack that is gone. The restart must still pay the
    // spin, and the free one counts as used.
    Save::WheelOfFortuneData().SetCurrentPackIndex(99);
    Restart();
    EXPECT_GT(Wealth(), 0u);
    EXPECT_EQ(Wheel().GetPriceOffer().GetPriceType(), EnumOfferPrice::ADS);
}

TEST_F(Daily, EachGiftIsTakenOnceUntilTheMorning) {
    game.Open("RewardsWindow");
    SpendTickets();
    for (const char* cell : {"Gift1", "Gift1", "Gift2"})
        TapOnceInReach(fmt::format("RewardsWindow/Panel/Offer/Gifts/{}", cell));
    // Gift1 was tapped twice, yet the sum holds it once.
    EXPECT_EQ(Wealth(), Offer().Items()[0]->ActualAmount + Offer().Items()[1]->ActualAmount);

    auto damaged = Save::DailyOfferData().Items();
    // The saved list gets five entries, and loading must bring it back to three.
    damaged.resize(5);
    Save::DailyOfferData().SetItemsData(damaged);
    Restart(HOUR);
    ASSERT_EQ(Offer().Items().size(), 3u);
    // Sections 1 and 2 are drawn anew and can be taken again, while section 0 stays received.
    Offer().RegenerateSections({1, 2});
    EXPECT_TRUE(Offer().Items()[0]->WasReceived());
    EXPECT_FALSE(Offer().Items()[1]->WasReceived());

    // No minutes, no number, and an hour past the end of the day: each logs one error and leaves
    // the old time in force.
    for (const char* malformed : {"8", "eight.00", "25.00"}) {
        Offer().ApplyRequestResult({{{"DailyOfferTime", RemoteValue(std::string(malformed))}}});
        EXPECT_EQ(log.TakeErrors().size(), 1u) << malformed;
    }
    // The clock goes from 11:00 to 07:00, when the gift still counts as taken, and then to 09:00,
    // when it is new.
    game.Away(20 * HOUR);
    EXPECT_TRUE(Offer().Items()[0]->WasReceived());
    game.Away(2 * HOUR);
    game.Step();
    EXPECT_FALSE(Offer().Items()[0]->WasReceived());
}

TEST_F(Daily, GiftsDrawnAtStartUpSuitTheArmyAndNeverWrap) {
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::ROBOT);
    // A section never repeats yesterday's gift, so coins come round.
    const auto offersCoins = [] { return Offer().Items()[0]->Conf.offerItem.item == EnumConsumable::COIN; };
    // Restarts at least once, so that the gifts are drawn at start-up with the robot already
    // hired, then goes on until coins come up, for 20 days at most.
    for (int day = 0; day < 20 && (day == 0 || !offersCoins()); ++day) Restart(25 * HOUR);
    ASSERT_GT(Minutes(1), 1000u);
    EXPECT_EQ(Offer().Items()[0]->ActualAmount, Minutes(1));
    // 2^31 minutes at more than 1000 a minute would overflow 32 bits many times over; the result
    // stays at the maximum.
    EXPECT_EQ(CoinGifts::ForMinutes(1u << 31), UINT32_MAX);
}

TEST_F(Daily, APriceInCoinsWaitsForThemAndTakesThem) {
    ConfPrice conf;
    conf.priceType = EnumOfferPrice::CONSUMABLE;
    conf.consumable = EnumHelper::IdFromConsumableType(EnumConsumable::COIN);
    conf.amount = 10;
    OpenCasino();
    // The offer is given a pointer, so conf has to live as long as the wheel uses it in this test.
    Wheel().GetPriceOffer().SetOffer(&conf, false);
    game.Give("COIN", 9);
    game.Step(2);
    // Nine of ten coins show the button but leave it disabled; the tenth makes it usable.
    EXPECT_FALSE(game.LookAround()
                     .FindTarget("WheelOfFortuneWindow/Panel/Spin/Offers/View/ConsumableOfferButton/Button")
                     ->enabled);
    game.Give("COIN", 1);
    Spin("Consumable");
    // Read right after the tap, while the wheel still turns and no prize has been added.
    EXPECT_EQ(Coins(), 0u);
    EXPECT_EQ(Wheel().UsesPerDay(), 1u);
}

}  // namespace
