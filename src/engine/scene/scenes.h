#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace pan {

/// A tree of nodes that is loaded and unloaded as one. Its root has the screen's size.
class Scene final : public Object {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return root.name; }
  Node& Root() { return root; }
  bool IsLoaded() const { return loaded; }

 private:
  friend class Scenes;
  void Open();

  Node root;
  bool loaded = false;
};

/// The loaded scenes. Loading and unloading wait for the end of the frame, and happen in the order asked.
class Scenes : public Service<Scenes> {
 public:
  Scenes();
  ~Scenes();

  /// Replaces all scenes with this one, which becomes the active one. Throws on an unknown name.
  Ref<Scene> Load(std::string_view name);
  /// Adds a scene beside the others; it is there once `IsLoaded()`.
  Ref<Scene> LoadAdditive(std::string_view name);
  /// Handles to the scene test false once it is gone.
  void Unload(Scene& scene);

  Ref<Scene> Active() const { return active; }
  void SetActive(Scene& scene) { active = scene; }
  /// The loaded scene of that name.
  Ref<Scene> Find(std::string_view name) const;
  /// Home of the nodes that outlast scene changes.
  Scene& Lasting() { return *lasting; }

  /// The roots of the loaded scenes, oldest first, and last that of the lasting nodes.
  std::vector<Ref<Node>> Roots() const;

  /// Raised when a scene's components have woken, before they start.
  Signal<Scene&> loaded;

  /// Carries out the loads and unloads that were asked for. Returns whether there were any.
  bool ApplyChanges();
  /// Destroys every node, the lasting ones last.
  void Clear();

 private:
  Scene& Reserve(std::string_view name);
  void Open(Scene& scene);
  void Close(Scene& scene);

  std::unique_ptr<Scene> lasting;
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<std::function<void()>> changes;
  Ref<Scene> active;
};

/// The first active node of that name in any scene, or with "Canvas/TopPanel" the first whose path ends so.
Ref<Node> FindNode(std::string_view path);
/// The same, below that node only.
Ref<Node> FindNode(std::string_view path, const Node& below);

/// The first component of that type on an active node. It walks every scene: not for use in each frame.
template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
  for (const auto& root : Scenes::Get().Roots()) {
    if (Ref<T> found = root->GetInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
  std::vector<Ref<T>> all;
  for (const auto& root : Scenes::Get().Roots()) {
    for (auto& found : root->GetAllInChildren<T>(search)) all.push_back(std::move(found));
  }
  return all;
}

}  // namespace pan
