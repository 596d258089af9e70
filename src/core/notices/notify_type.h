#pragma once

#include "engine/base/fields.h"

namespace pan {

/// What the notification popup has to say.
enum class NotifyType { NoInternet = 0, FullEnergy = 1, NotLoggedIn = 2, CommingSoon = 3, UnlockBorder = 4 };
ENUM_NAMES(NotifyType, NoInternet, FullEnergy, NotLoggedIn, CommingSoon, UnlockBorder);

}  // namespace pan
