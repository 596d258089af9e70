#pragma once

#include <array>
#include <functional>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Image;
class Label;

/// The way of a flying reward. Without a target it rests where it appears for a second.
struct Flight {
  Vec2 from;
  Ref<Node> target;
  std::function<void()> onArrival;
};

/// A coin, heart or dish that flies from a customer to the top board. It shows what was earned, but credits nothing.
class Prop : public Component {
 public:
  void Init(int value, Flight flight);

  int poolKey = 0;

 private:
  virtual void Show(int /*value*/) {}
  Routine IMove(Flight flight);
};

class CoinPropController final : public Prop {
 public:
  Ref<Image> doubleCoinSprite;
  /// With the double-gold booster, and without.
  std::array<Picture, 2> sprites;
  Ref<Label> valueText;
  FIELDS(doubleCoinSprite, sprites, valueText)

 private:
  void Show(int value) override;
};

class HeartPropController final : public Prop {};
class DishPropController final : public Prop {};
class DishPropEvSuperChefController final : public Prop {};

}  // namespace pan
