/*
 * Puts a short text into the scene and sets its end at once: Spawn copies the template, places the
 * copy and calls Init, which fills the label and starts the two-second life, so callers keep no
 * handle.
 */
#include "play/rewards/combo_text_controller.h"

#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ComboTextController, Component);

namespace {

constexpr double kLifeSeconds = 2;

}  // namespace

void ComboTextController::Spawn(const Template& original, Vec2 spawnPos, Node& parent, Text comboValue) {
  const auto text = original.Instantiate<ComboTextController>(parent);
  text->node.SetWorldPosition(spawnPos);
  text->Init(std::move(comboValue));
}

void ComboTextController::Init(Text comboValue) {
  comboText->SetText(std::move(comboValue));
  node.DestroyAfter(kLifeSeconds);
}

}  // namespace pan
