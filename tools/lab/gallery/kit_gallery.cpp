/*
 * Registers two pictures, each a showcase template shown as it is.
 */
#include "lab/gallery.h"

namespace pan::lab {

GALLERY("kit/level") { ShowTemplate(driver, "KitLevelShowcase"); }
GALLERY("kit/widgets") { ShowTemplate(driver, "KitWidgetShowcase"); }

}  // namespace pan::lab
