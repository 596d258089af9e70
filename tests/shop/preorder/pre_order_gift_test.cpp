/*
 * Brings the player back to the menu from a win at 1-6, where the pre-order gift opens, and checks
 * that it is granted once and offered again while unclaimed. The preference set by a claim is what
 * separates the two tests. Other introductions due at that level are marked as done first, so that
 * they don't take the gift's place.
 */
#include "shop/preorder/pre_order_gift_controller.h"
#include "support/home_test.h"

namespace pan {
namespace {

constexpr int kLevelListTutorial = 202;
/// The piggy bank's introduction, which would otherwise come first on the way back from 1-6.
constexpr int kPiggyBankIntroduction = 209;

class PreOrderGiftTest : public HomeTest {
 protected:
  /// Comes back to the menu from a win at 1-6.
  void WinLevelSix() {
    lab::PassLevelsUpTo({1, 6});
    LevelDataController& levels = *LevelDataController::instance;
    Data().currentChapter = 1;
    levels.currentLevel = levels.lastestPassedLevel = Data().GetLevel(1, 6);
    for (const int done : {kLevelListTutorial, kPiggyBankIntroduction}) {
      // Added only when missing, since a test comes back twice on one save and would otherwise
      // list the tutorial twice.
      if (!std::ranges::count(Data().GetTutorialData(), done)) Data().GetTutorialData().push_back(done);
    }
    Scenes::Get().Load("MainMenu");
  }
};

TEST_F(PreOrderGiftTest, AClaimGrantsTheGiftOnceAndIsKeptByAKillJustAfter) {
  const int gold = Data().Gold();
  const int rubies = Data().Ruby();
  WinLevelSix();
  driver->Until("PreOrderGiftPanel", 20);
  driver->Wait(kSettled);
  PreOrderGiftController& gift = *FindComponent<PreOrderGiftController>();
  gift.BTN_ClaimPreOrder();
  // Called straight on the controller, the second claim comes before any frame has passed, and
  // must add nothing.
  gift.BTN_ClaimPreOrder();
  Kill();
  EXPECT_EQ(Data().Gold(), gold + 1000);
  EXPECT_EQ(Data().Ruby(), rubies + 50);
  EXPECT_EQ(Data().GetItemQuantity(100200), 1);
  EXPECT_EQ(prefs::kPreOrderPack.Get(), 1);
  EXPECT_EQ(IntPref("com.ruvo.game.mervosta.halloween").Get(), 1);

  WinLevelSix();
  driver->Wait(8);
  EXPECT_FALSE(driver->Sees("PreOrderGiftPanel")) << "taken for good";
}

TEST_F(PreOrderGiftTest, ClosedUnclaimedItWaitsForTheNextVisitAfterThatLevel) {
  const int gold = Data().Gold();
  WinLevelSix();
  driver->Until("PreOrderGiftPanel", 20);
  Back();
  driver->Wait(3);
  EXPECT_FALSE(driver->Sees("PreOrderGiftPanel")) << "not again in this visit";
  EXPECT_EQ(Data().Gold(), gold);
  EXPECT_EQ(prefs::kPreOrderPack.Get(), 0);

  WinLevelSix();
  // The unclaimed gift left its preference at 0, so a second return from the same level offers it
  // again.
  driver->Until("PreOrderGiftPanel", 20);
}

}  // namespace
}  // namespace pan
