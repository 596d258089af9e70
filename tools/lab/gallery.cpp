#include "lab/gallery.h"

#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/stacking.h"
#include "engine/scene/template.h"
#include "engine/ui/cover.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shrink_to_fit.h"
#include "lab/workers.h"
#include "menu/zones/snap_scroller.h"

namespace pan::lab {
namespace {

constexpr std::string_view kBackdrop = R"(
<Scene name="Backdrop">
  <Fill name="Ground" stretch="Screen" color="#8fc9b4"/>
  <Node name="Canvas" stretch="Screen" layer="10"/>
</Scene>)";

constexpr float kSmallestRowScale = 0.6f;

/// A label that has no size of its own never shrinks; on a button, a tab or a heading the row around it does.
bool IsSqueezed(const Node& label) {
  const Ref<ShrinkToFit> row = label.GetInParents<ShrinkToFit>();
  return row && row->node.scale.x < kSmallestRowScale;
}

/// World units that a cut must pass before it counts: antialiasing and rounding are not cuts.
constexpr float kCutTolerance = 2;

struct Scrolling {
  bool x = false;
  bool y = false;
};

/// The axes along which something above `node` scrolls it: a scroll view, or a carousel, which runs sideways.
Scrolling ScrollingOf(const Node& node) {
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (const Ref<ScrollView> scroll = above->Get<ScrollView>()) {
      return {.x = scroll->axis != ScrollView::Axis::Vertical, .y = scroll->axis != ScrollView::Axis::Horizontal};
    }
    if (above->Get<SnapScroller>()) return {.x = true};
  }
  return {};
}

/// Whether the screen, a mask or a scroll view's viewport hides part of a node that the player should see whole. What
/// scrolls is hidden along its axis on purpose, so that the player can tell that there is more.
bool IsCut(const StackedNode& stacked, const Rect& whole) {
  const Rect window = stacked.clip ? stacked.clip->Intersection(Screen::Bounds()) : Screen::Bounds();
  const Scrolling scrolling = ScrollingOf(*stacked.node);
  const bool cutX = whole.min.x < window.min.x - kCutTolerance || whole.max.x > window.max.x + kCutTolerance;
  const bool cutY = whole.min.y < window.min.y - kCutTolerance || whole.max.y > window.max.y + kCutTolerance;
  return (cutX && !scrolling.x) || (cutY && !scrolling.y);
}

/// A share of an edge's pixels, beyond which the ground that shows is a band and not a stray pixel of dark art.
constexpr float kBareShare = 0.01f;

bool IsBackground(Color pixel) {
  constexpr float kChannel = 0.5f / 255;
  const Color ground = Renderer::kBackground;
  return std::abs(pixel.r - ground.r) < kChannel && std::abs(pixel.g - ground.g) < kChannel &&
         std::abs(pixel.b - ground.b) < kChannel && pixel.a > 1 - kChannel;
}

Value Draw(const std::string& name, const std::filesystem::path& folder, const DriverOptions& options) {
  Driver driver(options);
  Catalogue<GalleryPicture>::All().at(name).arrange(driver);
  const Bitmap frame = Renderer::Get().Screenshot();
  std::filesystem::create_directories((folder / name).parent_path());
  frame.SavePng(folder / (name + ".png"));
  Value overflows = Value::List();
  for (const Sight& sight : driver.Labels()) {
    const Label& label = sight.node->Require<Label>();
    if (label.Overflows() || IsSqueezed(*sight.node)) {
      overflows.Push(fmt::format("{}: {} \"{}\"", name, sight.path, sight.text));
    }
    if (label.HasMissingGlyphs()) Log::Error("{}: no font has all of \"{}\"", name, sight.text);
  }
  for (const std::string& path : CutSights()) overflows.Push(fmt::format("{}: {} is cut", name, path));
  for (const std::string& edge : BareEdges(frame)) overflows.Push(fmt::format("{}: the {} edge is bare", name, edge));
  return overflows;
}

}  // namespace

