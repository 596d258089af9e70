/*
 * Times the engine's update alone, without drawing, on 2000 sprites in 200 groups, some tweened
 * and some turned by a component.
 */
#include <cstdlib>

#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/base/assets.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "lab/bench.h"
#include "lab/driver.h"

namespace pan::lab {
namespace {

class Turner final : public Component {
  void Update() override { node.SetRotation(node.rotation + 90 * Time::Delta()); }
};

}  // namespace

FIGURE("engineStepUs") {
  constexpr int kNodes = 200;
  constexpr int kSpritesEach = 10;
  constexpr int kMoving = 300;
  constexpr int kStepsInSample = 100;

  Application application;
  std::vector<Ref<Node>> sprites;
  for (int i = 0; i < kNodes; ++i) {
    Node& group = Scenes::Get().Lasting().Root().AddChild("Group");
    for (int j = 0; j < kSpritesEach; ++j) {
      sprites.emplace_back(group.AddChild("Sprite"))->Add<Image>().picture = Picture("kit/icons:gold");
    }
  }
  for (int i = 0; i < kMoving; ++i) {
    // Tweens take sprites 0, 6, up to 1794, and turners 3, 9, up to 1797, so no sprite gets both
    // and the indexes stay below 2000.
    Tween::Move(*sprites[i * 6], {100, 50}, 1 + i / 100.f).Eased(Ease::InOutSine).PingPong();
    sprites[i * 6 + 3]->Add<Turner>();
  }

  std::vector<double> samples(200);
  for (double& sample : samples) {
    sample = SecondsTaken([&] {
      for (int i = 0; i < kStepsInSample; ++i) application.Step(Driver::kFrame);
    });
  }
  // A sample spans 100 steps, so a median of 0.02 seconds becomes 200 microseconds a step.
  return Percentile(samples, 0.5) / kStepsInSample * 1e6;
}

}  // namespace pan::lab
