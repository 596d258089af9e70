#pragma once

#include "engine/base/ref.h"

namespace pan {

class Label;
class Node;

/// The figure and the icon of one currency, which count up and pulse for a moment after each change.
class CurrencyCounter {
 public:
  /// Shows that balance at once.
  void Bind(Ref<Label> label, Ref<Node> pulsingIcon, int balance);
  /// Keeps changes back until the next `Pulse`, for the pieces that are about to fly in.
  void AwaitLanding() { isLockUpdateData = true; }
  /// Counts towards the balance, unless it is there already.
  void Follow(int balance);
  void Pulse();
  /// Once a frame.
  void Update(int balance);

 private:
  void Show(int value, float iconScale);

  Ref<Label> text;
  Ref<Node> icon;
  int from = 0;
  int target = 0;
  int shown = 0;
  double timeStamp = 0;
  bool settled = true;
  bool isLockUpdateData = false;
};

}  // namespace pan
