#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "play/keyed_pool.h"

namespace pan {

class CustomerController;
class Food;
class SeatController;
struct Visit;

/// Keeps the customers of one level: it sends each wave to the free seats, and is where plates and stations ask whether
/// a dish is wanted and hand it over.
class CustomerFactory final : public Component, public SingleInstance<CustomerFactory> {
 public:
  /// Whether a seated customer is waiting for that dish.
  bool CheckFood(int foodId) const;
  /// Gives the dish to the least patient customer who wants it, if any. The caller disposes of the food.
  void ServeFood(const Food& food);
  Ref<CustomerController> GetCustomerHasShortestWaitime();

  void SpawnWave();
  /// Gives up the wave in progress for that many customers of a fresh one.
  void SpawnAdditionWave(int numberOfCustomer);
  /// No more come, and those who are here leave.
  void StopSpawn();

  void OnPuddingActive();
  void OnPuddingDeactive();

  // For the customers

  /// Takes in a customer whom a tutorial has placed in the scene.
  void Adopt(CustomerController& customer, SeatController& seat);
  void ReleaseSeat(SeatController& seat);
  void DisposeCustomer(CustomerController& customer);
  /// Reports the first customer lost on a stage that forbids it.
  void SendMessageOnCondition3Violate(Vec2 customerPosstion);

  std::vector<Ref<SeatController>> seats;
  /// The two sides of the room. A customer enters at one and leaves at the other.
  std::array<Ref<Node>, 2> spawnPos;
  /// One for each look.
  std::vector<Template> customerPrefabs;
  /// In a tutorial the scripted customers stand in for the last ones of the wave.
  bool isTut = false;
  bool isEvent = false;
  FIELDS(seats, spawnPos, customerPrefabs, isTut, isEvent)

  /// From the moment they enter until they have walked out.
  std::vector<Ref<CustomerController>> activeCustomers;
  std::vector<Ref<SeatController>> freeSeats;
  /// A wave is under way. A malformed one stays so, and thus is not tried again.
  bool isWorking = false;
  /// A lost customer has been reported.
  bool isViolate = false;

 private:
  using Orders = std::vector<std::vector<int>>;

  void Awake() override;
  void Start() override;
  std::optional<Orders> TakeOrders() const;
  Routine SpawnLoop(std::optional<int> limitCustomers);
  Routine BringIn(std::vector<int> order);
  void SpawnCustomer(const Visit& visit);
  CustomerController& MakeCustomer(int look);
  int ChooseLook();
  std::optional<int> NextShowOffLook();
  void SortByPatience();

  KeyedPool<CustomerController> customersPool;
  /// The looks that the player may see.
  std::vector<int> customerIds;
  /// Promised to a customer who has not entered yet.
  Ref<SeatController> reservedSeat;
  bool isPuddingActive = false;
  bool hasShowOffSkin = false;
  bool hasShowBrimo = false;
};

}  // namespace pan
