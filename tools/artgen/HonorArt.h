#pragma once
// The apple tree of the score screen: six layers and ten apples, each drawn on the whole
// tree canvas so that they all sit at the same origin.

#include "Art.h"

namespace artgen::honor {

/// Tree layer `number`: 1 ground, 2 trunk, 3 … 5 foliage from back to front, 6 highlights.
void treeLayer(Canvas&, const ArtArgs&);
/// Apple `number` 1 … 9 at its own place on the tree; 10 is the golden apple.
void apple(Canvas&, const ArtArgs&);

}  // namespace artgen::honor
