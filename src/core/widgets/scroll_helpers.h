#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pan {

class ScrollView;

/// Arrow buttons for a horizontal scroll view.
class ScrollBtnController final : public Component {
 public:
  void OnLeftScroll() { ScrollBy(-value); }
  void OnRightScroll() { ScrollBy(value); }
  HANDLERS(OnLeftScroll, OnRightScroll)

 private:
  void ScrollBy(float step);

  /// The share of the whole way that one press goes.
  float value = 1;
  Ref<ScrollView> scrollRect;
  FIELDS(value, scrollRect)
};

/// Eases a horizontal list to the item of a given name.
class ScrollSnapController final : public Component {
 public:
  /// Measures the items. Nothing moves until it has been called.
  void ReDstance();
  /// With an unknown name, to the item last chosen.
  void MoveToObject(const std::string& objName);
  /// The player's drag calls the move off.
  void StarDrag() { ForceToMove = false; }
  bool IsMoving() const { return ForceToMove; }
  HANDLERS(MoveToObject, StarDrag)

 private:
  void Update() override;

  /// What moves, and the parent of the items.
  Ref<Node> panel;
  Ref<Node> content;
  FIELDS(panel, content)

  std::vector<Ref<Node>> gOs;
  std::vector<int> goDistance;
  size_t minGoNum = 0;
  bool ForceToMove = false;
};

}  // namespace pan
