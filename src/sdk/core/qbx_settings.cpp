/*
 * Reads the SDK's section of the settings and finds ad units by name in its Android lists, with
 * one search shared by both kinds.
 */
#include "sdk/core/qbx_settings.h"

#include "engine/base/log.h"
#include "platform/settings.h"

namespace pan::sdk {
namespace {

// Searching from the back makes the last of a repeated name win: for units a, b, a it returns the
// third. The pointer leads into the caller's vector, so it lasts only while that vector is
// unchanged.
template <class Unit>
const Unit* FindUnit(const std::vector<Unit>& units, std::string_view name, std::string_view kind) {
  const auto found = std::find_if(units.rbegin(), units.rend(), [&](const Unit& unit) { return unit.adName == name; });
  if (found != units.rend()) return &*found;
  // Having no units at all is the default, and nothing to warn a player about.
  Log::Write(units.empty() ? Log::Level::Info : Log::Level::Warning,
             fmt::format("Not found {} with name: '{}'", kind, name));
  return nullptr;
}

}  // namespace

QBXSettings QBXSettings::LoadSettings() { return Settings::Get().Section<QBXSettings>("QBXSettings"); }

const MAXAdUnit* QBXSettings::GetMAXAdUnit(std::string_view name) const {
  return FindUnit(androidMAXUnitIds, name, "MaxAdUnit");
}

const AdmobAdUnit* QBXSettings::GetAdmobAdUnit(std::string_view name) const {
  return FindUnit(androidAdmobUnitIds, name, "AdmobAdUnit");
}

}  // namespace pan::sdk
