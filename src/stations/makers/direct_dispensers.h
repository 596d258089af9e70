/// The dispensers that need no plates. They brew by themselves, hand their drink to a customer, and brew again.
#pragma once

#include "stations/base/cooking_machine.h"

namespace pan {

class Food;

class DirectDispenser : public CookingMachine {
 public:
  bool FillIngredent() override { return BeginCooking(); }
  /// Does nothing unless the drink is wanted. Otherwise it starts the next batch, in place of one under way.
  bool ServeFood() override;

  PieceView Describe() const override;

 protected:
  explicit DirectDispenser(Channel chimeChannel);

  void SetUp() override;
  virtual int DrinksReady() const = 0;
  /// Gives one of them to its customer.
  virtual void HandOver() = 0;
  /// Each frame while a finished batch waits.
  virtual void Offer() { AutoServe(); }
  void AutoServe();

 private:
  void Step() override;
  Routine FirstBatch();

  Channel chimeChannel;
};

/// Pours a glass for each of its levels. They stand on the station, and can be served while the next are poured.
class WineMachine final : public DirectDispenser {
 public:
  WineMachine() : DirectDispenser(Channel::Own) {}

  void OnSelect() override { ServeFood(); }
  bool IsSizedByLevel() const override { return true; }

  /// "Places": its children are where the glasses stand.
  Ref<Node> foodSpawnPos;
  FIELDS(foodSpawnPos)

  /// One for each place in use.
  std::vector<Ref<Food>> foods;

 private:
  void OnLoaded() override;
  void SetUp() override;
  int DrinksReady() const override;
  void HandOver() override;
  void Offer() override;
};

/// Holds one drink, which its contents show until it is served.
class WaterMachine final : public DirectDispenser {
 public:
  WaterMachine() : DirectDispenser(Channel::Shared) {}

  bool LeavesTapsToGroup() const override { return true; }

 private:
  int DrinksReady() const override { return state == MachineStates::Completed ? 1 : 0; }
  void HandOver() override;
};

}  // namespace pan
