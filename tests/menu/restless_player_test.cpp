#include "core/scenes/scene_controller.h"
#include "engine/base/random.h"
#include "support/home_test.h"

namespace pan {
namespace {

class RestlessPlayerTest : public HomeTest {
 protected:
  bool IsInMenu() const { return driver->SceneName() == "MainMenu" && !SceneController::instance->IsLoading(); }
  bool IsMapFree() const { return driver->Panels().empty() && driver->CanTap("PlayButton"); }

  /// Faster than the panels open and close.
  void Fidget(Random& random) {
    auto targets = driver->Targets();
    std::erase_if(targets, [](const lab::Sight& target) { return target.path.ends_with("/Quit"); });
    if (targets.empty() || random.Chance(0.25)) {
      story += " back";
      driver->Back();
    } else {
      const lab::Sight& target = random.Pick(targets);
      story += " " + target.node->name;
      driver->TapAt(target.point);
    }
    driver->Wait(random.Float(0, 0.7));
  }

  /// By the back key alone, but for a certificate's cover and the stand-ins of outside services, which have buttons.
  void BackOut() {
    for (int tries = 0; tries < 20 && IsInMenu(); ++tries) {
      driver->Wait(2.5);
      if (IsMapFree()) return;
      if (driver->CanTap("Finish")) driver->Tap("Finish");
      if (driver->CanTap("Stage/Take")) driver->Tap("Stage/Take");
      driver->Back();
    }
  }

  std::string story;
};

TEST_F(RestlessPlayerTest, NoOrderOfTapsAndBackKeysLeavesTheMenuStuck) {
  // The first restaurant's early levels, where the back key is still off, then a restaurant of every zone.
  constexpr int kEarlySeeds = 12;
  for (int seed = 1; seed <= kEarlySeeds + 8; ++seed) {
    Random random(seed);
    Launch();
    lab::SeeBoosterTutorials();
    const int later = seed - kEarlySeeds;
    lab::PassLevelsUpTo(later <= 0 ? LevelId{1, 3 + seed % 13} : LevelId{2 * later + 1, 2 + seed % 7});
    Data().SetGold(random.Int(0, 2000));
    lab::EnterMenu(*driver);
    for (int burst = 0; burst < 6; ++burst) {
      story.clear();
      for (int step = 0; step < 12 && IsInMenu(); ++step) Fidget(random);
      BackOut();
      if (IsInMenu()) ExpectFreeMap();
      ASSERT_FALSE(HasFailure()) << "seed " << seed << ":" << story;
      if (!IsInMenu()) {
        driver->Until([] { return !SceneController::instance->IsLoading(); });
        lab::EnterMenu(*driver);
      }
    }
    driver.reset();
    std::filesystem::remove_all(options.data);
  }
}

}  // namespace
}  // namespace pan
