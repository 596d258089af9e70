/*
 * Keeps one stored answer about ad consent and asks for it in a popup. The static methods combine
 * that answer with the device's zone offset, so callers need no popup instance to decide. Both
 * buttons end in Answer, which stores the choice, passes it on and removes the node.
 */
#include "services/consent/gdpr_popup.h"

#include "core/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/time/wall_clock.h"
#include "platform/consent_answers.h"
#include "platform/opener.h"

namespace pan {
namespace {

constexpr int kUnanswered = -1;
constexpr int kRefused = 0;
constexpr int kAgreed = 1;
const IntPref kAnswer{GDPRPopup::GDPR, kUnanswered};

constexpr double kRemovalDelay = 0.5;

// An offset of 1 or 3 hours passes; -1 and 3.5 do not.
bool IsInEuropeanZone() {
  const double hours = WallClock::ZoneOffset().TotalHours();
  return hours >= 0 && hours <= 3;
}

}  // namespace

REGISTER_COMPONENT(GDPRPopup, Component);

bool GDPRPopup::CanDisplayGDPRPopup() { return kAnswer.Get() == kUnanswered && IsInEuropeanZone(); }

// Outside the zone this is true even when a refusal is stored.
bool GDPRPopup::IsUserAllowAdsConsent() { return kAnswer.Get() == kAgreed || !IsInEuropeanZone(); }

void GDPRPopup::AssumeConsent() {
  if (kAnswer.Get() == kUnanswered) kAnswer.Set(kAgreed);
}

void GDPRPopup::Start() {
  node.Require<Animator>().Play("Appear");
  Input::InterceptBack(*this, [this] { Insist(); });
}

void GDPRPopup::Insist() {
  node.Require<Animator>().Play("Insist");
  AudioController::instance->PlaySfx(Sound("ui/deny"));
}

void GDPRPopup::Answer(bool agrees) {
  // The node stays for kRemovalDelay after the first tap, so a second one can still arrive and
  // must not overwrite the answer.
  if (std::exchange(answered, true)) return;
  node.Require<Animator>().Play("Disappear");
  kAnswer.Set(agrees ? kAgreed : kRefused);
  RecordConsent(ConsentSource::GamePopup, agrees);
  node.DestroyAfter(kRemovalDelay);
}

void GDPRPopup::OnclickPrivacy() {
  Opener& opener = Opener::Get();
  opener.OpenUrl(privacy.empty() ? opener.GetLinks().privacyPage : privacy);
}

}  // namespace pan
