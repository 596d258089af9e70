#include "lab/players/monkey.h"

#include <fmt/ranges.h>

#include <deque>
#include <set>

#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/base/random.h"
#include "engine/scene/screen.h"
#include "events/christmas/daily_noel.h"
#include "events/harvest/harvest_data_controllers.h"
#include "events/super_chef/super_chef_controller.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "lab/bot/lesson.h"
#include "lab/bot/trial.h"
#include "lab/workers.h"
#include "menu/levels/lessons.h"
#include "platform/journal.h"
#include "platform/scripted/script.h"
#include "play/level/game_controller.h"

namespace pan::lab {
namespace {

/// After this many inputs without a change of scene, panels or targets, the game counts as stuck.
constexpr int kInputsUntilStuck = 600;
constexpr size_t kInputsRemembered = 12;
constexpr double kDay = 24 * 60 * 60;
constexpr int kFirstPlaySteps = 7;

/// Where veterans play: out of every season, and inside the shipped seasons of the live events (the hearts' and the
/// orange harvest's, Easter's, the chef's pass's, the pumpkin's and the super chef's, Christmas night's and the
/// December calendar's), so that their buttons and panels meet random taps too.
constexpr std::array kVeteranClocks{
    "2026-03-01T10:00:00+02:00", "2027-02-10T10:00:00+01:00", "2027-03-25T10:00:00+01:00",
    "2027-05-15T10:00:00+02:00", "2027-10-12T10:00:00+02:00", "2027-12-15T10:00:00+01:00",
};

DriverOptions VisitOptions(uint64_t seed) {
  DriverOptions options{.seed = seed};
  if (seed % 3 > 0) options.clock = kVeteranClocks.at(seed % kVeteranClocks.size());
  return options;
}

/// Whether that event is on today for a player with this progress.
bool IsOpenTo(const LiveEvent& event) {
  const LevelId level = event.GetLevelOpenEvent();
  return event.GetActiveEvent() && event.Window().IsOpenNow() &&
         DataController::instance->GetLevelState(level.chapter, level.level) > 0;
}

/// The live events of the season have been introduced, so that their buttons stand on the menu for random taps: their
/// introductions wait for a won level, which random play seldom brings back to the menu.
void MeetEventsInSeason() {
  Harvest* const harvests[] = {OrangeHarvestDataController::instance.Get(), PumkinDataController::instance.Get()};
  for (Harvest* harvest : harvests) {
    if (!IsOpenTo(*harvest)) continue;
    harvest->hasShow.Set(Harvest::kRunning);
    harvest->hash.Set(static_cast<float>(TimeStamp::LocalNow() + 2 * kDay));
    harvest->lives.Set(Harvest::kLives);
  }
  if (IsOpenTo(*SuperChefDataController::instance)) {
    prefs::kHasShowSuperChef.Set(1);
    prefs::kHasOpenSuperChefFirst.Set(1);
    prefs::kSuperChefFirstTutorial.Set(2);
    prefs::kSuperChefHash.Set(static_cast<float>(TimeStamp::LocalNow() + 9 * kDay));
  }
  daily_noel::kTutFirst.Set(1);
}

/// Has played every level before this one, and has something to spend; some have also met the season's events.
void MakeVeteran(Driver& driver, LevelId reached, bool hasMetEvents) {
  LoadPlayer();
  DataController& data = *DataController::instance;
  for (int chapter = 1; chapter <= reached.chapter; ++chapter) {
    const int last = chapter < reached.chapter ? data.GetTotalLevelsPerRestaurant(chapter) : reached.level - 1;
    for (int level = 1; level <= last; ++level) data.SetLevelState(chapter, level, data.GetLevel(chapter, level)->key);
  }
  data.AddGold(3000);
  data.AddRuby(150);
  data.SaveData();
  if (hasMetEvents) MeetEventsInSeason();
  driver.Restart();
}

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : driver(VisitOptions(seed)), random(Random(seed).Next()) {
    if (const int age = static_cast<int>(seed % 3); age > 0) {
      // Half of the veterans of each date, by the round of seeds, have met its events.
      MakeVeteran(driver, {age == 1 ? random.Int(2, 9) : random.Int(9, 18), random.Int(1, 21)},
                  seed / kVeteranClocks.size() % 2 == 1);
    } else if (random.Chance(0.5)) {
      // Half of the new players are met inside a lesson, on any of its panels: the first level's, or a later one's.
      driver.Start();
      if (random.Chance(0.5)) {
        OpenLessonStep(driver, random.Int(0, kFirstPlaySteps));
      } else {
        EnterLesson(driver, kLessons.at(random.Int(0, static_cast<int>(kLessons.size()))).level);
        if (const int steps = LessonSteps(driver); steps > 0) OpenLessonStep(driver, random.Int(0, steps));
      }
    }
    previousSink = Log::Redirect([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) Report(errors, line);
    });
  }
  ~Monkey() { Log::Redirect(std::move(previousSink)); }

  Value Run(int inputs) {
    for (done = 0; done < inputs; ++done) {
      Guarded([&] { Act(); });
      driver.Step(random.Chance(0.15) ? random.Int(20, 90) : random.Int(0, 14));
      CheckBalances();
      Journal::Get().Take();
      for (std::string& panel : driver.Panels()) panels.insert(std::move(panel));
    }
    Value seen = Value::List();
    for (const std::string& panel : panels) seen.Push(panel);
    return Value::Map({{"errors", errors}, {"stuck", stuck}, {"panels", seen}});
  }

 private:
  struct Whim {
    const char* name;
    int weight;
    void (Monkey::*act)();
  };

