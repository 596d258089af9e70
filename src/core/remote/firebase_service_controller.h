/*
 * Names the remote key, the shipped file and the log lines of each piece of content. The getters
 * that return a `ContentSource` only describe it; nothing is read or logged until the caller calls
 * `Read`, `ReadText` or a parse on the result. With positional braces the first value is the key
 * and the second the asset; a key alone also names the file, so `iap_packs` ships as
 * content/iap_packs.json. The controller itself carries out the fetch, and each read picks up
 * whatever is active at that moment.
 */
#pragma once

#include <string>
#include <vector>

#include "core/keeper.h"
#include "core/remote/content_source.h"
#include "engine/base/signal.h"

namespace pan {

// Declaring the enum is enough to pass it by value, which keeps the platform header out of this
// one.
enum class DependencyStatus;

/// Fetches the remote configuration once a run, and lists where each piece of content comes from:
/// `FirebaseServiceController::GetDailyRewardData().Parse<DailyRewardObjects>()`. Nothing waits for the fetch.
class FirebaseServiceController : public Keeper<FirebaseServiceController> {
 public:
  /// Whether the fetch has ended without a fault. Its values are activated a moment later.
  bool isCompleted = false;
  /// Raised when the fetch has ended, however it went.
  Signal<> fetchEnded;

  // Restaurants ("res_config_3"), levels ("level_3_12") and items ("item_config").
  static ContentSource GetRestaurantData(const std::string& key) { return {key, "RestaurantsData/" + key}; }
  // Uses the same remote key as `GetRestaurantData` would for the same name; only the shipped
  // folder differs. `res_config_51` falls back to
  // content/Events/RestaurantsData/res_config_51.json.
  static ContentSource GetEventRestaurantData(const std::string& key) { return {key, "Events/RestaurantsData/" + key}; }
  static ContentSource GetLevelData(const std::string& key) { return {key, "LevelsData/" + key}; }
  static ContentSource GetEventLevelData(const std::string& key) { return {key, "Events/LevelsData/" + key}; }
  // The designated fields leave `asset` empty, so the key names the file too. The bare "{}" logs
  // the whole remote text.
  static ContentSource GetItemsData(const std::string& key = "item_config") { return {.key = key, .remoteLog = "{}"}; }
  static ContentSource GetExtraJobData() { return {"extrajob_data"}; }
  // Has no key, so no remote value can replace it: an `idMap` of 2 reads
  // content/button_level_zone_data_2.json.
  static ContentSource GetButtonLevelZoneData(int idMap) {
    return {.asset = fmt::format("button_level_zone_data_{}", idMap)};
  }

  // The application.
  static ContentSource GetVersionApp() { return {.key = "version_data", .remoteLog = "{}"}; }
  static ContentSource GetNewUpdateData() { return {.key = "new_update", .remoteLog = "new_update {}"}; }
  /// Never logged: these ids open the test tools.
  static ContentSource GetDeviceId() { return {"deviceid_data"}; }
  static ContentSource GetCheckInternetConfigDataData() { return {.key = "internet_config", .remoteLog = "{}"}; }
  // Writes a line on each read, even with no remote value; the shipped text, when used, gets a
  // line of its own.
  static ContentSource GetRemoteCMP() {
    return {.key = "Remote_CMP", .remoteLog = "Remote_CMP{}", .assetLog = "CMP Type:{}", .alwaysLogsRemote = true};
  }

  // The shop and advertising.
  static ContentSource GetIAPPacksData() { return {"iap_packs"}; }
  static ContentSource GetSalePackData() {
    return {.key = "sale_pack", .remoteLog = "sale_pack {}", .assetLog = "Event:{}", .alwaysLogsRemote = true};
  }
  static ContentSource GetEventData() {
    return {.key = "event_data", .remoteLog = "event_data {}", .assetLog = "Event:{}", .alwaysLogsRemote = true};
  }
  // With no `remoteLog`, a remote value is used without a line; only the shipped text is logged.
  static ContentSource GetIapIosReview() { return {.key = "iap_ios_review", .assetLog = "{}___+"}; }
  static ContentSource GetPlayerClassifyData() {
    return {.key = "player_classify_data", .remoteLog = "GetPlayerClassifyData {}"};
  }
  static ContentSource GetShopRewardRubyData() {
    return {.key = "shop_reward_ruby", .remoteLog = "GetShopRewardRubyData {}"};
  }

  // Rewards.
  static ContentSource GetDailyRewardData() { return {"daily_reward_data"}; }
  static ContentSource GetMonthlyRewardData() { return {"monthly_reward_data"}; }
  static ContentSource GetAdsRewardData() { return {"ads_reward_data"}; }
  static ContentSource GetLuckyNumberData() { return {"lucky_number"}; }
  // Key and file differ in name here: the remote value is `achivement_datas`, the shipped file
  // content/achivement.json.
  static ContentSource GetAchivement() { return {"achivement_datas", "achivement"}; }
  static ContentSource GetBattlePassLevelData() { return {"battle_pass_data"}; }

  // Live events.
  static ContentSource GetEventPassData() { return {"event_pass_data"}; }
  static ContentSource GetItemEventPassData() { return {"item_event_pass_data"}; }
  static ContentSource GetChristmasNightData() { return {"christmas_night_data"}; }
  static ContentSource GetItemChristmasNightData() { return {"item_christmas_night_data"}; }
  static ContentSource GetEasterDayPassData() { return {"easter_day_pass_data"}; }
  static ContentSource GetItemEasterDayPassData() { return {"item_easter_day_pass_data"}; }
  static ContentSource GetCollectHeartData() { return {"collect_heart_data"}; }
  static ContentSource GetItemCollectHeartData() { return {"item_collect_heart_data"}; }
  static ContentSource GetItemOrangeHarvest() { return {.key = "item_orange_harvest_datas", .remoteLog = "{}"}; }
  static ContentSource GetItemPumkinHarvest() { return {"item_pumkin_datas"}; }
  static ContentSource GetSuperChefData() { return {"super_chef_data"}; }
  static ContentSource GetItemSuperChefData() { return {"item_super_chef_data"}; }
  static ContentSource GetItemNameData() { return {"item_name_data"}; }
  // The capital C belongs to both the key and the file name; remote keys are case-sensitive.
  static ContentSource GetChristmasEvent() { return {"Christmas_data"}; }

  // Plain values, which have a default in place of a shipped file.
  static std::string GetABtestingIndex();
  static std::string GetShopIngameABTesting();
  static std::string GetRateConfig();
  static int GetRubyValueInWaveFriend();

 protected:
  void OnTakeCharge() override;

 private:
  void OnDependenciesChecked(DependencyStatus status);
  // An empty `fault` means success; `fetchEnded` is raised in both cases.
  void OnFetched(const std::string& fault);
};

}  // namespace pan
