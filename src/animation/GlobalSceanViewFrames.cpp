// GlobalSceanView: frame-sequence kinds: image sequences, appearing rows, blinking, full-screen picture sequences and progress bars.

#include "animation/GlobalSceanView.h"

namespace animation {

namespace {

const GlobalSceanView::Kind kKinds[] = {
    {"frame", nullptr},  // playFrame: not drawn yet
    {"frameAppend", nullptr},  // playFrameAppend: not drawn yet
    {"frameBlink", nullptr},  // playFrameBlink: not drawn yet
    {"framePng", nullptr},  // playFramePng: not drawn yet
    {"framePng2", nullptr},  // playFramePng2: not drawn yet
    {"m1l8_ani1", nullptr},  // playM1l8Ani1: not drawn yet
    {"progressBar", nullptr},  // playProgressBar: not drawn yet
};

}  // namespace

const GlobalSceanView::KindTable GlobalSceanView::kFrameKinds{kKinds, std::size(kKinds)};

}  // namespace animation
