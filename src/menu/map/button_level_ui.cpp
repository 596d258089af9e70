/*
 * Draws one level's button on the map's trail from the player's progress and opens the level list
 * when it is tapped. Each load picks a face from the stages done, then drops the key and hangs it
 * again if it is still due. Pictures and the key's template come from the map above it, so the
 * button has to sit under a RestaurantCollection.
 */
#include "menu/map/button_level_ui.h"

#include "core/player/data_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/map/chest_progress.h"
#include "menu/map/key_controller.h"
#include "menu/map/restaurant_button.h"
#include "menu/map/restaurant_collection.h"

namespace pan {
namespace {

constexpr Vec2 kKeyPlace{0, 85};
/// The time that the level list gets to build its rows.
constexpr double kSelectDelay = 0.2;

}  // namespace

REGISTER_COMPONENT(ButtonLevelUI, Component);

RestaurantCollection& ButtonLevelUI::Map() const { return *node.GetInParents<RestaurantCollection>(); }

void ButtonLevelUI::LoadData(bool isHighestIn) {
  if (!node.IsActiveSelf()) return;
  txtLevel->SetText(std::to_string(DataController::GetLevelIndex(chapter, level)));
  SetupData(isHighestIn);
}

void ButtonLevelUI::SetupData(bool isHighestIn) {
  DataController& data = *DataController::instance;
  // The clamp keeps the count within the faces and star pictures, whatever the save returns.
  const int stagesDone = std::clamp(data.GetLevelState(chapter, level), 0, kStagesPerLevel);
  if (stagesDone > 0) {
    const bool isExtraJob = stagesDone == kStagesPerLevel && data.ExtraJobData.IsExtraJob(chapter, level);
    Show(isExtraJob ? Face::ExtraJob : Face::Played, stagesDone);
  } else {
    // With no stage done, being next in line is not enough: the restaurant must be unlocked too,
    // or the button stays dull and can't be tapped.
    Show(isHighestIn && data.IsRestaurantUnlocked(chapter) ? Face::Next : Face::OutOfReach, 0);
  }

  // Dropping first lets a reload clear away a key that has been won since the last one.
  DropKey();
  if (stagesDone > 0 || isHighestIn) {
    const LevelPtr content = data.GetLevel(chapter, level);
    if (content && !content->IsKeyGranted()) HoldKey();
  }
  // A key waiting for its flight already counts as granted, so the test above leaves it out and
  // this call hangs it back.
  SpawnKeyCollected();
}

void ButtonLevelUI::Show(Face face, int stagesDone) {
  imgButtonMain->picture = Map().sprButtonMains.at(static_cast<size_t>(face));
  imgButtonWing->SetActive(stagesDone == kStagesPerLevel);
  imgButtonStar->node.SetActive(stagesDone > 0);
  // One stage done takes picture 0. With none done the index would be -1, hence the check.
  if (stagesDone > 0) imgButtonStar->picture = Map().sprButtonStar.at(stagesDone - 1);
  halo->SetActive(face == Face::Next);
  btnMain->SetInteractable(face != Face::OutOfReach);
}

void ButtonLevelUI::SpawnKeyCollected() {
  if (LevelId::TryParse(prefs::kLevelGetKey.Get()) != LevelId{chapter, level}) return;
  HoldKey();
  // Tells the map which button the waiting key is to fly from.
  Map().buttonLevelCollectKey = *this;
}

void ButtonLevelUI::HoldKey() {
  DropKey();
  keyController = Map().goButtonKey.Instantiate<KeyController>(node);
  keyController->node.SetPosition(kKeyPlace);
}

void ButtonLevelUI::DropKey() {
  if (keyController) keyController->node.Destroy();
  keyController = nullptr;
}

void ButtonLevelUI::BTN_OnClicked() {
  const Ref<LevelSelectorController> list = FindComponent<MainMenuController>()->levelSelectorController;
  list->notifyZone1->SetActive(false);
  Map().ButtonOf(chapter)->OnClickForZone_Adventure(true, true);
  AfterReal(kSelectDelay, [this, list] {
    // The button is looked up only after the delay, and the tap ends at the open list if there is
    // none for this level.
    if (const auto button = list->GetLevelBtn(chapter, level)) button->OnSelectLevel();
  });
}

}  // namespace pan
