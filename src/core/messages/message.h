/// What travels on the message bus.
#pragma once

#include <variant>

#include "core/content/level_data.h"
#include "engine/base/error.h"
#include "engine/base/fields.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace pan {

class Component;

/// The numbers are stored with quests and tips.
enum class CookingMessageType {
  OnGameStart = 0,
  OnGameEnd = 1,
  OnWinGame = 2,
  OnLoseGame = 3,
  OnCombo3 = 4,
  OnCombo4 = 5,
  OnCombo5 = 6,
  OnCoinChange = 7,
  OnConditionViolate = 11,
  HeartGoal = 12,
  OnUseItem = 13,
  OnUpgradeIngredient = 14,
  OnUpgradeMachine = 15,
  OnFoodOrder = 101,
  OnFoodServed = 151,
  OnOrderCompleted = 152,
  OnHeartReceived = 153,
  OnOpenLevelSelect = 201,
  OnFoodBurned = 301,
  OnFocusLevel = 333,
};
ENUM_NAMES(CookingMessageType, OnGameStart, OnGameEnd, OnWinGame, OnLoseGame, OnCombo3, OnCombo4, OnCombo5,
           OnCoinChange, OnConditionViolate, HeartGoal, OnUseItem, OnUpgradeIngredient, OnUpgradeMachine, OnFoodOrder,
           OnFoodServed, OnOrderCompleted, OnHeartReceived, OnOpenLevelSelect, OnFoodBurned, OnFocusLevel);

/// One payload for each type that is sent, under that type's name. Positions are in the world.
namespace msg {

/// The goal popup has gone and play begins.
struct OnGameStart {
  static constexpr auto kType = CookingMessageType::OnGameStart;
  StageGoal objective{};
  StageLimit limit{};
  StageRule rule{};
  LevelId level;
};

struct OnGameEnd {
  static constexpr auto kType = CookingMessageType::OnGameEnd;
};

struct OnWinGame {
  static constexpr auto kType = CookingMessageType::OnWinGame;
  int starsBefore = 0;
  int burnedDishes = 0;
  int thrownDishes = 0;
  int lostCustomers = 0;
};

/// Sent before the balance changes.
struct OnCoinChange {
  static constexpr auto kType = CookingMessageType::OnCoinChange;
  int change = 0;
};

struct OnConditionViolate {
  static constexpr auto kType = CookingMessageType::OnConditionViolate;
  StageRule rule{};
  Vec2 position;
  /// The trash bin, when a throw broke the rule.
  Ref<Component> bin;
};

/// A customer sat down in a level whose goal is hearts.
struct HeartGoal {
  static constexpr auto kType = CookingMessageType::HeartGoal;
  Vec2 position;
};

struct OnUseItem {
  static constexpr auto kType = CookingMessageType::OnUseItem;
  int itemId = 0;
};

/// An upgrade was paid for; `level` is the level at that moment.
template <CookingMessageType type>
struct UpgradeBought {
  static constexpr auto kType = type;
  int level = 0;
  int price = 0;
};
using OnUpgradeIngredient = UpgradeBought<CookingMessageType::OnUpgradeIngredient>;
using OnUpgradeMachine = UpgradeBought<CookingMessageType::OnUpgradeMachine>;

/// One for each dish in a customer's bubble.
struct OnFoodOrder {
  static constexpr auto kType = CookingMessageType::OnFoodOrder;
  int foodId = 0;
  Vec2 position;
};

struct OnFoodServed {
  static constexpr auto kType = CookingMessageType::OnFoodServed;
};

struct OnOrderCompleted {
  static constexpr auto kType = CookingMessageType::OnOrderCompleted;
};

struct OnHeartReceived {
  static constexpr auto kType = CookingMessageType::OnHeartReceived;
};

struct OnOpenLevelSelect {
  static constexpr auto kType = CookingMessageType::OnOpenLevelSelect;
  LevelId level;
};

struct OnFocusLevel {
  static constexpr auto kType = CookingMessageType::OnFocusLevel;
  LevelId level;
};

/// A dish burned in a level that allows it.
struct OnFoodBurned {
  static constexpr auto kType = CookingMessageType::OnFoodBurned;
  StageRule rule{};
  Vec2 position;
  Ref<Component> station;
};

using Payload = std::variant<OnGameStart, OnGameEnd, OnWinGame, OnCoinChange, OnConditionViolate, HeartGoal, OnUseItem,
                             OnUpgradeIngredient, OnUpgradeMachine, OnFoodOrder, OnFoodServed, OnOrderCompleted,
                             OnHeartReceived, OnOpenLevelSelect, OnFocusLevel, OnFoodBurned>;

}  // namespace msg

/// Any of the payloads, which converts to it.
struct Message {
  template <class Payload>
  requires requires { Payload::kType; }
  Message(Payload payload) : type(Payload::kType), data(std::move(payload)) {}

  /// Null when the message is of another type.
  template <class Payload>
  const Payload* If() const {
    return std::get_if<Payload>(&data);
  }
  template <class Payload>
  const Payload& As() const {
    if (!If<Payload>()) throw Error("{} was read as {}", EnumName(type), EnumName(Payload::kType));
    return *If<Payload>();
  }

  CookingMessageType type;
  msg::Payload data;
};

}  // namespace pan
