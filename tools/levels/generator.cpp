/*
 * Turns a restaurant's design into its content file and level files. The design gives the
 * ingredients and the kitchen's scene gives the dishes, and from both each level's stages get
 * calculated goals. What those levels should pay sets the upgrade prices, so the levels are
 * drafted before the restaurant is made. Unless only a draft is wanted, bots then play the stages,
 * which changes the levels in place, and the level files are written a second time.
 */
#include "levels/generator.h"

#include <fstream>

#include "engine/data/files.h"
#include "engine/data/record.h"
#include "engine/scene/scene_library.h"
#include "lab/bot/trial.h"
#include "levels/economy.h"
#include "levels/tuning.h"
#include "play/dishes/cookbook.h"

namespace pan::levels {
namespace {

namespace fs = std::filesystem;

/// How much more than their plain dishes the first and the last level pay, through combos and upgrades.
constexpr float kFirstPayGain = 1.1;
constexpr float kLastPayGain = 1.8;

RestaurantDesign ReadDesign(const fs::path& root, int chapter) {
  const fs::path path = root / fmt::format("tools/levels/designs/{:02}.json", chapter);
  const FileContents file = ReadFile(path);
  if (!file) throw Error("cannot read {}", path.string());
  std::string problem;
  const auto design = TryFromJson<RestaurantDesign>(file.bytes, &problem);
  if (!design) throw Error("{}: {}", path.string(), problem);
  return *design;
}

/// One member a line, and in a list of records one record a line: short files and readable differences.
template <class Content>
void Write(const fs::path& path, const Content& content) {
  std::string text;
  const Value value = ToValue(content);
  for (const auto& [key, member] : value.Members()) {
    text += fmt::format("{}\n  \"{}\": ", text.empty() ? "{" : ",", key);
    // Judged by the first element alone, so a list must not mix records with plain values.
    const bool holdsRecords = member.IsList() && member.Size() > 0 && member.At(0).IsMap();
    // The breaks are put in by replacing text, which suits flat records: each opening brace in the
    // list is taken for the start of a record.
    text +=
        holdsRecords ? ReplaceAll(ReplaceAll(WriteJson(member), "{", "\n    {"), "}]", "}\n  ]") : WriteJson(member);
  }
  fs::create_directories(path.parent_path());
  // Flushing before the test makes a failed write show here, where it can still be reported, and
  // not when the stream closes.
  if (!(std::ofstream(path) << text << "\n}\n" << std::flush)) throw Error("cannot write {}", path.string());
}

// A dish unlocks with the last of its ingredients and is worth their sum: ingredients that unlock
// at 1 and 4 and bring 5 and 8 gold make a dish for level 4 worth 13.
std::vector<MenuItem> ReadMenu(const RestaurantDesign& design) {
  const lab::Driver driver;
  Node kitchen;
  SceneLibrary::Get().BuildScene(design.scene, kitchen);
  std::vector<MenuItem> menu;
  for (const Dish& dish : kitchen.GetInChildren<Cookbook>(Search::All)->dishes) {
    if (!dish.orderable) continue;
    MenuItem& item = menu.emplace_back(MenuItem{.id = dish.foodId, .ingredientIds = dish.ingredientIds});
    for (const int id : dish.ingredientIds) {
      const auto ingredient = std::ranges::find(design.ingredients, id, &IngredientDesign::id);
      if (ingredient == design.ingredients.end()) throw Error("the design of {} lacks ingredient {}", design.name, id);
      item.unlock = std::max(item.unlock, ingredient->unlock);
      item.gold += ingredient->gold;
    }
  }
  return menu;
}

}  // namespace

Value Generate(int chapter, const GeneratorOptions& options) {
  const RestaurantDesign design = ReadDesign(options.root, chapter);
  const std::vector<MenuItem> menu = ReadMenu(design);
  const fs::path folder = options.root / "assets/content" / (chapter >= kFirstEventChapter ? "Events" : "");

  std::vector<LevelData> levels;
  std::vector<int> pay;
  for (int id = 1; id <= design.LevelCount(); ++id) {
    LevelData& level = levels.emplace_back(BlankLevel(design, id));
    for (int stage = 0; stage < kStagesPerLevel; ++stage) WriteStage(design, menu, PlanStage(design, id, stage), level);
    // Halfway through the restaurant the gain is 1.45, midway between the two constants.
    pay.push_back(static_cast<int>(lab::LeastPay(level, 0) * Lerp(kFirstPayGain, kLastPayGain, design.Progress(id))));
  }
  const RestaurantData restaurant = MakeRestaurant(design, pay);
  Write(folder / fmt::format("RestaurantsData/res_config_{}.json", chapter), restaurant);

  const auto writeLevels = [&] {
    for (const LevelData& level : levels) {
      Write(folder / fmt::format("LevelsData/level_{}_{}.json", chapter, level.id), level);
    }
  };
  // The drafts are on disk before any bot plays, so they remain there if tuning throws.
  writeLevels();
  Value summary = Value::Map({{"restaurant", chapter}, {"levels", levels.size()}, {"dishes", menu.size()}});
  if (options.draft) return summary;

  summary.Set("tuning", Tuner(design, menu, restaurant).Tune(levels));
  writeLevels();
  return summary;
}

}  // namespace pan::levels
