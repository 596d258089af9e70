#pragma once

#include <string_view>

#include "engine/data/text.h"
#include "engine/render/picture.h"

namespace pan {

class GameController;

/// One of the three items that let a lost level go on.
struct ContinueItem {
  struct Effect {
    std::string_view textKey;
    void (*apply)(GameController& game);
  };

  /// Throws for any other item.
  static const ContinueItem& Of(int itemId);
  static bool Exists(int itemId);

  /// Why the level is ending.
  Text Reason() const;
  /// Both answer the open offer, and take nothing from the stock.
  void ApplyInFull() const { Apply(full); }
  void ApplyAfterVideo() const { Apply(afterVideo); }

  int id = 0;
  Effect full;
  Effect afterVideo;
  /// Empty when it is the stage's rule.
  std::string_view reasonKey;

 private:
  void Apply(const Effect& effect) const;
};

Picture ItemIcon(int itemId);

}  // namespace pan
