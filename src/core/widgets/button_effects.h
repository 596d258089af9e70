/// Presses and clicks for things that are tapped. A `Button` has both built in.
#pragma once

#include "engine/audio/sound.h"
#include "engine/input/pointer_target.h"

namespace pan {

/// Shrinks its node under the finger and plays a sound on a click.
class ButtonClickAudio final : public PointerTarget {
  void Start() override { scl = node.scale; }
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  void OnPointerClick(const Pointer&) override;
  bool ActsOnTap() const override { return false; }

  Sound btnClickAudio;
  bool isNotScale = false;
  FIELDS(btnClickAudio, isNotScale)

  Vec2 scl{1, 1};
};

/// A quick dip of its node's scale, which always ends at the scale that it started with.
class ButtonScaler final : public Component {
 public:
  void OnClick();
  HANDLERS(OnClick)

 private:
  void Start() override { originScale = node.scale; }

  Vec2 originScale{1, 1};
};

}  // namespace pan
