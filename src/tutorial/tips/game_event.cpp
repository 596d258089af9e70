/*
 * Turns messages from the bus into tip panels. Handle is the way in: it asks the kind's Read for a
 * cue, records the completion where the rules ask for it, and passes the cue to the kind's Open,
 * which spawns the panel. A completion is kept both as the isCompleted flag and as an id in the
 * player's tutorial list. LoadFromJson goes from the list to the flag and SaveToJson from the flag
 * to the list, so loading has to come before registering.
 */
#include "tutorial/tips/game_event.h"

#include <fmt/format.h>

#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "play/dishes/food.h"
#include "play/level/game_controller.h"
#include "stations/machine.h"
#include "stations/plates/plate.h"
#include "tutorial/tips/tip_panel.h"

namespace pan {
namespace {

std::vector<int>& Completed() { return DataController::instance->GetTutorialData(); }

/// Where the player taps to serve that dish: a plate that holds it, or the station that makes it.
std::optional<Vec2> ServedFrom(int foodId) {
  // Plates are searched before stations: with dish 4 lying on a plate and also made by a machine,
  // the plate's position is returned. An empty plate has no activeFood and is passed over.
  for (const Ref<Plate>& plate : FindComponents<Plate>()) {
    if (plate->activeFood && plate->activeFood->FoodId() == foodId) return plate->node.WorldPosition();
  }
  for (const Ref<Machine>& station : FindComponents<Machine>()) {
    if (station->foodId == foodId) return station->node.WorldPosition();
  }
  return std::nullopt;
}

const char* RuleTextKey(int rule) {
  switch (static_cast<StageRule>(rule)) {
    case StageRule::NoBurn: return "tut_burned_condidtion";
    case StageRule::NoThrow: return "tut_throw_condidtion";
    case StageRule::NoLostCustomer: return "tut_cus_leave_condition";
    // Without a key, ConditionTutorial sends an empty text in the cue, and the panel falls back on
    // its own pages.
    default: return nullptr;
  }
}

}  // namespace

REGISTER_COMPONENT(GameEvent, Component);
REGISTER_COMPONENT(ConditionTutorial, GameEvent);
REGISTER_COMPONENT(TimeLimitTutorial, GameEvent);
REGISTER_COMPONENT(ConditionViolateTutorial, GameEvent);
REGISTER_COMPONENT(FoodTossTutorial, GameEvent);
REGISTER_COMPONENT(FoodTutorial, GameEvent);
REGISTER_COMPONENT(HeartGoalTutorial, GameEvent);
REGISTER_COMPONENT(PlayBtnTutorial, GameEvent);

void GameEvent::Handle(const Message& message) {
  // A lesson that holds the level teaches what happens there itself: a tip would stack its panel on the lesson's, and
  // waits for the level's own play.
  const Ref<GameController> game = GameController::instance;
  // Returning before Read leaves the tip subscribed and uncompleted, so a later message can still
  // show it.
  if (game && game->IsHeldByTutorial()) return;
  const std::optional<TipCue> cue = Read(message);
  if (!cue) return;
  if (rules.takesBackKey) UIController::instance->CanBack = false;
  // Recorded before the panel opens: a tip whose panel was open when the game closed does not come back.
  if (rules.completes) {
    // Set before UnRegister, which saves through SaveToJson: that writes nothing while the flag is
    // false.
    isCompleted = true;
    UnRegister();
  }
  Open(*cue);
}

void GameEvent::LoadFromJson() {
  if (!rules.readsOldFile) return;
  // The list is asked first, so the old file is read only for an id that is not in it, and no id
  // is pushed here twice.
  if (Holds(Completed(), id)) {
    isCompleted = true;
  } else if (WasShownByOlderInstall()) {
    // The id reaches the save file with the next save.
    Completed().push_back(id);
    isCompleted = true;
  }
}

// Read at every start until the tip completes in play; never written or removed.
bool GameEvent::WasShownByOlderInstall() const {
  // A tip on a node named "Toss" reads "GameEvent/Tutorials/Toss.gev". A missing file, malformed
  // JSON, a root that is no map or an isCompleted that is no bool all count as not shown.
  const FileContents file = DataFolder::Get().Read(fmt::format("{}{}.gev", SAVE_FOLDER, node.name));
  if (!file) return false;
  const std::optional<Value> tip = TryParseJson(file.bytes);
  if (!tip || !tip->IsMap()) return false;
  const Value* completed = tip->Find("isCompleted");
  return completed && completed->IsBool() && completed->AsBool();
}

void GameEvent::SaveToJson() {
  // The flag is tested first, so the id of an uncompleted tip is not added; SaveData runs only
  // when AddOnce returns true.
  if (isCompleted && AddOnce(Completed(), id)) DataController::instance->SaveData(true);
}

void GameEvent::Register() { MessageManager::instance->AddSubcriber(messageType, *this); }

void GameEvent::UnRegister() {
  SaveToJson();
  MessageManager::instance->RemoveSubcriber(messageType, *this);
}

// Ids 3 and 5 give -1, 5 and 3 give 1, equal ids 0. Any tip ranks above null.
int GameEvent::CompareTo(const GameEvent* other) const {
  if (!other) return 1;
  return id < other->id ? -1 : id > other->id ? 1 : 0;
}

std::optional<TipCue> ConditionTutorial::Read(const Message& message) const {
  const auto* start = message.If<msg::OnGameStart>();
  if (!start || static_cast<int>(start->rule) != condition) return std::nullopt;
  const char* key = RuleTextKey(condition);
  return TipCue{.text = key ? Tr(key) : Text()};
}

void ConditionTutorial::Open(const TipCue& cue) { TipPanel::Spawn(conditionTutorialPrefab, cue); }

std::optional<TipCue> TimeLimitTutorial::Read(const Message& message) const {
  const auto* start = message.If<msg::OnGameStart>();
  if (!start || static_cast<int>(start->limit) != limit) return std::nullopt;
  return TipCue{.text = Tr("tut_time_limit")};
}

void TimeLimitTutorial::Open(const TipCue& cue) { TipPanel::Spawn(conditionTutorialPrefab, cue); }

std::optional<TipCue> ConditionViolateTutorial::Read(const Message& message) const {
  const auto* violation = message.If<msg::OnConditionViolate>();
  if (!violation || static_cast<int>(violation->rule) != condition) return std::nullopt;
  return TipCue{.position = violation->position};
}

void ConditionViolateTutorial::Open(const TipCue& cue) { TipPanel::Spawn(conditionViolateTutorialPrefab, cue); }

// Throwing a burned dish away is how a level that forbids throwing is lost, so this hint waits for another level.
std::optional<TipCue> FoodTossTutorial::Read(const Message& message) const {
  const auto* burned = message.If<msg::OnFoodBurned>();
  // The station is required because the panel's toss acts through cue.station; without one the tip
  // stays subscribed for another burned dish.
  if (!burned || burned->rule == StageRule::NoThrow || !burned->station) return std::nullopt;
  return TipCue{.position = burned->position, .station = burned->station};
}

void FoodTossTutorial::Open(const TipCue& cue) { TipPanel::Spawn(foodTossTutorialPrefab, cue); }

TipCue FoodTutorial::CueFor(int foodId, Vec2 ordered) { return {.position = ServedFrom(foodId).value_or(ordered)}; }

std::optional<TipCue> FoodTutorial::Read(const Message& message) const {
  const auto* order = message.If<msg::OnFoodOrder>();
  if (!order || order->foodId != foodId) return std::nullopt;
  return CueFor(foodId, order->position);
}

void FoodTutorial::Open(const TipCue& cue) { TipPanel::Spawn(foodTutorialPrefab, cue); }

std::optional<TipCue> HeartGoalTutorial::Read(const Message& message) const {
  const auto* seated = message.If<msg::HeartGoal>();
  if (!seated) return std::nullopt;
  // HeartTutorialPanel moves its light to this position only when its second page opens.
  return TipCue{.position = seated->position};
}

void HeartGoalTutorial::Open(const TipCue& cue) { TipPanel::Spawn(heartTutorialPrefab, cue); }

// Either message can set the tip off, since both carry a level. Chapter and level must both match:
// a tip for chapter 1, level 2 ignores chapter 2, level 2.
std::optional<TipCue> PlayBtnTutorial::Read(const Message& message) const {
  LevelId chosen;
  if (const auto* selected = message.If<msg::OnOpenLevelSelect>()) {
    chosen = selected->level;
  } else if (const auto* focused = message.If<msg::OnFocusLevel>()) {
    chosen = focused->level;
  } else {
    return std::nullopt;
  }
  if (chosen.chapter != chapter || chosen.level != level) return std::nullopt;
  // An empty cue still counts as a match, unlike nullopt; PlayBtnTutorialPanel takes the place for
  // its light from the Play button itself.
  return TipCue{};
}

void PlayBtnTutorial::Open(const TipCue& cue) { TipPanel::Spawn(playBtnTutorialPrefab, cue); }

}  // namespace pan
