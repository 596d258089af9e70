#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

class CustomerAnimationController;
class Food;
class Product;
class SeatController;

/// Where one customer comes from, sits and goes to, and what for.
struct Visit {
  Ref<Node> spawnPos;
  Ref<Node> exitPos;
  Ref<SeatController> seat;
  std::vector<int> foods;
};

/// One visitor, who walks to a seat, orders, waits while the patience runs down, pays for each dish and walks out.
class CustomerController final : public Component {
 public:
  static constexpr int BRIMO_SKIN_ID = 310000;
  static constexpr int SANTA_SKIN_ID = 320000;
  static constexpr int EASTER_SKIN_ID = 330000;

  /// Whether the player may see this look.
  bool HasUnlock() const;

  /// Begins a visit, at the pace and with the patience of the current level.
  void Init(const Visit& visit, bool isPuddingActive, bool isEventLevel);
  /// Whether the customer is seated and waiting for that dish.
  bool CheckFood(int foodId) const;
  void ServeFood(const Food& food);
  /// Sends the customer home.
  void StopCustomer();

  /// From 1 down to 0.
  float Patience() const { return waitTime > 0 ? remainTime / waitTime : 0; }
  void ResetStatusCustomer() { remainTime = waitTime; }
  void OnPuddingActive();
  void OnPuddingDeactive();
  void OnIceCreamActive();
  void OnUseSecondChance();

  /// Empty when the bubble is.
  Ref<Product> GetFirstProductOrder() const;

  int customerId = 100;
  Ref<Node> puddingEffect;
  /// Placed in a tutorial's scene, which also sets the fields after this one.
  bool isTut = false;
  /// The food ids that are still wanted.
  std::vector<int> foodOrders;
  Ref<SeatController> seatTarget;
  Ref<Node> exitTarget;
  /// The share of `waitTime` that the customer sits down with.
  float waitTimePercent = 1;
  FIELDS(customerId, puddingEffect, isTut, foodOrders, seatTarget, exitTarget, waitTimePercent)

  /// The patience in seconds, in full and as it is now.
  float waitTime = 15;
  float remainTime = 0;
  /// The pictures in the bubble, in the order of `foodOrders`.
  std::vector<Ref<Product>> activeProducts;
  /// Seated and taking dishes.
  bool isWaiting = false;
  /// On the way out; the seat is free again.
  bool isLeaving = false;

 private:
  void Awake() override;
  void Start() override;

  Routine Act();
  Routine TakeASeat();
  Routine Waiting();
  Routine Leave();
  Routine MoveToTarget(Vec2 target);
  void ShowOrder();
  void ShowPatience();
  void GiveHeart();
  void ReportUnserved();

  Routine Serve(int foodId, int price, Vec2 from);
  Routine Receive(Ref<Product> ordered, Vec2 from);
  void Pay(int price);

  Ref<CustomerAnimationController> animationController;
  /// In world units a second.
  float speed = 0;
  bool isEvent = false;
  bool isUnderPuddingEffect = false;
  /// Asks for an ice cream the next time that the patience falls below half.
  bool canUseIceCream = true;
};

}  // namespace pan
