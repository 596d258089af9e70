/*
 * Keeps one constant record of stored key names, period and tier count for each pass, so that
 * shared code can serve all four by PassId. KeysOf finds the record, and Data leads from it to the
 * pass's live settings and points. MarkReached and ClaimSharedTrack change the stored statuses;
 * the latter settles which of Christmas night and the hearts the shared premium keys belong to.
 */
#include "events/passes/pass_keys.h"

#include "events/passes/pass_data_controllers.h"

namespace pan {
namespace {

// In seconds, the unit of the stored period ends: the event pass's 20 days come to 1,728,000.
constexpr float kDay = 86400;

// These strings are the names in players' saves, so renaming one would lose the progress under it.
// The status keys here carry no "ep_" prefix, unlike most of the others, and have to stay that
// way. The hash key repeats the one in EventPassDataController; both must name the same entry, or
// the two would disagree on when the period ends.
const PassKeys kEventPass{.id = PassId::EventPass,
                          .name = "the event pass",
                          .hash = FloatPref("ep_hash"),
                          .period = 20 * kDay,
                          .buyPack = IntPref("ep_BuyPack"),
                          .firstTutorial = IntPref("ep_FirstTutorial"),
                          .freeStatus = "free_item_status_",
                          .vipStatus = "vip_item_status_",
                          .levelReward = IntPref("level_reward"),
                          .passRw = "ep_PassRw_",
                          .eventName = "event_pass",
                          .tierCount = 30,
                          .hasChest = true};

const PassKeys kChristmasNight{.id = PassId::ChristmasNight,
                               .name = "the Christmas night pass",
                               .hash = FloatPref("cn_hash"),
                               .period = 2 * kDay,
                               .buyPack = IntPref("cn_BuyPack"),
                               .firstTutorial = IntPref("cn_FirstTutorial"),
                               .freeStatus = "cn_free_item_status_",
                               .vipStatus = "cn_vip_item_status_",
                               .levelReward = IntPref("cn_level_reward"),
                               .passRw = "cn_PassRw_",
                               .eventName = "christmas_night",
                               .tierCount = 30,
                               .hasChest = true};

// Its status keys have a prefix of their own, so it shares no track and ClaimSharedTrack passes it
// by.
const PassKeys kEasterDayPass{.id = PassId::EasterDayPass,
                              .name = "the Easter day pass",
                              .hash = FloatPref("etd_hash"),
                              .period = 2 * kDay,
                              .buyPack = IntPref("etd_BuyPack"),
                              .firstTutorial = IntPref("etd_FirstTutorial"),
                              .freeStatus = "etd_free_item_status_",
                              .vipStatus = "etd_vip_item_status_",
                              .levelReward = IntPref("etd_level_reward"),
                              .passRw = "etd_PassRw_",
                              .eventName = "easter_day_pass",
                              .tierCount = 30,
                              .hasChest = true};

// The hearts keep their one track under Christmas night's premium keys.
const PassKeys kCollectHeart{.id = PassId::CollectHeart,
                             .name = "the collect heart pass",
                             .hash = FloatPref("ch_hash"),
                             .period = 7 * kDay,
                             .buyPack = std::nullopt,
                             .firstTutorial = IntPref("ch_FirstTutorial"),
                             .freeStatus = "",
                             .vipStatus = "cn_vip_item_status_",
                             .levelReward = IntPref("ch_level_reward"),
                             .passRw = "",
                             .eventName = "",
                             .tierCount = 20,
                             .hasChest = false};

}  // namespace

// The records live as long as the program, so callers may keep the reference. The throw is reached
// only by a value outside the enum, such as one cast from a bad number.
const PassKeys& KeysOf(PassId id) {
  switch (id) {
    case PassId::EventPass: return kEventPass;
    case PassId::ChristmasNight: return kChristmasNight;
    case PassId::EasterDayPass: return kEasterDayPass;
    case PassId::CollectHeart: return kCollectHeart;
  }
  throw Error("no such pass");
}

// Dereferences the pass's keeper, so that keeper must exist before the first call.
const Pass& PassKeys::Data() const {
  switch (id) {
    case PassId::EventPass: return *EventPassDataController::instance;
    case PassId::ChristmasNight: return *ChristmasNightDataController::instance;
    case PassId::EasterDayPass: return *EasterDayPassDataController::instance;
    case PassId::CollectHeart: return *CollectHeartDataController::instance;
  }
  throw Error("no such pass");
}

// Raises a locked tier only, so it can be repeated for tiers reached long ago without making a
// claimed one claimable again.
void MarkReached(const IntPref& status) {
  if (status.Get() == kLocked) status.Set(kClaimable);
}

// Has to run before the pass's statuses are marked or drawn, or tiers claimed in the other pass
// would show as claimed in this one. Repeated calls for the same pass change nothing.
void ClaimSharedTrack(const PassKeys& keys) {
  if (keys.id != PassId::ChristmasNight && keys.id != PassId::CollectHeart) return;
  // One is added so that 0 stays free to mean that no owner has been recorded.
  const int self = static_cast<int>(keys.id) + 1;
  const int owner = prefs::kSharedTrackOwner.Get();
  if (owner == self) return;
  // A save from before the owner was kept holds one pass's statuses, whichever: they stay.
  if (owner != 0) {
    const PassKeys& christmas = KeysOf(PassId::ChristmasNight);
    // Clears by Christmas night's range whichever pass takes over: its 30 tiers and the chest also
    // cover the hearts' 20.
    for (int tier = 0; tier <= christmas.ChestIndex(); ++tier) christmas.VipStatus(tier).Set(kLocked);
  }
  // Written after the clearing, so that a clearing cut short is done again on the next call.
  prefs::kSharedTrackOwner.Set(self);
}

}  // namespace pan
