/*
 * Plays the game from its start through the same taps a player has, one small decision per turn,
 * until a given restaurant has been rewarded. Play loops over TakeTurn, which looks at the current
 * screen afresh and hands over to PlayLevel inside a level or UseRestaurant on a restaurant's
 * panel. No plan is carried from turn to turn: the save decides what comes next, and the counters
 * serve the report, the restarts and the check for headway. Restart compares the player's
 * belongings before and after, so the run also tests saving.
 */
#include "lab/players/campaign.h"

#include <fmt/ranges.h>

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/scenes.h"
#include "lab/bot/bot.h"
#include "lab/bot/lesson.h"
#include "menu/map/chest_progress.h"
#include "menu/zones/zone_table.h"
#include "platform/journal.h"
#include "play/level/game_controller.h"
#include "progression/upgrades/upgrade_button.h"

namespace pan::lab {
namespace {

constexpr int kLevelsBetweenRestarts = 7;
constexpr int kMostTurnsForAStage = 150;
constexpr double kEnergyWait = 60 * 60;
constexpr double kUpgradeWait = 200;
/// Long enough for a panel to open or close.
constexpr double kBeat = 0.6;

/// What a player taps on a popup that they did not ask for, in order of liking.
constexpr std::array kAnswers{"Claim", "Go", "Continue", "Ok", "Close"};

DataController& Data() { return *DataController::instance; }

/// What a restart must not change.
std::string Belongings() {
  const GameData& save = Data().gameData;
  int upgrades = 0;
  // Level 1 is the unbought state: a machine at level 3 adds two upgrades. Energy is left out of
  // the summary, as it may change with the clock.
  for (const auto& state : save.machineStates) upgrades += state.level - 1;
  for (const auto& state : save.ingredientStates) upgrades += state.level - 1;
  return fmt::format("{} gold, {} rubies, {} keys, {} chests and {} upgrades", save.gold, save.ruby,
                     Data().GetTotalKeyGranted(), prefs::kKeyBoxChefOpen.Get(), upgrades);
}

class Campaigner {
 public:
  explicit Campaigner(uint64_t seed) : driver({.seed = seed}) { driver.Start(); }

  Value Play(int until) {
    bool ok = Guarded([&] {
      for (int turns = 0, wins = 0; !Data().HasRestaurantRewarded(until); ++turns) {
        // Wins are played minus lost, and a new win sets the count back to 0. With 5 played and 1
        // lost, a stored 3 becomes 4 and the count restarts; a lost level leaves it running, so
        // endless losing ends in Stuck as well.
        if (std::exchange(wins, played - lost) != played - lost) turns = 0;
        if (turns > kMostTurnsForAStage) throw Stuck();
        TakeTurn();
      }
    });
    size_t chests = 0;
    for (int chapter = 1; chapter <= until; ++chapter) {
      chests += Data().RestaurantOf(chapter).levelProgressLock.size();
      ok &= Data().HasRestaurantRewarded(chapter);
    }
    // The count of opened chests must match the locks of restaurants 1 to until exactly; one too
    // many fails like one too few.
    return Value::Map({{"ok", ok && prefs::kKeyBoxChefOpen.Get() == static_cast<int>(chests)},
                       {"restaurant", Data().GetHighestRestaurant()},
                       {"keys", Data().GetTotalKeyGranted()},
                       {"chests", prefs::kKeyBoxChefOpen.Get()},
                       {"played", played},
                       {"lost", lost},
                       {"upgrades", upgrades},
                       {"restarts", restarts},
                       {"tutorials", Value::List(tutorials)},
                       {"gold", Data().Gold()}});
  }

 private:
  Error Stuck() {
    std::vector<std::string> paths;
    for (const Sight& target : driver.Targets()) paths.push_back(target.path);
    const LevelData& level = *LevelDataController::instance->currentLevel;
    return Error("no headway at level {}-{} in \"{}\"; taps reach: {}", level.chapter, level.id, driver.SceneName(),
                 fmt::join(paths, ", "));
  }

  // True means that the tap was made and a beat has passed, so callers can use it as a condition
  // and end their turn on it.
  bool TryTap(std::string_view what) {
    if (!driver.CanTap(what)) return false;
    driver.Tap(what);
    driver.Wait(kBeat);
    return true;
  }

  // The order of the checks matters: a guide goes before the panels it covers, and the
  // restaurant's panel before the general popup answers, which could otherwise close it.
  void TakeTurn() {
    driver.Wait(kBeat);
    Journal::Get().Take();
    if (SceneController::instance->IsLoading()) return;
    if (GameController::instance) return PlayLevel();
    // A guide leaves nothing else to tap.
    if (TryTap("Spot")) return;
    if (driver.CanTap("LevelsTab")) return UseRestaurant();
    if (driver.Panels().empty() && TryTap("Play")) return;
    // any_of stops at the first answer that can be tapped, so kAnswers is a ranking. Back is the
    // last resort, and just for an open panel.
    if (!std::ranges::any_of(kAnswers, [&](const char* answer) { return TryTap(answer); }) &&
        !driver.Panels().empty()) {
      driver.Back();
    }
  }

