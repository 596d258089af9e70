/// The bot's head: from one look at the kitchen to one move. It keeps no memory and changes nothing.
#pragma once

#include <optional>
#include <vector>

#include "stations/piece_view.h"

namespace pan {
class Cookbook;
}

namespace pan::lab {

struct SeenPiece : PieceView {
  /// `feeds`, as places in `Glance::pieces`.
  std::vector<int> fed;
  /// Just tapped, so that another tap might throw its dish away.
  bool isTouchy = false;
};

struct Glance {
  std::vector<SeenPiece> pieces;
  /// The dishes in the bubbles, the most urgent first.
  std::vector<int> orders;
  bool mayThrow = true;
};

struct Move {
  int piece = 0;
  bool isDoubleTap = false;
};

std::optional<Move> ChooseMove(const Glance& glance, const Cookbook& cookbook);

}  // namespace pan::lab
