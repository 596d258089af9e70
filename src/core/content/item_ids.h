/// The ids by which content, saves and rewards name what the player can own or be given.
#pragma once

#include <array>

namespace pan {

/// Things that the player keeps in stock.
struct ItemId {
  // Boosters, chosen before a level.
  static constexpr int kAntiOvercook = 100000;
  static constexpr int kDoubleGold = 110000;
  static constexpr int kInstantCook = 120000;
  static constexpr int kAutoServe = 130000;
  // Ways to go on instead of losing.
  static constexpr int kExtraCustomers = 100100;
  static constexpr int kExtraTime = 100200;
  static constexpr int kSecondChance = 100300;
  // Treats for waiting customers.
  static constexpr int kPudding = 101000;
  static constexpr int kIceCream = 102000;

  static constexpr std::array kBoosters{kAntiOvercook, kDoubleGold, kInstantCook, kAutoServe};
  static constexpr std::array kAll{kAntiOvercook, kDoubleGold,   kInstantCook, kAutoServe, kExtraCustomers,
                                   kExtraTime,    kSecondChance, kPudding,     kIceCream};
};

/// What a reward can hold besides items. The amount of an unlimited reward is in minutes.
struct RewardId {
  static constexpr int kGold = 100400;
  static constexpr int kRuby = 100500;
  static constexpr int kUnlimitedEnergy = 100600;
  static constexpr int kUnlimitedAntiOvercook = 100700;
  static constexpr int kUnlimitedInstantCook = 100800;
  static constexpr int kUnlimitedAutoServe = 100900;
  static constexpr int kEnergyMaximum = 121212;

  static constexpr int kEventPassSkin = 310000;
  static constexpr int kChristmasSkin = 320000;
  static constexpr int kEasterSkin = 330000;

  static constexpr bool IsBorder(int id) { return id <= 10; }
  static constexpr bool IsAvatar(int id) { return id == 40 || id == 50 || id == 60 || id == 70; }
  static constexpr bool IsCustomerSkin(int id) {
    return id == kEventPassSkin || id == kChristmasSkin || id == kEasterSkin;
  }
};

}  // namespace pan
