#pragma once
// Frames and pictures of the lesson list rows.

#include "Art.h"

namespace artgen::list {

/// The picture of lesson `second` of chapter `number`.
void lessonPicture(Canvas&, const ArtArgs&);
void rowArrow(Canvas&, const ArtArgs&);
void doneMark(Canvas&, const ArtArgs&);
void previewButton(Canvas&, const ArtArgs&);

}  // namespace artgen::list
