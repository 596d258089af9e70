#include "core/notices/progress_not_kept_notice.h"

#include "engine/data/data_folder.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ProgressNotKeptNotice, Component);

void ProgressNotKeptNotice::Start() {
  DataFolder& folder = DataFolder::Get();
  strip->SetActive(folder.Refusing());
  folder.refusing.Connect(*this, [this](bool refusing) { strip->SetActive(refusing); });
}

}  // namespace pan
