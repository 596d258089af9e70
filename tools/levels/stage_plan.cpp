/*
 * Calculates what each stage asks of the player and writes it into the level's parallel arrays,
 * which are indexed by stage. PlanStage works from the design alone; WriteStage turns a plan into
 * customers, intervals and a first goal, and can be called again with an altered plan to overwrite
 * the same stage. BlankLevel has to come first, because it sizes the waves and dish shares that
 * WriteStage fills. Randomness is seeded from restaurant, level and stage, so equal input gives
 * equal output.
 */
#include "levels/stage_plan.h"

#include <array>
#include <cmath>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "levels/wave.h"

namespace pan::levels {
namespace {

/// How a level's later stages tighten.
struct StageStep {
  // Pace, patience and share are factors on the level's own values, while the seconds are added.
  float pace;
  float patience;
  float share;
  float extraSeconds;
  // Applies where a rule is already known; a stage that introduces one skips the draw.
  float ruleChance;
  int rubies;
};
constexpr std::array<StageStep, kStagesPerLevel> kSteps{{
    {.pace = 1, .patience = 1, .share = 0.74, .extraSeconds = 0, .ruleChance = 0.2, .rubies = 1},
    {.pace = 1.1, .patience = 0.94, .share = 0.82, .extraSeconds = 10, .ruleChance = 0.35, .rubies = 1},
    {.pace = 1.2, .patience = 0.88, .share = 0.9, .extraSeconds = 15, .ruleChance = 0.5, .rubies = 2},
}};

// Every fifth level is a rush, and the next a breather. So is a level that brings in something new.
constexpr int kRushEvery = 5;
constexpr float kRushPace = 1.12;
constexpr float kBreatherPace = 0.86;

constexpr int kShortestInterval = 3;
constexpr int kLongestInterval = 9;
constexpr float kCustomerSpeed = 5.5;
/// How many customers, at a guess, are served while still happy.
constexpr float kHeartRate = 0.7;

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

bool BringsIngredient(const RestaurantDesign& design, int level) {
  return std::ranges::any_of(design.ingredients, [&](const auto& ingredient) { return ingredient.unlock == level; });
}

// Restaurant 3, level 12, stage 1 gives the seed 30121. Planning and writing a stage each start
// this sequence afresh, so how often a stage is rewritten has no effect on its draws.
Random RandomFor(const RestaurantDesign& design, int level, int stage) {
  return Random(Random((design.id * 1000 + level) * 10 + stage).Next());
}

/// What a level introduces it shows in its first stage; otherwise a level's three stages go round what is known.
template <class Kind>
Kind Rotate(const std::vector<std::pair<Kind, int>>& kindsSince, int level, int stage, int turn) {
  // A kind listed twice gets two turns. At least one must be known at this level, or the remainder
  // below would divide by zero. With goals for dishes from level 1 and hearts from level 3, level
  // 1 goes gold, dishes, gold, and level 3 opens with hearts.
  std::vector<Kind> known;
  for (const auto& [kind, since] : kindsSince) {
    if (since == level && stage == 0 && level > 1) return kind;
    if (since <= level) known.push_back(kind);
  }
  return known.at(turn % known.size());
}

StageRule ChooseRule(const RestaurantDesign& design, int level, int stage, Random& random) {
  // Without a station that burns, a rule against burning would be kept by doing nothing.
  const bool canBurn =
      std::ranges::any_of(design.stations, [&](const auto& s) { return s.burns && s.unlock <= level; });
  std::vector<std::pair<StageRule, int>> rules{{StageRule::NoThrow, design.introduces.noThrow},
                                               {StageRule::NoLostCustomer, design.introduces.noLostCustomer}};
  if (canBurn) rules.emplace_back(StageRule::NoBurn, design.introduces.noBurn);
  std::erase_if(rules, [&](const auto& rule) { return rule.second > level; });

  // Learning wins over a new rule: if both fall on one level, its first stage has no rule, and the
  // rule can only turn up by chance in the later stages.
  const bool isLearning = stage == 0 && (Contains(design.tutorials, level) || BringsIngredient(design, level));
  if (rules.empty() || isLearning) return StageRule::None;
  const bool isNew = stage == 0 && std::ranges::any_of(rules, [&](const auto& rule) { return rule.second == level; });
  if (!isNew && !random.Chance(kSteps[stage].ruleChance)) return StageRule::None;
  return Rotate(rules, level, stage, random.Int(0, 60));
}

float Rhythm(const RestaurantDesign& design, int level) {
  // Tested before the rush, so a level 5 that brings an ingredient slows to 0.86 and does not
  // speed up to 1.12. Level 1 is left out, since it too has remainder 1.
  if (level > 1 && (level % kRushEvery == 1 || BringsIngredient(design, level))) return kBreatherPace;
  return level % kRushEvery == 0 ? kRushPace : 1;
}

int RoundTo(float value, int step) { return static_cast<int>(std::lround(value / step)) * step; }

}  // namespace

StagePlan PlanStage(const RestaurantDesign& design, int level, int stage) {
  Random random = RandomFor(design, level, stage);
  const Introductions& since = design.introduces;
  const StageStep& step = kSteps.at(stage);
  const float progress = design.Progress(level);
  const FirstSteps& easing = design.firstSteps;
  // Midway between 15 and 28 is 21.5; in the third stage of a rush, past the first steps, that
  // becomes 21.5 * 1.12 * 1.2, or about 28.9 dishes a minute.
  const float pace = Lerp(design.pace.at(0), design.pace.at(1), progress) * Rhythm(design, level) * step.pace *
                     easing.Easing(easing.pace, level);
  // Gold comes round twice as often as the other goals, because it is what pays for upgrades.
  const std::vector<std::pair<StageGoal, int>> goals{{StageGoal::Gold, 1},
                                                     {StageGoal::Dishes, since.dishGoal},
                                                     {StageGoal::Gold, 1},
                                                     {StageGoal::Hearts, since.heartGoal}};
  const std::vector<std::pair<StageLimit, int>> limits{{StageLimit::Customers, 1},
                                                       {StageLimit::Seconds, since.timeLimit}};
  const bool hostsTutorial = stage == 0 && Contains(design.tutorials, level);
  // The members are evaluated in order, so the rule draws from the random sequence before the
  // dishes per customer do. Moving either changes the generated stages.
  return {
      .level = level,
      .stage = stage,
      .goal = Rotate(goals, level, stage, level - 1 + stage),
      .limit = hostsTutorial ? StageLimit::Customers : Rotate(limits, level, stage, level / 3 + level + stage),
      .rule = ChooseRule(design, level, stage, random),
      .pace = pace,
      .dishesPerCustomer = std::clamp(pace / 15 + random.Float(0, 0.2), 1.1f, 2.6f),
      .seconds = Lerp(60, 105, progress) + step.extraSeconds,
      .patience = Lerp(40, 34, progress) * step.patience * easing.Easing(easing.patience, level),
      .share = step.share * Lerp(0.9, 1, progress) * design.strictness,
  };
}

LevelData BlankLevel(const RestaurantDesign& design, int level) {
  LevelData data{.chapter = design.id, .id = level};
  data.key = Contains(design.threeStageKeys, level) ? 3 : Contains(design.twoStageKeys, level) ? 2 : 1;
  // A tutorial's scripted customers stand in for the last of a wave, but only in a table of six waves.
  data.waves.resize(Contains(design.tutorials, level) ? 2 * kStagesPerLevel : kStagesPerLevel);
  data.foodSpawnPercents.resize(kStagesPerLevel);
  return data;
}

void WriteStage(const RestaurantDesign& design, const std::vector<MenuItem>& menu, const StagePlan& plan,
                LevelData& level) {
  const int stage = plan.stage;
  // With 1.5 dishes per customer at 20 a minute, a customer is due every 4.5 seconds, which rounds
  // to 5.
  const int interval =
      std::clamp(RoundTo(60 * plan.dishesPerCustomer / plan.pace, 1), kShortestInterval, kLongestInterval);
  const int seconds = RoundTo(plan.seconds, 5);
  // The interval has been rounded and clamped, so the dishes are counted from it again to hold the
  // pace: 72 seconds at 5 each make 14 customers, and 20 * 5 * 14 / 60 gives 23 dishes.
  const int customers = static_cast<int>(plan.seconds) / interval;
  Random random = RandomFor(design, plan.level, stage);
  const Wave wave = MakeWave(menu, plan.level, customers, RoundTo(plan.pace * interval * customers / 60, 1), random);

  level.objectiveType[stage] = static_cast<int>(plan.goal);
  level.limitType[stage] = static_cast<int>(plan.limit);
  level.limit[stage] = plan.limit == StageLimit::Seconds ? seconds : customers;
  level.conditionType[stage] = static_cast<int>(plan.rule);
  level.experiences[stage] = 10 * (2 + stage + plan.level / 5);
  // In a table of six, stage 1 fills entries 1 and 4 with the same wave.
  for (size_t entry = stage; entry < level.waves.size(); entry += kStagesPerLevel) level.waves[entry] = wave.text;
  level.foodSpawnPercents[stage] = wave.shares;
  level.customerSpeed[stage] = kCustomerSpeed;
  level.customerIntervals[stage] = interval;
  level.customerWaitTime[stage] = RoundTo(plan.patience, 1);
  // The stage that grants the key has no room to show rubies.
  level.gemreward[stage] = stage + 1 == level.key || level.IsEvent() ? 0 : kSteps.at(stage).rubies;

  const int hearts = RoundTo(customers * kHeartRate, 1);
  const int everything = plan.goal == StageGoal::Gold     ? wave.gold
                         : plan.goal == StageGoal::Dishes ? wave.dishes
                                                          : hearts;
  // A calculated goal, which stands in a draft and is replaced when the stage is tuned.
  level.objective[stage] = GoalFor(plan, everything);
}

// Rounds down, but never below one step, so even a score of 0 leaves a goal to reach. For gold,
// 137 at a share of 0.82 is 112, which becomes 110.
int GoalFor(const StagePlan& plan, int score) {
  const int step = plan.goal == StageGoal::Gold ? 5 : 1;
  return std::max(static_cast<int>(score * plan.share) / step, 1) * step;
}

}  // namespace pan::levels
