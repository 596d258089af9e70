// Every content key has a shipped file, which reads as its record and holds what the game takes for granted.
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/event_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/remote/firebase_service_controller.h"
#include "engine/base/assets.h"
#include "events/christmas/christmas_event_config.h"
#include "events/harvest/harvest_data_controllers.h"
#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "lab/content.h"
#include "shop/iap_pack_helper.h"

namespace pan::lab {
namespace {

using Content = FirebaseServiceController;

// Reads the file behind a content key as a T. A missing file and one that does not fit T each add
// one problem, and the caller then gets a default T, so that it can go on without a test of its
// own. Its further checks may therefore report the same file again.
template <class T>
T Shipped(const ContentSource& source, Problems& problems) {
  const std::optional<std::string> text = Assets::Read(source.AssetPath());
  std::string problem = "it is missing";
  const std::optional<T> record = text ? TryFromJson<T>(*text, &problem) : std::nullopt;
  // `problem` still says that the file is missing if there was no text to parse; otherwise
  // TryFromJson was given it for its own reason.
  if (!record) problems.Add("{}: {}", source.AssetPath(), problem);
  return record.value_or(T{});
}

// Checks the length of one list, found by its key in the file's root, without a record type for
// the whole file. The entries are counted after their conversion to Entry; with Value as the
// Entry, the check asks for no particular fields.
template <class Entry>
void ExpectList(const ContentSource& source, const std::string& list, size_t length, Problems& problems) {
  const Value root = Shipped<Value>(source, problems);
  std::vector<Entry> entries;
  FromValue(root[list], entries);
  if (entries.size() != length) problems.Add("{}: {} needs {} entries", source.AssetPath(), list, length);
}

// A start equal to the default DateTime counts as unreadable, and the end must lie strictly after
// the start. The dates are compared with each other and not with today, so an event that is over
// still passes.
void ExpectDates(const DateWindow& window, std::string_view name, Problems& problems) {
  if (window.start == DateTime{} || window.end <= window.start) problems.Add("{} has no readable dates", name);
}

// The unlock level is optional: settings without one pass, but one that is given must parse.
void ExpectSettings(const ContentSource& source, Problems& problems) {
  const auto settings = Shipped<LiveEventData>(source, problems);
  ExpectDates(DateWindow::Parse(settings.dayStart, settings.dayEnd), source.key, problems);
  if (settings.level && !LevelId::TryParse(*settings.level)) problems.Add("{} has no readable level", source.key);
}

}  // namespace

CONTENT_CHECK("content keys: switches") {
  Shipped<VersionApp>(Content::GetVersionApp(), problems);
  Shipped<NewUpdateData>(Content::GetNewUpdateData(), problems);
  Shipped<DeviceIdData>(Content::GetDeviceId(), problems);
  Shipped<CheckInternetConfigData>(Content::GetCheckInternetConfigDataData(), problems);
  Shipped<ExtraJobData>(Content::GetExtraJobData(), problems);
  Shipped<SalePackData>(Content::GetSalePackData(), problems);
  Shipped<ShopRewardRubyData>(Content::GetShopRewardRubyData(), problems);
  Shipped<LuckyNumberData>(Content::GetLuckyNumberData(), problems);
  Shipped<IsIosReviewAndIconAds>(Content::GetIapIosReview(), problems);
  // These three are read as a plain Value, so they need to be well-formed but are not held to the
  // fields of a record.
  for (const ContentSource& source :
       {Content::GetRemoteCMP(), Content::GetAchivement(), Content::GetBattlePassLevelData()}) {
    Shipped<Value>(source, problems);
  }
}

CONTENT_CHECK("content keys: tables") {
  const auto items = Shipped<ItemsData>(Content::GetItemsData(), problems);
  for (const int id : ItemId::kAll) {
    const ItemData* item = items.GetItemDataById(id);
    // The test for a missing item comes first, since its unlock level cannot be read through a
    // null pointer.
    if (!item || !LevelId::TryParse(item->unlock)) problems.Add("item {} is missing, or has no unlock level", id);
  }
  for (const Pack& pack : Shipped<Packs>(Content::GetIAPPacksData(), problems).packs) {
    // Ids and amounts are two parallel lists, so a pack with 3 ids needs 3 amounts.
    if (pack.itemIds.size() != pack.itemAmounts.size()) problems.Add("pack {} needs an amount for each item", pack.id);
  }
  for (const char* list : {"adsSettingsCollection", "adsFullConditions"}) {
    // Each paying class needs its own entry in both lists; the ad placement check below reports a
    // class by its place in the first.
    ExpectList<Value>(Content::GetPlayerClassifyData(), list, PlayerClassifyData::kPayingClasses, problems);
  }
  ExpectList<CookingReward>(Content::GetDailyRewardData(), "DailyReward", 28, problems);
  ExpectList<Value>(Content::GetMonthlyRewardData(), "MonthlyReward", 30, problems);
  ExpectList<CookingReward>(Content::GetAdsRewardData(), "AdsReward", 20, problems);
  // The list names must match the keys in the shipped files letter for letter, so the spelling
  // here cannot be changed alone.
  ExpectList<CookingReward>(Content::GetChristmasEvent(), "DaillyNoelItemRewards", 31, problems);
}

// A placement without a rule of its own is never counted, so its quota and cooldown would silently not hold.
CONTENT_CHECK("content keys: ad placements") {
  constexpr std::array kPlacements{"x2Win",       "x2Daily",        "x2DailyNoel",    "DaillyNoelMissed",
                                   "x2Ruby",      "menuRewardRuby", "menuRewardCoin", "x2speed_waiting_upgrade",
                                   "quest_ads_1", "quest_ads_2",    "quest_ads_3",    "ads_reward_daily",
                                   "energy",      "continue_item",  "free_coin",      "free_ruby"};
  // The list is kept by value, because the record that it comes from is a temporary that ends with
  // this statement. Without a readable file it is the default one, and Shipped has already
  // reported why.
  const auto classes = Shipped<PlayerClassifyData>(Content::GetPlayerClassifyData(), problems).adsSettingsCollection;
  for (size_t payingClass = 0; payingClass < classes.size(); ++payingClass) {
    for (const std::string placement : kPlacements) {
      // Each class is searched by itself, so a placement that two classes lack is reported twice,
      // once for each.
      if (FindIn(classes[payingClass].adsSettings, &AdsSetting::adsName, placement)) continue;
      problems.Add("paying class {} has no rule for the ad placement {}", payingClass, placement);
    }
  }
}

CONTENT_CHECK("content keys: restaurants") {
  for (int chapter = 1; chapter <= DataController::MAX_RESTAURANT; ++chapter) {
    const auto restaurant =
        Shipped<RestaurantData>(Content::GetRestaurantData(fmt::format("res_config_{}", chapter)), problems);
    // The number in the file name and the id inside must agree: res_config_7 has to hold id 7.
    if (restaurant.id != chapter) problems.Add("restaurant {} has the id {}", chapter, restaurant.id);
    // The index of level 0 in this chapter serves as the number of keys within reach before it;
    // needing exactly that many is still fine.
    if (restaurant.keyRequired > DataController::GetLevelIndex(chapter, 0)) {
      problems.Add("restaurant {} needs more keys than can be earned before it", chapter);
    }
  }
  // The event restaurants are just read as records; their ids and keys are not compared with
  // anything.
  for (const char* key : {"res_config_51", "res_config_52"}) {
    Shipped<RestaurantData>(Content::GetEventRestaurantData(key), problems);
  }
  Shipped<LevelData>(Content::GetLevelData("level_1_1"), problems);
}

CONTENT_CHECK("content keys: live events") {
  auto calendar = Shipped<EventData>(Content::GetEventData(), problems);
  // Going through the fields by reflection covers a slot added to EventData later without a change
  // here, and gives the slot's name for the report.
  Reflect::Fields(calendar, [&](std::string_view slot, const EventSetting& setting) {
    ExpectDates(setting.Window(), slot, problems);
  });
  for (const ContentSource& source :
       {Content::GetEventPassData(), Content::GetChristmasNightData(), Content::GetEasterDayPassData(),
        Content::GetCollectHeartData(), Content::GetItemOrangeHarvest(), Content::GetItemPumkinHarvest(),
        Content::GetSuperChefData()}) {
    ExpectSettings(source, problems);
  }
  Shipped<ListNameControllerDefaults>(Content::GetItemNameData(), problems);
  const auto christmas = Shipped<ChristmasData>(Content::GetChristmasEvent(), problems);
  ExpectDates(DateWindow::Parse(christmas.ChrismasDataUI.timeStart, christmas.ChrismasDataUI.timeEnd),
              "the Christmas look", problems);
  ExpectDates(DateWindow::Parse(christmas.DaillyNoelRW.timeStart, christmas.DaillyNoelRW.timeEnd),
              "the December calendar", problems);
  // Unlike in ExpectSettings, the level is required here.
  if (!LevelId::TryParse(christmas.DaillyNoelRW.level)) problems.Add("the December calendar has no readable level");

  // The keepers judge their own tables, and hold none that is incomplete.
  DataController::instance->LoadLocalData();
  // The table comes from the controller and the source merely names the file to look at. Data must
  // be loaded before this is used, as the tables are read from the controllers and not from the
  // files.
  const auto expectKept = [&](const auto& table, const ContentSource& source) {
    if (table.empty()) problems.Add("{} is missing or incomplete", source.AssetPath());
  };
  expectKept(EventPassDataController::instance->Tiers(), Content::GetItemEventPassData());
  expectKept(ChristmasNightDataController::instance->Tiers(), Content::GetItemChristmasNightData());
  expectKept(EasterDayPassDataController::instance->Tiers(), Content::GetItemEasterDayPassData());
  expectKept(CollectHeartDataController::instance->Tiers(), Content::GetItemCollectHeartData());
  expectKept(OrangeHarvestDataController::instance->milestones, Content::GetItemOrangeHarvest());
  expectKept(PumkinDataController::instance->milestones, Content::GetItemPumkinHarvest());
  expectKept(ItemSuperChefDataController::instance->itemSuperChefDefaults, Content::GetItemSuperChefData());

  const DataSuperChefListName& board = *DataSuperChefListName::instance;
  // An empty text from Fault means that the rows are in order; otherwise it goes into the report.
  if (const std::string_view fault = board.superChefNameData2.Fault(); !fault.empty()) {
    problems.Add("the leaderboard needs exactly one row named \"You\": {}", fault);
  }
  // Spare positions do no harm, so only a shorter list is reported: 50 rows pass with 60 positions
  // but not with 49.
  if (board.dataSuperChefNameUserFake1Pos.superChefNameData3.size() <
      board.superChefNameData2.superChefNameData.size()) {
    problems.Add("the leaderboard needs a position for each row");
  }
}

}  // namespace pan::lab