std::vector<std::string> CutSights() {
  std::unordered_map<const Node*, const StackedNode*> stacking;
  const std::vector<StackedNode> order = StackingOrder();
  for (const StackedNode& stacked : order) stacking.emplace(stacked.node, &stacked);
  std::vector<std::string> cut;
  for (const Input::Reachable& reachable : Input::ReachableTargets()) {
    const Node& node = reachable.target->node;
    const auto found = stacking.find(&node);
    // A viewport is the clip and not what it clips; a cover shows nothing of its own.
    if (found == stacking.end() || node.mask || node.Get<Cover>()) continue;
    if (IsCut(*found->second, found->second->transform.Bounds(node.LocalRect()))) cut.push_back(node.Path());
  }
  for (const StackedNode& stacked : order) {
    const Ref<Label> label = stacked.node->Get<Label>();
    if (!label || !label->IsEnabled() || label->PlainText().empty()) continue;
    const Rect whole = stacked.transform.Bounds(label->TextRect());
    const Rect window = stacked.clip ? stacked.clip->Intersection(Screen::Bounds()) : Screen::Bounds();
    if (window.Intersection(whole).IsEmpty()) continue;
    if (IsCut(stacked, whole)) cut.push_back(stacked.node->Path());
  }
  return cut;
}

std::vector<std::string> BareEdges(const Bitmap& frame) {
  if (frame.IsEmpty()) return {};
  const int width = frame.Width();
  const int height = frame.Height();
  // The middle half of each edge, so that a band along one edge is not counted again at the ends of the next.
  const auto bare = [&](int count, auto pixelAt) {
    int background = 0;
    for (int i = count / 4; i < count - count / 4; ++i) background += IsBackground(pixelAt(i)) ? 1 : 0;
    return static_cast<float>(background) > kBareShare * static_cast<float>(count / 2);
  };
  std::vector<std::string> edges;
  if (bare(width, [&](int x) { return frame.At(x, 0); })) edges.emplace_back("top");
  if (bare(width, [&](int x) { return frame.At(x, height - 1); })) edges.emplace_back("bottom");
  if (bare(height, [&](int y) { return frame.At(0, y); })) edges.emplace_back("left");
  if (bare(height, [&](int y) { return frame.At(width - 1, y); })) edges.emplace_back("right");
  return edges;
}

Node& ShowBackdrop(Driver& driver) {
  if (!SceneLibrary::Get().HasScene("Backdrop")) SceneLibrary::Get().Add("backdrop", std::string(kBackdrop));
  const Ref<Scene> scene = Scenes::Get().Load("Backdrop");
  driver.Step();
  return scene->Root().At("Canvas");
}

Node& ShowTemplate(Driver& driver, std::string name) {
  const Ref<Node> copy = Template(std::move(name)).Instantiate(ShowBackdrop(driver));
  copy->SetActive(true);
  driver.Wait(1);
  return *copy;
}

Value DrawGallery(const std::filesystem::path& folder, const DriverOptions& options, std::string_view only) {
  std::vector<std::string> names;
  for (const auto& [name, picture] : Catalogue<GalleryPicture>::All()) {
    if (name.find(only) != name.npos) names.push_back(name);
  }
  const std::vector<Value> results = InWorkers(names.size(), [&](size_t i) { return Draw(names[i], folder, options); });

  Value failed = Value::List();
  Value overflowing = Value::List();
  for (size_t i = 0; i < names.size(); ++i) {
    if (results[i].IsNull()) {
      failed.Push(names[i]);
    } else {
      for (const Value& label : results[i].Items()) overflowing.Push(label);
    }
  }
  return Value::Map({{"ok", failed.Size() == 0},
                     {"pictures", names.size() - failed.Size()},
                     {"overflows", overflowing.Size()},
                     {"overflowing", overflowing},
                     {"failed", failed}});
}

}  // namespace pan::lab
