/// Spreads its node over the whole screen wherever its parent stands and however that is scaled: the dim under a
/// question that a panel asks inside itself, which darkens all around as every popup's own dim does.
#pragma once

#include "engine/scene/component.h"

namespace pan {

class SpanScreen final : public Component {
 private:
  void OnEnable() override { Span(); }
  void LateUpdate() override { Span(); }
  void Span();
};

}  // namespace pan
