// The bot's eyes and fingers.
#include "lab/bot/bot.h"

#include "engine/scene/scenes.h"
#include "lab/bot/cook.h"
#include "lab/bot/lesson.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/dishes/food_factory.h"
#include "play/level/game_controller.h"
#include "stations/base/kitchen_piece.h"
#include "tutorial/tips/tip_panel.h"

namespace pan::lab {
namespace {

constexpr int kMostTapsInASecond = 3;
constexpr double kIdleGlance = 0.1;
constexpr double kDoubleTapGap = 0.1;
constexpr double kTipGlance = 0.3;

double Now() { return Time::Now(Clock::Real); }

// Repeats one cycle until the level is over: look, choose a move, wait, tap. Taps on tips and on
// the kitchen go into the same list, which sets the pace of both.
class Bot {
 public:
  Bot(Driver& driver, BotStyle style) : driver(driver), style(style), game(GameController::instance) {}

  StageResult Play(double seconds) {
    const double began = Now();
    // The null test comes first because the others read through `game`. The limit counts from the
    // call, so waiting for the goal popup uses it up, though the reported seconds start only after
    // that.
    const auto isOver = [&] { return !game || game->waiting || game->isEndGame || Now() - began >= seconds; };
    // The goal popup covers the kitchen at first.
    while (!isOver() && !game->isPlaying) driver.Step();
    const double playBegan = Now();
    // Searched for once; TakeTurn filters this list anew each turn for pieces that are gone or
    // inactive.
    kitchen = FindComponents<KitchenPiece>(Search::All);
    while (!isOver()) {
      NoteCustomers();
      if (!AnswerTip()) TakeTurn(isOver);
    }
    // The player had already chosen to leave.
    if (!game) return {};
    // If the level has ended, the count noted before the last turn stands.
    if (!game->isEndGame) NoteCustomers();
    const bool ruleKept = game->CheckGameCondition();
    return {.won = game->isEndGame && ruleKept && game->CheckObjective(),
            .ruleKept = ruleKept,
            .gain = game->Gain(),
            .goal = game->stage.objective,
            .taps = static_cast<int>(taps.size()),
            .lostCustomers = game->totalUnservedCustomer,
            .customers = customers,
            .seconds = Now() - playBegan};
  }

 private:
  struct Tap {
    double time;
    Ref<KitchenPiece> piece;
  };

  /// A hint holds the game until it is answered, as any player answers it, even one who does not cook.
  bool AnswerTip() {
    // The newest is on top.
    const std::vector<Ref<TipPanel>> open = FindComponents<TipPanel>();
    if (open.empty() || open.back()->IsClosing()) return false;
    const Ref<TipPanel>& tip = open.back();
    const std::string spot = tip->node.name + "/Spot";
    const std::string cover = tip->node.name + "/Cover";
    // Over a burned dish it takes two quick taps; the bot keeps to its pace.
    const bool onSpot = driver.CanTap(spot);
    const int count = onSpot ? 2 : 1;
    // The wait makes room for both taps at once, so the second can follow after the short gap
    // alone.
    driver.Wait(std::max(0.0, EarliestTime(count) - Now()));
    for (int i = 0; i < count; ++i) {
      if (i > 0) driver.Wait(kDoubleTapGap);
      const std::string& target = onSpot ? spot : cover;
      // The first tap may already have answered the tip, and then the second is dropped.
      if (!driver.CanTap(target)) break;
      // The null piece counts towards the pace but marks no kitchen piece as just tapped.
      taps.push_back({Now(), nullptr});
      driver.Tap(target);
    }
    driver.Wait(kTipGlance);
    return true;
  }

  /// Those still seated when the time runs out do not count.
  void NoteCustomers() { customers = game->totalServerCustomer; }

