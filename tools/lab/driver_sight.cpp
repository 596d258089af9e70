// What the driver sees.
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/stacking.h"
#include "lab/driver.h"

namespace pan::lab {
namespace {

constexpr float kFaintestVisible = 0.05f;
constexpr int kPopupLayer = 100;

// Matches whole path segments: `Play` fits `Menu/Play` but not `Menu/AutoPlay`, where an `o`
// precedes it. The size test comes first, as a path equal to `end` has no character before it.
bool PathEndsWith(const std::string& path, std::string_view end) {
  return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

bool IsVisible(const StackedNode& stacked) {
  const Rect window = stacked.clip ? stacked.clip->Intersection(Screen::Bounds()) : Screen::Bounds();
  const Rect rect = stacked.transform.Bounds(stacked.node->LocalRect());
  const Rect shown = window.Intersection(rect);
  // The `<=` lets a node without size pass while it lies in the window. A node scaled to nothing
  // would pass too, hence the determinant.
  return stacked.tint.a >= kFaintestVisible && stacked.transform.Determinant() != 0 && shown.min.x <= shown.max.x &&
         shown.min.y <= shown.max.y;
}

// A disabled label counts as none, so `Sees` does not match its text and `Labels` does not list
// it.
Ref<Label> ShownLabel(const Node& node) {
  const Ref<Label> label = node.Get<Label>();
  return label && label->IsEnabled() ? label : nullptr;
}

}  // namespace

std::string Driver::SceneName() const {
  const Ref<Scene> scene = Scenes::Get().Active();
  // Empty with no active scene, so `Until` keeps stepping while a named scene is awaited.
  return scene ? scene->Name() : "";
}

bool Driver::Sees(std::string_view what) const {
  // The active scene first: one on its way out, or a lasting overlay, may have a node of the same name.
  const Ref<Scene> scene = Scenes::Get().Active();
  Ref<Node> named = scene ? FindNode(what, scene->Root()) : nullptr;
  if (!named) named = FindNode(what);
  return std::ranges::any_of(StackingOrder(), [&](const StackedNode& stacked) {
    const Ref<Label> label = ShownLabel(*stacked.node);
    // One visible node anywhere under `named` is enough, so a container is seen through its
    // children. A label's text matches whether or not a node was found.
    const bool matches = (named && stacked.node->IsWithin(*named)) || (label && label->PlainText() == what);
    return matches && IsVisible(stacked);
  });
}

std::vector<Sight> Driver::Labels() const {
  std::vector<Sight> labels;
  for (const StackedNode& stacked : StackingOrder()) {
    const Ref<Label> label = ShownLabel(*stacked.node);
    if (!label || !IsVisible(stacked) || label->PlainText().empty()) continue;
    // Visibility was judged by the node's rectangle, but the one reported is that of the text.
    const Rect rect = stacked.transform.Bounds(label->TextRect());
    labels.push_back({stacked.node, stacked.node->Path(), label->PlainText(), rect, rect.Centre()});
  }
  return labels;
}

std::vector<Sight> Driver::Targets() const {
  std::vector<Sight> targets;
  for (const auto& [target, point, rect] : Input::ReachableTargets()) {
    Node& node = target->node;
    const Ref<Label> label = node.GetInChildren<Label>();
    targets.push_back({node, node.Path(), label ? label->PlainText() : "", rect, point});
  }
  return targets;
}

std::optional<Sight> Driver::FindTarget(std::string_view what) const {
  const std::vector<Sight> targets = Targets();
  auto found = std::ranges::find_if(targets, [&](const Sight& target) { return PathEndsWith(target.path, what); });
  // Labels count only when no path matches, so a path match wins even over a smaller target with
  // that text.
  if (found == targets.end()) {
    // The smallest, because a cover or a list holds the labels of the buttons inside it.
    for (auto it = targets.begin(); it != targets.end(); ++it) {
      // Size is the diagonal: a 30 by 40 button (50) beats a 300 by 400 list (500). On a tie the
      // earlier target stays.
      const bool smaller = found == targets.end() || it->rect.Size().Length() < found->rect.Size().Length();
      if (it->text == what && smaller) found = it;
    }
  }
  return found == targets.end() ? std::nullopt : std::optional(*found);
}

std::vector<std::string> Driver::Panels() const {
  std::vector<std::string> names;
  for (const StackedNode& stacked : StackingOrder()) {
    // A panel is what the kit's cover lies in.
    const Node& node = *stacked.node;
    // The names follow the stacking order, and covers on lower layers are left out.
    if (stacked.layer >= kPopupLayer && node.name == "Cover") names.push_back(node.Parent()->name);
  }
  return names;
}

void Driver::Shot(const std::filesystem::path& file) const {
  // A bare name such as `a.png` has no parent path, so there is no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Renderer::Get().Screenshot().SavePng(file);
}

}  // namespace pan::lab
