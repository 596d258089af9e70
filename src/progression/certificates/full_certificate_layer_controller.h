#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pan {

class Animator;
class Label;
struct Title;

/// The certificate's right-hand page: blank until it is earned, then written out once before the player's eyes.
class FullCertificateLayerController final : public Component {
 public:
  void Init(bool isFullVer, int restaurant, const Title& title, const std::string& time);
  /// Plays the writing. A player who wears a win-rate title now wears this restaurant's.
  void OnCompleteCertificate();

  // Cues of the clip "FillCertificate".
  void FillCertificate() { Reveal(*certificateText); }
  void FillSignature() { Reveal(*signatureTxt); }
  void FillTime() { Reveal(*timeText); }
  HANDLERS(FillCertificate, FillSignature, FillTime)

 private:
  static void Reveal(Label& label);

  Ref<Animator> animator;
  Ref<Label> certificateText;
  Ref<Label> signatureTxt;
  Ref<Label> timeText;
  FIELDS(animator, certificateText, signatureTxt, timeText)

  int resID = 1;
};

}  // namespace pan
