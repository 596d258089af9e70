/*
 * One stored preference serves as both the flag and the text of the notice: while it is empty
 * ShowThen goes straight on, and closing the notice deletes it.
 */
#include "core/notices/save_set_aside_notice.h"

#include "core/prefs.h"
#include "engine/data/text.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace pan {

REGISTER_COMPONENT(SaveSetAsideNotice, UIView);

void SaveSetAsideNotice::ShowThen(std::function<void()> then) {
  if (prefs::kSetAsideSave.Get().empty()) return then();
  const auto notice = Template("SaveSetAsideNotice").Instantiate<SaveSetAsideNotice>(Scenes::Get().Active()->Root());
  notice->onCloseCallback = std::move(then);
}

void SaveSetAsideNotice::OnStart() { message->text = Tr("notice_save_set_aside", prefs::kSetAsideSave.Get()); }

// Without this the next call of ShowThen would open the notice again.
void SaveSetAsideNotice::OnClose() { prefs::kSetAsideSave.Delete(); }

}  // namespace pan
