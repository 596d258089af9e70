/*
 * Keeps one core for the run: Instance hands out the core that woke, or makes an inactive decoy
 * that the first real core replaces when it wakes.
 */
#include "sdk/core/qbx_core.h"

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "sdk/core/utils.h"

namespace pan::sdk {

REGISTER_COMPONENT(QBXCore, Component);

QBXCore& QBXCore::Instance() {
  if (!instance) {
    LogUtil::LogError("QBX is NOT set up!!! Please drag QBXObject to the scene and fill in appId");
    Node& node = Scenes::Get().Lasting().Root().AddChild("QBX Decoy");
    node.SetActive(false);  // It never wakes, so it has no clock, no servers and no sender.
    instance = node.Add<QBXCore>();
    instance->isDecoy = true;
  }
  return *instance;
}

void QBXCore::Awake() {
  if (instance && !instance->isDecoy) {
    // A second real core removes itself before the base class wakes, so the first one keeps its
    // login and state.
    SetEnabled(false);
    node.Destroy();
    return;
  }
  if (instance) instance->node.Destroy();
  instance = this;
  node.KeepAcrossScenes();
  SetRequestContentType(RequestContentType::MessagePack);
  QBXBehaviour::Awake();
}

}  // namespace pan::sdk
