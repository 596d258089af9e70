/// The toggles on which the avatar window offers its avatars and borders.
#pragma once

#include "engine/scene/component.h"

namespace pan {

class AvatarView;

/// Whether the player may wear it. The first few of each kind are everyone's.
bool HasAvatarUnlocked(int avatarId);
bool HasBorderUnlocked(int borderId);

class AvatarBtnController final : public Component {
 public:
  /// Puts the avatar on at once.
  void OnClickAvatar();
  HANDLERS(OnClickAvatar)

 private:
  void Start() override;

  int avatarId = 0;
  Ref<Node> lockGo;
  Ref<AvatarView> portrait;
  FIELDS(avatarId, lockGo, portrait)
};

class BorderBtnController final : public Component {
 private:
  void Start() override;

  int borderId = 0;
  Ref<Node> lockGo;
  FIELDS(borderId, lockGo)
};

}  // namespace pan
