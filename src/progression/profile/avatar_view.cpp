/*
 * Draws the avatar, border and name of the player. For the photo, a sprite stands in while a
 * routine waits for the image file, and `LoadProfileImage` then swaps it in; the menu's signal
 * leads to the same method. `showsPhoto` keeps a late picture from covering another avatar chosen
 * in the meantime.
 */
#include "progression/profile/avatar_view.h"

#include "core/login/database_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/saturating.h"
#include "engine/data/data_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

// An id's place here is its place in `avatarSprites`, so the two orders must match. Id 40 is at
// place 4 and gets sprite 4; id 5 is not listed and gets sprite 1.
constexpr std::array kAvatarIds{AvatarView::kPhoto, 1, 2, 3, 40, 50, 60, 70};
constexpr int kDefaultSprite = 1;
constexpr double kPhotoPollSeconds = 0.1;

const ProfileData& Profile() { return DataController::instance->gameData.profileDatas; }
bool HasPhoto() { return DataFolder::Get().Exists(DatabaseController::kProfileImage); }

}  // namespace

REGISTER_COMPONENT(AvatarView, Component);

bool AvatarView::IsSignedIn() { return prefs::kLoginType.Get() == LoginType::kSocial; }

int AvatarView::GetAvatarSprite(int avatarId) {
  const auto found = std::ranges::find(kAvatarIds, avatarId);
  return found == kAvatarIds.end() ? kDefaultSprite : static_cast<int>(found - kAvatarIds.begin());
}

void AvatarView::Start() {
  UIController::instance->menu.profileImageStored.Connect(*this, [this] { LoadProfileImage(); });
}

void AvatarView::ShowPlayer() {
  ShowAvatar(SaturatingInt(Profile().avatarID));
  ShowBorder(SaturatingInt(Profile().borderID));
  ShowName();
}

void AvatarView::ShowAvatar(int avatarId) {
  // Ends a wait for the photo that an earlier call may have started.
  StopAllRoutines();
  avatarImg->picture = avatarSprites.at(GetAvatarSprite(avatarId));
  showsPhoto = avatarId == kPhoto && IsSignedIn();
  if (showsPhoto) StartRoutine(FetchPhoto());
}

void AvatarView::ShowBorder(int borderId) {
  // Border ids are places in the list themselves. With five borders, both 5 and -1 fall back to
  // border 0, so the list needs at least one entry.
  const bool isKnown = borderId >= 0 && borderId < std::ssize(borderSprites);
  borderImg->picture = borderSprites.at(isKnown ? borderId : 0);
}

Routine AvatarView::FetchPhoto() {
  // The file's presence is the sign that the photo has come. One that is already there is shown
  // without a new request.
  if (!HasPhoto()) DatabaseController::GetFacebookProfileImage();
  while (!HasPhoto()) co_await WaitReal(kPhotoPollSeconds);
  LoadProfileImage();
}

void AvatarView::LoadProfileImage() {
  // The account's name arrives along with its picture.
  ShowName();
  // The name above is refreshed even when an ordinary avatar is worn.
  if (!showsPhoto) return;
  if (auto photo = Bitmap::Decode(DataFolder::Get().Read(DatabaseController::kProfileImage).bytes)) {
    avatarImg->picture = Picture(std::move(*photo));
  } else {
    Log::Warning("The profile picture cannot be read");
  }
}

void AvatarView::ShowName() {
  if (nameTxt) nameTxt->text = Profile().fullName.empty() ? Tr("profile_no_name") : Text(Profile().fullName);
}

}  // namespace pan
