#pragma once

#include "engine/base/fields.h"

namespace pan {

/// How progress follows time. `Step` holds the old value until the end.
// clang-format off
enum class Ease : uint8_t {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InBack, OutBack, InOutBack,
  OutElastic, OutBounce,
};
// clang-format on
ENUM_NAMES(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InBack, OutBack, InOutBack, OutElastic,
           OutBounce);

/// Takes 0 to 0 and 1 to 1; some curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace pan
