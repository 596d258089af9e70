/*
 * Covers two places where a shown tutorial can be noted: an older integer preference under its own
 * key, and the id list in the player's tutorial data.
 */
#include "tutorial/tutorial_ids.h"

#include "core/find_in.h"
#include "engine/data/preferences.h"
#include "support/player_test.h"

namespace pan {
namespace {

class TutorialIdsTest : public PlayerTest {};

TEST_F(TutorialIdsTest, OlderKeysCountAsShownAndAreCopiedIntoTheList) {
  const std::vector<std::pair<TutorialId, std::string>> cases = {
      {TutorialId::LevelDetail(), "level6_2_tut"},
      {TutorialId::MysteryKeyBox(), "key_box"},
      {TutorialId::IceCreamUpgrade(), "has_display_icecream_upgrade_tut"},
      {TutorialId::BoosterEquip(110000), "item_equip_tut110000"},
      {TutorialId::BoosterBuy(110000), "item_buy_tut110000"},
  };
  for (const auto& [tutorial, key] : cases) {
    SCOPED_TRACE(key);
    IntPref(key).Set(1);
    EXPECT_FALSE(CheckAndRecord(tutorial));
    EXPECT_TRUE(Holds(Data().GetTutorialData(), tutorial.id));
  }
  // The id is not the booster number passed in: 110000 gives 110001, while the older key keeps
  // 110000 in its name.
  EXPECT_EQ(TutorialId::BoosterBuy(110000).id, 110001);
}

TEST_F(TutorialIdsTest, ATutorialIsDueOnceAndAnOldKeyOfAnotherValueChangesNothing) {
  // Only 1 is expected to count as shown, so with 2 the first CheckAndRecord still returns true.
  IntPref("key_box").Set(2);
  EXPECT_FALSE(IsTutorialDone(TutorialId::MysteryKeyBox()));
  EXPECT_TRUE(CheckAndRecord(TutorialId::MysteryKeyBox()));
  EXPECT_FALSE(CheckAndRecord(TutorialId::MysteryKeyBox()));
  EXPECT_TRUE(IsTutorialDone(TutorialId::MysteryKeyBox()));
  EXPECT_EQ(std::ranges::count(Data().GetTutorialData(), 6000), 1);
}

}  // namespace
}  // namespace pan
