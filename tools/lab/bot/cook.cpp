#include "lab/bot/cook.h"

#include <algorithm>

#include "play/dishes/cookbook.h"

namespace pan::lab {
namespace {

/// With fewer seconds than this before it burns, a dish comes before everything else.
constexpr float kAboutToBurn = 4;

/// A dish that is on a plate, or that a station will hand straight to a customer.
struct Portion {
  int dish;
  int piece;
  /// The order that it is meant for.
  std::optional<int> order;
};

/// Gives each order the portion that is closest to it, then looks for the tap that helps most.
class Cook {
 public:
  Cook(const Glance& glance, const Cookbook& cookbook) : glance(glance), pieces(glance.pieces), cookbook(cookbook) {
    for (int i = 0; i < std::ssize(pieces); ++i) {
      if (pieces[i].state == MachineStates::Burned) continue;
      if (pieces[i].kind != PieceKind::Plate && pieces[i].output != Output::Customer) continue;
      for (const int dish : pieces[i].dishes) portions.push_back({dish, i});
    }
    // What has left the assembly plates for the oven is further along.
    std::ranges::stable_partition(portions,
                                  [&](const Portion& p) { return pieces[p.piece].output != Output::Station; });
    progress = Assign(portions);
  }

  std::optional<Move> Choose() const {
    for (const auto consider : {&Cook::Rescue, &Cook::Serve, &Cook::StartOrdered, &Cook::Bake, &Cook::Plate, &Cook::Top,
                                &Cook::ClearBurned, &Cook::TopPastLeftover, &Cook::ClearLeftover, &Cook::StartAhead}) {
      if (const std::optional<Move> move = (this->*consider)()) return move;
    }
    return std::nullopt;
  }

 private:
  using Choice = std::optional<Move>;

  // Recipes

  bool Needs(int dish, int ingredient) const {
    const Dish* recipe = cookbook.Find(dish);
    return recipe && recipe->Has(ingredient);
  }

  std::optional<int> Merged(int dish, int ingredient) const {
    const int sum = dish + ingredient;
    return !Needs(dish, ingredient) && Needs(sum, ingredient) ? std::optional(sum) : std::nullopt;
  }

  bool LeadsTo(int dish, int goal) const {
    if (dish >= goal) return dish == goal;
    return std::ranges::any_of(cookbook.Find(goal)->ingredientIds, [&](int ingredient) {
      const std::optional<int> next = Merged(dish, ingredient);
      return next && LeadsTo(*next, goal);
    });
  }

  int Size(int dish) const { return cookbook.Find(dish)->Type(); }

  // Who gets what

  /// Returns how far the orders have come, the urgent ones counting a little more.
  int Assign(std::vector<Portion>& list) const {
    for (Portion& portion : list) portion.order.reset();
    const int orders = static_cast<int>(glance.orders.size());
    int score = 0;
    std::vector<bool> met(orders);
    // Finished dishes first, then the fullest beginnings.
    for (const int size : {0, 3, 2, 1}) {
      for (int order = 0; order < orders; ++order) {
        const int goal = glance.orders[order];
        const auto fits = [&](const Portion& p) {
          if (p.order || size == 0) return !p.order && p.dish == goal;
          return pieces[p.piece].kind == PieceKind::Plate && Size(p.dish) == size && LeadsTo(p.dish, goal);
        };
        const auto portion = met[order] ? list.end() : std::ranges::find_if(list, fits);
        if (portion == list.end()) continue;
        portion->order = order;
        met[order] = true;
        score += Size(portion->dish) * (100 - order);
      }
    }
    return score;
  }

  bool IsFinished(const Portion& portion) const {
    return portion.order && glance.orders[*portion.order] == portion.dish;
  }

  /// How many more of an ingredient the orders need than is on plates or cooking.
  int Shortage(int ingredient) const {
    auto count = std::ranges::count_if(glance.orders, [&](int dish) { return Needs(dish, ingredient); });
    count -= std::ranges::count_if(portions, [&](const Portion& p) { return p.order && Needs(p.dish, ingredient); });
    return static_cast<int>(count) - UnderWay(ingredient);
  }

  int UnderWay(int ingredient) const {
    int count = 0;
    for (const SeenPiece& piece : pieces) {
      if (IsBusy(piece) && piece.foodId == ingredient && piece.output != Output::Customer) {
        count += piece.output == Output::EveryEmptyPlate ? std::max(Room(piece), 1) : 1;
      }
    }
    return count;
  }

  // The kitchen

  static bool IsBusy(const SeenPiece& piece) {
    const bool hasWork = piece.state == MachineStates::Working || piece.state == MachineStates::Completed;
    return piece.kind == PieceKind::Station && hasWork;
  }

