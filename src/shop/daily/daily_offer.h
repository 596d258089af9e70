/// The daily offer: two packs chosen by the player's offer rank and a free reward for a video, each to be taken once
/// a local day, and the menu button that shows while any of the three is left.
#pragma once

#include "core/panels/ui_view.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace pan {

class Image;
class Label;

/// Today's three claims, kept in preferences so that they outlive a restart.
namespace daily_offer {

constexpr int kRows = 2;
/// The first of the two row templates that a rank is shown: ranks 0 and 1 see the cheapest two, 4 and 5 the dearest.
int FirstRowOf(int rank);
/// Clears the claims when the last reset was on another local day.
void ResetIfNewDay();
bool IsRowBought(int position);
bool IsRewardWatched();
/// Whether the menu button shows: something is left today, or the claims are from another day.
bool HasSomethingLeft();
/// "HH:MM:SS" until the next local midnight, when the claims come back.
int SecondsToMidnight();

}  // namespace daily_offer

/// On the main menu, on a node that stays active: shows the button while something is left, with its countdown, to a
/// player who has come as far as the daily reward's button.
class DailyOfferController final : public Component {
 public:
  /// The early-offer hook of the menu asks this, and opens the daily reward in its place: the offer opens only from
  /// its button.
  static bool CanDisplayDailyOffer() { return false; }
  void OnClickShowDailyOfferPanel();
  void OnClickShowDailyPanel();
  void DisplayOfferBtn();
  HANDLERS(OnClickShowDailyOfferPanel)

  bool CanShowDailyOffer = false;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine CoundownTime();

  /// Its parent is the button's frame, hidden with it.
  Ref<Node> dailyOfferBtn;
  Ref<Label> coundownTime;
  Template dailyOfferPrefab;
  FIELDS(dailyOfferBtn, coundownTime, dailyOfferPrefab)

  /// Seconds left on the countdown.
  double duration = 0;
  double lastTap = -1;
  Task countdown;
};

class DailyOfferItemController;

/// The panel: two paid rows and the free reward.
class DailyOfferPanelController final : public UIView {
 public:
  void OnClickAds();
  HANDLERS(OnClickAds)

  /// After a row's grant.
  void CloseAfterPurchase() { OnHide(); }

 private:
  void OnStart() override;
  void OnClose() override;
  void SetupDailyOffer();
  void ShowDailyOffer();
  void OnEarnReward();

  std::vector<Template> DailyOfferPrefabs;
  /// Covers the free reward once it is taken, or while videos are not offered.
  Ref<Node> adsBlur;
  Ref<Node> rewardTab;
  Ref<Node> ItemPanel;
  FIELDS(DailyOfferPrefabs, adsBlur, rewardTab, ItemPanel)
};

/// One paid row. Its contents are its own; the catalogue lends only the price.
class DailyOfferItemController final : public Component {
 public:
  void Init(int indexPack);
  /// Grants the row: bound to the completion of its product, never to the tap.
  void OnClickBuyDailyOffer();
  HANDLERS(OnClickBuyDailyOffer)

 private:
  int rubyAmount = 0;
  int goldAmount = 0;
  /// Minutes.
  int unlimitedEnergyTime = 0;
  /// The money that the row counts towards the offer rank.
  float packValue = 0;
  Ref<Image> iconPack;
  /// One for each position in the panel.
  std::vector<Picture> iconPackSprites;
  Ref<Node> ribbon;
  /// Covers the row once it is bought.
  Ref<Node> blur;
  Ref<Label> rubyText;
  Ref<Label> goldText;
  Ref<Label> energyText;
  FIELDS(rubyAmount, goldAmount, unlimitedEnergyTime, packValue, iconPack, iconPackSprites, ribbon, blur, rubyText,
         goldText, energyText)

  /// Its position in the panel, 0 or 1.
  int rankValue = 0;
};

}  // namespace pan
