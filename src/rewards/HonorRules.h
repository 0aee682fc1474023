#pragma once
// What the score screen makes of the total score: the apples on the tree and the number of
// rivals the learner is told to have defeated.

namespace rewards {

/// Apples that grow on the tree: one per thousand points, at most nine.
int appleCount(int score);
/// Above 9,999 points the tree also bears the golden apple and apples rain down.
bool hasGoldenApple(int score);

/// The rivals number for `score` and a random `draw` in 0 … 9999, in single precision and
/// truncated toward zero: (T + draw) / 35000 × score, with T = 1510000 from 1,000 points on and
/// a third of that below.
int rivalsNumber(int score, int draw);
/// Seeds the C library generator with `seed` and takes the draw from it, as the score screen
/// does with the current time, so that the number changes a little on every visit.
int drawRivals(int score, unsigned seed);

}  // namespace rewards
