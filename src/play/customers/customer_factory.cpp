/*
 * Feeds a level's wave to the free seats and passes dishes to the customers. SpawnLoop turns the
 * wave into orders and hands them one by one to BringIn, which reserves a seat, times the entrance
 * and has SpawnCustomer take a customer from the pool. The customers report back: ReleaseSeat
 * returns the seat as they start to leave, DisposeCustomer returns them to the pool once they are
 * out. A seat is therefore free, reserved or held by a customer, and each step has to pass it on.
 */
#include "play/customers/customer_factory.h"

#include <algorithm>

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/scene/registry.h"
#include "play/customers/customer_controller.h"
#include "play/customers/order_factory.h"
#include "play/customers/seat_controller.h"
#include "play/dishes/food.h"
#include "play/dishes/product_factory.h"
#include "play/level/game_controller.h"

namespace pan {

REGISTER_COMPONENT(CustomerFactory, Component);

namespace {

constexpr double kSeatPollSeconds = 1;
constexpr double kShortestGap = 1;
constexpr float kSecondSideChance = 0.51;

/// A level with a second set of waves uses it once the restaurant has been played this far.
constexpr int kLateWavesFromLevel = 12;
constexpr int kLateWavesFromLevelInFirstRestaurant = 5;
/// Its tutorial brings two customers of its own, where the others bring one.
constexpr LevelId kPuddingTutorial{1, 13};

/// A look that the player has just won opens a level until `prefs::kShowOffSkin` has counted past this.
constexpr int kLastShowOff = 4;

bool HasLateWaves(const LevelData& level) { return std::ssize(level.waves) >= 2 * kStagesPerLevel; }

std::string WaveText(const LevelData& level) {
  if (level.waves.empty()) throw Error("there are no waves");
  const int lateFrom = level.chapter == 1 ? kLateWavesFromLevelInFirstRestaurant : kLateWavesFromLevel;
  const bool isLate = HasLateWaves(level) && DataController::instance->GetHighestLevel(level.chapter) >= lateFrom;
  // The late set follows the first one in the same list, so each stage finds its late wave
  // kStagesPerLevel places further on.
  return isLate ? level.waves.at(level.StageIndex() + kStagesPerLevel) : level.GetCurrentWave();
}

double CalculateCustomerMoveTime(const Node& from, const Node& to, float speed) {
  // In seconds; the speed is in world units a second and has to be scaled to match the positions.
  return Distance(from.WorldPosition(), to.WorldPosition()) / (speed * kWorldUnit);
}

}  // namespace

void CustomerFactory::Awake() {
  // Has to happen before a tutorial customer calls Adopt from its Start, or the seat struck out
  // there would come back as free.
  if (ClaimInstance()) freeSeats = seats;
}

void CustomerFactory::Start() {
  for (const Template& original : customerPrefabs) {
    const auto& look = original.Inspect<CustomerController>();
    // Locked looks are left out here, and ChooseLook picks only from this list.
    if (look.HasUnlock()) customerIds.push_back(look.customerId);
  }
  // Nobody has to be made in mid-play, as no two customers in the room share a look.
  for (const int look : customerIds) customersPool.Put(look, MakeCustomer(look));
}

void CustomerFactory::SpawnWave() { StartRoutine(SpawnLoop(std::nullopt)); }

void CustomerFactory::SpawnAdditionWave(int numberOfCustomer) {
  StopAllRoutines();
  // The stopped routine may have been waiting in BringIn with a seat that is no longer in
  // freeSeats and not yet held by a customer. Without this the seat would be lost for the rest of
  // the level.
  if (reservedSeat) ReleaseSeat(*std::exchange(reservedSeat, nullptr));
  StartRoutine(SpawnLoop(numberOfCustomer));
}

void CustomerFactory::StopSpawn() {
  // SpawnLoop sees this at its next round, and SpawnCustomer turns away a customer who was about
  // to enter.
  isWorking = false;
  // Taking the list away first means that CheckFood finds nobody from now on, and that nothing the
  // leaving customers do to activeCustomers disturbs this loop.
  const auto present = std::exchange(activeCustomers, {});
  for (const auto& customer : present | std::views::reverse) customer->StopCustomer();
}

std::optional<CustomerFactory::Orders> CustomerFactory::TakeOrders() const {
  const LevelData& level = GameController::instance->levelData;
  Menu menu;
  // Dish types start at 1, menu slots at 0.
  for (int type = 1; type <= kDishTypes; ++type) menu[type - 1] = ProductFactory::instance->GetProductByType(type);
  int scripted = 0;
  // These customers are already in the scene, so the same number is dropped from the end of the
  // wave.
  if (isTut && HasLateWaves(level)) scripted = level.Id() == kPuddingTutorial ? 2 : 1;
  try {
    return OrderFactory(WaveText(level), level.GetFoodSpawnPercent(), std::move(menu), scripted).orders;
  } catch (const Error& problem) {
    // A malformed wave costs the level its customers but does not stop the game.
    Log::Warning("level {} brings no customers: {}", level.Id().ToString(), problem.what());
    return std::nullopt;
  }
}

Routine CustomerFactory::SpawnLoop(std::optional<int> limitCustomers) {
  isWorking = true;
  const std::optional<Orders> orders = TakeOrders();
  if (!orders) co_return;

  // The orders repeat when the limit exceeds them: 12 customers from 10 orders end with the first
  // two again. An empty wave ignores the limit, as the modulo below would divide by zero.
  const size_t total = limitCustomers && !orders->empty() ? *limitCustomers : orders->size();
  for (size_t next = 0; next < total && isWorking;) {
    if (freeSeats.empty()) {
      co_await Wait(kSeatPollSeconds);
    } else {
      // The index moves on only here, so an order is not skipped while the room is full.
      co_await BringIn(orders->at(next++ % orders->size()));
    }
  }
  isWorking = false;
}

/// Takes one interval. Where the walk is shorter than that, the customer sets off late and arrives at its end.
Routine CustomerFactory::BringIn(std::vector<int> order) {
  // Needs at least one free seat, which SpawnLoop has checked. The seat is remembered in a member
  // so that SpawnAdditionWave can give it back if this routine is stopped.
  reservedSeat = Random::Game().Pick(freeSeats);
  std::erase(freeSeats, reservedSeat);
  const int side = Random::Game().Chance(kSecondSideChance) ? 1 : 0;
  // The exit is the side that was not chosen for the entrance.
  const Visit visit{.spawnPos = spawnPos[side], .exitPos = spawnPos[1 - side], .seat = reservedSeat, .foods = order};

  const GameController& game = *GameController::instance;
  const double interval = game.levelData.GetCustomerAppearInterval();
  const double moveTime = CalculateCustomerMoveTime(*visit.spawnPos, visit.seat->node, game.stage.customerSpeed);
  // With an interval of 5 and a walk of 3 seconds, the customer sets off after 2 and the wait
  // below takes the other 3. A walk of 8 starts at once, and the next customer follows after 5.
  if (moveTime < interval) co_await Wait(interval - moveTime);
  // From here the customer gives the seat back. Left set, it would let SpawnAdditionWave free a
  // seat that is taken.
  reservedSeat = nullptr;
  SpawnCustomer(visit);
  // The lower limit can stretch the interval: a walk of 0.5 in an interval of 5 gives 4.5 and then
  // 1, so 5.5 seconds.
  co_await Wait(std::max(std::min(moveTime, interval), kShortestGap));
}

void CustomerFactory::SpawnCustomer(const Visit& visit) {
  if (!isWorking) return;
  const int look = ChooseLook();
  CustomerController& customer =
      customersPool.Take(look, 1, [&]() -> CustomerController& { return MakeCustomer(look); });
  // Listed before Init, so the customer counts as present while still walking in; CheckFood skips
  // it until it is seated.
  activeCustomers.emplace_back(customer);
  customer.Init(visit, isPuddingActive, isEvent);
}

CustomerController& CustomerFactory::MakeCustomer(int look) {
  // Searched from the back, so the last template wins if two share a look.
  for (const Template& original : customerPrefabs | std::views::reverse) {
    if (original.Inspect<CustomerController>().customerId != look) continue;
    std::unique_ptr<Node> customer = original.Copy();
    // Switched off before it joins the scene, and stays so until Init switches it on.
    customer->SetActive(false);
    return node.AddChild(std::move(customer)).Require<CustomerController>();
  }
  throw Error("there is no customer with the look {}", look);
}

int CustomerFactory::ChooseLook() {
  if (const std::optional<int> look = NextShowOffLook()) {
    prefs::kShowOffSkin.Add(1);
    return *look;
  }
  std::vector<int> unworn = customerIds;
  for (const auto& customer : activeCustomers) std::erase(unworn, customer->customerId);
  // Looks repeat only when every look the player owns is already in the room.
  return Random::Game().Pick(unworn.empty() ? customerIds : unworn);
}

std::optional<int> CustomerFactory::NextShowOffLook() {
  const int count = prefs::kShowOffSkin.Get();
  // Counts from 1 to kLastShowOff show a look off; zero means there is nothing to show.
  if (hasShowOffSkin || count < 1 || count > kLastShowOff) return std::nullopt;

  const auto owns = [this](int look) { return std::ranges::count(customerIds, look) > 0; };
  using Customer = CustomerController;
  // With both BRIMO_SKIN_ID and SANTA_SKIN_ID owned, the first call returns the former and leaves
  // hasShowOffSkin unset, so the next call can reach the latter.
  if (owns(Customer::BRIMO_SKIN_ID) && !hasShowBrimo) {
    hasShowBrimo = true;
    // A player who owns these two sees both.
    hasShowOffSkin = !owns(Customer::SANTA_SKIN_ID);
    return Customer::BRIMO_SKIN_ID;
  }
  for (const int look : {Customer::SANTA_SKIN_ID, Customer::EASTER_SKIN_ID}) {
    if (!owns(look)) continue;
    hasShowOffSkin = true;
    return look;
  }
  return std::nullopt;
}

bool CustomerFactory::CheckFood(int foodId) const {
  return std::ranges::any_of(activeCustomers, [foodId](const auto& customer) { return customer->CheckFood(foodId); });
}

void CustomerFactory::SortByPatience() {
  // Compares the seconds left, not the share. This reorders activeCustomers itself, and ties keep
  // their order.
  std::ranges::stable_sort(activeCustomers, {}, [](const auto& customer) { return customer->remainTime; });
}

void CustomerFactory::ServeFood(const Food& food) {
  SortByPatience();
  const auto wants = [&food](const auto& customer) { return customer->CheckFood(food.FoodId()); };
  // After the sort the first match is the least patient: of two who want the dish, with 4 and 9
  // seconds left, the one with 4 gets it.
  if (const auto first = std::ranges::find_if(activeCustomers, wants); first != activeCustomers.end()) {
    (*first)->ServeFood(food);
  }
}

Ref<CustomerController> CustomerFactory::GetCustomerHasShortestWaitime() {
  SortByPatience();
  const auto first = std::ranges::find_if(activeCustomers, [](const auto& customer) { return customer->isWaiting; });
  return first == activeCustomers.end() ? nullptr : *first;
}

void CustomerFactory::Adopt(CustomerController& customer, SeatController& seat) {
  activeCustomers.emplace_back(customer);
  // This customer did not come through BringIn, so the seat is struck out here to keep the wave
  // from using it.
  std::erase(freeSeats, &seat);
}

void CustomerFactory::ReleaseSeat(SeatController& seat) { freeSeats.emplace_back(seat); }

void CustomerFactory::DisposeCustomer(CustomerController& customer) {
  // Finds nothing after StopSpawn, which has already emptied the list; the customer still goes
  // back to the pool.
  std::erase(activeCustomers, &customer);
  customersPool.Put(customer.customerId, customer);
}

void CustomerFactory::SendMessageOnCondition3Violate(Vec2 customerPosstion) {
  if (std::exchange(isViolate, true)) return;
  AudioController::instance->Vibrate();
  MessageManager::Send(
      msg::OnConditionViolate{.rule = GameController::instance->stage.rule, .position = customerPosstion});
}

void CustomerFactory::OnPuddingActive() {
  // Lets the next lost customer be reported again.
  isViolate = false;
  // Kept for customers who enter later; they get the effect through Init.
  isPuddingActive = true;
  for (const auto& customer : activeCustomers) customer->OnPuddingActive();
}

void CustomerFactory::OnPuddingDeactive() {
  isPuddingActive = false;
  for (const auto& customer : activeCustomers) customer->OnPuddingDeactive();
}

}  // namespace pan
