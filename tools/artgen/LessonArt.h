#pragma once
// Frames of the lesson player: markers, key caps, the cursor, the subtitle bubble and the
// control panel.

#include "Art.h"

namespace artgen::lesson {

void hand(Canvas&, const ArtArgs&);
void targetStar(Canvas&, const ArtArgs&);
void targetBar(Canvas&, const ArtArgs&);
void keyCap(Canvas&, const ArtArgs&);
void keyCapPressed(Canvas&, const ArtArgs&);
/// The label of key `word`, drawn to lie on a key cap of the same size.
void keyLabel(Canvas&, const ArtArgs&);
void cursorArrow(Canvas&, const ArtArgs&);
/// Subtitle bubble `number` 1 … 4: the target lies up-left, down-left, up-right, down-right.
void bubble(Canvas&, const ArtArgs&);
void bubbleButton(Canvas&, const ArtArgs&);
void bubbleButtonLabel(Canvas&, const ArtArgs&);
void tipsBulb(Canvas&, const ArtArgs&);
void panelButton(Canvas&, const ArtArgs&);
void sliderKnob(Canvas&, const ArtArgs&);
/// Panel icon `number`: 1 exit, 2 share, 3 subtitles on, 4 subtitles off, 5 interactive,
/// 6 viewing, 7 question mail.
void panelIcon(Canvas&, const ArtArgs&);

}  // namespace artgen::lesson
