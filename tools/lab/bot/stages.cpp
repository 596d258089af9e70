/*
 * Sends the bot through whole restaurants and gathers the stages that it loses. One job is one
 * restaurant with one seed and has its own Driver; it takes the levels in order, since the gold
 * for upgrades adds up from level to level. The jobs report in Values, which are merged into one
 * at the end.
 */
#include "lab/bot/stages.h"

#include "core/player/data_controller.h"
#include "lab/bot/trial.h"
#include "lab/workers.h"

namespace pan::lab {
namespace {

Value PlayRestaurant(int chapter, int seed, const StagesOptions& options) {
  Driver driver;
  LoadPlayer();
  ProgressView& progress = ProgressView::OfChapter(chapter);
  const RestaurantData restaurant = progress.RestaurantOf(chapter);
  Value lost = Value::List();
  int played = 0;
  int gold = 0;
  for (int id = 1; id <= restaurant.LevelCount(); ++id) {
    const LevelPtr level = progress.GetLevel(chapter, id);
    if (!level) throw Error("level {}-{} is missing", chapter, id);
    const Upgrades upgrades = options.upgrades ? BuyUpgrades(restaurant, id, gold) : Upgrades();
    // Added after the upgrades are bought, so a level is entered with the pay of earlier levels
    // alone. Nothing is subtracted here, as BuyUpgrades starts from no upgrades each time and
    // needs the whole sum.
    gold += LeastPay(*level, 0);
    for (int stage = 0; stage < (level->IsEvent() ? 1 : kStagesPerLevel); ++stage) {
      // Of 40 levels, this leaves 21 to 40, each with its last stage.
      if (options.hardestOnly && (stage + 1 < kStagesPerLevel || 2 * id <= restaurant.LevelCount())) continue;
      const StageResult result =
          PlayTrial(driver, {level, stage, upgrades, static_cast<uint64_t>(seed), options.style});
      ++played;
      if (result.won) continue;
      lost.Push(fmt::format("{}-{} stage {} seed {}: {}/{}{}", chapter, id, stage + 1, seed, result.gain, result.goal,
                            result.ruleKept ? "" : ", rule broken"));
    }
  }
  return Value::Map({{"stages", played}, {"lost", lost}});
}

}  // namespace

Value PlayStages(const StagesOptions& options) {
  std::vector<int> chapters = AllChapters();
  if (options.restaurant) chapters = {*options.restaurant};
  const std::vector<Value> results = InWorkers(chapters.size() * options.seeds, [&](size_t job) {
    // With 3 seeds, job 7 plays chapters[2] with seed 2.
    return PlayRestaurant(chapters[job / options.seeds], 1 + static_cast<int>(job % options.seeds), options);
  });

  int stages = 0;
  Value lost = Value::List();
  Value failed = Value::List();
  for (size_t job = 0; job < results.size(); ++job) {
    // A job without a report adds to neither count, so "won" leaves its stages out.
    if (results[job].IsNull()) {
      failed.Push(chapters[job / options.seeds]);
      continue;
    }
    stages += results[job]["stages"].AsInt();
    for (const Value& line : results[job]["lost"].Items()) lost.Push(line);
  }
  return Value::Map({{"ok", lost.Size() + failed.Size() == 0},
                     {"stages", stages},
                     {"won", stages - static_cast<int>(lost.Size())},
                     {"lost", lost},
                     {"failedRestaurants", failed}});
}

}  // namespace pan::lab
