/*
 * Opens the ruby shortage panel from its template under the given node.
 */
#include "core/notices/ruby_shortage.h"

#include "engine/scene/template.h"

namespace pan {

void OfferMoreRubies(Node& parent) { Template("RubyShortagePanel").Instantiate(parent); }

}  // namespace pan
