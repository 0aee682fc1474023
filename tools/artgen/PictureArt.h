#pragma once
// Pictures that are files of their own: particle textures and the platform's icons.

#include "Art.h"

namespace artgen::picture {

/// A white spark that the fireworks tint and add up.
void spark(Canvas&, const ArtArgs&);
/// An apple for the apple rain.
void fallingApple(Canvas&, const ArtArgs&);
/// The application's icon.
void appIcon(Canvas&, const ArtArgs&);
/// The close mark of the preview overlay.
void closeMark(Canvas&, const ArtArgs&);

}  // namespace artgen::picture
