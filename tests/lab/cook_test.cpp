/*
 * Checks which tap ChooseMove picks from a hand-built picture of a pizza kitchen. The fixture
 * fills the cookbook and the glance, Put lays a finished dish on a piece, and Chooses compares the
 * move with the expected piece and kind of tap. No game runs, so a test sets by hand whatever
 * state it depends on.
 */
#include "lab/bot/cook.h"

#include <gtest/gtest.h>

#include "play/dishes/cookbook.h"
#include "support/stage.h"

namespace pan::lab {
namespace {

constexpr int kPlain = 17000;
constexpr int kHam = 17100;
constexpr int kHamPizza = kPlain + kHam;
// Indexes into glance.pieces, so the order must match the list in the constructor.
enum Piece { kDough, kPeel, kOven };

/// A customer wants a plain pizza, and the one who ordered ham has left.
class PizzaCookTest : public StageTest {
 protected:
  PizzaCookTest() {
    cookbook.dishes = {Dish{{kPlain, {kPlain}}}, Dish{{kHamPizza, {kPlain, kHam}}}};
    glance.orders = {kPlain};
    glance.pieces = {{{.kind = PieceKind::Holder, .output = Output::EmptyPlate, .foodId = kPlain}, {kPeel}},
                     {{.kind = PieceKind::Plate, .output = Output::Station, .hasRoom = true}, {kOven}},
                     {{.output = Output::Customer, .hasRoom = true, .tossWindow = 0.2f}}};
  }

  void Put(Piece place, int dish) {
    SeenPiece& piece = glance.pieces[place];
    piece.state = MachineStates::Completed;
    piece.dishes = {dish};
    piece.hasRoom = false;
    piece.tap = place == kPeel ? TapAction::Pass : TapAction::Serve;
    piece.tapPoint = Vec2{};
  }

  bool Chooses(Piece piece, bool isDoubleTap) const {
    const std::optional<Move> move = ChooseMove(glance, cookbook);
    return move && move->piece == piece && move->isDoubleTap == isDoubleTap;
  }

  // Bound before the constructor body runs, which is why the body can already fill in the dishes.
  Cookbook& cookbook = Show("").AddChild("Dishes").Add<Cookbook>();
  Glance glance;
};

TEST_F(PizzaCookTest, BakesAnUnwantedPizzaToFreeThePeelAndThenTheOven) {
  Put(kPeel, kHamPizza);
  EXPECT_TRUE(Chooses(kPeel, /*isDoubleTap=*/false));

  // The oven now has no room, so the wanted plain pizza on the peel cannot move on until the oven
  // is cleared.
  Put(kOven, kHamPizza);
  Put(kPeel, kPlain);
  EXPECT_TRUE(Chooses(kOven, /*isDoubleTap=*/true));
}

TEST_F(PizzaCookTest, KeepsAnUnwantedPizzaUntilItIsAboutToBurn) {
  Put(kOven, kHamPizza);
  // Nothing waits for the oven here, so the cook is expected to make no move at all until little
  // time is left.
  glance.pieces[kOven].burnsIn = 10;
  EXPECT_FALSE(ChooseMove(glance, cookbook));

  glance.pieces[kOven].burnsIn = 2;
  EXPECT_TRUE(Chooses(kOven, /*isDoubleTap=*/true));
}

}  // namespace
}  // namespace pan::lab
