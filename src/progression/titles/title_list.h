/// The list from which the player picks a title.
#pragma once

#include <vector>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"
#include "progression/titles/titles.h"

namespace pan {

class Label;

/// The entry of one `TitleSlot`, which shows only while that slot holds a title.
class BestFriendBtnController final : public Component {
 public:
  /// What the list offers in a slot. It asks for every star before a win-rate title, and counts the profile's combos.
  static Title GetAchievement(int id);

  /// Returns whether there is a title to offer.
  bool Fill();
  void OnClickTogge(bool state);
  HANDLERS(OnClickTogge)

 private:
  int achievement_ID = 0;
  Ref<Label> titleTxt;
  FIELDS(achievement_ID, titleTxt)

  Title title;
};

class BestFriendPanelController final : public UIView {
 public:
  void OnclickHelpPanel() { bfHelpPanel.Instantiate(node); }
  HANDLERS(OnclickHelpPanel)

 private:
  void OnOpen() override;

  std::vector<Ref<BestFriendBtnController>> toggles;
  Ref<Node> emptyNote;
  Template bfHelpPanel;
  FIELDS(toggles, emptyNote, bfHelpPanel)
};

}  // namespace pan