  void PlayLevel() {
    const LevelData& level = *LevelDataController::instance->currentLevel;
    // A lesson's number among the completed tutorials, as level selection records it.
    const std::string lesson = fmt::format("1111{}{}", level.chapter, level.id);
    // For level 2-5 the number is 111125. The lesson is tapped through before Autoplay takes over,
    // and a level without panels leaves no entry.
    if (const int panels = FollowLesson(driver); panels > 0) {
      tutorials.push_back(Value::Map({{"id", std::stoll(lesson)}, {"panels", panels}}));
    }
    Autoplay(driver);
    DeclineOffer(driver);
    driver.Until([&] { return driver.CanTap("Continue") || driver.CanTap("Upgrade"); });
    // Read before the tap below, which leaves the level and its GameController for the menu.
    const bool won = GameController::instance->isGameWin;
    ++played;
    lost += !won;
    driver.TapWhenReady(won ? "Continue" : "Upgrade");
    driver.Until("MainMenu");
    // The earnings fly home.
    driver.Wait(4);
    // After the 7th, 14th and 21st level and so on, whether won or lost.
    if (played % kLevelsBetweenRestarts == 0) Restart();
  }

  void Restart() {
    const std::string before = Belongings();
    driver.Restart();
    driver.Start();
    ++restarts;
    if (const std::string after = Belongings(); after != before)
      throw Error("a restart turned {} into {}", before, after);
  }

  void UseRestaurant() {
    const int chapter = Data().currentChapter;
    const int next = Data().GetFocusKeyLevel(chapter);
    // Chests and finished restaurants are dealt with outside this panel, so it is closed first.
    // Energy comes next, then one upgrade per turn; a level starts when there is nothing to buy.
    if (IsChestDue(chapter) || Data().HasRestaurantRewarded(chapter)) {
      TryTap("Body/Close");
    } else if (Data().Energy() == 0 && !Data().IsUnlimitedEnergy()) {
      driver.Skip(kEnergyWait);
      Restart();
    } else if (!BuyUpgrade()) {
      if (!driver.CanTap("Stages/Play")) TryTap("LevelsTab");
      if (LevelDataController::instance->currentLevel->id != next) TryTap(fmt::format("Level{}", next));
      TryTap("Stages/Play");
    }
  }

  // Chests are numbered through all restaurants, and the count of opened ones is the number of the
  // next. With three locks in restaurant 1 and four chests opened, restaurant 2 counts from 3, so
  // its second lock is next and is due once the restaurant's keys reach it. If the next chest
  // belongs elsewhere, none is due here.
  static bool IsChestDue(int chapter) {
    int chest = 0;
    for (int earlier = 1; earlier < chapter; ++earlier) chest += Data().RestaurantOf(earlier).levelProgressLock.size();
    for (const int keys : Data().RestaurantOf(chapter).levelProgressLock) {
      if (chest++ == prefs::kKeyBoxChefOpen.Get()) return Data().GetRestaurantKeyGranted(chapter) >= keys;
    }
    return false;
  }

  /// The next one of the restaurant's recommended order, if the gold is there.
  bool BuyUpgrade() {
    const RestaurantData& restaurant = Data().CurrentRestaurant();
    const auto levelOf = [&](int id) {
      return restaurant.IsMachineId(id) ? Data().GetMachineLevel(id) : Data().GetIngredientLevel(id);
    };
    const std::vector<UpgradeStep> order = restaurant.RecommendedUpgrades();
    // The first step not yet reached, even if a later one is cheaper: the order is never skipped
    // ahead.
    const auto step = std::ranges::find_if(order, [&](const UpgradeStep& s) { return levelOf(s.id) < s.level; });
    if (step == order.end()) return false;
    const bool isStation = restaurant.IsMachineId(step->id);
    const UpgradableData& item = isStation ? restaurant.MachineOf(step->id)
                                           : static_cast<const UpgradableData&>(restaurant.IngredientOf(step->id));
    // A step to level 2 reads the price at index 1. Gold must exceed the price: 100 gold does not
    // buy at 100.
    if (!item.IsUnlocked(Data().GetHighestLevel(restaurant.id)) ||
        item.upgradePrices.at(step->level - 1) >= Data().Gold()) {
      return false;
    }
    if (!TryTap(isStation ? "StationsTab" : "IngredientsTab")) return false;

    // A newly unlocked thing comes in a box, which the first tap opens.
    for (int taps = 0; taps < 2; ++taps) {
      // Looked up anew on the second round, as opening a box may change the buttons.
      for (const auto& button : FindComponents<UpgradeButton>()) {
        if (button->Item().id == step->id) driver.TapAt(button->node.WorldPosition());
      }
      driver.Wait(2 * kBeat);
    }
    // Nothing was bought, but the turn is spent: true keeps UseRestaurant from starting a level on
    // the wrong tab.
    if (!TryTap("Upgrade")) return true;
    // An upgrade that is done at once needs no jump of the clock.
    if (levelOf(step->id) < step->level) driver.Skip(kUpgradeWait);
    driver.Until([&] { return levelOf(step->id) == step->level; }, kUpgradeWait);
    ++upgrades;
    return true;
  }

  Driver driver;
  // Includes the lost ones.
  int played = 0;
  int lost = 0;
  int upgrades = 0;
  int restarts = 0;
  /// Each step tutorial met, with the panels tapped through.
  std::vector<Value> tutorials;
};

}  // namespace

Value PlayCampaign(int until, uint64_t seed) { return Campaigner(seed).Play(until); }

}  // namespace pan::lab
