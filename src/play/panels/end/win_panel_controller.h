#pragma once

#include <string>

#include "play/panels/end/end_panel.h"
#include "play/panels/end/reward_cards.h"

namespace pan {

class Button;

/// Celebrates a won stage, offers to double its gold for a video, and records its star.
class WinPanelController : public EndPanel {
 public:
  explicit WinPanelController(EndPanelKind kind = {}) : EndPanel(kind) {}

  /// Only the first call counts.
  void Init(const WinRewards& rewards, const LevelStatistics& statistics);
  void OnClickContinue();
  void OnHide() override;
  void OnClickShowRewardedVideo();
  HANDLERS(OnClickContinue, OnClickShowRewardedVideo)

 private:
  void OnApplicationQuit() override;
  bool HasCertificate() const;
  bool EarnsKey() const;
  void ShowStars();
  void ShowEvents(const LevelStatistics& statistics);
  void ReactToGain();
  Routine DelayAnimation();
  void ShowButtons();
  void OnEarnReward();
  /// Records the star, the key, the earnings and the piggy bank's rubies, once: when the show is over, or the player
  /// cuts it short.
  void Commit();

  std::string adsName = "x2Win";
  /// Its skins "1" to "3" are the stars that the level now has.
  Ref<Animator> stars;
  Ref<Node> endPanelFrame;
  Ref<Node> buttons;
  Ref<Button> videoRewardBtn;
  Ref<Label> x2CoinText;
  FIELDS(adsName, stars, endPanelFrame, buttons, videoRewardBtn, x2CoinText)

  bool isWin = false;
  bool isClaimX2 = false;
  bool isCommitted = false;
  /// The gold of the level with its combo bonus: what the video adds once more.
  int levelGold = 0;
};

/// The win goes into the event restaurants' save, which has one stage a level and no certificates.
class EventWinPanelController final : public WinPanelController {
 public:
  EventWinPanelController() : WinPanelController({.isEvent = true}) {}
};

}  // namespace pan
