#include <fstream>
#include <optional>
#include <thread>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/render/pixels.h"
#include "support/virtual_display.h"

namespace pan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kFirstScene = R"(<Scene name="Logo">
  <Fill stretch="Screen" color="#0000ff"/>
  <GreenButton text="@common_continue" x="-480" y="-270" onClick="#Signal:Play"/>
  <ParticleSystem name="Signal" playOnEnable="false" pictures="kit/frames:solid" colors="#ff0000" burst="1" life="60"
                  speed="0" particleScale="10"/>
</Scene>)";

/// Installs the real program below `prefix`, with a first scene that has one button, and returns its path.
fs::path InstallGame(const fs::path& prefix) {
  const fs::path assets = prefix / "share/panmelody";
  fs::create_directories(assets / "scenes");
  for (const auto& entry : fs::directory_iterator(Assets::Root())) {
    if (entry.path().filename() != "scenes") fs::create_symlink(entry, assets / entry.path().filename());
  }
  for (const std::string& name : Assets::List("scenes", ".xml")) {
    fs::create_directories((assets / name).parent_path());
    std::ofstream(assets / name) << ReplaceAll(*Assets::Read(name), R"(<Scene name="Logo")", R"(<Scene name="Unused")");
  }
  std::ofstream(assets / "scenes/one_button.xml") << kFirstScene;
  fs::create_directory(prefix / "bin");
  fs::copy(Assets::Root() / "../../bin/panmelody", prefix / "bin");
  return prefix / "bin/panmelody";
}

/// Whether the pixel takes on, or with `is` false loses, the colour within a while.
bool PixelBecomes(const VirtualDisplay& display, int x, int y, Color color, bool is = true) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while ((display.Grab().At(x, y) == color) != is) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

bool CentreBecomes(const VirtualDisplay& display, Color color) { return PixelBecomes(display, 640, 360, color); }

TEST(DesktopTest, AClickInTheRealWindowPressesAButton) {
  const TempFolder folder;
  const VirtualDisplay display(1280, 720);
  ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", InstallGame(folder.path), "--data", folder.path / "data"});
  ASSERT_TRUE(CentreBecomes(display, kBlue));
  display.Do("mousemove 320 540 click 1");
  EXPECT_TRUE(CentreBecomes(display, kRed));
  EXPECT_EQ(game.Stop(), 0);
}

TEST(DesktopTest, F11AndAltEnterSwitchToTheWholeScreenAndTheNextStartRemembersIt) {
  const TempFolder folder;
  // Larger than the window, which stands in the middle: only the whole screen reaches the corner.
  const VirtualDisplay display(1600, 900);
  const WindowManager manager;
  const fs::path installed = InstallGame(folder.path);
  const std::vector<std::string> command{"env", "SDL_AUDIODRIVER=dummy", installed, "--data", folder.path / "data"};

  std::optional<ChildProcess> game(std::in_place, command);
  ASSERT_TRUE(PixelBecomes(display, 800, 450, kBlue));
  EXPECT_NE(display.Grab().At(5, 5), kBlue);
  display.Do("key F11");
  EXPECT_TRUE(PixelBecomes(display, 5, 5, kBlue));
  EXPECT_EQ(game->Stop(), 0);

  game.emplace(command);
  EXPECT_TRUE(PixelBecomes(display, 5, 5, kBlue)) << "it starts on the whole screen";
  display.Do("key alt+Return");
  EXPECT_TRUE(PixelBecomes(display, 5, 5, kBlue, /*is=*/false));
  EXPECT_TRUE(PixelBecomes(display, 800, 450, kBlue));
  EXPECT_EQ(game->Stop(), 0);

  game.emplace(command);
  ASSERT_TRUE(PixelBecomes(display, 800, 450, kBlue));
  EXPECT_NE(display.Grab().At(5, 5), kBlue) << "and in a window once it has left it";
}

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Nobody carries out a request for the whole screen, so the window takes it itself, and the picture is laid out for
// the window that there is, never for a screen that it does not cover.
TEST(DesktopTest, WithoutAWindowManagerF11StillCoversTheScreenAndThePictureFitsTheWindow) {
  const TempFolder folder;
  const VirtualDisplay display(1600, 900);
  ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", InstallGame(folder.path), "--data", folder.path / "data"});
  ASSERT_TRUE(PixelBecomes(display, 800, 450, kBlue));
  display.Do("key F11");
  EXPECT_TRUE(PixelBecomes(display, 5, 5, kBlue));
  EXPECT_TRUE(PixelBecomes(display, 1594, 894, kBlue));
  display.Do("key F11");
  EXPECT_TRUE(PixelBecomes(display, 5, 5, kBlue, /*is=*/false));
  // The button stands where a layout for the window puts it: at a quarter across and three quarters down.
  display.Do("mousemove 480 630 click 1");
  EXPECT_TRUE(PixelBecomes(display, 800, 450, kRed));
  EXPECT_EQ(game.Stop(), 0);
}

