#pragma once

#include <vector>

#include "engine/data/text.h"
#include "play/panels/level_popup.h"

namespace pan {

/// Holds the level still. The player may switch boosters on, which are paid for when play resumes, or give up, which
/// takes a confirmation and, during a harvest event, a warning that it costs a life.
class PausePanelController final : public LevelPopup {
 public:
  PausePanelController() : LevelPopup(AfterClose::Hide) {}

  void Init();
  /// The same with the level named after its restaurant, as event levels are.
  void InitWithoutAds();

  void AddItem(int itemId) { activeItems.push_back(itemId); }
  void RemoveItem(int itemId) { std::erase(activeItems, itemId); }
  void OnClickOpenBuyItemPanel(int itemId);
  void OnClickContinue() { Close(); }
  /// The three steps of giving up: asking, confirming, and accepting the loss of a life.
  void OnClickExit();
  void OnClickQuitPopup1();
  void OnClickQuit() { Leave(CostsLives::Yes); }
  HANDLERS(AddItem, RemoveItem, OnClickOpenBuyItemPanel, OnClickContinue, OnClickExit, OnClickQuitPopup1, OnClickQuit)

 private:
  enum class CostsLives { No, Yes };

  void Show(Text levelName);
  void TurnTo(Node& nextPage);
  void OnClose() override;
  void Leave(CostsLives costsLives);

  Ref<Node> pausePanel;
  Ref<Node> quitPanel;
  Ref<Node> orangeExitPanel;
  Ref<Node> pumkinExitPanel;
  Ref<Label> message;
  Template buyItemPanelController;
  FIELDS(pausePanel, quitPanel, orangeExitPanel, pumkinExitPanel, message, buyItemPanelController)

  Ref<Node> page;
  /// The boosters switched on in this pause.
  std::vector<int> activeItems;
  Task resumption;
  bool hasLeft = false;
};

}  // namespace pan
