/*
 * Queues scene loads and unloads and carries them out together in ApplyChanges. Load and
 * LoadAdditive create the scene object at once through Reserve, so the caller has a handle, but
 * its nodes are built only when the queued change runs Open. Close retires the nodes before it
 * destroys the scene. The lasting scene is kept apart from the `scenes` list, so replacing the
 * others leaves it alone.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_library.h"

namespace pan {
namespace {

// Compares from the last segment upwards: for "Canvas/TopPanel" the node must be named TopPanel
// and its direct parent Canvas. Ancestors above that may have any name.
bool PathEndsWith(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == path.npos) return node.name == path;
  return node.name == path.substr(slash + 1) && node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash));
}

// Searches depth first in child order. An inactive child hides its whole subtree, and `parent`
// itself is never a result, though the path may name it.
Ref<Node> FindActiveBelow(const Node& parent, std::string_view path) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (PathEndsWith(child, path)) return child;
    if (Ref<Node> found = FindActiveBelow(child, path)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene(std::string name) {
  root.name = std::move(name);
  root.SetStretch(Stretch::Screen);
  root.scene = this;
}

void Scene::Open() {
  loaded = true;
  root.RefreshActivity();
}

Scenes::Scenes() : lasting(std::make_unique<Scene>("Lasting")) { lasting->Open(); }

Scenes::~Scenes() { Clear(); }

Ref<Scene> Scenes::Load(std::string_view name) {
  const Ref<Scene> scene = Reserve(name);
  changes.emplace_back([this, scene] {
    // An earlier change in the queue may already have closed this scene.
    if (!scene) return;
    // Roots returns a fresh list, so Close can erase from `scenes` during the loop. It lists
    // loaded scenes only, so this one and others still waiting to open survive.
    for (const auto& root : Roots()) {
      if (root->GetScene() != lasting.get()) Close(*root->GetScene());
    }
    active = scene;
    Open(*scene);
  });
  return scene;
}

Ref<Scene> Scenes::LoadAdditive(std::string_view name) {
  const Ref<Scene> scene = Reserve(name);
  changes.emplace_back([this, scene] {
    if (scene) Open(*scene);
  });
  return scene;
}

void Scenes::Unload(Scene& scene) {
  changes.emplace_back([this, leaving = Ref(&scene)] {
    if (leaving) Close(*leaving);
  });
}

Ref<Scene> Scenes::Find(std::string_view name) const {
  for (const auto& scene : scenes) {
    if (scene->IsLoaded() && scene->Name() == name) return *scene;
  }
  return nullptr;
}

std::vector<Ref<Node>> Scenes::Roots() const {
  std::vector<Ref<Node>> roots;
  for (const auto& scene : scenes) {
    if (scene->IsLoaded()) roots.emplace_back(scene->Root());
  }
  roots.emplace_back(lasting->Root());
  return roots;
}

bool Scenes::ApplyChanges() {
  const auto isHeld = [](const auto& scene) { return Lifecycle::Get().HoldsAnyWithin(scene->Root()); };
  if (changes.empty() || std::ranges::any_of(scenes, isHeld)) return false;
  // Taking the queue out first lets a running change ask for further ones without disturbing this
  // loop; those wait for the next call.
  const auto due = std::exchange(changes, {});
  for (const auto& change : due) Guarded(change);
  return !due.empty();
}

void Scenes::Clear() {
  // Scenes reserved by the dropped changes are still in `scenes`, so the loop below closes them
  // too.
  changes.clear();
  while (!scenes.empty()) Close(*scenes.back());
  Lifecycle::Retire(lasting->Root());
  lasting = std::make_unique<Scene>(lasting->Name());
}

// The scenes are held by pointer, so the returned reference stays good when the vector grows.
Scene& Scenes::Reserve(std::string_view name) {
  if (!SceneLibrary::Get().HasScene(name)) throw Error("there is no scene \"{}\"", name);
  return *scenes.emplace_back(std::make_unique<Scene>(std::string(name)));
}

void Scenes::Open(Scene& scene) {
  // A scene that cannot be read opens empty, so that whoever waits for it goes on.
  if (!Guarded([&] { SceneLibrary::Get().BuildScene(scene.Name(), scene.Root()); })) {
    for (const auto& child : scene.Root().Children()) child->SetActive(false);
  }
  scene.Open();
  loaded.Emit(scene);
}

void Scenes::Close(Scene& scene) {
  Lifecycle::Retire(scene.Root());
  std::erase_if(scenes, [&](const auto& owned) { return owned.get() == &scene; });
  // If the active scene was the one destroyed, the oldest loaded scene takes over, or the lasting
  // one when no other is left.
  if (!active) active = Roots().front()->GetScene();
}

Ref<Node> FindNode(std::string_view path) {
  for (const auto& root : Scenes::Get().Roots()) {
    if (Ref<Node> found = FindActiveBelow(*root, path)) return found;
  }
  return nullptr;
}

Ref<Node> FindNode(std::string_view path, const Node& below) { return FindActiveBelow(below, path); }

}  // namespace pan
