#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Image;
class Label;

/// The player's portrait wherever it appears: an avatar, or the photo of the social account, inside a border.
class AvatarView final : public Component {
 public:
  /// The avatar id that stands for the photo.
  static constexpr int kPhoto = 0;

  static bool IsSignedIn();
  /// The avatar's place in `avatarSprites`; the first chef for an id that has none.
  static int GetAvatarSprite(int avatarId);

  /// The avatar, border and name that the profile holds.
  void ShowPlayer();
  void ShowAvatar(int avatarId);
  void ShowBorder(int borderId);

 private:
  void Start() override;
  Routine FetchPhoto();
  void LoadProfileImage();
  void ShowName();

  Ref<Image> avatarImg;
  Ref<Image> borderImg;
  /// Optional.
  Ref<Label> nameTxt;
  /// The first one fills in until the photo is there.
  std::vector<Picture> avatarSprites;
  std::vector<Picture> borderSprites;
  FIELDS(avatarImg, borderImg, nameTxt, avatarSprites, borderSprites)

  bool showsPhoto = false;
};

}  // namespace pan
