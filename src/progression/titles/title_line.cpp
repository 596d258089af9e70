/*
 * Prints the title stored in the profile or, without one, an invitation whose text and dot both
 * follow from whether a title can be picked now.
 */
#include "progression/titles/title_line.h"

#include "core/player/data_controller.h"
#include "engine/data/localization.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "progression/titles/achivement_controller.h"

namespace pan {

REGISTER_COMPONENT(TitleLine, Component);

void TitleLine::CheckCertificateTitle() {
  if (ShowChosen()) return HideDot();
  const bool canPick = AchivementController::HasAchievement();
  certiNotifyGo->SetActive(canPick);
  certiText->text = Tr(canPick ? "receive_title" : "more_title");
}

bool TitleLine::ShowChosen() {
  const ProfileData& profile = DataController::instance->gameData.profileDatas;
  // A stored key counts as chosen only while the localization has a text for it; otherwise the
  // label is left untouched for the caller to fill.
  if (!Localization::Get().Has(profile.certiTile)) return false;
  const Title title{profile.certiTile, profile.certiColor};
  certiText->text = title.ToText();
  title.Outline(*certiText);
  return true;
}

}  // namespace pan
