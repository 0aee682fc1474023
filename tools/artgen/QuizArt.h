#pragma once
// Frames of the quiz scenes: buttons, category tiles and the result rings.

#include "Art.h"

namespace artgen::quiz {

/// A light button that carries a dark caption drawn by the scene.
void button(Canvas&, const ArtArgs&);
/// A category tile (dark blue, light captions).
void categoryTile(Canvas&, const ArtArgs&);
/// A special tile (yellow, dark caption): the wrong-answer book and the random quiz.
void specialTile(Canvas&, const ArtArgs&);
void ringTrack(Canvas&, const ArtArgs&);
void ringProgress(Canvas&, const ArtArgs&);

}  // namespace artgen::quiz
