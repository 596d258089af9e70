/// What the main menu does as its scene opens.
#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/prefs.h"
#include "core/scenes/login_controller.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/map/restaurant_collection.h"
#include "menu/settings/store_popups.h"
#include "menu/zones/zone_table.h"
#include "platform/reachability.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

// Brings the menu up in a fixed order: OpenMenu resets what the last scene left, settles the zone,
// builds its map and, after a short pause, notes the level just won. It ends in DemandConnection,
// which either passes control to ReloadMenu for the rewards and popups or stops at the connection
// popup. ShowFeatureButtons and RefreshKeyBanner stand apart because the way back from a level
// calls them again.
constexpr double kSettleSeconds = 0.1;

/// The restaurant that the player's keys go towards; the last one when all are unlocked.
int FirstLockedRestaurant() {
  DataController& data = *DataController::instance;
  // Looks one restaurant ahead before moving on, so the count stops at the last one that exists.
  // With 1 to 3 unlocked and a fourth in the data the result is 4; without a fourth it is 3. It is
  // never below 2.
  int chapter = 2;
  while (data.IsRestaurantUnlocked(chapter) && data.GetRestaurantById(chapter + 1)) ++chapter;
  return chapter;
}

void ChooseZone() {
  // A zone beyond the player's keys is left over from a save that has since been replaced.
  const int furthest = ZoneReachedWith(DataController::instance->GetTotalKeyGranted());
  // A zone already chosen is kept as long as the keys reach it; otherwise the choice falls to the
  // zone of the first locked restaurant.
  if (ShownZoneIndex() != kNoZone && ShownZoneIndex() <= furthest) return;
  prefs::kZoneIndex.Set(OpeningZoneFor(FirstLockedRestaurant()));
}

/// The analytics segment of a player who has bought nothing.
void UpdatePayingType() {
  DataController& data = *DataController::instance;
  if (data.gameData.userIapValue > 0) return;
  const auto& thresholds = PlayerClassifyController::instance->playerClassifyData.keyThresholds;
  const int keys = data.GetTotalKeyGranted();
  // The first visit stores f1, whatever the number of keys. After that only an exact match changes
  // the segment: with thresholds of 10 and 20, say, 15 keys give null and the stored value stays.
  const char* segment = !prefs::kPayingType.Has() ? "f1"
                        : keys == thresholds[1]   ? "f3"
                        : keys == thresholds[0]   ? "f2"
                                                  : nullptr;
  if (!segment) return;
  prefs::kPayingType.Set(segment);
  APIController::instance->SetProperty(prefs::kPayingType.Key(), segment);
}

}  // namespace

void MainMenuController::Start() { StartRoutine(OpenMenu()); }

Routine MainMenuController::OpenMenu() {
  DataController& data = *DataController::instance;
  ShowFeatureButtons();
  if (prefs::kSaleRuby7.Get() == 0) prefs::kSaleRuby7.Set(TimeStamp::ToStored(TimeStamp::LocalNow()));
  Input::SetMultiTouch(false);
  // Whatever the last scene left behind must not hold the menu up.
  Time::SetScale(1);
  UIController::instance->ClearStack();
  UIController::instance->CanBack = true;
  // Must come before BuildMap, which instantiates the map of a single zone.
  ChooseZone();
  BuildMap();
  co_await Wait(kSettleSeconds);

  OfferUpdate();
  // Noted before DemandConnection, which may start the way back from the level.
  if (const LevelPtr& won = LevelDataController::instance->lastestPassedLevel) {
    lastedChapter = won->chapter;
    lastedId = won->id;
  }
  instructionTime = Time::Now();
  canInstruction = true;
  ABtesting = prefs::kAbTesting.Get();
  AudioController::instance->PlayMusic(backgroundAudio, true);
  data.gameData.profileDatas.keyGranted = data.GetTotalKeyGranted();
  UpdatePayingType();
  // Comes last because it hands control on, and what follows relies on the map built above.
  DemandConnection();
}

void MainMenuController::ShowFeatureButtons() {
  DataController& data = *DataController::instance;
  // A second restaurant is enough by itself. A player still in the first one needs its highest
  // level to be 9 or more, so 8 keeps the truck hidden.
  const bool hasTruck = data.GetHighestRestaurant() > 1 ||
                        data.GetHighestLevel(gates::kIceCreamTruck.chapter) >= gates::kIceCreamTruck.level;
  if (IceCreamCarBtn) IceCreamCarBtn->SetActive(hasTruck);
  const bool hasLuckyNumber =
      prefs::kIsShowLuckyNumber.Get() == 1 && PlayerClassifyController::instance->luckyNumberData.show;
  if (LuckyNumberIcon) LuckyNumberIcon->SetActive(hasLuckyNumber);
}

void MainMenuController::BuildMap() {
  // Assigned first, since the calls below and the later return flow all go through this reference.
  // The lookup with at() throws if the zone has no entry in the list.
  activeRestaurantCollection = restaurantCollections.at(ZoneIndex()).Instantiate<RestaurantCollection>(*zoneCanvas);
  // The map opens clear of the buttons that are on show from the start.
  if (leftButtons) Layout::ArrangeOn(*leftButtons);
  KeepMapClearOfButtons();
  activeRestaurantCollection->InitiateResBtns();
  activeRestaurantCollection->resBackground->onValueChanged.Connect(*this,
                                                                    [this](Vec2 value) { OnScrollValueChange(value); });
  LoadMaxResZone();
  RefreshKeyBanner();
  activeRestaurantCollection->LoadData();
  activeRestaurantCollection->LoadBaseLevelData(true);
}

void MainMenuController::RefreshKeyBanner() { activeRestaurantCollection->ShowKeyBanner(FirstLockedRestaurant()); }

void MainMenuController::OfferUpdate() {
  const NewUpdateData& update = PlayerClassifyController::instance->newUpdateData;
  // The preference is set once the panel is made, so later openings skip the offer while it keeps
  // that value. Whether the update is obligatory is passed to the panel and does not decide if it
  // appears.
  if (!DataController::instance->CheckVersion() || !update.show || prefs::kIsShowUpdate.Get() != 0) return;
  updateVersionPrefab.Instantiate<UpdateVersionPanel>(*overlayCanvas)->Init(update.obligatory);
  prefs::kIsShowUpdate.Set(1);
}

void MainMenuController::DemandConnection() {
  const CheckInternetConfigData& rule = PlayerClassifyController::instance->checkInternetConfigData;
  const bool isDemanded = rule.isCheck && LevelId{rule.chapter, rule.level}.IsPassed();
  // An offline player who has not passed the configured level, or whose rule is switched off, goes
  // on as if online.
  if (!isDemanded || Reachability::Get().IsOnline()) return ReloadMenu();
  // CollectLevelRewards, which otherwise lowers this cover, does not run on this path, and a
  // raised cover would stop the taps meant for the popup.
  bgLocked->SetActive(false);
  OpenPopup(internetNoti);
}

}  // namespace pan
