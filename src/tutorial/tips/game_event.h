/// Tips: one-shot hints that pop up when something happens for the first time in play. Each listens on the message
/// bus for one type, tests the message, opens its panel and is remembered by its id in the completed tutorials.
#pragma once

#include <optional>
#include <string_view>

#include "core/messages/message_manager.h"
#include "engine/data/text.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

/// What a tip found in a message, for its panel.
struct TipCue {
  /// In the world: the dish's picture, the station, the heart or the place of a broken rule.
  Vec2 position;
  Ref<Component> station;
  Text text;
};

/// How the kinds of tip differ.
struct TipRules {
  /// A tip that completes shows once, ever; one that does not shows at every matching message.
  bool completes = true;
  /// Whether an older install's file may say that the tip has been shown.
  bool readsOldFile = true;
  /// Whether the tip itself turns the back key off before its panel opens.
  bool takesBackKey = false;
};

/// The common part of all tips. Its node's name names its older file.
class GameEvent : public Component, public IMessageHandle {
 public:
  /// Where an older install kept one file a tip, below the data folder.
  static constexpr std::string_view SAVE_FOLDER = "GameEvent/Tutorials/";

  void Reset() { isCompleted = false; }
  void Handle(const Message& message) final;
  /// Takes the completion from the save, or from an older file.
  void LoadFromJson();
  /// Records the completion in the save.
  void SaveToJson();
  void Register();
  void UnRegister();
  int CompareTo(const GameEvent* other) const;

  int id = 0;
  CookingMessageType messageType = CookingMessageType::OnGameStart;
  bool isCompleted = false;
  FIELDS(id, messageType, isCompleted)

 protected:
  explicit GameEvent(TipRules rules) : rules(rules) {}

  /// The cue when the message is one for this tip: of its kind's layout, and passing its test.
  virtual std::optional<TipCue> Read(const Message& message) const = 0;
  virtual void Open(const TipCue& cue) = 0;

 private:
  bool WasShownByOlderInstall() const;

  TipRules rules;
};

/// At the start of a level with a rule.
class ConditionTutorial final : public GameEvent {
 public:
  ConditionTutorial() : GameEvent(TipRules{}) {}

  int condition = 1;
  Template conditionTutorialPrefab;
  FIELDS(condition, conditionTutorialPrefab)

 private:
  std::optional<TipCue> Read(const Message& message) const override;
  void Open(const TipCue& cue) override;
};

/// At the start of a level with a time limit.
class TimeLimitTutorial final : public GameEvent {
 public:
  TimeLimitTutorial() : GameEvent({.takesBackKey = true}) {}

  int limit = 1;
  Template conditionTutorialPrefab;
  FIELDS(limit, conditionTutorialPrefab)

 private:
  std::optional<TipCue> Read(const Message& message) const override;
  void Open(const TipCue& cue) override;
};

/// Whenever a rule is broken: it never completes.
class ConditionViolateTutorial final : public GameEvent {
 public:
  ConditionViolateTutorial() : GameEvent({.completes = false, .readsOldFile = false}) {}

  int condition = 1;
  Template conditionViolateTutorialPrefab;
  FIELDS(condition, conditionViolateTutorialPrefab)

 private:
  std::optional<TipCue> Read(const Message& message) const override;
  void Open(const TipCue& cue) override;
};

/// At the first burned dish that may be thrown away.
class FoodTossTutorial final : public GameEvent {
 public:
  FoodTossTutorial() : GameEvent(TipRules{}) {}

  Template foodTossTutorialPrefab;
  FIELDS(foodTossTutorialPrefab)

 private:
  std::optional<TipCue> Read(const Message& message) const override;
  void Open(const TipCue& cue) override;
};

/// At the first order of a dish.
class FoodTutorial final : public GameEvent {
 public:
  FoodTutorial() : GameEvent(TipRules{}) {}

  /// The light goes on what serves the dish, which a tap then serves from: the plate that holds it, or the station
  /// that makes it. In a kitchen with neither, on the order at `ordered`.
  static TipCue CueFor(int foodId, Vec2 ordered);

  int foodId = 1;
  Template foodTutorialPrefab;
  FIELDS(foodId, foodTutorialPrefab)

 private:
  std::optional<TipCue> Read(const Message& message) const override;
  void Open(const TipCue& cue) override;
};

/// At the first customer of a level whose goal is hearts.
class HeartGoalTutorial final : public GameEvent {
 public:
  HeartGoalTutorial() : GameEvent({.takesBackKey = true}) {}

  Template heartTutorialPrefab;
  FIELDS(heartTutorialPrefab)

 private:
  std::optional<TipCue> Read(const Message& message) const override;
  void Open(const TipCue& cue) override;
};

/// When a level is chosen in the level list: points at its Play button.
class PlayBtnTutorial final : public GameEvent {
 public:
  PlayBtnTutorial() : GameEvent({.takesBackKey = true}) {}

  int chapter = 0;
  int level = 0;
  Template playBtnTutorialPrefab;
  FIELDS(chapter, level, playBtnTutorialPrefab)

 private:
  std::optional<TipCue> Read(const Message& message) const override;
  void Open(const TipCue& cue) override;
};

}  // namespace pan
