/// The small content records that switch features on and off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace pan {

/// A level that pays a reward of its own.
struct ExtraJob {
  int chapter = 0;
  int id = 0;
  int reward = 0;

  FIELDS(chapter, id, reward)
};

struct ExtraJobData {
  /// Beyond the last level of any restaurant.
  static constexpr int kNoExtraJob = 100;

  std::vector<ExtraJob> ExtraJobs;

  const ExtraJob* GetExtraJob(int chapter, int id) const;
  bool IsExtraJob(int chapter, int id) const { return GetExtraJob(chapter, id) != nullptr; }
  int GetRewardExtraJob(int chapter, int id) const;
  /// The level of the restaurant's first extra job.
  int GetExtraJobId(int chapter) const;

  FIELDS(ExtraJobs)
};

/// The versions of the game that players are asked to update to.
struct VersionApp {
  std::string androidVersion;
  std::string iosVersion;

  /// Whether `installed` ("1.10.0") is older than `androidVersion`.
  bool IsNewerThan(std::string_view installed) const;

  FIELDS(androidVersion, iosVersion)
};

/// The user and device ids that get the test tools.
struct DeviceIdData {
  std::vector<std::string> deviceId;

  /// An empty id never matches.
  bool CheckDeviceId(std::string_view id) const;

  FIELDS(deviceId)
};

/// Whether the main menu demands a connection, and after which level.
struct CheckInternetConfigData {
  bool isCheck = true;
  int chapter = 1;
  int level = 5;

  FIELDS(isCheck, chapter, level)
};

/// How the player is told of a newer version.
struct NewUpdateData {
  bool show = true;
  bool obligatory = true;

  FIELDS(show, obligatory)
};

struct LuckyNumberData {
  bool show = true;

  FIELDS(show)
};

struct SalePackData {
  bool isactive = true;

  FIELDS(isactive)
};

/// Whether closing the shop may offer free rubies, and the least seconds between two such offers.
struct ShopRewardRubyData {
  bool isActive = true;
  int time = 0;

  FIELDS(isActive, time)
};

struct SpecialWeekendData {
  int saleOffPercent = 0;
  bool hasBought = false;

  FIELDS(saleOffPercent, hasBought)
};

struct SaleData {
  std::string packId;
  bool isBought = false;
  int saleRatio = 0;
  int resetPrice = 0;

  FIELDS(packId, isBought, saleRatio, resetPrice)
};

}  // namespace pan
