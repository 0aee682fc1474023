#pragma once
// Frames and pictures of the lesson animations that the runner names itself. Most are drawn
// on the whole 1334 x 750 design canvas, because the runner lays them over the screenshot
// at the design origin.

#include "Art.h"

namespace artgen::runner {

/// Frame `number` of 13 of the fixed progress-bar animation.
void progressStage(Canvas&, const ArtArgs&);
/// A blinking text cursor: the code cursor (shown at its own size) and the cursors of steps
/// (scaled with the design space).
void caret(Canvas&, const ArtArgs&);
/// A menu panel that slides out from under the tool bar.
void slidingPanel(Canvas&, const ArtArgs&);
/// The tool bar that covers the panel while it slides.
void toolbarMask(Canvas&, const ArtArgs&);
/// The activity field in which the simulated build bar runs.
void buildActivity(Canvas&, const ArtArgs&);
/// The "build succeeded" notice.
void buildSucceeded(Canvas&, const ArtArgs&);
void movingStar(Canvas&, const ArtArgs&);
/// A spinner; `number` 1 is the ticked wheel, 2 the open ring.
void spinner(Canvas&, const ArtArgs&);

}  // namespace artgen::runner
