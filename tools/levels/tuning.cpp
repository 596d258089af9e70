/*
 * Plays each stage with bots until it is fair, then sets its goal from their worst score. Levels
 * are tuned in order, because the pay of the earlier ones decides which upgrades the bots have in
 * the next. Each attempt writes the plan into the level, plays a copy of it, and either keeps the
 * result or amends the plan for another try.
 */
#include "levels/tuning.h"

#include <climits>

#include "engine/base/error.h"

namespace pan::levels {
namespace {

/// Someone who knows the kitchen and does not hurry.
constexpr lab::BotStyle kUnhurried{.tapsPerSecond = 2, .reaction = 0.5};
constexpr int kProvingSeeds = 3;
constexpr int kMaxAttempts = 14;
constexpr double kShortestStage = 45;
constexpr double kLongestStage = 150;
constexpr float kMostCustomersLost = 0.12;
constexpr float kFewestHearts = 0.55;

enum class Verdict { Fair, TooHard, TooLong, TooShort };

Verdict Judge(const StagePlan& plan, const lab::StageResult& result) {
  // Of 20 customers, about 11 must leave a heart, and a third one lost is too many.
  const bool isUnloved = plan.goal == StageGoal::Hearts && result.gain < result.customers * kFewestHearts;
  const bool isSwamped = result.lostCustomers > result.customers * kMostCustomersLost;
  // Difficulty is judged before length, so a stage is only stretched or cut once the bots can cope
  // with it.
  if (!result.ruleKept || result.gain == 0 || isUnloved || isSwamped) return Verdict::TooHard;
  if (result.seconds > kLongestStage) return Verdict::TooLong;
  return result.seconds < kShortestStage ? Verdict::TooShort : Verdict::Fair;
}

void Amend(StagePlan& plan, Verdict verdict) {
  if (verdict == Verdict::TooHard) {
    // Pace falls faster than dishes per customer, so customers also come further apart.
    plan.pace *= 0.92f;
    plan.dishesPerCustomer = std::max(plan.dishesPerCustomer * 0.96f, 1.f);
    plan.patience += 1.5f;
  } else {
    plan.seconds *= verdict == Verdict::TooLong ? 0.9f : 1.12f;
  }
}

}  // namespace

Value Tuner::Tune(std::vector<LevelData>& levels) {
  int gold = 0;
  lab::Upgrades upgrades;
  for (LevelData& level : levels) {
    upgrades = lab::BuyUpgrades(restaurant, level.id, gold);
    // An event's later stages keep their calculated goals.
    for (int stage = 0; stage < (level.IsEvent() ? 1 : kStagesPerLevel); ++stage) TuneStage(level, stage, upgrades);
    gold += lab::LeastPay(level, 0);
  }
  int bought = 0;
  for (const auto& [id, level] : upgrades) bought += level - 1;
  const auto [shortest, longest] = std::ranges::minmax(durations);
  return Value::Map({{"easings", easings},
                     {"upgradesBought", fmt::format("{}/{}", bought, restaurant.RecommendedUpgrades().size())},
                     {"seconds", fmt::format("{:.0f}-{:.0f}", shortest, longest)}});
}

void Tuner::TuneStage(LevelData& level, int stage, const lab::Upgrades& upgrades) {
  StagePlan plan = PlanStage(design, level.id, stage);
  lab::StageResult result;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt, ++easings) {
    WriteStage(design, menu, plan, level);
    const auto candidate = std::make_shared<const LevelData>(level);
    int worst = INT_MAX;
    Verdict verdict = Verdict::Fair;
    // Seed 0 is the unhurried bot, the rest the default one. The first bad verdict ends the round,
    // which leaves the failing run in `result` for the amendment and the error message.
    for (uint64_t seed = 0; seed <= kProvingSeeds && verdict == Verdict::Fair; ++seed) {
      result = lab::PlayTrial(driver, {candidate, stage, upgrades, seed, seed == 0 ? kUnhurried : lab::BotStyle()});
      verdict = Judge(plan, result);
      worst = std::min(worst, result.gain);
    }
    if (verdict == Verdict::Fair) {
      level.objective[stage] = GoalFor(plan, worst);
      // Only the last seed's length is recorded.
      durations.push_back(result.seconds);
      return;
    }
    Amend(plan, verdict);
  }
  throw Error(
      "level {}-{} stage {} cannot be made fair: last time the bot gained {}, lost {} of {} customers and {} "
      "the rule, in {:.0f} s",
      level.chapter, level.id, stage + 1, result.gain, result.lostCustomers, result.customers,
      result.ruleKept ? "kept" : "broke", result.seconds);
}

}  // namespace pan::levels
