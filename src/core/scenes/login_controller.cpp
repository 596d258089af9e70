/*
 * Runs the title screen from its music and consent check to the loading of the player's data.
 * Pressing Play only starts an animation and some logging; the end of that animation calls
 * `LoadData`, which also sets up a player who has no login type yet.
 */
#include "core/scenes/login_controller.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/animation/animator.h"
#include "engine/data/localization.h"
#include "engine/scene/registry.h"
#include "platform/device.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/qbx_controller.h"
#include "services/consent/gdpr_popup.h"

namespace pan {
namespace {

constexpr double kConsentDelay = 0.2;
constexpr const char* kFirstPayingType = "f1";

}  // namespace

REGISTER_COMPONENT(LoginController, Component);

void LoginController::Start() {
  // Stored only when absent, so a language that was chosen earlier is kept.
  if (!prefs::kLanguageCode.Has()) prefs::kLanguageCode.Set(std::string(Localization::Get().Current().code));
  AudioController::instance->PlayMusic(music, true);
  StartRoutine(ShowGDPRPanel());
}

Routine LoginController::ShowGDPRPanel() {
  co_await Wait(kConsentDelay);
  if (GDPRPopup::CanDisplayGDPRPopup()) {
    gdprPanelPrefab.Instantiate(*gdprCanvas);
  } else {
    GDPRPopup::AssumeConsent();
  }
}

void LoginController::OnBtnPlayClick() {
  // `exchange` returns the old value, so the first press goes on and each later one stops here.
  // Nothing sets the flag back, which keeps the animation, and the load at its end, from being
  // started twice.
  if (std::exchange(isClicked, true)) return;
  AudioController::instance->ResetAudio();
  animator->Play("PlayBtnOff");
  prefs::kIsShowUpdate.Set(0);
  QBXController::instance->LogUserType(prefs::kPayingType.Get());
}

void LoginController::LoadData() {
  DataController::instance->LoadData();
  // The login type is written below, so its presence marks a player who is already set up, and the
  // first paying type is not written over a later one.
  if (prefs::kLoginType.Has()) return;
  prefs::kPayingType.Set(kFirstPayingType);
  APIController::instance->SetProperty(prefs::kPayingType.Key(), kFirstPayingType);
  prefs::kLoginType.Set(LoginType::kNone);
  DataController::instance->SaveUserID(Device::Get().Facts().id);
}

}  // namespace pan