// Left to itself, Xlib ends the program at the first error that the server reports. The game logs it instead, and
// with its window gone it ends as when the window is closed.
TEST(DesktopTest, AWindowThatTheDesktopDestroysEndsTheGameAsAClose) {
  const TempFolder folder;
  const VirtualDisplay display(1280, 720);
  ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", InstallGame(folder.path), "--data", folder.path / "data"},
                    folder.path / "errors.txt");
  ASSERT_TRUE(CentreBecomes(display, kBlue));
  display.DestroyWindow("PanMelody");
  std::optional<int> status;
  for (const auto deadline = std::chrono::steady_clock::now() + 10s;
       !status && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
    status = game.Ended();
  }
  EXPECT_EQ(status, 0) << ReadAll(folder.path / "errors.txt");
  EXPECT_THAT(ReadAll(folder.path / "errors.txt"), testing::HasSubstr("the desktop has destroyed the window"));
}

// The report names the signal and the build, and its backtrace names our own functions.
TEST(DesktopTest, AFatalSignalLeavesAReportThatTheNextStartMentionsOnce) {
  const TempFolder folder;
  const VirtualDisplay display(1280, 720);
  const fs::path installed = InstallGame(folder.path);
  const fs::path data = folder.path / "data";
  const auto start = [&](std::string_view errors) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"env", "SDL_AUDIODRIVER=dummy", installed, "--data", data}, folder.path / errors);
  };

  auto game = start("crashed.txt");
  ASSERT_TRUE(CentreBecomes(display, kBlue));
  const int status = game->Stop(SIGSEGV);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "it ends by the signal, status " << status;
  // On a busy machine the dead window can linger a moment, and the next start must not be taken for shown by it.
  ASSERT_TRUE(PixelBecomes(display, 640, 360, kBlue, /*is=*/false));
  std::vector<fs::path> reports;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().starts_with("crash-")) reports.push_back(entry.path());
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(fs::status(reports[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  const std::string report = ReadAll(reports[0]);
  EXPECT_THAT(report, testing::ContainsRegex("SIGSEGV.*\nVersion: [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  EXPECT_THAT(report, testing::ContainsRegex("\nBacktrace:\n.*_ZN3pan6Window"));
  EXPECT_THAT(ReadAll(folder.path / "crashed.txt"), testing::HasSubstr(report));

  const std::string mention = fmt::format("the last run ended in a crash; its report is {}", reports[0].string());
  for (const std::string_view run : {"next.txt", "after.txt"}) {
    game = start(run);
    ASSERT_TRUE(CentreBecomes(display, kBlue));
    EXPECT_EQ(game->Stop(), 0);
    ASSERT_TRUE(PixelBecomes(display, 640, 360, kBlue, /*is=*/false));
    EXPECT_EQ(Occurrences(ReadAll(folder.path / run), mention), run == "next.txt" ? 1 : 0) << run;
  }
}

}  // namespace
}  // namespace pan
