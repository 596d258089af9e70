#include "core/notices/progress_not_kept_notice.h"

#include <algorithm>

#include "engine/data/data_folder.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/cover.h"

namespace pan {

REGISTER_COMPONENT(ProgressNotKeptNotice, Component);

void ProgressNotKeptNotice::Start() {
  ownPlace = sign->position;
  DataFolder& folder = DataFolder::Get();
  Show(folder.Refusing());
  folder.refusing.Connect(*this, [this](bool refusing) { Show(refusing); });
  spot = FindNode(spotName);
  Scenes::Get().loaded.Connect(*this, [this](Scene& scene) {
    spot = FindNode(spotName, scene.Root());
    if (!spot) spot = FindNode(spotName);
    if (DataFolder::Get().Refusing()) ShowMessage();
  });
}

void ProgressNotKeptNotice::Show(bool refusing) {
  hiding.Stop();
  if (refusing) {
    ShowMessage();
  } else {
    message->SetActive(false);
    sign->SetActive(false);
  }
}

void ProgressNotKeptNotice::ShowMessage() {
  hiding.Stop();
  message->SetActive(true);
  sign->SetActive(false);
  hiding = AfterReal(kMessageSeconds, [this] {
    message->SetActive(false);
    sign->SetActive(DataFolder::Get().Refusing());
  });
}

// The scene's spot is anchored to the screen's edges, so it is followed as the window changes. A panel over the scene
// may stand over that spot, with its title or tabs; the sign's own place is below the bottom of every panel.
void ProgressNotKeptNotice::LateUpdate() {
  if (!sign->IsActive()) return;
  if (Time::Now(Clock::Real) >= nextLook) {
    nextLook = Time::Now(Clock::Real) + kLookPause;
    underPanel = std::ranges::any_of(FindComponents<Cover>(),
                                     [](const Ref<Cover>& cover) { return cover->node.name == "Cover"; });
  }
  if (spot && spot->IsActive() && !underPanel) {
    sign->SetWorldPosition(spot->WorldPosition());
  } else {
    sign->SetPosition(ownPlace);
  }
}

}  // namespace pan
