/*
 * Offers the player's earned titles and stores the one picked. On opening, each entry works out
 * the title of its slot, hides if there is none, and otherwise prints it and marks it if it is the
 * current one. Picking an entry copies its key and colour into the profile, where the line under
 * the player's name reads them.
 */
#include "progression/titles/title_list.h"

#include "core/player/data_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/toggle.h"
#include "progression/certificates/certificate_progress.h"
#include "progression/titles/achivement_controller.h"

namespace pan {
namespace {

constexpr const char* kFlashHandColor = "0282dc";
constexpr const char* kBigSpenderColor = "FF8024";
constexpr const char* kPlainColor = "9637D8";

ProfileData& Profile() { return DataController::instance->gameData.profileDatas; }

Title WinRateOfLastCompleted(int highest) {
  // Judges the restaurant before the highest one: with a highest of 5 it is restaurant 4, and with
  // 1 there is none yet, so no title.
  const int completed = highest - 1;
  return completed > 0 && HasAllStars(completed) ? AchivementController::GetWinrateCerti(completed) : Title{};
}

Title ComboOfProfile() {
  // Looks up the band itself, since `TitleOf` would give the other colour: 1200 combos are
  // "combo_master" in 9637d8 here, not in ab38ed.
  const TitleBand* band = BandOf(kComboTitles, Profile().totalCombo);
  return band ? Title{std::string(band->key), std::string(band->listColor)} : Title{};
}

}  // namespace

REGISTER_COMPONENT(BestFriendBtnController, Component);
REGISTER_COMPONENT(BestFriendPanelController, UIView);

Title BestFriendBtnController::GetAchievement(int id) {
  const int highest = DataController::instance->HighestRestaurant();
  switch (id) {
    case TitleSlot::kWinRate: return WinRateOfLastCompleted(highest);
    case TitleSlot::kCombo: return ComboOfProfile();
    case TitleSlot::kRestaurants: return AchivementController::GetUnlockResCerti(highest);
    // A slot without a title still gets a colour here, which does no harm because only the key
    // decides whether a `Title` counts.
    case TitleSlot::kFlashHand: return {AchivementController::GetAchievement(id), kFlashHandColor};
    case TitleSlot::kBigSpender: return {AchivementController::GetAchievement(id), kBigSpenderColor};
    default: return {AchivementController::GetAchievement(id), kPlainColor};
  }
}

bool BestFriendBtnController::Fill() {
  title = GetAchievement(achievement_ID);
  node.SetActive(static_cast<bool>(title));
  if (!title) return false;
  node.name = title.key;
  titleTxt->text = title.ToText();
  title.Outline(*titleTxt);
  node.Require<Toggle>().SetOnSilently(title.key == Profile().certiTile);
  return true;
}

void BestFriendBtnController::OnClickTogge(bool state) {
  // An entry that is switched off writes nothing, so the stored title stays until another entry
  // replaces it.
  if (!state) return;
  Profile().certiTile = title.key;
  Profile().certiColor = title.color;
}

void BestFriendPanelController::OnOpen() {
  // The count visits each entry, so this one pass both fills the list and finds out whether it is
  // empty. A search that stopped at the first title would leave later entries unfilled.
  const auto offered = std::ranges::count_if(toggles, [](const auto& entry) { return entry->Fill(); });
  emptyNote->SetActive(offered == 0);
  prefs::kHasCertificate.Set(1);
}

}  // namespace pan
