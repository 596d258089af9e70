#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"
#include "core/prefs.h"
#include "core/time/countdown_tick.h"
#include "engine/audio/sound.h"
#include "engine/data/preferences.h"
#include "engine/scene/template.h"
#include "shop/offer_clock.h"

namespace pan {

class Label;

namespace prefs {

/// When a starter panel was last opened (UTC seconds since 2000).
inline const FloatPref kStarterPackTimestamp{"starter_pack_timestamp"};
/// 1 once a starter panel was closed right after a level.
inline const IntPref kIsShowStarter{"isShowStarter"};

}  // namespace prefs

/// The one-time pack of a player who has never paid: half price for three hours after its first offer, then a deeper
/// cut that runs to each midnight. Its button sits on the main menu.
class StarterPackController final : public Component {
 public:
  static constexpr const char* kProduct50 = "com.ruvo.cooking.zentrova.starterpack";
  static constexpr const char* kProduct80 = "com.ruvo.cooking.zentrova.starterpack90";
  static constexpr int kDefaultLifeTime = 10800;

  /// Not paid anything, offered already, and not bought.
  static bool CanDisplayPack();
  static bool ShouldOffer90PercentSale(int lifeTime = kDefaultLifeTime);

  void OnClickOpenPanel();
  /// The half-price panel, which the popup chains always open.
  void OpenPackPanel();
  void OpenStarterPackSale90();
  void CalculateTimeAndDisplay();
  void ShowIcon() { CalculateTimeAndDisplay(); }
  bool HasDisplayedPackToday() const;
  HANDLERS(OnClickOpenPanel)

 private:
  void Start() override { CalculateTimeAndDisplay(); }
  void Update() override;
  void Open(const Template& panel);

  Sound popUpClip{"ui/open"};
  Ref<Node> starterPackBtn;
  Ref<Label> starterPackCountdown;
  Ref<Label> saleTag;
  std::vector<Template> starterPackPanels;
  Ref<Node> cameraCanvas;
  int starterPackLifeTime = kDefaultLifeTime;
  FIELDS(popUpClip, starterPackBtn, starterPackCountdown, saleTag, starterPackPanels, cameraCanvas, starterPackLifeTime)

  TapDebounce clicks;
  CountdownTick tick;
  bool IsOpenStarterPack90 = false;
};

/// A starter panel. It grants on the store's completion of its own product only.
class StarterPackPanelController final : public UIView {
 public:
  StarterPackPanelController() : UIView({.closeDelay = 0.2}) {}

  void OnClickBuy();
  HANDLERS(OnClickBuy)

 private:
  void OnStart() override;
  void OnClose() override;
  void Update() override;
  double SecondsLeft() const;

  std::string packId = "com.ruvo.cooking.zentrova.saletest";
  Ref<Label> countDownText;
  Template itemEffectPrefab;
  int rubyAmount = 0;
  /// Minutes.
  int unlimitedEnergyTime = 0;
  int starterPackLifeTime = StarterPackController::kDefaultLifeTime;
  /// Optional: the minutes of unlimited energy.
  Ref<Label> unlimitedEnergyText;
  FIELDS(packId, countDownText, itemEffectPrefab, rubyAmount, unlimitedEnergyTime, starterPackLifeTime,
         unlimitedEnergyText)

  std::string leftTime;
  CountdownTick tick;
  bool isPaid = false;
};

}  // namespace pan
