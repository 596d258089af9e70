/*
 * Opens the pass panels in a launched game and checks what they pay, draw and store. Content built
 * by Table goes in through Launch. Open then stores the cycle's time and the points before it
 * instantiates the panel, so statuses and levelReward that a test wants found on opening must be
 * set earlier still. Results are read back from the pass's keys, the player's item counts, the
 * shared reward popup and the rectangles of the drawn nodes. Two tests at the top need no game and
 * call the reward functions directly.
 */
#include "events/passes/pass_panel.h"

#include <ranges>

#include "core/rewards/reward_panel_controller.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/ui/slider.h"
#include "events/passes/pass_cell.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_rewards.h"
#include "support/home_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ids under which the player's data counts "Add Time", "Instant" and "Anti Over"; the content
// names rewards by those words, so the tests need both forms.
constexpr int kTimeItem = 100200;
constexpr int kInstantItem = 120000;
constexpr int kAntiOverItem = 100000;

/// Tiers every `step` points. The free track pays three extra-time items; the premium track's first tier three
/// rewards, its second a name that no pass knows, the others nothing at all. The hearts alternate gold and items.
std::string Table(const char* list, int count, int step) {
  std::string tiers;
  for (int i = 0; i < count; ++i) {
    // Thresholds are running totals, not lengths: with a step of 2 the tiers stand at 2, 4, 6 and
    // so on, so 7 points reach tiers 0 to 2.
    const std::string threshold = std::to_string(step * (i + 1));
    std::string tier;
    // Compared as a string_view because == on two char pointers would compare addresses, not text.
    if (std::string_view(list) == "ItemCollectHeart") {
      const char* reward = i % 2 ? R"({"typeReward":"Coin","number":100})" : R"({"typeReward":"Anti Over","number":2})";
      tier = R"({"ticketRequire":)" + threshold + R"(,"item":{"items":[)" + reward + "]}}";
    } else {
      // The gem comes before two items so that a claim can show that a currency does not end the
      // payout. An amount of 0 is a known name that still pays nothing.
      const char* vip = i == 0   ? R"({"typeReward":"Gem","number":5},{"typeReward":"Add Time","number":2},)"
                                   R"({"typeReward":"Instant","number":1})"
                        : i == 1 ? R"({"typeReward":"Mystery","number":4})"
                                 : R"({"typeReward":"Coin","number":0})";
      tier = R"({"ticketRequire":)" + threshold + R"(,"itemFree":{"items":[{"typeReward":"Add Time","number":3}]},)" +
             R"("itemVip":{"items":[)" + vip + "]}}";
    }
    // The comma goes before each tier but the first, since JSON allows none after the last.
    tiers += (i ? "," : "") + tier;
  }
  return std::string(R"({")") + list + R"(":[)" + tiers + "]}";
}

// Fixture with a short table for the event pass and one for the hearts. A test that needs other
// content calls Launch again, and must then bring up the map again before it opens a panel.
class PassPanelTest : public HomeTest {
 protected:
  PassPanelTest() {
    Launch({{"item_event_pass_data", Table("ItemEventPass", 30, 2)},
            {"item_collect_heart_data", Table("ItemCollectHeart", 20, 5)}});
    ShowMapAfter({2, 6});
  }

  /// Opens the panel of a pass a few days into its cycle, with that many points.
  template <class Panel>
  Ref<Panel> Open(const char* name, PassId pass, int points, double wait = kSettled) {
    const PassKeys& keys = KeysOf(pass);
    // A time is stored only where none exists, three days (259200 seconds) ahead. A second opening
    // in the same test thus stays in the same cycle, and a time that a test has written itself,
    // such as one long past, survives.
    if (!keys.Data().hash.Has()) keys.Data().hash.Set(static_cast<float>(TimeStamp::LocalNow() + 3 * 86400));
    keys.Data().points.Set(points);
    Template(name).Instantiate(*Menu().cameraCanvas);
    // Short waits let a test look at a panel in the middle of its animation; the hearts need long
    // ones, because their popup comes only after the climb.
    driver->Wait(wait);
    // Tests false when the panel has already closed itself, which is how the ended cycle is
    // recognised.
    return FindComponent<Panel>();
  }

  // Reads the first tiers' stored statuses, which the tests compare as bare numbers: 0 is not
  // reached, 1 open to claim, 2 claimed. The hearts have a single track, and it is read with free
  // set to false.
  static std::vector<int> Statuses(const PassKeys& keys, bool free, int count) {
    std::vector<int> statuses;
    for (int tier = 0; tier < count; ++tier)
      statuses.push_back((free ? keys.FreeStatus(tier) : keys.VipStatus(tier)).Get());
    return statuses;
  }

  static bool PopupShows() { return RewardPanelController::instance->IsShowingPanel(); }
  // ASSERT_TRUE returns from this helper only, so without a popup the test is marked failed but
  // its later lines still run.
  void Claim() {
    ASSERT_TRUE(PopupShows());
    RewardPanelController::instance->OnClickClaim();
    driver->Wait(kSettled);
  }

  // As a member it is built before the constructor's body, so it also holds what the fixture's own
  // Launch logged.
  const TestLog log;
};

// Each expected offer names only the fields that should be filled. The others keep their defaults,
// so a reward paid into the wrong field fails as well as one that is missing.
TEST(PassRewardsTest, EachRewardIsPaidByItsKindAndAmountAndUnknownOnesAreLeftOut) {
  struct Case {
    PassId pass;
    NamedReward reward;
    RewardOffer paid;
  };
  // The same name can pay differently by pass: "Customer New" is 320000 on Christmas night but
  // 310000 on the Easter pass, which has "Customer New ETD" for its own 330000. The last case
  // shows that names are matched with their capitals.
  const std::vector<Case> cases{
      {PassId::EventPass, {"Add Time", 3}, {.itemIds = {kTimeItem}, .itemAmounts = {3}}},
      {PassId::EventPass, {"Coin", 250}, {.goldAmount = 250}},
      {PassId::EventPass, {"Limitless Energy", 30}, {.unlimitEnergyTime = 30}},
      {PassId::EventPass, {"Coin", 0}, {}},
      {PassId::EventPass, {"Avatar CN", 1}, {}},
      {PassId::ChristmasNight, {"Customer New", 1}, {.itemIds = {320000}, .itemAmounts = {1}}},
      {PassId::EasterDayPass, {"Customer New ETD", 1}, {.itemIds = {330000}, .itemAmounts = {1}}},
      {PassId::EasterDayPass, {"Customer New", 1}, {.itemIds = {310000}, .itemAmounts = {1}}},
      {PassId::EasterDayPass, {"Avatar", 1}, {.itemIds = {9}, .itemAmounts = {1}}},
      {PassId::EasterDayPass, {"Avatar 2", 1}, {.itemIds = {50}, .itemAmounts = {1}}},
      {PassId::EasterDayPass, {"Avatar CN", 1}, {.itemIds = {8}, .itemAmounts = {1}}},
      {PassId::EasterDayPass, {"Avatar CN 2", 1}, {.itemIds = {60}, .itemAmounts = {1}}},
      {PassId::ChristmasNight, {"Avatar", 1}, {.itemIds = {9}, .itemAmounts = {1}}},
      {PassId::ChristmasNight, {"Avatar 2", 1}, {.itemIds = {50}, .itemAmounts = {1}}},
      {PassId::ChristmasNight, {"Avatar ETD", 1}, {}},
      {PassId::CollectHeart, {"Customer New", 1}, {.itemIds = {310000}, .itemAmounts = {1}}},
      {PassId::CollectHeart, {"Avatar 2", 1}, {.itemIds = {50}, .itemAmounts = {1}}},
      {PassId::CollectHeart, {"avatar", 1}, {}},
  };
  for (const Case& c : cases) {
    // A fresh offer for each case, since AddPassReward adds to the one it is given and earlier
    // rewards would pile up.
    RewardOffer offer;
    AddPassReward(offer, c.pass, c.reward);
    EXPECT_EQ(
        std::tie(offer.goldAmount, offer.rubyAmount, offer.unlimitEnergyTime, offer.itemIds, offer.itemAmounts),
        std::tie(c.paid.goldAmount, c.paid.rubyAmount, c.paid.unlimitEnergyTime, c.paid.itemIds, c.paid.itemAmounts))
        << c.reward.typeReward << " " << c.reward.number;
  }
}

TEST(PassRewardsTest, TheNamesThatAPassDoesNotPayAreFoundOnce) {
  std::vector<PassTier> tiers(2);
  tiers[0].itemFree.items = {{"Add Time", 1}, {"Mystery", 1}};
  tiers[0].itemVip.items = {{"Avatar ETD", 1}, {"Avatar", 1}};
  // This tier uses the single track of the hearts, so all three lists of a tier are searched.
  tiers[1].item.items = {{"Mystery", 2}, {"Gem", 3}};
  // "Mystery" stands in two tiers but is listed once, at its first place. "Avatar ETD" is unknown
  // to Christmas night only, so the Easter pass below reports one name less.
  EXPECT_THAT(UnknownRewardNames(PassId::ChristmasNight, tiers), ElementsAre("Mystery", "Avatar ETD"));
  EXPECT_THAT(UnknownRewardNames(PassId::EasterDayPass, tiers), ElementsAre("Mystery"));
}

// Content from outside that names a reward no table knows would have its tier claimed for nothing, unnoticed. The log
// says so once a run for each name and pass, however often the content is read.
TEST_F(PassPanelTest, ARewardNameThatNoTableKnowsIsToldOnceForEachPass) {
  // The fixture's launch has already warned about the event pass. Counting from here leaves that
  // run out.
  const auto earlierRuns = std::ssize(log.warnings);
  Launch({{"item_event_pass_data", Table("ItemEventPass", 30, 2)},
          {"item_christmas_night_data", Table("ItemChristmasNight", 30, 2)}});
  // Reads the same content again within the run; a second warning for either pass would break the
  // exact match below.
  Data().LoadLocalData();
  std::vector<std::string> told;
  std::ranges::copy_if(log.warnings | std::views::drop(earlierRuns), std::back_inserter(told),
                       [](const std::string& line) { return line.find("\"Mystery\"") != std::string::npos; });
  EXPECT_THAT(told, testing::UnorderedElementsAre(testing::HasSubstr("the event pass"),
                                                  testing::HasSubstr("the Christmas night pass")));
}

// The later passes' cells draw the rewards that they share with the earlier ones.
TEST_F(PassPanelTest, ACellDrawsEveryRewardThatItsPassPays) {
  struct Case {
    const char* cell;
    const char* reward;
    const char* picture;
  };
  // The numbers in the picture names match the ids that these passes pay, 310000, 60, 9 and 50.
  // "Avatar" is drawn from the borders, while "Avatar 2" and "Avatar CN 2" come from the avatars.
  const Case cases[] = {
      {"EasterDayPassCell", "Customer New", "core/skins:310000"},
      {"EasterDayPassCell", "Avatar CN 2", "kit/avatars:avatar-60"},
      {"ChristmasNightCell", "Avatar", "kit/borders:border-9"},
      {"CollectHeartCell", "Avatar 2", "kit/avatars:avatar-50"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Template(c.cell).Inspect<PassCellController>().PictureOf(c.reward), Picture(c.picture)) << c.reward;
  }
}

TEST_F(PassPanelTest, ReachedTiersOpenOnBothTracksAndEachClaimPaysOnce) {
  const PassKeys& keys = KeysOf(PassId::EventPass);
  keys.FreeStatus(1).Set(kClaimed);
  // The tier count that an earlier close would have stored: 7 points pass the thresholds 2, 4 and
  // 6.
  keys.levelReward.Set(3);
  EventPassPanelController& panel = *Open<EventPassPanelController>("EventPassPanel", PassId::EventPass, 7);
  EXPECT_THAT(Statuses(keys, true, 5), ElementsAre(1, 2, 1, 0, 0)) << "a claimed tier stays claimed";
  EXPECT_THAT(Statuses(keys, false, 5), ElementsAre(1, 1, 1, 0, 0)) << "unbought, the premium tiers open too";

  PassCellController& first = *panel.Cells().at(0);
  const Node& vipClaim = *first.node.Find("Vip/Claim");
  EXPECT_FALSE(vipClaim.IsActiveSelf()) << "hidden until the premium track is bought";
  // Calls the handler directly although its button is hidden, so the refusal has to come from the
  // claim itself.
  first.BTN_Claim_Vip_Reward();
  EXPECT_FALSE(PopupShows());

  const int time = Data().GetItemQuantity(kTimeItem);
  first.BTN_Claim_Free_Reward();
  Claim();
  EXPECT_EQ(Data().GetItemQuantity(kTimeItem), time + 3) << "the count that the cell shows";
  EXPECT_EQ(keys.FreeStatus(0).Get(), kClaimed);
  first.BTN_Claim_Free_Reward();
  EXPECT_FALSE(PopupShows()) << "paid once";

  // The purchase is stored first, because UnlockPremium only brings the open panel up to date. The
  // claim buttons follow after a delay, which the wait covers.
  keys.buyPack->Set(1);
  panel.UnlockPremium();
  driver->Wait(2.5);
  EXPECT_TRUE(vipClaim.IsActiveSelf());
  const int rubies = Data().Ruby();
  const int instant = Data().GetItemQuantity(kInstantItem);
  first.BTN_Claim_Vip_Reward();
  Claim();
  EXPECT_EQ(Data().Ruby(), rubies + 5) << "a currency first does not drop the two items after it";
  // Five more than at the start: 3 from the free claim and 2 from the premium one.
  EXPECT_EQ(Data().GetItemQuantity(kTimeItem), time + 5);
  EXPECT_EQ(Data().GetItemQuantity(kInstantItem), instant + 1);

  const int gold = Data().Gold();
  panel.Cells().at(1)->BTN_Claim_Vip_Reward();
  EXPECT_FALSE(PopupShows()) << "a name that the pass does not know opens no empty popup";
  // The tier is used up even though its only reward, 4 of "Mystery", could not be paid.
  EXPECT_EQ(keys.VipStatus(1).Get(), kClaimed);
  EXPECT_EQ(Data().Gold(), gold);
  EXPECT_THAT(log.errors, IsEmpty());
}

// With a step of 5, 16 points pass 5, 10 and 15. Tier 0 is marked claimed beforehand, so one popup
// has to hold exactly the rewards of tiers 1 and 2.
TEST_F(PassPanelTest, TheHeartsPayEveryNewTierAtOnceAndNeverAgain) {
  const PassKeys& keys = KeysOf(PassId::CollectHeart);
  keys.VipStatus(0).Set(kClaimed);
  const int gold = Data().Gold();
  const int antiOver = Data().GetItemQuantity(kAntiOverItem);
  Open<CollectHeartPanelController>("CollectHeartPanel", PassId::CollectHeart, 16, 14);
  Claim();
  EXPECT_EQ(Data().Gold(), gold + 100) << "tier 1";
  EXPECT_EQ(Data().GetItemQuantity(kAntiOverItem), antiOver + 2) << "tier 2, not tier 0 again";
  EXPECT_THAT(Statuses(keys, false, 5), ElementsAre(2, 2, 2, 1, 0)) << "the tier being worked on shows open";

  Back();
  // Same points as before, so there is no new tier and no popup may open.
  Open<CollectHeartPanelController>("CollectHeartPanel", PassId::CollectHeart, 16, 5);
  EXPECT_FALSE(PopupShows());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PassPanelTest, ABubbleOverACellThatTheRowCutsSlidesTheCellIntoView) {
  Open<EventPassPanelController>("EventPassPanel", PassId::EventPass, 3, 3);
  const Rect window = FindNode("EventPassPanel/Body/Row")->WorldRect();
  // Makes sure that the cell really is cut off on the right; otherwise the test would pass without
  // any sliding.
  ASSERT_GT(FindNode("EventPassPanel/Body/Row/Content/Cell3")->WorldRect().max.x, window.max.x) << "cut at first";
  Tap("Cell3/Vip/Open");
  // Without this flag a bubble that never opened would pass, as the loop would have no label to
  // check.
  bool seen = false;
  for (const lab::Sight& label : driver->Labels()) {
    if (label.path.find("Cell3/VipTip") == std::string::npos) continue;
    seen = true;
    // Only left and right are checked, the directions in which the row cuts its cells.
    EXPECT_GE(label.rect.min.x, window.min.x) << label.path;
    EXPECT_LE(label.rect.max.x, window.max.x) << label.path;
  }
  EXPECT_TRUE(seen);
}

TEST_F(PassPanelTest, TheClaimButtonsAndTheFreeBubblesLeaveTheTiersCountsAndNumbersInSight) {
  struct Case {
    const char* panel;
    PassId pass;
    bool freeTip;
  };
  for (const Case& c :
       {Case{"EventPassPanel", PassId::EventPass, false}, Case{"ChristmasNightPanel", PassId::ChristmasNight, true},
        Case{"EasterDayPassPanel", PassId::EasterDayPass, true}}) {
    SCOPED_TRACE(c.panel);
    KeysOf(c.pass).levelReward.Set(1);
    Open<PassPanelController>(c.panel, c.pass, 3);
    const PassPanelController& panel = *FindComponent<PassPanelController>();
    const Node& reached = panel.Cells().at(0)->node;
    const Node& claim = *reached.Find("Free/Claim");
    ASSERT_TRUE(claim.IsActive());
    // An empty intersection of the world rectangles means that the button covers no part of the
    // count or the badge.
    for (const char* covered : {"Free/Count", "Level/Badge"}) {
      EXPECT_TRUE(claim.WorldRect().Intersection(reached.Find(covered)->WorldRect()).IsEmpty()) << covered;
    }

    if (c.freeTip) {
      // Cell 2 is still locked at 3 points, so the tap brings up its bubble instead of a claim.
      Tap("Cell2/Free/Open");
      const Node& locked = panel.Cells().at(2)->node;
      const Ref<Node> bubble = locked.Find("FreeTip/Tip/Bubble");
      ASSERT_TRUE(bubble && bubble->IsActive());
      for (const char* covered : {"Free/Count", "Free/Item", "Level/Badge"}) {
        EXPECT_TRUE(bubble->WorldRect().Intersection(locked.Find(covered)->WorldRect()).IsEmpty()) << covered;
      }
    }
    // Closes this panel so that the next round's search by type finds its own.
    Back();
  }
}

TEST_F(PassPanelTest, TheHeartsCountsNeverShowMoreThanTheirTierWhileTheyClimb) {
  // Longer tiers as they go, as shipped: where the player stands is past the first tier's length.
  std::string tiers;
  for (int i = 0; i < 20; ++i) {
    // The thresholds run 5, 11, 19, 29, so the tiers are 5, 6, 8 and 10 points long. At 17 points
    // the player is 6 into the third tier, and setting that 6 against the first tier's length
    // would show "6/5".
    tiers += (i ? "," : "") +
             fmt::format(R"({{"ticketRequire":{},"item":{{"items":[{{"typeReward":"Coin","number":10}}]}}}})",
                         5 * (i + 1) + i * i);
  }
  Launch({{"item_collect_heart_data", R"({"ItemCollectHeart":[)" + tiers + "]}"}});
  ShowMapAfter({2, 6});
  Open<CollectHeartPanelController>("CollectHeartPanel", PassId::CollectHeart, 17, 0);
  int counts = 0;
  // Samples the labels every 0.05 seconds from the opening on, until the popup ends the climb or
  // 14 seconds have passed. A wrong count in the middle of the climb would be gone by the time the
  // panel settles.
  for (double waited = 0; waited < 14 && !PopupShows(); waited += 0.05) {
    driver->Wait(0.05);
    for (const lab::Sight& label : driver->Labels()) {
      int shown = 0;
      int of = 0;
      if (label.path.find("CollectHeartPanel") == std::string::npos) continue;
      // Only texts with two numbers around a slash are counts; sscanf returns 2 for those.
      if (std::sscanf(label.text.c_str(), "%d/%d", &shown, &of) != 2) continue;
      ++counts;
      EXPECT_LE(shown, of) << label.path << " at " << waited << " s";
    }
  }
  // Proves that the loop has checked something.
  EXPECT_GT(counts, 0);
  EXPECT_TRUE(PopupShows());
}

TEST_F(PassPanelTest, TheHeartsStartFromACleanTrackAfterChristmasNightClaimedItsPremiumTiers) {
  const PassKeys& christmas = KeysOf(PassId::ChristmasNight);
  // Hands the track that the two events share to Christmas night. This comes before the statuses
  // are set, so that they are that event's own when the hearts open.
  ClaimSharedTrack(christmas);
  for (int tier = 0; tier < 3; ++tier) christmas.VipStatus(tier).Set(kClaimed);
  const int antiOver = Data().GetItemQuantity(kAntiOverItem);
  Open<CollectHeartPanelController>("CollectHeartPanel", PassId::CollectHeart, 6, 6);
  Claim();
  // At 6 points only tier 0, at 5, is reached. If Christmas night's claimed marks still counted,
  // it would pay nothing.
  EXPECT_EQ(Data().GetItemQuantity(kAntiOverItem), antiOver + 2) << "tier 0 is the hearts' own";
  EXPECT_THAT(Statuses(KeysOf(PassId::CollectHeart), false, 3), ElementsAre(2, 1, 0));
}

TEST_F(PassPanelTest, WithEveryTierReachedTheBarStandsFullAndTheCloseStoresTheTierCount) {
  // The last of the 30 tiers stands at 60 points, so 1000 is far past the end.
  EXPECT_TRUE(Open<EventPassPanelController>("EventPassPanel", PassId::EventPass, 1000, 2)->Progress().allReached);
  Back();
  EXPECT_EQ(KeysOf(PassId::EventPass).levelReward.Get(), 30);

  // Closed during its crossings, the last opening left the current segment's count-up to this one.
  const Node& again = Open<EventPassPanelController>("EventPassPanel", PassId::EventPass, 1000, 4)->node;
  EXPECT_EQ(again.Find("Body/Bar")->Require<Slider>().Value(), 1);
  EXPECT_EQ(again.Find("Body/Bar/Text")->Require<Label>().PlainText(), "MAX");
  // The tiers are numbered 0 to 29, and the chest is kept under the next number.
  EXPECT_EQ(KeysOf(PassId::EventPass).VipStatus(30).Get(), kClaimable) << "the chest";

  // The hearts' last tier pays, ends the event, and its picture stays on the last tier's reward.
  Back();
  Open<CollectHeartPanelController>("CollectHeartPanel", PassId::CollectHeart, 1000, 70);
  Claim();
  EXPECT_EQ(CollectHeartDataController::instance->doneEvent.Get(), 1);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PassPanelTest, TheGuideShowsItsTwoPagesOnceAndGivesTheBackKeyBack) {
  const PassKeys& keys = KeysOf(PassId::EventPass);
  // A stored 1 makes the guide appear at the next opening; finishing it stores 2.
  keys.firstTutorial.Set(1);
  Open<EventPassPanelController>("EventPassPanel", PassId::EventPass, 3);
  EXPECT_TRUE(driver->Sees("PassTutorialTiers"));
  // The back key is locked while the guide is up, so it cannot close the panel underneath.
  EXPECT_FALSE(UIController::instance->CanBack);
  Tap("Spot");
  EXPECT_TRUE(driver->Sees("PassTutorialGold"));
  Tap("Spot");
  EXPECT_EQ(keys.firstTutorial.Get(), 2);
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_TRUE(driver->Sees("EventPassPremiumPanel")) << "the tap on the offer is the offer's own too";
}

TEST_F(PassPanelTest, ThePanelStandsOnTheBackStackAndACycleThatEndsClosesItWithoutAWord) {
  const PassKeys& keys = KeysOf(PassId::EasterDayPass);
  const int reached =
      Open<EasterDayPassPanelController>("EasterDayPassPanel", PassId::EasterDayPass, 5)->Progress().reached;
  // The panel is instantiated directly here, so it has to put itself on the stack.
  EXPECT_EQ(UIController::instance->StackLenght(), 1);
  Back();
  EXPECT_EQ(UIController::instance->StackLenght(), 0);
  EXPECT_EQ(keys.levelReward.Get(), reached);
  ExpectFreeMap();

  // The premium offer stands on the stack over the panel, and the panel's delayed redraw after a purchase goes with it.
  Open<EasterDayPassPanelController>("EasterDayPassPanel", PassId::EasterDayPass, 5)->OpenPackPanel();
  driver->Wait(kSettled);
  EXPECT_EQ(UIController::instance->StackLenght(), 2);
  Back();
  EXPECT_EQ(UIController::instance->StackLenght(), 1);
  FindComponent<EasterDayPassPanelController>()->UnlockPremium();
  // Closes the panel while its redraw is still pending. The three seconds after it give a leftover
  // redraw time to run and show up as an error.
  Back();
  driver->Wait(3);
  ExpectFreeMap();

  // Closing a panel normally stores the reached tiers. Starting again from 0 shows that the ended
  // cycle stored none.
  keys.levelReward.Set(0);
  keys.Data().hash.Set(static_cast<float>(TimeStamp::LocalNow() - 3 * keys.period));
  EXPECT_FALSE(Open<EasterDayPassPanelController>("EasterDayPassPanel", PassId::EasterDayPass, 5));
  EXPECT_EQ(keys.levelReward.Get(), 0);
  ExpectFreeMap();
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace pan
