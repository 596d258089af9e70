#pragma once

namespace pan {

class Node;

/// The one answer to a tap on something that costs more rubies than the player has. What it opens is a child of
/// `parent`, and covers the panel that asked.
void OfferMoreRubies(Node& parent);

}  // namespace pan
