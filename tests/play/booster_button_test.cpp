/*
 * Taps one booster button through the states a player can bring it to, locked, empty, stocked and
 * unlimited, and records its three signals in one list. The closing check compares the whole list,
 * so an extra signal or a wrong order fails it too.
 */
#include "play/items/game_play_item_btn.h"
#include "support/level_test.h"

namespace pan {
namespace {

using ::testing::ElementsAre;
using BoosterButton = LevelTest;

TEST_F(BoosterButton, AnswersATapByWhatThePlayerHas) {
  constexpr int kItem = ItemId::kAntiOvercook;
  Open({.contents = R"(<PauseBooster name="Booster" item="100000" layer="150"/>)"});
  auto& button = FindNode("Booster")->Require<GamePlayItemBtn>();
  std::vector<std::string> heard;
  button.onPick.Connect([&](int) { heard.emplace_back("pick"); });
  button.onUnpick.Connect([&](int) { heard.emplace_back("unpick"); });
  button.onClickBuy.Connect([&](int) { heard.emplace_back("buy"); });

  driver->Tap("Booster");
  driver->Wait(0.3);
  EXPECT_TRUE(driver->Sees("Level 12"));
  EXPECT_TRUE(driver->Sees(Data().GetItemUnlockMessage(kItem).Plain()));

  PassLevels(1, 12, 2);
  Data().AddItem(kItem, -Data().GetItemQuantity(kItem));
  driver->Tap("Booster");
  Data().AddItem(kItem, 3);
  driver->Tap("Booster");
  driver->Tap("Booster");

  Data().AddUnlimitedAntiOvercook(2);
  // Two unlimited minutes less 43 seconds leave 01:17, so 01:15 shows within three seconds.
  driver->Skip(43);
  driver->Until("01:15", 3);
  driver->Tap("Booster");
  EXPECT_THAT(heard, ElementsAre("buy", "pick", "unpick"));
}

}  // namespace
}  // namespace pan
