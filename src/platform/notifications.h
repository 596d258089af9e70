#pragma once

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "engine/base/service.h"

namespace pan {

struct Reminder {
  int64_t delaySeconds = 0;
  std::string title;
  std::string body;
  Color smallIconColor;
  std::string smallIcon;
  bool showAppIcon = true;
};

/// Reminders that the device shows while the game is closed.
class Notifications : public Service<Notifications> {
 public:
  virtual ~Notifications() = default;

  virtual void CancelAll() = 0;
  /// A reminder whose moment has passed is dropped.
  virtual void Schedule(const Reminder& reminder) = 0;
};

}  // namespace pan