  bool CanTap(int piece, TapAction action) const {
    return pieces[piece].isUnlocked && pieces[piece].tap == action && !pieces[piece].isTouchy;
  }

  int Room(const SeenPiece& piece) const {
    return static_cast<int>(std::ranges::count_if(piece.fed, [&](int next) { return pieces[next].hasRoom; }));
  }

  static bool Feeds(const SeenPiece& piece, int next) { return std::ranges::find(piece.fed, next) != piece.fed.end(); }

  static bool SharePlates(const SeenPiece& a, const SeenPiece& b) {
    return a.output == b.output && std::ranges::any_of(a.fed, [&](int plate) { return Feeds(b, plate); });
  }

  /// The plates that will be free for one more of this piece's dishes; `soon` counts on the orders being served.
  int SparePlates(const SeenPiece& maker, bool soon) const {
    auto spare =
        Room(maker) - std::ranges::count_if(pieces, [&](auto& p) { return IsBusy(p) && SharePlates(p, maker); });
    if (soon)
      spare += std::ranges::count_if(portions, [&](const Portion& p) { return p.order && Feeds(maker, p.piece); });
    return static_cast<int>(spare);
  }

  /// The piece that a tap on `starter` would set to work, or that gives at once what it has.
  const SeenPiece* StartedBy(int starter) const {
    const SeenPiece& piece = pieces[starter];
    if (CanTap(starter, TapAction::Start)) return &piece;
    if (!CanTap(starter, TapAction::Pass) || piece.kind == PieceKind::Plate || IsBusy(piece)) return nullptr;
    if (piece.output == Output::EmptyPlate) return Room(piece) > 0 ? &piece : nullptr;
    if (piece.output != Output::Station) return nullptr;
    const auto station = std::ranges::find_if(piece.fed, [&](int next) { return pieces[next].hasRoom; });
    return station == piece.fed.end() ? nullptr : &pieces[*station];
  }

  /// The portion that an ingredient from `giver` would land on.
  const Portion* HostFor(const SeenPiece& giver) const {
    for (const int plate : giver.fed) {
      const auto host = std::ranges::find(portions, plate, &Portion::piece);
      if (host != portions.end() && Merged(host->dish, giver.foodId)) return &*host;
    }
    return nullptr;
  }

  int ProgressWith(const Portion& host, int ingredient) const {
    std::vector<Portion> after = portions;
    after[&host - portions.data()].dish += ingredient;
    return Assign(after);
  }

  template <class Test>
  Choice First(Test test) const {
    for (int i = 0; i < std::ssize(pieces); ++i) {
      if (test(i, pieces[i])) return Move{i};
    }
    return std::nullopt;
  }

  // The moves, most pressing first

  Choice Rescue() const {
    return First([&](int i, const SeenPiece& piece) {
      if (!CanTap(i, TapAction::Pass) || piece.burnsIn.value_or(kAboutToBurn) >= kAboutToBurn) return false;
      return piece.output == Output::PlatedDish ? HostFor(piece) != nullptr : Room(piece) > 0;
    });
  }

  Choice Serve() const {
    for (int order = 0; order < std::ssize(glance.orders); ++order) {
      const auto portion = std::ranges::find(portions, std::optional(order), &Portion::order);
      if (portion == portions.end() || !IsFinished(*portion)) continue;
      if (CanTap(portion->piece, TapAction::Serve)) return Move{portion->piece};
      // Some drinks are served by a tap on their dispenser.
      const auto servesIt = [&](int i, const SeenPiece& piece) {
        return pieces[portion->piece].tap == TapAction::None && CanTap(i, TapAction::Serve) &&
               Feeds(piece, portion->piece);
      };
      if (const Choice dispenser = First(servesIt)) return dispenser;
    }
    return std::nullopt;
  }

  Choice StartOrdered() const {
    for (int order = 0; order < std::ssize(glance.orders); ++order) {
      const auto portion = std::ranges::find(portions, std::optional(order), &Portion::order);
      const auto helps = [&](int i, const SeenPiece& starter) {
        const SeenPiece* maker = StartedBy(i);
        if (!maker) return false;
        const int made = maker->output == Output::Customer ? starter.foodId : maker->foodId;
        if (!Needs(glance.orders[order], made) || Shortage(made) <= 0) return false;
        if (portion != portions.end() && Needs(portion->dish, made)) return false;
        switch (maker->output) {
          case Output::EmptyPlate: return SparePlates(*maker, /*soon=*/true) > 0;
          case Output::EveryEmptyPlate: return Room(*maker) > 0 && UnderWay(made) == 0;
          case Output::PlatedDish: return portion != portions.end() || Room(*maker) > 0;
          default: return true;
        }
      };
      if (const Choice move = First(helps)) return move;
    }
    return std::nullopt;
  }

