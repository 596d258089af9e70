#include <algorithm>

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/level/game_controller.h"
#include "stations/machine.h"
#include "tutorial/tips/tip_panel.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 1;
/// The first levels of the breakfast cafe whose first stage has each rule: a rule's tips show in such a level, whose
/// room hides what the rule forbids.
constexpr int kNoBurnLevel = 7;
constexpr int kNoThrowLevel = 9;
constexpr int kNoLeaveLevel = 12;

/// A level of that restaurant in play, for a player who has reached it.
void OpenKitchen(Driver& driver, int chapter, int level = 3) {
  DataController& data = *DataController::instance;
  driver.Wait(kSettled);
  data.LoadLocalData();
  PlayerClassifyController::instance->LoadData();
  PassLevelsUpTo({chapter, level - 1});
  data.currentChapter = chapter;
  LevelDataController::instance->LoadLevel(chapter, level);
  Scenes::Get().Load(data.GetGamePlayScene(chapter));
  driver.Until([] { return GameController::instance && GameController::instance->isPlaying; });
  driver.Wait(3);
}

/// Until that many customers sit waiting for their orders, as they do when most tips come up.
void AwaitCustomers(Driver& driver, int waiting = 2) {
  driver.Until(
      [waiting] {
        return std::ranges::count_if(CustomerFactory::instance->activeCustomers,
                                     [](const auto& customer) { return customer->isWaiting; }) >= waiting;
      },
      40);
}

Vec2 At(std::string_view path) { return FindNode(path)->WorldPosition(); }
/// A place in the second seat's bubble, which is hidden until somebody sits there.
Vec2 InBubble(std::string_view path) { return FindNode("Seat2")->At(path).WorldPosition(); }

Ref<TipPanel> Show(Driver& driver, std::string name, const TipCue& cue) {
  const Ref<TipPanel> panel = TipPanel::Spawn(Template(std::move(name)), cue);
  driver.Wait(kSettled);
  return panel;
}

Vec2 Bubble() { return InBubble("Bubble/Balloon/Anchors/Anchor3"); }

}  // namespace

GALLERY("tutorial/tip-no-burn") {
  OpenKitchen(driver, 1, kNoBurnLevel);
  Show(driver, "NoBurnTip", {.text = Tr("tut_burned_condidtion")});
}
GALLERY("tutorial/tip-no-throw") {
  OpenKitchen(driver, 1, kNoThrowLevel);
  Show(driver, "NoThrowTip", {.text = Tr("tut_throw_condidtion")});
}
GALLERY("tutorial/tip-no-leave") {
  OpenKitchen(driver, 1, kNoLeaveLevel);
  Show(driver, "NoLeaveTip", {.text = Tr("tut_cus_leave_condition")});
}
GALLERY("tutorial/tip-time-limit") {
  OpenKitchen(driver, 1);
  Show(driver, "TimeLimitTip", {.text = Tr("tut_time_limit")});
}

GALLERY("tutorial/tip-burn-violation") {
  OpenKitchen(driver, 1, kNoBurnLevel);
  AwaitCustomers(driver);
  Show(driver, "BurnViolationTip", {.position = At("Toaster1")});
}
GALLERY("tutorial/tip-throw-violation") {
  OpenKitchen(driver, 1, kNoThrowLevel);
  AwaitCustomers(driver);
  Show(driver, "ThrowViolationTip", {.position = At("Bin")});
}
GALLERY("tutorial/tip-leave-violation") {
  OpenKitchen(driver, 1, kNoLeaveLevel);
  Show(driver, "LeaveViolationTip", {.position = At("Seat2") + Vec2{0, 200}});
}

GALLERY("tutorial/tip-toss") {
  OpenKitchen(driver, 1);
  AwaitCustomers(driver);
  Show(driver, "TossTip", {.position = At("Toaster1"), .station = FindNode("Toaster1")->Get<Machine>()});
}

constexpr int kTea = 11200;
constexpr int kWater = 29500;

GALLERY("tutorial/tip-green-tea") {
  OpenKitchen(driver, 1);
  AwaitCustomers(driver);
  Show(driver, "GreenTeaTip", FoodTutorial::CueFor(kTea, Bubble()));
}
GALLERY("tutorial/tip-water") {
  OpenKitchen(driver, 7, 5);
  AwaitCustomers(driver);
  Show(driver, "WaterTip", FoodTutorial::CueFor(kWater, Bubble()));
}

/// Level 1-5 is the first whose goal counts hearts: the hint shows the heart of the first customer to sit down.
static Vec2 FirstHeart(Driver& driver) {
  OpenKitchen(driver, 1, 5);
  Ref<Node> heart;
  driver.Until([&heart] {
    for (const char* seat : {"Seat1", "Seat2", "Seat3", "Seat4"}) {
      const Ref<Node> found = FindNode(seat);
      if (found && found->At("Bubble/Balloon/Heart").IsActive()) heart = &found->At("Bubble/Balloon/Heart");
    }
    return static_cast<bool>(heart);
  });
  driver.Wait(kSettled);
  return heart->WorldPosition();
}

GALLERY("tutorial/tip-heart") { Show(driver, "HeartTip", {.position = FirstHeart(driver)}); }
GALLERY("tutorial/tip-heart-customer") {
  Show(driver, "HeartTip", {.position = FirstHeart(driver)})->OnClick();
  driver.Wait(kSettled);
}

/// The level's own hand, once the player has kept still for a while.
GALLERY("tutorial/hint-hand") {
  OpenKitchen(driver, 1);
  driver.Until("Hint/Hand", 15);
  driver.Wait(kSettled);
}

GALLERY("tutorial/tip-play") {
  PassLevelsUpTo({1, 1});
  EnterQuietMenu(driver);
  OpenLevels(driver, 1);
  if (!FindNode("PlayTip")) Show(driver, "PlayTip", {});
  driver.Wait(kSettled);
}

}  // namespace pan::lab
