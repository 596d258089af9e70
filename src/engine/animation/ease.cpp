#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace pan {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is one accelerating curve; the decelerating and symmetric forms are made from it.

/// 1 - cos(t * pi / 2), to within a millionth and at a fraction of the cost.
float Sine(float t) {
  const float s = t * t;
  return s * (1.2336982f + s * (-0.2536507f + s * (0.0208106f - s * 0.0008581f)));
}

template <int kPower>
float Power(float t) {
  float result = t;
  for (int i = 1; i < kPower; ++i) result *= t;
  return result;
}

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }

float Bounce(float t) {
  constexpr float kFirstFall = 1 / 2.75f;
  // Each arc is half as long as the one before, counting back from the end.
  float middle = 1;
  float half = kFirstFall;
  while (t < middle - half && half > kFirstFall / 8) {
    middle -= half * 1.5f;
    half /= 2;
  }
  return (half * half - (t - middle) * (t - middle)) / (kFirstFall * kFirstFall);
}

template <float (*kCurve)(float)>
float Out(float t) {
  return 1 - kCurve(1 - t);
}

template <float (*kCurve)(float)>
float InOut(float t) {
  return t < 0.5f ? kCurve(2 * t) / 2 : 1 - kCurve(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out<Sine>(t);
    case Ease::InOutSine: return InOut<Sine>(t);
    case Ease::InQuad: return Power<2>(t);
    case Ease::OutQuad: return Out<Power<2>>(t);
    case Ease::InOutQuad: return InOut<Power<2>>(t);
    case Ease::InCubic: return Power<3>(t);
    case Ease::OutCubic: return Out<Power<3>>(t);
    case Ease::InOutCubic: return InOut<Power<3>>(t);
    case Ease::InQuart: return Power<4>(t);
    case Ease::OutQuart: return Out<Power<4>>(t);
    case Ease::InOutQuart: return InOut<Power<4>>(t);
    case Ease::InQuint: return Power<5>(t);
    case Ease::OutQuint: return Out<Power<5>>(t);
    case Ease::InOutQuint: return InOut<Power<5>>(t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out<Back>(t);
    case Ease::InOutBack: return InOut<Back>(t);
    case Ease::OutElastic: return Out<Elastic>(t);
    case Ease::OutBounce: return Out<Bounce>(t);
  }
  return t;
}

}  // namespace pan
