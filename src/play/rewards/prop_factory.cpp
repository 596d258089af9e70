#include "play/rewards/prop_factory.h"

#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(PropFactory, Component);

namespace {

/// One for every dish that the seats can be waiting for.
constexpr int kPropsPerKind = 12;

}  // namespace

void PropFactory::Spawn(Kind kind, const Template& original, int value, Flight flight) {
  const int key = static_cast<int>(kind);
  Prop& prop = pool.Take(key, kPropsPerKind, [&]() -> Prop& {
    std::unique_ptr<Node> made = original.Copy();
    made->SetActive(false);
    return node.AddChild(std::move(made)).Require<Prop>();
  });
  prop.poolKey = key;
  prop.Init(value, std::move(flight));
}

}  // namespace pan
