#include "lab/gallery.h"

namespace pan::lab {

GALLERY("kit/KitLevelShowcase") { ShowTemplate(driver, "KitLevelShowcase"); }
GALLERY("kit/KitWidgetShowcase") { ShowTemplate(driver, "KitWidgetShowcase"); }

}  // namespace pan::lab
