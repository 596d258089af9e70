#pragma once

#include "engine/data/text.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Label;

/// A floating "+20" that removes itself.
class ComboTextController final : public Component {
 public:
  /// A copy of `original` at a point of the world.
  static void Spawn(const Template& original, Vec2 spawnPos, Node& parent, Text comboValue);
  void Init(Text comboValue);

  Ref<Label> comboText;
  FIELDS(comboText)
};

}  // namespace pan
