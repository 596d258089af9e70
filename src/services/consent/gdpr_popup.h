#pragma once

#include "engine/scene/component.h"

namespace pan {

/// The game's own consent popup, shown once to players whose clock is set to a European zone.
class GDPRPopup final : public Component {
 public:
  static constexpr const char* GDPR = "gdpr";

  static bool CanDisplayGDPRPopup();
  static bool IsUserAllowAdsConsent();
  /// For a player who is not asked. An answer that was given stands.
  static void AssumeConsent();

  void OnClickAgree() { Answer(true); }
  void OnClickDeny() { Answer(false); }
  void OnclickPrivacy();
  HANDLERS(OnClickAgree, OnClickDeny, OnclickPrivacy)

 private:
  void Start() override;
  void Answer(bool agrees);
  /// The back key's answer: the question must be answered, so the popup jumps and a refusal sounds.
  void Insist();

  bool answered = false;

  /// Left empty, the settings' privacy page.
  std::string privacy;
  FIELDS(privacy)
};

}  // namespace pan
