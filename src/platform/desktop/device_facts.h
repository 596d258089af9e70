#pragma once

#include "platform/device.h"

namespace pan {

/// What this computer says about itself. The id is made up and stored at the first call.
DeviceFacts ReadDeviceFacts();

/// The same on every machine, so that scripted runs repeat.
DeviceFacts ScriptedDeviceFacts();

}  // namespace pan
