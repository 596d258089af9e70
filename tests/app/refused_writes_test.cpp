#include <cerrno>
#include <cstring>

#include "core/prefs.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
#include "menu/map/chest_progress.h"
#include "platform/store.h"
#include "progression/quests/quest_controller.h"
#include "support/home_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

namespace fs = std::filesystem;

const StringPref kPromises{"promised_rewards"};
const IntPref kDayClaimed{"received_progress"};

/// A grant that a refusing disk must neither lose nor double: how the player reaches it, the taps that give it, what
/// it pays and what marks it given.
struct Grant {
  std::string_view name;
  std::function<void()> reach;
  std::function<void()> give;
  std::function<int()> wallet;
  int pay = 0;
  std::function<bool()> given;
  /// A purchase whose record the disk refuses is refused: nothing is charged, and the player is told so.
  bool refusable = false;
};

/// How the disk refuses: every file or one, full or read-only. A grant that writes no such file is not refused.
struct Refusal {
  std::string_view file;
  int error = 0;
};

class RefusedWritesTest : public HomeTest {
 protected:
  /// A new player, in a fresh folder.
  void Begin() {
    driver.reset();
    fs::remove_all(options.data);
    Launch();
    lab::SeeBoosterTutorials();
  }

  /// Enters the menu, where promises that a launch finds are paid, and lets it settle.
  void Settle() {
    lab::EnterQuietMenu(*driver);
    driver->Wait(2);
  }
};

// Whatever the disk refuses, and whether the game is killed while it refuses or after space comes back, each reward
// is paid once or is still on offer, no promise is left beside its pay, the two purchase totals agree, and the spell
// is logged once and shown in the window.
TEST_F(RefusedWritesTest, AGrantIsPaidOnceOrStillOfferedWhateverTheDiskRefuses) {
  constexpr char kBundle[] = "com.ruvo.cooking.zentrova.bundle2";
  constexpr int kBundleRubies = 450;
  bool toldNotCharged = false;
  const std::vector<Grant> grants{
      {.name = "daily gift",
       .reach =
           [&] {
             ShowMapAfter({1, 8});
             Tap("SandwichButton");
             Tap("DailyButton");
           },
       .give =
           [&] {
             driver->TapWhenReady("ClaimToday");
             driver->Until([] { return RewardPanelController::instance->IsShowingPanel(); });
             driver->TapWhenReady("Claim");
             driver->Wait(2);
           },
       .wallet = [] { return Data().Gold(); },
       .pay = 100,
       .given = [] { return kDayClaimed.Get() > 0; }},
      {.name = "map chest",
       .reach =
           [&] {
             lab::PassLevelsUpTo({1, Data().GetLevelProgressUnlock(1).front()});
             lab::EnterQuietMenu(*driver);
             driver->Wait(2.5);
           },
       .give =
           [&] {
             Tap("MysteryBoxTutorialPanel/Spot");
             driver->Wait(4);
             if (driver->CanTap("Claim")) driver->Tap("Claim");
             driver->Wait(2);
           },
       .wallet = [] { return Data().Ruby(); },
       .pay = 10,
       .given = [] { return prefs::kKeyBoxChefOpen.Get() > 0; }},
      {.name = "quest chest",
       .reach =
           [&] {
             ShowMapAfter({2, 1});
             QuestController& quests = *QuestController::instance;
             for (int row = 0; row < QuestController::kTiers; ++row) {
               quests.ActiveQuest(row).count = quests.ActiveQuest(row).rewardThreshold;
             }
             Tap("QuestButton");
             for (int row = 1; row <= QuestController::kTiers; ++row) {
               driver->TapWhenReady(fmt::format("Quest{}/Action/Claim", row));
             }
           },
       .give =
           [&] {
             driver->TapWhenReady("OpenChest");
             driver->Until([] { return RewardPanelController::instance->IsShowingPanel(); });
             driver->TapWhenReady("Claim");
             driver->Wait(2);
           },
       // Its half hour of unlimited energy, in whole minutes, so that the seconds it runs down meanwhile do not count.
       .wallet = [] { return static_cast<int>(std::lround(Data().GetUnlimitedEnergyTime() / 60.0)); },
       .pay = 30,
       .given = [] { return QuestController::ClaimState(); }},
      {.name = "bundle",
       .reach =
           [&] {
             ShowMapAfter({1, 8});
           },
       .give =
           [&] {
             PlaceOrder(kBundle, {.contents = {.rubies = kBundleRubies}, .price = 9.99f});
             driver->Wait(1);
             toldNotCharged = driver->Sees(Tr("platform_store_not_recorded").Plain());
             if (toldNotCharged) driver->Tap("Sheet/Body/Buttons/Confirm");
             driver->Wait(1);
           },
       .wallet = [] { return Data().Ruby(); },
       .pay = kBundleRubies,
       .given = [] { return Data().gameData.userIapValue > 0; },
       .refusable = true}};
  const std::vector<Refusal> refusals{
      {"", ENOSPC}, {"", EROFS}, {"changes.journal", ENOSPC}, {"data.dat", ENOSPC}, {"prefs.json", EROFS}};

  for (const Grant& grant : grants) {
    for (const Refusal& refusal : refusals) {
      for (const bool spaceComesBack : {false, true}) {
        SCOPED_TRACE(testing::Message() << grant.name << ", refusing \"" << refusal.file << "\" with "
                                        << std::strerror(refusal.error) << (spaceComesBack ? ", then not" : ""));
        Begin();
        grant.reach();
        const int before = grant.wallet();
        ASSERT_FALSE(grant.given());
        toldNotCharged = false;
        {
          const TestLog log;
          DataFolder::Get().Refuse(refusal.file, refusal.error);
          grant.give();
          DataFolder::Get().Flush();
          driver->Wait(0.5);
          const bool refused = DataFolder::Get().Refusing();
          EXPECT_TRUE(refused || !refusal.file.empty()) << "every file refused";
          EXPECT_TRUE(toldNotCharged || !grant.refusable || !refusal.file.empty()) << "a purchase refused outright";
          EXPECT_FALSE(toldNotCharged && grant.given()) << "and nothing charged";
          // The whole message for its first seconds, then the small sign.
          const auto says = [&] {
            return driver->Sees("ProgressNotKept/Strip") || driver->Sees("ProgressNotKept/Sign");
          };
          EXPECT_EQ(says(), refused) << "the window says so";
          EXPECT_EQ(std::ranges::count_if(
                        log.warnings,
                        [](const std::string& line) { return line.find("progress is not kept") != std::string::npos; }),
                    refused ? 1 : 0);
          if (spaceComesBack) {
            DataFolder::Get().Refuse("", 0);
            driver->Wait(DataFolder::kRetryPause + 0.5);
            EXPECT_FALSE(says()) << "gone once a write lands";
            Kill();
          } else {
            KillNow();
          }
        }
        for (int launch = 1; launch <= 2; ++launch) {
          SCOPED_TRACE(testing::Message() << "launch " << launch);
          if (launch == 2) Launch();
          Settle();
          const int paid = grant.wallet() - before;
          if (grant.given()) {
            EXPECT_EQ(paid, grant.pay) << "paid once";
          } else {
            EXPECT_EQ(paid, 0) << "still on offer";
            EXPECT_TRUE(!spaceComesBack || grant.refusable) << "nothing lost once the disk takes writes";
          }
          EXPECT_EQ(kPromises.Get(), "") << "no promise beside its pay";
          EXPECT_FLOAT_EQ(Data().gameData.userIapValue, prefs::kUserIapValue.Get());
          EXPECT_TRUE(Store::Get().OpenOrders().empty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace pan
