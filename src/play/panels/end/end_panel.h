#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"

namespace pan {

class HarvestStrip;
class Label;

/// What a level adds to its restaurant's certificate.
struct LevelStatistics {
  int combos = 0;
  int likes = 0;
  int dishes = 0;
};

/// The three figures of `LevelStatistics`, each beside its icon.
class StatisticsRow final : public Component {
 public:
  void Show(const LevelStatistics& statistics);

 private:
  Ref<Label> cer_ComboTxt;
  Ref<Label> cer_LikeTxt;
  Ref<Label> cer_ServeTxt;
  FIELDS(cer_ComboTxt, cer_LikeTxt, cer_ServeTxt)
};

struct EndPanelKind {
  bool isEvent = false;
};

/// What the win and lose panels share. They wait hidden in the level's scene, and the only way out of them is out of
/// that scene.
class EndPanel : public UIView {
 public:
  explicit EndPanel(EndPanelKind kind = {});

 protected:
  /// Of the panel's parts, shown or not.
  template <class T>
  T& Part() const {
    return *node.GetInChildren<T>(Search::All);
  }
  std::vector<Ref<HarvestStrip>> Harvests() const;
  /// Goes through an interstitial, if one is due.
  static void LeaveForMenu(const std::string& adPlacement);

  const bool isEvent;
  /// A way out has been chosen, so the buttons no longer count.
  bool isLeaving = false;
};

}  // namespace pan
