#include "lab/gallery.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/shrink_to_fit.h"
#include "lab/workers.h"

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

Value Draw(const std::string& name, const std::filesystem::path& folder, const DriverOptions& options) {
  Driver driver(options);
  Catalogue<GalleryPicture>::All().at(name).arrange(driver);
  driver.Shot(folder / (name + ".png"));
  Value overflows = Value::List();
  for (const Sight& sight : driver.Labels()) {
    const Label& label = sight.node->Require<Label>();
    if (label.Overflows() || IsSqueezed(*sight.node)) {
      overflows.Push(fmt::format("{}: {} \"{}\"", name, sight.path, sight.text));
    }
    if (label.HasMissingGlyphs()) Log::Error("{}: no font has all of \"{}\"", name, sight.text);
  }
  return overflows;
}

}  // namespace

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
