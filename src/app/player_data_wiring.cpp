/*
 * Builds the long-lived keepers of player data and event content and ties them to the data
 * controller's signals. The data controller has to exist before any content keeper is connected,
 * because each connection goes through its static instance. When the player's data loads, the
 * keepers read their content in the order in which they were connected. Orders that need extra
 * work get their steps at the end.
 */
#include "app/player_data_wiring.h"

#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/player/event_data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/remote/firebase_service_controller.h"
#include "core/rewards/reward_promises.h"
#include "engine/scene/scenes.h"
#include "events/christmas/christmas_event_config.h"
#include "events/harvest/harvest_data_controllers.h"
#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "menu/map/button_level_zone_data_controller.h"
#include "menu/map/chest_progress.h"
#include "progression/daily/reward_tracks.h"
#include "shop/iap_pack_helper.h"
#include "shop/order_desk.h"
#include "shop/piggy/piggy_bank.h"

namespace pan {
namespace {

// Adds a child named after the type under the lasting root and puts the component on it, so the
// keeper is not part of any one scene.
template <class T>
T& Keep() {
  return Scenes::Get().Lasting().Root().AddChild(TypeName(typeid(T))).Add<T>();
}

/// Makes the keeper, and has it read its content at each load of the player's data, in the order of these calls.
template <class T>
void KeepLoaded(void (T::*load)()) {
  // `T` is deduced from the member pointer, so a call names its class just once:
  // `&PumkinDataController::LoadDefaultItemPumkinData` both makes that keeper and picks its
  // loader.
  T& keeper = Keep<T>();
  // The lambda holds a plain reference, so the keeper has to live as long as the connection, for
  // which it is also passed as the owner.
  DataController::instance->onLoadFeatureContent.Connect(keeper, [&keeper, load] { (keeper.*load)(); });
}

// A new event's keepers belong in this list. Their order is also the order of loading, so put a
// keeper that reads another's content after it.
void WireLiveEvents() {
  KeepLoaded(&EventPassDataController::LoadDefaultEventPassData);
  KeepLoaded(&ItemEventPassDataController::LoadDefaultItemEventPassData);
  KeepLoaded(&OrangeHarvestDataController::LoadDefaultItemOrangeData);
  KeepLoaded(&PumkinDataController::LoadDefaultItemPumkinData);
  KeepLoaded(&ChristmasNightDataController::LoadDefaultChristmasNightData);
  KeepLoaded(&ItemChristmasNightDataController::LoadDefaultItemChristmasNightData);
  KeepLoaded(&EasterDayPassDataController::LoadDefaultEasterDayPassData);
  KeepLoaded(&ItemEasterDayPassDataController::LoadDefaultItemEasterDayPassData);
  KeepLoaded(&CollectHeartDataController::LoadDefaultCollectHeartData);
  KeepLoaded(&ItemCollectHeartDataController::LoadDefaultItemCollectHeartData);
  KeepLoaded(&SuperChefDataController::LoadDefaultSuperChefData);
  KeepLoaded(&ItemSuperChefDataController::LoadDefaultItemSuperChefData);
  KeepLoaded(&ListNameController::LoadDefaultListNameController);
  Keep<DataSuperChefListName>();
  // Before any scene, whose festive pieces ask it how to look as they are enabled.
  Keep<ChristmasEventConfig>();
}

// The sellers whose orders do more than add contents and set preferences.
void WireOrderSteps() {
  // Looks the data controller up when the step runs instead of capturing it here.
  OrderDesk::AddStep(PiggyBank::kOrderStep,
                     [](const OrderGrant& grant) { PiggyBank::PayOut(*DataController::instance, grant); });
  OrderDesk::AddStep(VipTrack::kOrderStep, [](const OrderGrant&) { VipTrack::Begin(); });
}

}  // namespace

void WirePlayerData() {
  Keep<MessageManager>();
  Keep<FirebaseServiceController>();
  Keep<LevelDataController>();
  Keep<PlayerClassifyController>();
  Keep<EventDataController>();
  // Must come before the KeepLoaded calls and the two connections below, which all go through
  // `DataController::instance`.
  const DataController& data = Keep<DataController>();
  WireLiveEvents();
  KeepLoaded(&ButtonLevelZoneDataController::LoadDefaultButtonLevelData);
  // Drops the chest progress that belonged to the old save once another takes its place.
  DataController::instance->onSaveReplaced.Connect(ChestProgress::Forget);
  // Connected after the content keepers, so the store is stocked when their content has already
  // been read.
  DataController::instance->onLoadFeatureContent.Connect(data, [] { IAPPackHelper::StockStore(); });
  Keep<OrderDesk>();
  Keep<RewardPromises>();
  WireOrderSteps();
}

}  // namespace pan
