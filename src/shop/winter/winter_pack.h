/// The winter pack's menu button, with its stage's tag and countdown, and the panel of each stage.
#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"
#include "core/time/countdown_tick.h"
#include "engine/scene/template.h"
#include "shop/winter/winter_stages.h"

namespace pan {

class Label;

/// Sits on an always-active node apart from the button that it hides.
class WinterPackController final : public Component {
 public:
  /// Taps within half a second of the last one that opened a panel are ignored.
  void OnClickOpenPanel();
  void OpenPackPanel();
  /// A winter pack was bought: the first two stages are over for good.
  void OnBuy();
  /// After a panel closed: the stage as it is now, and the last pack's button when that is due.
  void ShowIcon();
  HANDLERS(OnClickOpenPanel)

 private:
  static constexpr double kTapGap = 0.5;

  void Start() override;
  void Update() override;
  void CalculateTimeAndDisplay();

  /// 0 first stage, 1 second stage, 2 and 3 the last pack after the first or the second.
  std::vector<Template> WinterPanelPrefabs;
  Ref<Node> winterPackBtn;
  Ref<Label> winterPackCountdown;
  Ref<Label> saleTag;
  Sound popUpClip{"ui/open"};
  FIELDS(WinterPanelPrefabs, winterPackBtn, winterPackCountdown, saleTag, popUpClip)

  WinterOffer offer;
  CountdownTick tick;
  double clickTimeStamp = -kTapGap;
};

class WinterPackPanelController final : public UIView {
 public:
  /// The grant, bound to the completion of the panel's own product.
  void OnClickBuy();
  void OnShowQuitPanel() { quitPanel->SetActive(true); }
  void OnHideQuitPanel() { quitPanel->SetActive(false); }
  HANDLERS(OnClickBuy, OnShowQuitPanel, OnHideQuitPanel)

 private:
  void OnStart() override;
  /// What the panel's pack pays.
  OrderGrant Grant() const;
  void Update() override;
  void OnClose() override;
  double SecondsLeft() const;
  void ShowCountdown();

  /// The bought mark, "winter1" to "winter4", and the catalogue entry that gives its window.
  std::string packId;
  int rubyAmount = 0;
  /// Minutes.
  int unlimitedEnergyTime = 0;
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;
  Ref<Node> quitPanel;
  Ref<Label> countDownText;
  /// Optional: shows the minutes of unlimited energy.
  Ref<Label> energyText;
  FIELDS(packId, rubyAmount, unlimitedEnergyTime, itemIds, itemAmounts, quitPanel, countDownText, energyText)

  double packLifeTime = 0;
  double packTimeStamp = 0;
  CountdownTick tick;
  bool isBought = false;
};

}  // namespace pan