  Choice Bake() const {
    for (const Portion& portion : portions) {
      const SeenPiece& plate = pieces[portion.piece];
      if (IsFinished(portion) && CanTap(portion.piece, TapAction::Pass) && Room(plate) > 0) return Move{portion.piece};
    }
    return std::nullopt;
  }

  Choice Plate() const {
    return First([&](int i, const SeenPiece& piece) {
      return CanTap(i, TapAction::Pass) && IsBusy(piece) && piece.output == Output::EmptyPlate && Room(piece) > 0;
    });
  }

  Choice Top() const {
    Choice best;
    int bestProgress = progress;
    for (int i = 0; i < std::ssize(pieces); ++i) {
      const Portion* host =
          CanTap(i, TapAction::Pass) && pieces[i].output == Output::PlatedDish ? HostFor(pieces[i]) : nullptr;
      if (!host) continue;
      const int reached = ProgressWith(*host, pieces[i].foodId);
      if (reached <= bestProgress) continue;
      bestProgress = reached;
      best = Move{i};
    }
    return best;
  }

  Choice ClearBurned() const {
    const Choice burned = First([&](int i, const SeenPiece&) { return CanTap(i, TapAction::Toss); });
    return burned && glance.mayThrow ? Choice(Move{burned->piece, true}) : std::nullopt;
  }

  /// A topping goes to the first plate that can take it, so a leftover there must have it before an order behind can.
  Choice TopPastLeftover() const {
    return First([&](int i, const SeenPiece& giver) {
      const Portion* host = CanTap(i, TapAction::Pass) && giver.output == Output::PlatedDish ? HostFor(giver) : nullptr;
      return host && !host->order && std::ranges::any_of(portions, [&](const Portion& p) {
               return p.order && Feeds(giver, p.piece) && Merged(p.dish, giver.foodId) &&
                      ProgressWith(p, giver.foodId) > progress;
             });
    });
  }

  /// Whether a dish that nobody wants keeps an order from being made, or is about to burn.
  bool IsInTheWay(const Portion& leftover) const {
    if (pieces[leftover.piece].burnsIn.value_or(kAboutToBurn) < kAboutToBurn) return true;
    const bool holdsUpOven = std::ranges::any_of(portions, [&](const Portion& raw) {
      return IsFinished(raw) && Feeds(pieces[raw.piece], leftover.piece) && Room(pieces[raw.piece]) == 0;
    });
    return holdsUpOven || std::ranges::any_of(pieces, [&](const SeenPiece& maker) {
             if (maker.output == Output::PlatedDish || !Feeds(maker, leftover.piece) || Room(maker) > 0) return false;
             return Shortage(maker.foodId) + UnderWay(maker.foodId) > 0;
           });
  }

  Choice ClearLeftover() const {
    for (const Portion& portion : portions) {
      const SeenPiece& plate = pieces[portion.piece];
      if (!glance.mayThrow || portion.order || plate.isTouchy || !plate.tapPoint || !IsInTheWay(portion)) continue;
      if (plate.tossWindow > 0) return Move{portion.piece, true};
      // The only way off a pizza peel is through an oven.
      if (plate.output == Output::Station && Room(plate) > 0) return Move{portion.piece};
    }
    return std::nullopt;
  }

  /// With nothing else to do, fills the plates on which only one base can stand: it will suit any order of that line.
  Choice StartAhead() const {
    return First([&](int i, const SeenPiece&) {
      const SeenPiece* maker = StartedBy(i);
      if (!maker) return false;
      if (maker->output == Output::Customer) return maker->trigger == Trigger::Tap;
      if (maker->output == Output::PlatedDish) return false;
      const auto isRival = [&](const SeenPiece& other) {
        return other.isUnlocked && other.foodId != maker->foodId && SharePlates(other, *maker);
      };
      if (std::ranges::any_of(pieces, isRival)) return false;
      if (maker->output == Output::EveryEmptyPlate) return Room(*maker) > 0 && UnderWay(maker->foodId) == 0;
      return SparePlates(*maker, /*soon=*/false) > 0;
    });
  }

  const Glance& glance;
  const std::vector<SeenPiece>& pieces;
  const Cookbook& cookbook;
  std::vector<Portion> portions;
  int progress = 0;
};

}  // namespace

std::optional<Move> ChooseMove(const Glance& glance, const Cookbook& cookbook) {
  return Cook(glance, cookbook).Choose();
}

}  // namespace pan::lab