  void Act() {
    static constexpr Whim kWhims[] = {
        {"tap", 700, &Monkey::TapTarget},
        {"double tap", 60, &Monkey::DoubleTap},
        {"stray tap", 80, &Monkey::TapAnywhere},
        {"back", 70, &Monkey::Back},
        {"drag", 40, &Monkey::Drag},
        {"type", 10, &Monkey::Type},
        {"pause", 8, &Monkey::Pause},
        {"clock", 6, &Monkey::JumpClock},
        {"world", 10, &Monkey::ChangeWorld},
        {"play", 14, &Monkey::PlayWell},
        {"restart", 2, &Monkey::Restart},
    };
    int draw = random.Int(0, 1000);
    for (const Whim& whim : kWhims) {
      if ((draw -= whim.weight) >= 0) continue;
      history.emplace_back(whim.name);
      if (history.size() > kInputsRemembered) history.pop_front();
      return (this->*whim.act)();
    }
  }

  std::optional<Vec2> PickTarget() {
    const std::vector<Sight> targets = driver.Targets();
    WatchForChange(targets);
    if (targets.empty()) return std::nullopt;
    const Sight& target = random.Pick(targets);
    history.back() += " " + target.path;
    return target.point;
  }
  Vec2 Anywhere() { return Screen::Size() * Vec2{random.Float(-0.5, 0.5), random.Float(-0.5, 0.5)}; }

  void TapTarget() { driver.TapAt(PickTarget().value_or(Anywhere())); }
  void DoubleTap() {
    const Vec2 point = PickTarget().value_or(Anywhere());
    driver.TapAt(point);
    driver.TapAt(point);
  }
  void TapAnywhere() { driver.TapAt(Anywhere()); }
  void Back() { driver.Back(); }
  void Drag() { driver.Drag(Anywhere(), Anywhere()); }
  void Type() {
    static constexpr std::array kTexts{"Ann", "<color=#ff0000>{0}%s", "../..", "料理長 ", "\xff\n&"};
    driver.Type(random.Pick(kTexts));
  }
  void Pause() {
    driver.Background();
    driver.Skip(random.Float(0, 600));
    driver.Foreground();
  }
  void JumpClock() { driver.Skip(random.Chance(0.8) ? random.Float(0, 2 * kDay) : -random.Float(0, kDay)); }
  void ChangeWorld() {
    const auto ads = ListEnum(AdOutcome{}).values;
    const auto purchases = ListEnum(StoreOutcome{}).values;
    Script::Get().ad = random.Pick(ads);
    Script::Get().store = random.Pick(purchases);
    Script::Get().online = random.Chance(0.8);
  }
  /// Random taps never win, and what follows a win needs abuse too.
  void PlayWell() {
    const Ref<GameController> level = GameController::instance;
    if (level && level->isPlaying && Time::Scale() > 0) Autoplay(driver, {}, 150);
  }
  void Restart() {
    // A restart frees a stuck game, which would hide that it was.
    if (done - lastChange < kInputsUntilStuck / 20) driver.Restart();
  }

  void WatchForChange(const std::vector<Sight>& targets) {
    std::set<std::string> state{driver.SceneName()};
    for (const Sight& target : targets) state.insert(target.path);
    if (state != lastState) lastChange = done;
    lastState = std::move(state);
    if (done - lastChange < kInputsUntilStuck) return;
    Report(stuck, fmt::format("nothing changes in \"{}\" with {} targets", driver.SceneName(), targets.size()));
    lastChange = done;
    driver.Restart();
  }

  void CheckBalances() {
    const DataController& data = *DataController::instance;
    if (data.Gold() < 0 || data.Ruby() < 0 || data.Energy() < 0) Report(errors, "a balance is negative");
    for (const int item : ItemId::kAll) {
      if (data.IsLoaded() && data.GetItemQuantity(item) < 0) Report(errors, fmt::format("item {} is overdrawn", item));
    }
  }

  /// Each problem once, with the inputs that led to it.
  void Report(Value& list, std::string_view problem) {
    if (!reported.emplace(problem).second) return;
    list.Push(fmt::format("input {}: {}; after {}", done, problem, fmt::join(history, ", ")));
  }

  Driver driver;
  Random random;
  Log::Sink previousSink;
  int done = 0;
  int lastChange = 0;
  std::set<std::string> lastState;
  std::deque<std::string> history;
  std::set<std::string, std::less<>> reported;
  Value errors = Value::List();
  Value stuck = Value::List();
  /// The panels that it has opened.
  std::set<std::string> panels;
};

}  // namespace

Value RunMonkey(const MonkeyOptions& options) {
  const std::vector<Value> results =
      InWorkers(options.seeds, [&](size_t i) { return Monkey(options.seed + i).Run(options.taps); });
  Value problems = Value::List();
  std::set<std::string> panels;
  size_t stuck = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    if (results[i].IsNull()) {
      problems.Push(fmt::format("seed {} crashed", options.seed + i));
      continue;
    }
    for (const Value& panel : results[i]["panels"].Items()) panels.insert(panel.AsString());
    stuck += results[i]["stuck"].Size();
    for (const char* kind : {"errors", "stuck"}) {
      for (const Value& line : results[i][kind].Items()) {
        problems.Push(fmt::format("seed {} {}", options.seed + i, line.AsString()));
      }
    }
  }
  Value reached = Value::List();
  for (const std::string& panel : panels) reached.Push(panel);
  return Value::Map({{"ok", problems.Size() == 0},
                     {"taps", options.seeds * options.taps},
                     {"errors", problems.Size() - stuck},
                     {"stuck", stuck},
                     {"reached", reached},
                     {"problems", problems}});
}

}  // namespace pan::lab
