#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/event.h"

namespace pan {

class ScrollView;

/// Makes the scroll view on its node a paged one: after a drag, one child of its content settles in the middle. Give
/// the content enough padding for the first and last to get there.
class SimpleScrollSnap final : public Component {
 public:
  /// Puts panel `n`, counted from 0, in the middle at once.
  void SnaptoPanel(int n);
  void GoToPanel(int n);
  void GoToPreviousPanel() { GoToPanel(targetPanel - 1); }
  void GoToNextPanel() { GoToPanel(targetPanel + 1); }
  HANDLERS(GoToPanel, GoToPreviousPanel, GoToNextPanel)

  int TargetPanel() const { return targetPanel; }

  Event<int> onPanelSelected;
  int startingPanel = 0;

 private:
  void Start() override;
  void SettleAfterDrag();
  /// Returns the content position that shows it.
  Vec2 Select(int n);
  void ShowPagination();
  ScrollView& View() const;

  /// Its children are toggles, one for each panel.
  Ref<Node> pagination;
  FIELDS(startingPanel, pagination, onPanelSelected)

  int targetPanel = 0;
  bool hasTarget = false;
  Tween glide;
};

}  // namespace pan
