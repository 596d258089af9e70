/*
 * Runs the dispensers that brew unprompted and hand the drink straight to a customer. A first
 * batch starts a frame after set-up, Step cooks it, and while it stays completed Offer runs each
 * frame. ServeFood gives one drink away and begins the next batch at once, whether a tap or the
 * booster asked for it. The two kinds differ in where finished drinks stand: in glasses spawned on
 * the station, or in the contents themselves.
 */
#include "stations/makers/direct_dispensers.h"

#include "core/content/item_ids.h"
#include "core/content/restaurant_data.h"
#include "engine/scene/registry.h"
#include "play/dishes/food.h"
#include "stations/base/level_in_play.h"

namespace pan {
namespace {

constexpr StationStyle kDispenserStyle{
    .contents = {.emptied = Once("idle"), .completed = Once("lv4"), .burned = kCarryOn},
    .upgrade = {.changesLook = false}};

}  // namespace

REGISTER_COMPONENT(DirectDispenser, CookingMachine);
REGISTER_COMPONENT(WineMachine, DirectDispenser);
REGISTER_COMPONENT(WaterMachine, DirectDispenser);

DirectDispenser::DirectDispenser(Channel chimeChannel)
    : CookingMachine(kDispenserStyle, Sound("kitchen/pour")), chimeChannel(chimeChannel) {}

void DirectDispenser::SetUp() {
  CookingMachine::SetUp();
  StartRoutine(FirstBatch());
}

// The wait puts the first batch after the whole of SetUp, including what a derived class does
// after calling this one, such as sizing its glasses.
Routine DirectDispenser::FirstBatch() {
  co_await NextFrame();
  FillIngredent();
}

void DirectDispenser::Step() {
  if (state == MachineStates::Completed) return Offer();
  if (state != MachineStates::Working || !Cook()) return;
  Enter(Moment::Completed);
  Play(completeSfx, chimeChannel);
}

void DirectDispenser::AutoServe() {
  if (IsBoosterActive(ItemId::kAutoServe) && ServeFood()) ShowBoosterEffect(autoServeEffect);
}

bool DirectDispenser::ServeFood() {
  if (!isPlaying || DrinksReady() == 0 || !IsWanted(foodId)) return false;
  HandOver();
  PlayServeSound();
  // Wine can be served while the next batch is still cooking, so the state is put back by hand
  // before a new batch begins.
  state = MachineStates::Standby;
  FillIngredent();
  return true;
}

PieceView DirectDispenser::Describe() const {
  PieceView view = DescribeCooking();
  view.trigger = Trigger::Itself;
  view.output = Output::Customer;
  view.dishes.assign(DrinksReady(), foodId);
  DescribeTap(view, isPlaying && !view.dishes.empty() ? TapAction::Serve : TapAction::None);
  return view;
}

void WineMachine::OnLoaded() {
  DirectDispenser::OnLoaded();
  RequirePart(foodSpawnPos, "Places");
  if (foodSpawnPos->ChildCount() < kMaxUpgradeLevel) throw Error("a wine dispenser needs three places");
}

void WineMachine::SetUp() {
  DirectDispenser::SetUp();
  // Level 0 still gets one glass, and no level gets more places than OnLoaded has checked for.
  foods.resize(std::clamp(level, 1, kMaxUpgradeLevel));
}

int WineMachine::DrinksReady() const {
  return static_cast<int>(std::ranges::count_if(foods, [](const auto& glass) { return static_cast<bool>(glass); }));
}

// Relies on ServeFood having found a drink ready, because the search result is used without a test
// for the end. A glass that refuses the click keeps its place.
void WineMachine::HandOver() {
  const auto glass = std::ranges::find_if(foods, [](const auto& food) { return static_cast<bool>(food); });
  if ((*glass)->OnClick()) *glass = nullptr;
}

// Only empty places are filled, so unsold glasses stay. With three empty places and one customer,
// the first glass is served at once and restarts the brewing, the loop still fills places two and
// three, and place one waits for the next batch.
void WineMachine::Offer() {
  for (int place = 0; place < std::ssize(foods); ++place) {
    if (!foods[place]) {
      foods[place] = SpawnFood(foodId, foodSpawnPos->Child(place));
      if (!foods[place]) return Enter(Moment::Emptied);
      foods[place]->Appear();
      // The glass takes over from the contents, unless a serving has already begun the next batch.
      if (state == MachineStates::Completed) Show(Moment::Emptied);
    }
    AutoServe();
  }
}

void WaterMachine::HandOver() { ServeFresh(foodId, *contents); }

}  // namespace pan
