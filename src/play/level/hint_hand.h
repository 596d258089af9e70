#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/hand_beside.h"

namespace pan {

class IngredientHolder;
class InstructionController;
class Machine;
class ServePlateController;
class ToppingIngredient;
struct FoodBaseScriptableObject;

/// Points at the next useful tap when the player has not touched the screen for a while.
class HintHand final : public Component {
 public:
  Ref<InstructionController> instructionController;
  FIELDS(instructionController)

 private:
  struct Hint {
    Ref<Node> target;
    std::string_view animation = "click";
  };

  void Start() override;
  /// Late, so that it sees the frame's serves and departures.
  void LateUpdate() override;
  void FindPieces();
  bool IsShowing() const;
  void TurnOff();
  void PointAt(const Node& target);

  std::optional<Hint> FindHint() const;
  std::optional<Hint> FindDishToServe() const;
  std::optional<Hint> FindTopping(const FoodBaseScriptableObject& wanted) const;
  std::optional<Hint> FindWayToBase(int ingredientId) const;
  Ref<IngredientHolder> HolderOf(int ingredientId) const;

  std::vector<Ref<ServePlateController>> plates;
  std::vector<Ref<ToppingIngredient>> toppings;
  std::vector<Ref<Machine>> machines;
  std::vector<Ref<IngredientHolder>> lstHolder;
  /// What the hand points at while it shows.
  Hint shown;
  /// The game time of the last touch.
  double instructionTime = 0;
  /// The hand's fingertip rests just inside the edge of what it points at, and the rest beside it.
  HandBeside beside;
};

}  // namespace pan
