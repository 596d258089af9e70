#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "core/content/item_data.h"
#include "core/save/save_file.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "support/drive_process.h"
#include "support/temp_folder.h"

namespace pan {
namespace {

namespace fs = std::filesystem;

struct Wallet {
  int rubies = 0;
  float spent = 0;
  float spentInPreferences = 0;
};

Wallet Read(const fs::path& data) {
  const DataFolder folder(data);
  const std::optional<GameData> save = ReadSaveFile("data.dat", {});
  const Value preferences = ParseJson(folder.Read("prefs.json").bytes);
  const Value* spent = preferences["floats"].Find("user_iap_value");
  return {.rubies = save ? save->ruby : -1,
          .spent = save ? save->userIapValue : -1,
          .spentInPreferences = spent ? static_cast<float>(spent->AsDouble()) : 0};
}

/// Starts the game on the folder, which pays any order left open, and quits.
Wallet Relaunch(const fs::path& data) {
  {
    DriveProcess game(data);
    game.Send("start");
    game.Send("wait 0.5");
    game.Send("quit");
  }
  return Read(data);
}

/// Buys the shop's second bundle, and lets the game run that long after the purchase's tap.
void Buy(DriveProcess& game, double seconds) {
  for (const char* command : {"start", "menu 1 8", "tap ShopButton", "store complete", "tap Bundle2/Buy"}) {
    ASSERT_NE(game.Send(command).find(R"("ok":true)"), std::string::npos) << command;
  }
  if (seconds > 0) game.Send(fmt::format("wait {}", seconds));
}

void Damage(const fs::path& file) { ASSERT_TRUE(ReplaceFile(file, "{\"half")); }

// A kill at any moment after the store has reported the order complete neither loses nor doubles it: the order stays
// open until its pay is on the disk, and the next launch pays what is missing. Both purchase totals then count each
// order paid once, through any number of launches and whichever file is damaged.
TEST(PaidOrdersTest, AGameKilledAtAnyMomentAfterAPurchaseKeepsItWholeAndPaysItOnce) {
  const TempFolder folder;
  const fs::path data = folder.path / "data";
  Wallet before = Relaunch(data);
  {
    DriveProcess game(data);
    Buy(game, 1);
  }
  const Wallet bought = Relaunch(data);
  const int rubies = bought.rubies - before.rubies;
  const float price = bought.spent - before.spent;
  ASSERT_GT(rubies, 0);
  ASSERT_GT(price, 0);
  int paid = 1;
  const auto expectTotals = [&](const Wallet& wallet) {
    EXPECT_NEAR(wallet.spent, paid * price, 0.001) << paid << " orders paid";
    EXPECT_NEAR(wallet.spentInPreferences, paid * price, 0.001) << paid << " orders paid";
  };

  // From just after the tap, when the order may not be complete yet, to well after its save.
  std::mt19937 random(7);
  for (const double seconds : {0.0, 0.05, 0.07, 0.12, 0.3}) {
    SCOPED_TRACE(testing::Message() << "killed " << seconds << " s after the tap");
    before = Relaunch(data);
    {
      DriveProcess game(data);
      Buy(game, seconds);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
      game.Kill();
    }
    const Wallet after = Relaunch(data);
    const int orders = (after.rubies - before.rubies) / rubies;
    EXPECT_EQ(after.rubies - before.rubies, orders * rubies) << "paid whole";
    EXPECT_EQ(orders, seconds < 0.05 ? orders : 1) << "neither lost nor paid twice";
    EXPECT_LE(orders, 1);
    paid += orders;
    expectTotals(after);
    expectTotals(Relaunch(data));
  }

  for (const char* file : {"prefs.json", "data.dat"}) {
    SCOPED_TRACE(file);
    Damage(data / file);
    expectTotals(Relaunch(data));
    expectTotals(Relaunch(data));
  }
}

// What a claim shows is on the disk first: a kill just after the claim's tap keeps the rubies that flew.
TEST(PaidOrdersTest, AClaimedRewardIsOnTheDiskBeforeItShows) {
  const TempFolder folder;
  const fs::path data = folder.path / "data";
  const Wallet before = Relaunch(data);
  {
    DriveProcess game(data);
    for (const char* command : {"start", "menu 1 8", "tap ShopButton", "wait 1", "tap RubiesTab", "wait 1",
                                "ad complete", "tap Video/Watch", "until ClaimOnce 5", "wait 1", "tap ClaimOnce"}) {
      ASSERT_NE(game.Send(command).find(R"("ok":true)"), std::string::npos) << command;
    }
    game.Kill();
  }
  EXPECT_GE(Read(data).rubies - before.rubies, 3);
}

}  // namespace
}  // namespace pan
