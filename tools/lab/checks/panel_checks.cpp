// What a panel shows over its words.
#include "engine/render/particle_system.h"
#include "engine/scene/scene_element.h"
#include "engine/scene/scene_library.h"
#include "lab/content.h"

namespace pan::lab {
namespace {

bool IsConfetti(const Node& node) {
  const Ref<ParticleSystem> particles = node.Get<ParticleSystem>();
  return particles && std::ranges::any_of(particles->pictures, [](const Picture& picture) {
           return picture.Name().starts_with("kit/effects:confetti");
         });
}

/// A panel's body is drawn over its "Behind", and what is in the body is drawn in the order of the tree.
void FindConfettiInBodies(const Node& node, bool isInBody, Problems& problems) {
  if (isInBody && IsConfetti(node)) problems.Add("confetti in {} falls over the panel's words", node.Path());
  const bool isPanel = node.Find("Cover") && node.Find("Body");
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    FindConfettiInBodies(child, isInBody || (isPanel && child.name == "Body"), problems);
  }
}

}  // namespace

CONTENT_CHECK("panels: confetti behind the words") {
  SceneLibrary& library = SceneLibrary::Get();
  for (const std::string& name : library.TemplateNames()) {
    if (library.FindTemplate(name)->Value("abstract") == "true") continue;
    FindConfettiInBodies(library.Original(name), false, problems);
  }
}

}  // namespace pan::lab
