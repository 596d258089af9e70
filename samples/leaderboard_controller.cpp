/*
 * Shows the global leaderboard as text and posts a score typed into an input field. The first load
 * waits for login, while the reload button and a successful score update run the same load again,
 * so the list is fetched after the write and not alongside it. Answers come through callbacks,
 * which test their refs before they touch the scene.
 */
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "sdk/core/qbx_core.h"
#include "sdk/core/utils.h"
#include "sdk/services/qbx_leaderboard.h"

namespace pan::samples {

using namespace sdk;

/// Reads the global leaderboard, and sends it a typed score.
class LeaderboardController final : public Component {
  void Awake() override {
    btnUpdateScore->onClick.Connect(*this, [this] { UpdateScore(); });
    btnReload->onClick.Connect(*this, [this] { LoadLeaderBoard(); });
  }

  void Start() override { StartRoutine(LoadOnceLoggedIn()); }

  Routine LoadOnceLoggedIn() {
    co_await WaitUntil([] { return QBXCore::Instance().IsLoggedIn(); });
    LoadLeaderBoard();
  }

  void LoadLeaderBoard() {
    txtLeaderboard->SetText("");
    // Captures the label and not the component, since an answer may come after the scene has been
    // left.
    const auto show = [label = txtLeaderboard](const LeaderboardInfo& info) {
      std::string lines;
      for (const LeaderboardItem& item : info.leaderboard) lines += fmt::format("{} - {}\n", item.userName, item.score);
      if (label) label->SetText(lines);
    };
    QBXLeaderboard::GetLeaderBoardGlobal(show, {});
  }

  void UpdateScore() {
    const std::optional<int64_t> score = ParseNumber<int64_t>(inputScore->Value());
    // Text that does not parse as a 64-bit integer stops here, so no request is sent.
    if (!score) return LogUtil::LogError("\"{}\" is not a whole number", inputScore->Value());
    const auto reload = [self = Ref(this)] {
      if (self) self->LoadLeaderBoard();
    };
    QBXLeaderboard::UpdateScore(*score, reload, {});
  }

  Ref<Label> txtLeaderboard;
  Ref<TextInput> inputScore;
  Ref<Button> btnUpdateScore;
  Ref<Button> btnReload;
  FIELDS(txtLeaderboard, inputScore, btnUpdateScore, btnReload)
};
REGISTER_COMPONENT(LeaderboardController, Component);

}  // namespace pan::samples
