#pragma once
// Frames and pictures of the home screen, its top bar and the back buttons of every scene.

#include "Art.h"

namespace artgen::home {

/// Chapter `number` 1 … 9: its subject symbol, the track of its progress ring and its name.
void chapterIcon(Canvas&, const ArtArgs&);
/// The progress ring of chapter `number`, revealed clockwise over the icon's track.
void chapterRing(Canvas&, const ArtArgs&);
/// Top bar icon `number`: 1 tips, 2 news, 3 other apps, 4 rate, 5 score, 6 quiz.
void topIcon(Canvas&, const ArtArgs&);
/// The round back button.
void backButton(Canvas&, const ArtArgs&);
/// The button of the lesson list that leads home.
void homeButton(Canvas&, const ArtArgs&);

}  // namespace artgen::home