  void TakeTurn(const std::function<bool()>& isOver) {
    std::vector<Ref<KitchenPiece>> seen = kitchen;
    // The indexes in `fed` and in the move refer to this filtered list, so it must not change
    // before the tap.
    std::erase_if(seen, [](const auto& piece) { return !piece || !piece->node.IsActive(); });
    const Glance glance = Look(seen);
    const std::optional<Move> move = ChooseMove(glance, *FoodFactory::instance->cookbook);
    if (!move || style.tapsPerSecond <= 0) return driver.Wait(kIdleGlance);

    // The glance is already taken, so the wait below is what makes it old by the time of the tap.
    const int count = move->isDoubleTap ? 2 : 1;
    // The game hears of a tap in the frame after it.
    driver.Wait(std::max(style.reaction - Driver::kFrame, EarliestTime(count) - Now()));
    // The level can end during a wait, so this is asked again before each tap.
    for (int i = 0; i < count && !isOver(); ++i) {
      if (i > 0) driver.Wait(kDoubleTapGap);
      taps.push_back({Now(), seen[move->piece]});
      driver.TapAt(*glance.pieces[move->piece].tapPoint);
    }
  }

  /// When `count` more taps can begin without exceeding the bot's speed, or the most that any second may hold.
  double EarliestTime(int count) const {
    // Counts back from the latest tap, 1 being the last; a tap that never happened is placed at
    // -1, which holds nothing up.
    const auto timeOf = [&](size_t back) { return back <= taps.size() ? taps[taps.size() - back].time : -1; };
    const double steady = timeOf(1) + count / style.tapsPerSecond;
    // With taps at 10.0, 10.2 and 10.4 and a speed of 6, one more is due at 10.57 by speed, but
    // the third last must be a second old, so 11.0 wins. For a double tap it is the second last
    // that must be. Half a frame is then taken off.
    return std::max(steady, timeOf(kMostTapsInASecond + 1 - count) + 1) - Driver::kFrame / 2;
  }

  Glance Look(const std::vector<Ref<KitchenPiece>>& seen) const {
    Glance glance{.orders = Orders(), .mayThrow = game->stage.rule != StageRule::NoThrow};
    for (const auto& piece : seen) {
      SeenPiece& view = glance.pieces.emplace_back(SeenPiece{piece->Describe()});
      for (const auto& next : view.feeds) {
        // A fed piece that was filtered out gets no index, so the cook does not see it as a place
        // for food.
        const auto place = std::ranges::find(seen, next);
        if (place != seen.end()) view.fed.push_back(static_cast<int>(place - seen.begin()));
      }
      // Another tap too soon after the last could pass for the double tap that throws a dish away.
      // With a window of 0.5, a reaction of 0.3 and a tap at 10.0, the piece stays touchy until
      // 10.2 plus three frames.
      view.isTouchy = !taps.empty() && taps.back().piece == piece &&
                      Now() + style.reaction - taps.back().time < view.tossWindow + 3 * Driver::kFrame;
    }
    return glance;
  }

  static std::vector<int> Orders() {
    auto waiting = CustomerFactory::instance->activeCustomers;
    std::erase_if(waiting, [](const auto& customer) { return !customer->isWaiting; });
    // The least patient customer comes first, and Cook takes a lower position as more urgent. The
    // sort works on a copy, so the factory's own list keeps its order.
    std::ranges::stable_sort(waiting, {}, [](const auto& customer) { return customer->Patience(); });
    std::vector<int> orders;
    for (const auto& customer : waiting) std::ranges::copy(customer->foodOrders, std::back_inserter(orders));
    return orders;
  }

  Driver& driver;
  BotStyle style;
  Ref<GameController> game;
  std::vector<Ref<KitchenPiece>> kitchen;
  // Oldest first and never trimmed: EarliestTime reads it from the end, and its size is the number
  // of taps reported.
  std::vector<Tap> taps;
  int customers = 0;
};

}  // namespace

StageResult Autoplay(Driver& driver, BotStyle style, double seconds) {
  if (!GameController::instance) throw Error("no level is being played; the scene is \"{}\"", driver.SceneName());
  // Must come before the Bot is built, since its constructor takes whichever GameController is
  // current then.
  FollowLesson(driver);
  return Bot(driver, style).Play(seconds);
}

void DeclineOffer(Driver& driver) {
  const Ref<GameController> game = GameController::instance;
  // Without an open offer nothing is tapped, and the call just steps on to the level's end.
  if (game->waiting) driver.TapWhenReady("Close");
  driver.Until([&] { return game->isEndGame; });
}

}  // namespace pan::lab
