// The rules that restaurants and levels must keep for the game to be playable to its end.
#include <numeric>
#include <set>

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "engine/data/localization.h"
#include "engine/scene/scene_library.h"
#include "lab/bot/trial.h"
#include "lab/content.h"
#include "menu/levels/lessons.h"
#include "play/customers/order_factory.h"
#include "play/dishes/cookbook.h"

namespace pan::lab {
namespace {

// Counted over the orderable dishes of the whole cookbook, whatever level unlocks them.
constexpr int kFewestDishes = 5;
/// A leaving customer hides the seat's bubble up to 2 s after freeing the seat.
constexpr int kShortestInterval = 3;
// Held against customerWaitTime; 15 itself still passes.
constexpr int kShortestPatience = 15;
constexpr int kProgressRewards = 5;
/// The maps have room for this many chests; the last zone's may vary.
constexpr std::array kChestsInZone{14, 18, 21};
/// The first map's chests, restaurant by restaurant.
constexpr std::array kChestsInFirstZone{2, 3, 4, 5};
/// Levels that teach the first dishes, with customers to count and no hearts to win.
constexpr std::array kGentleLevels{LevelId{1, 1}, LevelId{1, 2}};
/// A level of the first restaurant whose key waits for a later stage.
constexpr LevelId kLateKey{1, 11};
// Stages count from one here, as they do in a level's key.
constexpr int kLateKeyStage = 2;

/// Adds a problem about one thing for each rule that does not hold.
struct Rules {
  // A broken rule is only noted and the caller runs on, so a caller must guard by itself before it
  // indexes a list that has just failed a rule.
  void operator()(bool holds, std::string_view broken) const {
    if (!holds) problems.Add("{}: {}", subject, broken);
  }
  // The order of the two fields matters, since callers fill them by position: problems first, then
  // the subject that begins each message.
  Problems& problems;
  std::string subject;
};

// Takes lists of different element types at once. Three is both the number of an item's upgrade
// levels and the number of a level's stages.
template <class... Lists>
bool HaveThree(const Lists&... lists) {
  return ((lists.size() == 3) && ...);
}

// Looks for a neighbour that is not greater, so equal entries fail: {5, 5, 9} stops at the first
// pair. An empty list or a single entry passes.
bool Ascends(const std::vector<int>& list) {
  return std::ranges::adjacent_find(list, std::greater_equal()) == list.end();
}

// Asks the progress view that belongs to the chapter, so callers need not tell event chapters from
// the others.
const RestaurantData& RestaurantOf(int chapter) { return ProgressView::OfChapter(chapter).RestaurantOf(chapter); }

// The rules that stations and ingredients share. The set of ids is one for all restaurants and
// both kinds, so a station and an ingredient may not have the same id either.
void CheckItem(const UpgradableData& item, const RestaurantData& restaurant, std::string_view nameKey,
               std::set<int>& ids, const Rules& need) {
  need(ids.insert(item.id).second, "its id is used twice in the game");
  // In a restaurant of 40 levels, an unlock of 0 or of 41 is reported.
  need(item.unlock >= 1 && item.unlock <= restaurant.LevelCount(), "it never unlocks");
  need(HaveThree(item.upgradeTimes, item.upgradePrices, item.rewardExps), "a table has not three entries");
  // Items of an event restaurant are excused from the rules on prices and names below.
  if (restaurant.id >= kFirstEventChapter) return;
  need(Ascends(item.upgradePrices), "its prices do not rise");
  // The key is made of the kind and the id: station 1100 needs a text under "machine_name_1100".
  need(Localization::Get().Has(fmt::format("{}_name_{}", nameKey, item.id)), "it has no name in the text tables");
}

void CheckRecords(const RestaurantData& restaurant, std::set<int>& ids, Problems& problems) {
  const Rules need{problems, fmt::format("restaurant {}", restaurant.id)};
  const std::vector<int>& rewards = restaurant.levelRewardProgress;
  need(Ascends(restaurant.levelProgressLock), "its chests do not ascend");
  // The size is tested first, so back() is reached only on a list of five. With 40 levels of three
  // stages each, the last entry must be 120.
  need(rewards.size() == kProgressRewards && Ascends(rewards) &&
           rewards.back() == kStagesPerLevel * restaurant.LevelCount(),
       "its progress rewards do not ascend to all of its stages");
  if (restaurant.id >= kFirstEventChapter) {
    need(restaurant.levelProgressLock == std::vector{5, 10, 15}, "an event's boxes are at 5, 10 and 15");
  } else {
    need(restaurant.LevelCount() == countLevelChap.at(restaurant.id), "it has the wrong number of levels");
    // The end of the range is the restaurant's own entry, which is left out, so only earlier
    // restaurants are summed. If the entries before it were 0, 10 and 20, it would have to ask for
    // 30 keys.
    need(restaurant.keyRequired == std::accumulate(countLevelChap.begin(), &countLevelChap.at(restaurant.id), 0),
         "it does not open with every earlier key");
    // Three levels for each item make two upgrades, so 4 stations and 5 ingredients need 18
    // entries. Only the length is compared, not which upgrades are listed.
    need(restaurant.RecommendedUpgrades().size() == 2 * (restaurant.machines.size() + restaurant.ingredients.size()),
         "its recommended order does not list every upgrade");
    // The tests for empty lists come before the indexing that depends on them.
    need(!restaurant.machines.empty() && restaurant.machines[0].unlock == 1 && !restaurant.ingredients.empty() &&
             restaurant.ingredients[0].unlock == 1,
         "its first station and ingredient must be there from the start");
  }
  for (const MachineData& machine : restaurant.machines) {
    // A second set of rules, so that the message names the station and not its restaurant.
    const Rules needs{problems, fmt::format("station {}", machine.id)};
    CheckItem(machine, restaurant, "machine", ids, needs);
    needs(HaveThree(machine.machineCounts, machine.workTimes), "a table has not three entries");
  }
  for (const IngredientData& ingredient : restaurant.ingredients) {
    const Rules needs{problems, fmt::format("ingredient {}", ingredient.id)};
    CheckItem(ingredient, restaurant, "ingredient", ids, needs);
    needs(HaveThree(ingredient.golds) && Ascends(ingredient.golds), "its value does not rise three times");
  }
}

// Gathers what customers can order at a level: orderable dishes whose ingredients are all unlocked
// by then. They are grouped by type, and types count from one, so type 1 goes into slot 0.
Menu MenuAt(const Cookbook& cookbook, const RestaurantData& restaurant, int level) {
  Menu menu;
  for (const Dish& dish : cookbook.dishes) {
    const auto isUnlocked = [&](int id) { return restaurant.IngredientOf(id).IsUnlocked(level); };
    if (dish.orderable && std::ranges::all_of(dish.ingredientIds, isUnlocked))
      menu.at(dish.Type() - 1).push_back(dish.foodId);
  }
  return menu;
}

// Reads entry number stage, counted from zero, of every list without testing its length, so
// CheckLevel must have found three entries in each. The wave comes separately because a level may
// have two for one stage.
void CheckStage(const LevelData& level, int stage, const std::string& wave, const Menu& menu, const Rules& need) {
  // The cast lets any number through; the empty EnumName further down is what gives away one that
  // names no goal.
  const auto goal = static_cast<StageGoal>(level.objectiveType[stage]);
  const auto limit = static_cast<StageLimit>(level.limitType[stage]);
  need(goal != StageGoal::None && !EnumName(goal).empty() && level.objective[stage] > 0, "it has no goal");
  need(limit != StageLimit::None && !EnumName(limit).empty() && level.limit[stage] > 0, "it has no limit");
  need(!EnumName(static_cast<StageRule>(level.conditionType[stage])).empty(), "its rule is unknown");
  need(level.customerSpeed[stage] > 0, "its customers stand still");
  need(level.customerIntervals[stage] >= kShortestInterval, "its customers come too close together");
  need(level.customerWaitTime[stage] >= kShortestPatience, "its customers have no patience");
  // The key counts stages from one and the index from zero: with key 2, the entry at index 1 must
  // give no rubies.
  need(stage + 1 != level.key || level.gemreward[stage] == 0, "the key hides its rubies");
  // An Error thrown while the wave is read becomes a problem of this stage, and the remaining
  // stages are still checked.
  try {
    const auto orders = OrderFactory(wave, level.foodSpawnPercents[stage], menu).orders;
    need(std::ranges::none_of(orders, &std::vector<int>::empty), "a customer orders nothing");
    // The comparisons below need a limit that counts customers; a stage with another limit is done
    // here.
    if (limit != StageLimit::Customers) return;
    int dishes = 0;
    // An order lists the dishes of one customer. Orders of 1, 2 and 3 dishes make 6, so a goal of
    // 7 dishes is reported.
    for (const auto& order : orders) dishes += static_cast<int>(order.size());
    need(std::ssize(orders) >= level.limit[stage], "its wave is shorter than its limit, so it never ends");
    need(goal != StageGoal::Hearts || level.objective[stage] <= level.limit[stage],
         "it asks more hearts than customers");
    need(goal != StageGoal::Dishes || level.objective[stage] <= dishes, "it asks more dishes than are ordered");
  } catch (const Error& error) {
    need(false, error.what());
  }
}

void CheckLevel(const LevelData& level, const Menu& menu, const Rules& need) {
  need(level.key >= 1 && level.key <= kStagesPerLevel, "no stage grants its key");
  // Without this early return, CheckStage would read past the end of a short list. The waves may
  // number three or six.
  if (!HaveThree(level.objectiveType, level.objective, level.limitType, level.limit, level.conditionType,
                 level.foodSpawnPercents, level.customerSpeed, level.customerIntervals, level.customerWaitTime,
                 level.gemreward) ||
      (level.waves.size() != kStagesPerLevel && level.waves.size() != 2 * kStagesPerLevel)) {
    return need(false, "a list does not have an entry for each stage");
  }
  for (int wave = 0; wave < std::ssize(level.waves); ++wave) {
    // Six waves go round the stages twice: waves 0 and 3 both belong to index 0, which the message
    // calls stage 1.
    const int stage = wave % kStagesPerLevel;
    CheckStage(level, stage, level.waves[wave], menu,
               {need.problems, fmt::format("{} stage {}", need.subject, stage + 1)});
  }
}

/// A dish that cannot be thrown away blocks its plate unless some dish on the menu is made from it.
void CheckKeptDishes(const Cookbook& cookbook, const RestaurantData& restaurant, Problems& problems) {
  for (const Dish& kept : cookbook.dishes) {
    // A dish counts as made from the kept one when it has all of its ingredients. That includes
    // the kept dish itself, so one that can be ordered needs no other dish.
    const auto isMadeFromIt = [&](int foodId) {
      const Dish* dish = cookbook.Find(foodId);
      return dish && std::ranges::all_of(kept.ingredientIds, [&](int id) { return dish->Has(id); });
    };
    // The test of isToss stands in the loop's condition, so a dish without it is passed over at
    // once.
    for (int level = 1; kept.isToss && level <= restaurant.LevelCount(); ++level) {
      const auto isUnlocked = [&](int id) { return restaurant.IngredientOf(id).IsUnlocked(level); };
      const Menu menu = MenuAt(cookbook, restaurant, level);
      // A level is fine when the dish cannot be made there yet or when something on the menu uses
      // it. The first level that is neither ends the search, so a dish is reported once.
      if (!std::ranges::all_of(kept.ingredientIds, isUnlocked) ||
          std::ranges::any_of(menu, [&](const auto& dishes) { return std::ranges::any_of(dishes, isMadeFromIt); })) {
        continue;
      }
      problems.Add("restaurant {}: dish {} cannot be thrown away, yet at level {} nothing on the menu is made from it",
                   restaurant.id, kept.foodId, level);
      break;
    }
  }
}

/// A lesson's spawner drops customers for the scripted ones only when the level has six waves, and its first stage
/// teaches nothing that a rule could spoil.
void CheckLesson(const LevelData& level, const Rules& need) {
  need(level.waves.size() == 2 * kStagesPerLevel, "a lesson needs six waves");
  // CheckLevel only reports an empty list and this check still runs after it, hence the test
  // before the first entry is read.
  need(level.conditionType.empty() || level.conditionType[0] == static_cast<int>(StageRule::None),
       "a lesson's first stage has a rule");
}

void CheckGentle(const LevelData& level, const Rules& need) {
  // Bounded by both lists, because a level whose lists are too short still gets here.
  for (int stage = 0; stage < std::ssize(level.limitType) && stage < std::ssize(level.objectiveType); ++stage) {
    need(level.limitType[stage] == static_cast<int>(StageLimit::Customers) &&
             level.objectiveType[stage] != static_cast<int>(StageGoal::Hearts),
         fmt::format("stage {} must count customers and ask no hearts", stage + 1));
  }
}

// Expects a restaurant whose scene exists, which the caller has tested. The cookbook is part of
// the kitchen built here, so the kitchen must live until the last level is checked.
void CheckLevels(const RestaurantData& restaurant, Problems& problems) {
  Node kitchen;
  SceneLibrary::Get().BuildScene(restaurant.sceneName, kitchen);
  const Cookbook& cookbook = *kitchen.GetInChildren<Cookbook>(Search::All);
  if (std::ranges::count(cookbook.dishes, true, &Dish::orderable) < kFewestDishes) {
    problems.Add("restaurant {} has fewer than {} dishes", restaurant.id, kFewestDishes);
  }
  CheckKeptDishes(cookbook, restaurant, problems);
  for (int id = 1; id <= restaurant.LevelCount(); ++id) {
    const Rules need{problems, fmt::format("level {}-{}", restaurant.id, id)};
    const LevelPtr level = ProgressView::OfChapter(restaurant.id).GetLevel(restaurant.id, id);
    // The first missing or misnumbered level ends the walk, and the later levels of this
    // restaurant are not looked at.
    if (!level || level->Id() != LevelId{restaurant.id, id}) return need(false, "it is missing or misnumbered");
    CheckLevel(*level, MenuAt(cookbook, restaurant, id), need);
    if (FindIn(kLessons, &Lesson::level, level->Id())) CheckLesson(*level, need);
    if (std::ranges::count(kGentleLevels, level->Id()) > 0) CheckGentle(*level, need);
  }
}

}  // namespace

CONTENT_CHECK("restaurants") {
  LoadPlayer();
  // Shared by all restaurants, since an item's id must be unique in the whole game.
  std::set<int> ids;
  std::map<int, std::vector<int>> chests;
  for (const int chapter : AllChapters()) {
    const RestaurantData& restaurant = RestaurantOf(chapter);
    if (!SceneLibrary::Get().HasScene(restaurant.sceneName)) {
      problems.Add("restaurant {} has no kitchen", chapter);
    } else {
      CheckRecords(restaurant, ids, problems);
      CheckLevels(restaurant, problems);
    }
    // Only regular restaurants add to a zone. They are counted even without a kitchen, so that one
    // fault does not bring a false one about the zone's chests.
    if (chapter < kFirstEventChapter)
      chests[DataController::GetZoneIndexByChapter(chapter)].push_back(std::ssize(restaurant.levelProgressLock));
  }
  const LevelPtr late = ProgressView::OfChapter(kLateKey.chapter).GetLevel(kLateKey.chapter, kLateKey.level);
  // CheckLevels reports a level that is missing, so a null one is passed over here.
  if (late && late->key < kLateKeyStage) {
    problems.Add("level {}-{} must grant its key at stage {} or later", kLateKey.chapter, kLateKey.level,
                 kLateKeyStage);
  }
  for (int zone = 0; zone < std::ssize(kChestsInZone); ++zone) {
    // A zone without restaurants gets an empty list from the map, whose sum of 0 is then reported.
    // For zone 0, 2 + 3 + 4 + 5 gives the 14 it must have.
    if (std::reduce(chests[zone].begin(), chests[zone].end()) != kChestsInZone[zone]) {
      problems.Add("zone {} must have {} chests", zone, kChestsInZone[zone]);
    }
  }
  // The right sum is not enough for the first map: 5, 4, 3, 2 also makes 14 but fails here.
  if (!std::ranges::equal(chests[0], kChestsInFirstZone)) {
    problems.Add("the restaurants of zone 0 must have {} chests", fmt::join(kChestsInFirstZone, ", "));
  }
  // The lessons hand out an ice cream and puddings, which must be there to use.
  const auto unlocksAt = [](int item) {
    // An unknown item and an unlock that is no level both end as an empty value, which the two
    // rules below report.
    const ItemData* data = DataController::instance->GetItemDataById(item);
    return data ? LevelId::TryParse(data->unlock) : std::nullopt;
  };
  if (unlocksAt(ItemId::kIceCream) != kIceCreamLesson) {
    problems.Add("item {} must unlock at level {}", ItemId::kIceCream, kIceCreamLesson.ToString());
  }
  // The pudding may unlock before its lesson, whereas the ice cream must unlock exactly at its
  // own.
  const std::optional<LevelId> pudding = unlocksAt(ItemId::kPudding);
  if (!pudding || *pudding > kPuddingLesson) {
    problems.Add("item {} must unlock by level {}", ItemId::kPudding, kPuddingLesson.ToString());
  }
}

}  // namespace pan::lab
