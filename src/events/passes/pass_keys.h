/// The stored state of the four reward passes, which their panels, cells, premium panels and menu buttons share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/preferences.h"

namespace pan {

class Pass;

enum class PassId { EventPass, ChristmasNight, EasterDayPass, CollectHeart };

/// A tier's status on a track.
enum PassStatus : int { kLocked = 0, kClaimable = 1, kClaimed = 2 };

namespace prefs {
/// 0 until the current segment's count-up has been shown since the last tier was crossed, in any pass.
inline const IntPref kRewardFirstly{"RewardFirstly"};
/// 1 while the hearts' panel has tiers to pay at the end of its progress animation.
inline const IntPref kCanCollectCH{"CanCollect_CH"};
/// 1 once the hearts' panel has opened on its rules.
inline const IntPref kHasOpenCollectHeartFirst{"HasOpenCollectHeartFirst"};
/// Which pass last used the track that Christmas night's premium tiers and the hearts' tiers share: the `PassId`
/// plus one, 0 for neither. A pass that finds the other's statuses there starts from a clean track.
inline const IntPref kSharedTrackOwner{"cn_vip_track_owner"};
}  // namespace prefs

/// One pass's keys. The strings are part of the stored format.
struct PassKeys {
  PassId id;
  /// What the log calls it.
  std::string_view name;
  /// The end of the player's cycle, in local seconds since 2000.
  FloatPref hash;
  /// What a panel adds to a cycle that has passed.
  float period;
  /// 1 once the premium track is bought; none for a pass without one.
  std::optional<IntPref> buyPack;
  /// 1 while the panel's two-page guide is due, 2 once it has been seen.
  IntPref firstTutorial;
  /// Followed by the tier index. The free prefix is empty for a pass with one track, which is its `vipStatus`.
  std::string freeStatus;
  std::string vipStatus;
  /// The tiers reached when the panel last closed.
  IntPref levelReward;
  /// Followed by 29: 1 once the last tier's unlocking has been shown. Empty for none.
  std::string passRw;
  /// The name under which its panel's and premium panel's actions are logged; empty for none.
  std::string eventName;
  /// Regular tiers, and whether a final chest follows them on the premium track, as index `tierCount`.
  int tierCount;
  bool hasChest;

  IntPref FreeStatus(int tier) const { return IntPref(freeStatus + std::to_string(tier)); }
  IntPref VipStatus(int tier) const { return IntPref(vipStatus + std::to_string(tier)); }
  bool HasFreeTrack() const { return !freeStatus.empty(); }
  bool IsBought() const { return buyPack && buyPack->Get() == 1; }
  int ChestIndex() const { return tierCount; }
  const Pass& Data() const;
};

const PassKeys& KeysOf(PassId id);

/// Raises a status from locked to claimable; a claimed tier stays claimed, so that nothing is paid twice.
void MarkReached(const IntPref& status);

/// Takes the shared track for this pass, clearing the statuses that the other pass left on it.
void ClaimSharedTrack(const PassKeys& keys);

}  // namespace pan
