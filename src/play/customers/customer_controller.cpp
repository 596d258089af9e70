/*
 * Runs one customer's visit as a chain of routines: Act walks to the seat, waits, then leaves.
 * Each dish served runs a Serve routine beside that chain; it shortens foodOrders, and the waiting
 * ends when that list is empty or remainTime reaches zero. Leave reads the same list to tell a
 * satisfied customer from a lost one. StopCustomer cuts the chain at any point and goes straight
 * to Leave. At the end the customer returns to the factory's pool, so Init and TakeASeat have to
 * reset what an earlier visit left behind.
 */
#include "play/customers/customer_controller.h"

#include <algorithm>

#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "play/customers/customer_animation_controller.h"
#include "play/customers/customer_factory.h"
#include "play/customers/seat_controller.h"
#include "play/dishes/food.h"
#include "play/dishes/product_factory.h"
#include "play/items/ice_cream_item.h"
#include "play/level/game_controller.h"
#include "play/level/top_board.h"
#include "play/rewards/combo_bar_controller.h"
#include "play/rewards/prop_factory.h"

namespace pan {

REGISTER_COMPONENT(CustomerController, Component);

namespace {

constexpr float kTutorialSpeed = 2.75;
constexpr float kTutorialWaitTime = 30;

constexpr float kArrivalDistance = 0.1_wu;
constexpr float kSeatedZ = 20;
/// Walkers pass behind those who sit, each at a depth of its own so that two puppets never interleave.
constexpr float kWalkingZ = 21;

constexpr double kBubbleSeconds = 0.3;
/// One frame of game time: it passes only once nothing holds the game.
constexpr double kOrderAfterHeartSeconds = 1.0 / 60;
constexpr double kTickSeconds = 0.5;
constexpr double kFarewellSeconds = 1;

/// Above this share of the patience a customer gives a heart; below it, asks for an ice cream.
constexpr float kHalfPatience = 0.5;
constexpr float kPatiencePerDish = 0.2;
/// Until they have a star, the levels up to this one lose nobody: the patience stops just short of its end.
constexpr LevelId kLastForgivingLevel{1, 5};
// In seconds, as it is compared with remainTime and not with the share that Patience returns.
constexpr float kLastPatience = 0.1;

constexpr float kDishSpeed = 10_wu;
constexpr float kShortestFlight = 0.15;
constexpr float kLongestFlight = 0.23;
constexpr Vec2 kLift{0, 0.2_wu};
constexpr Vec2 kPurse{0, 1_wu};
constexpr Vec2 kFace{0, 2_wu};

GameController& Game() { return *GameController::instance; }

// A flight to the goal icon on the top board, which is scaled on arrival. Callers may change the
// target afterwards.
Flight ToGoal(Vec2 from) {
  return {.from = from, .target = Game().board->objectiveIcon->node, .onArrival = [] { Game().ScaleObjecttiveIcon(); }};
}

}  // namespace

bool CustomerController::HasUnlock() const {
  // Looks with an id below BRIMO_SKIN_ID, such as the default 100, are open to everyone; the
  // others have to be unlocked.
  return customerId < BRIMO_SKIN_ID || DataController::instance->HasUnlockCustomerSkin(customerId);
}

void CustomerController::Awake() { animationController = node.Require<CustomerAnimationController>(); }

void CustomerController::Start() {
  // Only a customer placed in a tutorial's scene starts by itself, with seat, exit and orders
  // taken from its fields. The others stay idle until Init.
  if (!isTut) return;
  speed = kTutorialSpeed;
  waitTime = kTutorialWaitTime;
  CustomerFactory::instance->Adopt(*this, *seatTarget);
  StartRoutine(Act());
}

// Expects the level data and stage to be loaded, as patience and speed are read from them here.
// The waiting time has to be set before the pudding starts, because that refills the patience from
// it.
void CustomerController::Init(const Visit& visit, bool isPuddingActive, bool isEventLevel) {
  seatTarget = visit.seat;
  exitTarget = visit.exitPos;
  foodOrders = visit.foods;
  activeProducts.clear();
  isEvent = isEventLevel;
  waitTimePercent = 1;
  waitTime = static_cast<float>(Game().levelData.GetCustomerWaitTime());
  speed = Game().stage.customerSpeed;
  node.SetWorldPosition(visit.spawnPos->WorldPosition());
  node.SetActive(true);
  if (isPuddingActive) OnPuddingActive();
  StartRoutine(Act());
}

Routine CustomerController::Act() {
  co_await TakeASeat();
  co_await Waiting();
  co_await Leave();
}

Routine CustomerController::TakeASeat() {
  // A pooled customer still has isLeaving set from its last visit, and StopCustomer would ignore
  // it until this is cleared.
  isLeaving = false;
  isWaiting = false;
  co_await NextFrame();

  // Mirrored when the exit lies on the left. The factory's customers enter on the opposite side,
  // so the walk in and the walk out go the same way and one call serves both.
  animationController->SetSkeletonState(exitTarget->WorldPosition().x < 0);
  animationController->SetCross(false);
  animationController->PlayAnimation("move");
  co_await MoveToTarget(seatTarget->node.WorldPosition());
  node.SetWorldZ(kSeatedZ);

  const bool wantsHearts = Game().stage.goal == StageGoal::Hearts;
  seatTarget->OpenBubble();
  seatTarget->heartIcon->SetActive(wantsHearts);
  seatTarget->Play("Appear");
  animationController->PlayAnimation("idle");
  animationController->PlayAppearAudioClip();
  co_await Wait(kBubbleSeconds);
  if (wantsHearts) {
    // Told once the bubble has opened, so that a hint which freezes the game over it finds the heart on show; the
    // order follows when the game runs again, and so does any hint of its own.
    MessageManager::Send(msg::HeartGoal{.position = seatTarget->heartIcon->WorldPosition()});
    co_await Wait(kOrderAfterHeartSeconds);
  }

  // With a waitTime of 30 and a share of 0.4 the customer sits down with 12 seconds left.
  remainTime = waitTime * waitTimePercent;
  // Until now CheckFood has refused every dish, so nothing can be served before the order is on
  // show.
  isWaiting = true;
  ShowOrder();
}

Routine CustomerController::MoveToTarget(Vec2 target) {
  node.SetWorldZ(kWalkingZ + static_cast<float>(node.SiblingIndex()));
  do {
    node.SetWorldPosition(MoveTowards(node.WorldPosition(), target, speed * kWorldUnit * Time::Delta()));
    co_await NextFrame();
  } while (std::abs(node.WorldPosition().x - target.x) > kArrivalDistance);
}

void CustomerController::ShowOrder() {
  const int total = static_cast<int>(foodOrders.size());
  for (int index = 0; index < total; ++index) {
    // The anchors depend on the size of the order as well as on the index, which is why Serve lays
    // out the remaining pictures again.
    Node& anchor = seatTarget->GetProductPos(index, total);
    const int foodId = foodOrders.at(index);
    Product& product = ProductFactory::instance->SpawnProductById(foodId, anchor.WorldPosition(), anchor);
    product.Appear();
    activeProducts.emplace_back(product);
    MessageManager::Send(msg::OnFoodOrder{.foodId = foodId, .position = anchor.WorldPosition()});
  }
}

Routine CustomerController::Waiting() {
  // Decided once, when the waiting starts.
  const bool mayLeave = Game().stage.id > kLastForgivingLevel || Game().stage.stars > 0;
  while (remainTime > 0 && !foodOrders.empty()) {
    if (!isUnderPuddingEffect) remainTime -= Time::Delta();
    // Keeps remainTime above zero, so on these levels the loop ends only when the order is
    // complete or StopCustomer steps in.
    if (!mayLeave) remainTime = std::max(remainTime, kLastPatience);
    ShowPatience();
    co_await NextFrame();
  }
  // Out of patience means a share of zero, so a lost customer never gets here with a heart to
  // give.
  if (Patience() > kHalfPatience) GiveHeart();
}

void CustomerController::ShowPatience() {
  const float patience = Patience();
  seatTarget->UpdateWaitBar(patience);
  animationController->UpdateWaitingAnimation(patience);
  seatTarget->heartIcon->SetActive(patience >= kHalfPatience && Game().stage.goal == StageGoal::Hearts);
  // The exchange is reached only below half, so the request stays armed until then and is spent on
  // the first such frame. OnIceCreamActive arms it again.
  if (patience < kHalfPatience && std::exchange(canUseIceCream, false) && IceCreamItem::instance) {
    IceCreamItem::instance->CanUseIceCreamToCustomer(*this);
  }
}

void CustomerController::GiveHeart() {
  // Reported whatever the goal is; only the flying heart is limited to stages that collect hearts.
  Game().OnCustomerGiveHeart();
  if (Game().stage.goal != StageGoal::Hearts) return;
  seatTarget->heartIcon->SetActive(false);
  PropFactory::instance->SpawnHeart(1, ToGoal(seatTarget->heartIcon->WorldPosition()));
}

Routine CustomerController::Leave() {
  isWaiting = false;
  isLeaving = true;
  // From here on the factory may send the next customer to this seat, although the farewell is
  // still going on.
  CustomerFactory::instance->ReleaseSeat(*seatTarget);

  const bool isSatisfied = foodOrders.empty();
  if (isSatisfied) {
    animationController->PlayHappyAudioClip();
    MessageManager::Send(msg::OnOrderCompleted{});
    // The last dish may still be in the air, as the waiting ends when foodOrders empties and not
    // when the flight does. This pause outlasts the longest flight of 0.23 seconds.
    co_await Wait(kTickSeconds);
    seatTarget->tickIcon->SetActive(true);
    co_await Wait(kTickSeconds);
  } else {
    ReportUnserved();
  }

  // Emptying the list first leaves no disposed picture for GetFirstProductOrder to return.
  for (const Ref<Product>& product : std::exchange(activeProducts, {})) product->Dispose();
  Game().OnCustomerServed();
  seatTarget->Play("Disappear");
  co_await Wait(kFarewellSeconds);

  seatTarget->orderBoard->SetActive(false);
  // Customers sent home unserved because the game is won do not scowl.
  animationController->SetCross(!isSatisfied && !Game().isGameWin);
  animationController->PlayAnimation(isSatisfied ? "happy_out" : "move");
  co_await MoveToTarget(exitTarget->WorldPosition());

  Game().OnCustomerLeave();
  // Init can switch the pudding on but not off, so without this the patience of a reused customer
  // would stand still on its next visit.
  OnPuddingDeactive();
  CustomerFactory::instance->DisposeCustomer(*this);
  node.SetActive(false);
}

void CustomerController::ReportUnserved() {
  // Customers who leave after play has ended, or during a cheat, are not counted as lost.
  if (!Game().isPlaying || Game().isCheat) return;
  if (Game().stage.rule == StageRule::NoLostCustomer) {
    CustomerFactory::instance->SendMessageOnCondition3Violate(node.WorldPosition() + kFace);
  }
  Game().OnCustomerUnserved();
}

void CustomerController::StopCustomer() {
  // A second Leave would put the seat into the free list twice.
  if (isLeaving) return;
  remainTime = 0;
  // Act has to end here, or it would run on into a Leave of its own. Serve routines end too, so a
  // dish in flight brings no coin, though its gold is already counted.
  StopAllRoutines();
  StartRoutine(Leave());
}

bool CustomerController::CheckFood(int foodId) const {
  return isWaiting && std::ranges::find(foodOrders, foodId) != foodOrders.end();
}

void CustomerController::ServeFood(const Food& food) {
  const int factor = LevelDataController::instance->CheckItemActive(ItemId::kDoubleGold) ? 2 : 1;
  // Everything needed from the food is read now, since the caller disposes of it while the routine
  // is still running.
  StartRoutine(Serve(food.FoodId(), food.GetFoodValue(isEvent) * factor, food.node.WorldPosition()));
}

Routine CustomerController::Serve(int foodId, int price, Vec2 from) {
  MessageManager::Send(msg::OnFoodServed{});
  // Removes a single match, so an order with the same dish twice still wants one more.
  if (const auto wanted = std::ranges::find(foodOrders, foodId); wanted != foodOrders.end()) foodOrders.erase(wanted);
  Game().IncreaseGold(price, false);

  const auto shown = std::ranges::find(activeProducts, foodId, [](const Ref<Product>& p) { return p->FoodId(); });
  if (shown != activeProducts.end()) {
    const Ref<Product> ordered = *shown;
    // Taken off the list before the flight, so that neither Leave nor another Serve handles the
    // same picture.
    activeProducts.erase(shown);
    co_await Receive(ordered, from);
  }

  // With a waitTime of 30, 10 seconds left become 16, and 27 become 30. The last dish adds
  // nothing, so the heart depends on the patience the customer really had.
  if (!foodOrders.empty()) remainTime = std::min(remainTime + kPatiencePerDish * waitTime, waitTime);
  // Counted after the flight, because another dish may have been served in the meantime.
  const int left = static_cast<int>(activeProducts.size());
  for (int index = 0; index < left; ++index) activeProducts[index]->SetParent(seatTarget->GetProductPos(index, left));
  Pay(price);
}

/// The dish flies from the kitchen to its picture in the bubble, and both vanish.
Routine CustomerController::Receive(Ref<Product> ordered, Vec2 from) {
  const int foodId = ordered->FoodId();
  // Read before the flight, so the effect shows the combo from the moment of serving, with this
  // dish included.
  const int combo = Game().comboBar->Combo() + 1;
  Game().OnFoodServed(foodId);

  const Vec2 to = ordered->node.WorldPosition();
  // A distance of 2_wu takes 0.2 seconds; 1_wu is raised to 0.15 and 5_wu is cut to 0.23.
  const float seconds = std::clamp(Distance(from, to) / kDishSpeed, kShortestFlight, kLongestFlight);
  ProductFactory::instance->SpawnProductById(foodId, from + kLift, *ordered->node.Parent()).Vanish(to, seconds);
  ordered->Vanish(to, seconds);
  co_await Wait(seconds);

  // Replaces the mood clip at once. If the customer is still waiting, the mood returns after one
  // round.
  animationController->PlayAnimation("happy");
  Game().comboBar->SpawnComboEffect(seatTarget->productsPos.front()->WorldPosition() + kLift, combo);
  if (Game().stage.goal == StageGoal::Dishes) PropFactory::instance->SpawnDish(foodId, ToGoal(to));
}

void CustomerController::Pay(int price) {
  Flight coin = ToGoal(node.WorldPosition() + kPurse);
  // Copied before the coin may lose its target, because this prop flies to an icon of its own.
  Flight superChefPoint = coin;
  if (Game().stage.goal != StageGoal::Gold) coin.target = nullptr;
  PropFactory::instance->SpawnCoin(price, coin);

  if (!GameController::IsSuperChefOn()) return;
  superChefPoint.target = Game().board->superChefIcon;
  PropFactory::instance->SpawnDishPropEvSuperChef(price, superChefPoint);
}

void CustomerController::OnPuddingActive() {
  puddingEffect->SetActive(true);
  // Stops the countdown in Waiting; the patience is also refilled, so it runs on from full once
  // the pudding ends.
  isUnderPuddingEffect = true;
  ResetStatusCustomer();
}

void CustomerController::OnPuddingDeactive() {
  puddingEffect->SetActive(false);
  isUnderPuddingEffect = false;
}

void CustomerController::OnIceCreamActive() {
  animationController->PlayAnimation("happy");
  canUseIceCream = true;
  ResetStatusCustomer();
}

void CustomerController::OnUseSecondChance() {
  // Those still walking in get their patience when they sit down, and those on the way out are not
  // called back.
  if (!isWaiting) return;
  waitTime = static_cast<float>(Game().levelData.GetCustomerWaitTime());
  ResetStatusCustomer();
}

Ref<Product> CustomerController::GetFirstProductOrder() const {
  return activeProducts.empty() ? nullptr : activeProducts.front();
}

}  // namespace pan
