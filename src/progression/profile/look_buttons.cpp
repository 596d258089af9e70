/*
 * Decides which avatars and borders the player may wear, and sets up their buttons to match. The
 * same two checks serve the buttons here and the avatar window, so a lock and the refusal behind
 * it agree.
 */
#include "progression/profile/look_buttons.h"

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/toggle.h"
#include "progression/profile/avatar_view.h"

namespace pan {
namespace {

// Ids below this, 0 to 3, are open without a look at the save; from 4 on, the player's collection
// decides.
constexpr int kFreeLooks = 4;

void ShowLock(Node& button, Node& lock, bool isUnlocked) {
  lock.SetActive(!isUnlocked);
  button.Require<Toggle>().SetInteractable(isUnlocked);
}

}  // namespace

REGISTER_COMPONENT(AvatarBtnController, Component);
REGISTER_COMPONENT(BorderBtnController, Component);

bool HasAvatarUnlocked(int avatarId) {
  return avatarId < kFreeLooks || DataController::instance->HasUnlockAvatar(avatarId);
}

bool HasBorderUnlocked(int borderId) {
  return borderId < kFreeLooks || Holds(DataController::instance->gameData.borderCollection, borderId);
}

void AvatarBtnController::Start() {
  // Without a social account there is no photo to offer, so the whole button goes.
  if (avatarId == AvatarView::kPhoto && !AvatarView::IsSignedIn()) return node.SetActive(false);
  portrait->ShowAvatar(avatarId);
  ShowLock(node, *lockGo, HasAvatarUnlocked(avatarId));
}

void AvatarBtnController::OnClickAvatar() {
  // This changes the profile in memory and does not save.
  if (HasAvatarUnlocked(avatarId))
    DataController::instance->gameData.profileDatas.avatarID = static_cast<float>(avatarId);
}

void BorderBtnController::Start() { ShowLock(node, *lockGo, HasBorderUnlocked(borderId)); }

}  // namespace pan
