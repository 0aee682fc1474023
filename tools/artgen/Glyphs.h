#pragma once
// Line symbols drawn inside a square box: centre (cx, cy), side s, one colour. They share one
// stroke weight so that every icon of the program reads as one family.

#include "Canvas.h"

namespace artgen::glyph {

using Glyph = void (*)(Canvas&, double cx, double cy, double s, Colour colour);

// Chapter subjects.
void wrench(Canvas&, double cx, double cy, double s, Colour colour);
void rocket(Canvas&, double cx, double cy, double s, Colour colour);
void layoutGrid(Canvas&, double cx, double cy, double s, Colour colour);
void toggles(Canvas&, double cx, double cy, double s, Colour colour);
void database(Canvas&, double cx, double cy, double s, Colour colour);
void globe(Canvas&, double cx, double cy, double s, Colour colour);
void threads(Canvas&, double cx, double cy, double s, Colour colour);
void filmPlay(Canvas&, double cx, double cy, double s, Colour colour);
void bug(Canvas&, double cx, double cy, double s, Colour colour);
/// The symbol of chapter 1 … 9.
Glyph forChapter(int chapter);

// Top bar.
void bulb(Canvas&, double cx, double cy, double s, Colour colour);
void news(Canvas&, double cx, double cy, double s, Colour colour);
void appGrid(Canvas&, double cx, double cy, double s, Colour colour);
void heart(Canvas&, double cx, double cy, double s, Colour colour);
void trophy(Canvas&, double cx, double cy, double s, Colour colour);
void checklist(Canvas&, double cx, double cy, double s, Colour colour);

// Lesson panel.
void exitDoor(Canvas&, double cx, double cy, double s, Colour colour);
void share(Canvas&, double cx, double cy, double s, Colour colour);
void subtitlesOn(Canvas&, double cx, double cy, double s, Colour colour);
void subtitlesOff(Canvas&, double cx, double cy, double s, Colour colour);
/// Adds the outline of a pointing hand filling the box (x, y, w, h) to the current path,
/// one sub-path per finger; best at a width-to-height ratio of 20:26.
void handShape(Canvas&, double x, double y, double w, double h);
void pointingHand(Canvas&, double cx, double cy, double s, Colour colour);
void eye(Canvas&, double cx, double cy, double s, Colour colour);
void questionMail(Canvas&, double cx, double cy, double s, Colour colour);

// Small marks.
void chevronLeft(Canvas&, double cx, double cy, double s, Colour colour);
void chevronRight(Canvas&, double cx, double cy, double s, Colour colour);
void chevronDown(Canvas&, double cx, double cy, double s, Colour colour);
void check(Canvas&, double cx, double cy, double s, Colour colour);
void play(Canvas&, double cx, double cy, double s, Colour colour);
void home(Canvas&, double cx, double cy, double s, Colour colour);
void cross(Canvas&, double cx, double cy, double s, Colour colour);
void arrowLeft(Canvas&, double cx, double cy, double s, Colour colour);
void arrowRight(Canvas&, double cx, double cy, double s, Colour colour);
void arrowDown(Canvas&, double cx, double cy, double s, Colour colour);
/// A filled five-pointed star; `inner` is the inner radius over the outer one.
void star(Canvas&, double cx, double cy, double s, Colour colour, double inner = 0.45);

}  // namespace artgen::glyph
