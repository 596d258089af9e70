#include "tutorial/steps/ready_cooking_tutorial.h"

#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "play/level/game_controller.h"

namespace pan {

REGISTER_COMPONENT(ReadyCookingTutorial, Component);

namespace {

constexpr double kIdleSeconds = 8;

}  // namespace

void ReadyCookingTutorial::Start() {
  gameController = GameController::instance;
  instructionTime = Time::Now();
  readyCookingTutorial->SetActive(false);
}

void ReadyCookingTutorial::Update() {
  if (Time::Now() - instructionTime >= kIdleSeconds) CanShowTut();
  if (Input::PointerWentDown()) instructionTime = Time::Now();
}

bool ReadyCookingTutorial::CanShowTut() {
  // A lesson that holds the level back covers it: it waits for the level to start.
  if (isShow || gameController->isEndGame || gameController->IsHeldByTutorial()) return false;
  isShow = true;
  // Leaving the application while it is up does not open the pause panel.
  gameController->isShowAds = true;
  readyCookingTutorial->SetActive(true);
  return true;
}

void ReadyCookingTutorial::OnClickReadyTut() {
  if (node.IsDoomed()) return;
  gameController->isShowAds = false;
  node.Destroy();
}

}  // namespace pan
