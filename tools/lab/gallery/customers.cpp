/// Every look of customer, once in each mood.
#include "engine/animation/animator.h"
#include "engine/scene/scene_library.h"
#include "lab/gallery.h"
#include "play/customers/customer_controller.h"

namespace pan::lab {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kFirstPlace{-740, 220};
// The negative y puts each further row 350 below the last.
constexpr Vec2 kCell{370, -350};
constexpr float kScale = 0.8;

void ShowCustomers(Driver& driver, std::string_view mood) {
  Node& canvas = ShowBackdrop(driver);
  // The pieces of a puppet are stacked by depth, which only the world does.
  canvas.layer = 0;
  int shown = 0;
  for (const std::string& name : SceneLibrary::Get().TemplateNames()) {
    // The bare "Customer" template is left out by name; the check on the root below drops other
    // templates that merely share the prefix.
    if (!name.starts_with("Customer") || name == "Customer") continue;
    const Template look(name);
    if (!look.Root().Get<CustomerController>()) continue;
    const Ref<Node> customer = look.Instantiate(canvas);
    // Integer division fills the grid row by row: the eighth customer, with shown at 7, gets
    // column 2 and row 1, which is x = -740 + 740 = 0 and y = 220 - 350 = -130.
    customer->SetPosition(kFirstPlace + kCell * Vec2{shown % kColumns, shown / kColumns});
    customer->z = -1;
    customer->SetScale(Vec2::All(kScale));
    customer->At("Puppet").Require<Animator>().Play(mood);
    // Counted after the skips, so a template passed over leaves no gap in the grid.
    ++shown;
  }
  driver.Wait(0.3);
}

[[maybe_unused]] const bool kAdded = [] {
  for (const char* mood : {"move", "idle", "idle_nor", "discomfort", "frustrating", "happy", "happy_out"}) {
    Catalogue<GalleryPicture>::Add(fmt::format("play/customers-{}", mood),
                                   {[mood](Driver& driver) { ShowCustomers(driver, mood); }});
  }
  return true;
}();

}  // namespace
}  // namespace pan::lab
