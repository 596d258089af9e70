/*
 * Looks up extra jobs, compares version numbers, matches device ids and checks the reward track. A
 * lookup that finds nothing yields null from GetExtraJob, and a fixed number from the methods that
 * return an int. The reward track is parsed first and checked second, so ReadAdsRewards either
 * returns a track without a fault or throws.
 */
#include "core/content/config_records.h"

#include "core/content/ads_records.h"
#include "core/find_in.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/record.h"

namespace pan {

const ExtraJob* ExtraJobData::GetExtraJob(int chapter, int id) const {
  return FindIn(
      ExtraJobs,
      [](const ExtraJob& job) {
        return std::pair{job.chapter, job.id};
      },
      std::pair{chapter, id});
}

int ExtraJobData::GetRewardExtraJob(int chapter, int id) const {
  const ExtraJob* job = GetExtraJob(chapter, id);
  return job ? job->reward : 0;
}

int ExtraJobData::GetExtraJobId(int chapter) const {
  // List order decides, not the lowest level: with {2, 12} listed before {2, 7}, chapter 2 gives
  // 12. A chapter without a job gives 100.
  const ExtraJob* job = FindIn(ExtraJobs, &ExtraJob::chapter, chapter);
  return job ? job->id : kNoExtraJob;
}

bool VersionApp::IsNewerThan(std::string_view installed) const {
  if (androidVersion.empty()) return false;
  const std::vector<std::string> have = Split(installed, '.');
  const std::vector<std::string> need = Split(androidVersion, '.');
  if (have.size() != need.size()) return have.size() < need.size();
  for (size_t i = 0; i < have.size(); ++i) {
    const auto havePart = ParseNumber<int>(have[i]);
    const auto needPart = ParseNumber<int>(need[i]);
    if (!havePart || !needPart) {
      Log::Warning("Can't Parse!!!");
      return false;
    }
    // The first differing part decides, compared as a number: installed "1.9.0" against "1.10.0"
    // gives 9 < 10, so true, where comparing text would say the opposite.
    if (*havePart != *needPart) return *havePart < *needPart;
  }
  return false;
}

bool DeviceIdData::CheckDeviceId(std::string_view id) const { return !id.empty() && Holds(deviceId, id); }

std::string AdsRewards::Fault() const {
  constexpr int kCells = kPages * kCellsPerPage;
  // Must come before the loop, which indexes up to kCells - 1. Rewards beyond kCells are allowed
  // and not checked.
  if (std::ssize(AdsReward) < kCells)
    return fmt::format("it has {} rewards of the {} that the track shows", AdsReward.size(), kCells);
  for (int cell = 0; cell < kCells; ++cell) {
    if (AdsReward[cell].Quantity <= 0) return fmt::format("reward {} pays {}", cell + 1, AdsReward[cell].Quantity);
  }
  return {};
}

AdsRewards ReadAdsRewards(std::string_view text) {
  AdsRewards track = FromJson<AdsRewards>(text);
  if (std::string fault = track.Fault(); !fault.empty()) throw Error("{}", fault);
  return track;
}

}  // namespace pan
