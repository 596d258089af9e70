/*
 * Fills in the certificate page and plays its writing. Init sets the three texts, picks the clip
 * to show and keeps the restaurant's id. OnCompleteCertificate looks up the earned title by that
 * id, so it has to come after Init; the cues of its clip then reveal the labels one by one.
 */
#include "progression/certificates/full_certificate_layer_controller.h"

#include "core/player/data_controller.h"
#include "core/widgets/vertex_reveal_animation.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "progression/titles/achivement_controller.h"

namespace pan {

REGISTER_COMPONENT(FullCertificateLayerController, Component);

void FullCertificateLayerController::Init(bool isFullVer, int restaurant, const Title& title, const std::string& time) {
  resID = restaurant;
  certificateText->text = title.ToText() + " " + Tr(fmt::format("certi_res_{}", resID));
  title.Outline(*certificateText);
  signatureTxt->text = DataController::instance->GetRestaurantById(resID)->restaurantName;
  timeText->text = time;
  animator->Play(isFullVer ? "FullVersion" : "MissingVersion");
}

void FullCertificateLayerController::OnCompleteCertificate() {
  animator->Play("FillCertificate");
  ProfileData& profile = DataController::instance->gameData.profileDatas;
  // A title of another kind stays on the profile; the writing has been started by then and plays
  // either way.
  if (!IsWinRateTitle(profile.certiTile)) return;
  const Title earned = AchivementController::GetWinrateCerti(resID);
  profile.certiTile = earned.key;
  profile.certiColor = earned.color;
}

void FullCertificateLayerController::Reveal(Label& label) {
  label.node.Require<VertexRevealAnimation>().StartAnimateVertexFadeInColors();
}

}  // namespace pan
