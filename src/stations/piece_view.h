/// What a player sees at one place of a kitchen, and knows about it from having played. It is all that a bot needs:
///
///     for (const auto& piece : FindComponents<KitchenPiece>()) {
///       const PieceView view = piece->Describe();
///       if (view.tap == TapAction::Serve && IsWanted(view.dishes.front())) Tap(*view.tapPoint);
///     }
///
/// Only what the player owns is active, and describing changes nothing. Whether an ingredient fits a dish is a question
/// for the `Cookbook`, and who wants a dish one for the customers.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace pan {

class KitchenPiece;

enum class MachineStates { Standby = 0, Working = 1, Completed = 2, Burned = 3 };
ENUM_NAMES(MachineStates, Standby, Working, Completed, Burned);

enum class PieceKind { Station, Holder, Plate, Bin };
ENUM_NAMES(PieceKind, Station, Holder, Plate, Bin);

/// What sets a piece to work.
enum class Trigger {
  None,    ///< It only keeps or receives things.
  Fed,     ///< A holder or plate that has it among its `feeds`.
  Tap,     ///< A tap on the piece itself.
  Itself,  ///< Room on one of its plates, or the serving of its last drink.
};

/// Where the things that a piece makes or holds go next.
enum class Output {
  None,
  Station,          ///< Into the first of `feeds` that is in standby.
  EmptyPlate,       ///< Onto the first of `feeds` that has room.
  EveryEmptyPlate,  ///< Onto all of `feeds` that have room. A batch that finds none is lost.
  PlatedDish,       ///< Into the dish on the first of `feeds` with which it makes a recipe.
  Customer,
};

/// What a tap does at this moment.
enum class TapAction {
  None,
  Start,  ///< Begins a batch here.
  Pass,   ///< Sends `foodId`, or the dish that is here, where `output` says; it is refused when nothing there takes it.
  Serve,  ///< Hands one of `dishes` to a customer who wants it.
  /// The same for the first filled plate of `feeds`. It drops the batch under way, so a tap on the plate is better.
  ServeAndRestart,
  Toss,  ///< The dish is burned: two taps in quick succession throw it away.
};
ENUM_NAMES(TapAction, None, Start, Pass, Serve, ServeAndRestart, Toss);

struct PieceView {
  PieceKind kind = PieceKind::Station;
  /// False for a locked piece, which does nothing in this level.
  bool isUnlocked = true;

  // What it is for.
  Trigger trigger = Trigger::None;
  Output output = Output::None;
  /// The dish or ingredient that it makes or gives; 0 for a piece that takes whatever it is handed.
  int foodId = 0;
  /// The only dishes that it can be handed; empty for any.
  std::vector<int> accepts;
  /// The plates or stations that it supplies, in the order they are tried, without those the player does not have.
  std::vector<Ref<KitchenPiece>> feeds;
  float workTime = 0;

  // How it stands now.
  /// A plate is `Completed` while it holds something.
  MachineStates state = MachineStates::Standby;
  /// What is cooking, waiting or burned here. The drinks of a dispenser with plates are listed by the plates.
  std::vector<int> dishes;
  /// Whether it would take a dish, or begin to cook one.
  bool hasRoom = false;
  /// In seconds, while that countdown runs.
  std::optional<float> readyIn;
  std::optional<float> burnsIn;

  TapAction tap = TapAction::None;
  /// In the world; set whenever `tap` is not `None`.
  std::optional<Vec2> tapPoint;
  /// A tap that is refused, and is followed by another within this many seconds, throws the dish away; 0 for never.
  float tossWindow = 0;
};

}  // namespace pan
