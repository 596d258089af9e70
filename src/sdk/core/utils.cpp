/*
 * Answers questions about the device, the clock and the network by asking the engine afresh on
 * each call, and picks the level for the SDK's information lines.
 */
#include "sdk/core/utils.h"

#include "engine/net/url.h"
#include "engine/time/wall_clock.h"
#include "platform/device.h"
#include "platform/reachability.h"
#include "sdk/core/qbx_behaviour.h"

namespace pan::sdk {

std::string Utils::GetPackageName() { return Device::Get().Facts().appIdentifier; }

TimeSpan Utils::GetUtcOffsetNow() { return WallClock::ZoneOffset(); }

std::string Utils::GetUtcOffsetString() { return std::to_string(GetUtcOffsetNow().Hours()); }

bool Utils::IsNetworkEnabled() { return Reachability::Get().IsOnline(); }

// Dots are replaced after the encoding: done before, the percent sign of "%2E" would itself be
// encoded, giving "%252E".
std::string Utils::EscapeUrl(std::string_view text) { return ReplaceAll(UrlEncode(text), ".", "%2E"); }

pan::Log::Level LogUtil::InformationLevel() {
  const Ref<QBXBehaviour>& core = QBXBehaviour::GetInstance();
  // Without an instance the level is Info.
  return core && core->AllowLogRuntime() ? pan::Log::Level::Note : pan::Log::Level::Info;
}

}  // namespace pan::sdk
