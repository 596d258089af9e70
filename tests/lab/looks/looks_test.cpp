/*
 * Plays the real game through text commands and checks what the look command reports of it:
 * customers, kitchen pieces, the hint hand and the chosen boosters. PlayLevel brings a level to
 * the point where a customer is in, and PieceAt picks one piece out of an answer. Each look is a
 * snapshot, so a test asks again after time passes or a tap lands.
 */
#include <gmock/gmock.h>

#include "core/content/item_ids.h"
#include "core/player/level_data_controller.h"
#include "lab/commands.h"
#include "support/game.h"

namespace pan::lab {
namespace {

class LooksTest : public GameTest {
 protected:
  Value Run(std::string_view line) { return Execute(driver, line); }

  /// Level 1-3 of a player who has passed 1-2, past its goal popup and with its first customer in.
  void PlayLevel() {
    ASSERT_TRUE(Run("menu 1 3")["ok"].AsBool());
    ASSERT_TRUE(Run("level 1 3")["ok"].AsBool());
    driver.Wait(10);
  }

  // Matches the end of the path and returns null when no piece fits. The pointer leads into
  // `look`, so it must be fetched again once `look` is assigned a new answer.
  static const Value* PieceAt(const Value& look, std::string_view path) {
    for (const Value& piece : look["pieces"].Items()) {
      if (piece["path"].AsString().ends_with(path)) return &piece;
    }
    return nullptr;
  }
};

TEST_F(LooksTest, AKitchenShowsItsCustomersAndWhatCooksWhere) {
  PlayLevel();
  Value look = Run("look");
  ASSERT_GT(look["customers"].Size(), 0);
  const Value& customer = look["customers"].At(0);
  EXPECT_GT(customer["seat"].AsInt(), 0);
  EXPECT_GT(customer["orders"].Size(), 0);
  // Patience is checked only for a customer who is waiting, as the first one may be doing
  // something else by now.
  if (customer["doing"] == "waiting") {
    EXPECT_GT(customer["patience"].AsDouble(), 0);
    EXPECT_GT(customer["share"].AsDouble(), 0);
    EXPECT_LE(customer["share"].AsDouble(), 1);
  }

  const Value* toaster = PieceAt(look, "Toaster1");
  ASSERT_TRUE(toaster);
  EXPECT_EQ((*toaster)["state"], "Standby");
  ASSERT_TRUE(Run("tap Bread")["ok"].AsBool());
  driver.Wait(0.5);
  look = Run("look");
  toaster = PieceAt(look, "Toaster1");
  EXPECT_EQ((*toaster)["state"], "Working");
  EXPECT_EQ((*toaster)["dishes"].Size(), 1);
  EXPECT_GT((*toaster)["readyIn"].AsDouble(), 0);
  EXPECT_FALSE(toaster->Has("burnsIn"));
  // Waits for the time the toaster itself reported, plus a little, so that the look falls after
  // the bread is done but before it burns.
  driver.Wait((*toaster)["readyIn"].AsDouble() + 0.1);
  look = Run("look");
  toaster = PieceAt(look, "Toaster1");
  EXPECT_EQ((*toaster)["state"], "Completed");
  EXPECT_GT((*toaster)["burnsIn"].AsDouble(), 0);
  EXPECT_EQ((*toaster)["tap"], "Pass");
  EXPECT_EQ((*PieceAt(look, "Plate1"))["kind"], "Plate");
}

TEST_F(LooksTest, TheIdleHintHandIsSeen) {
  PlayLevel();
  EXPECT_FALSE(Run("look").Has("hands"));
  // The key is absent while no hand shows, so its presence is the signal; the wait gives up after
  // 20 seconds.
  driver.Until([&] { return Run("look").Has("hands"); }, 20);
  EXPECT_EQ(Run("look")["hands"].At(0)["point"].Size(), 2);
}

TEST_F(LooksTest, TheBoostersPickedForTheNextLevelAreNamed) {
  // An absent key and an empty list differ: no key before the player is loaded, an empty list once
  // loaded with nothing picked.
  EXPECT_FALSE(Run("look").Has("boosters")) << "not before the player is loaded";
  ASSERT_TRUE(Run("menu 1 3")["ok"].AsBool());
  EXPECT_EQ(Run("look")["boosters"], Value::List());
  LevelDataController::instance->AddItem(ItemId::kPudding);
  const Value boosters = Run("look")["boosters"];
  ASSERT_EQ(boosters.Size(), 1);
  EXPECT_EQ(boosters.At(0)["id"], ItemId::kPudding);
  EXPECT_FALSE(boosters.At(0)["name"].AsString().empty());
  EXPECT_FALSE(Run("look").Has("customers")) << "no kitchen, no customers";
}

}  // namespace
}  // namespace pan::lab
