// GlobalSceanView: movement, fade, mask and sound kinds.

#include "animation/GlobalSceanView.h"

namespace animation {

namespace {

const GlobalSceanView::Kind kKinds[] = {
    {"rotate", nullptr},  // playRotate: not drawn yet
    {"fadeIn", nullptr},  // playFadeIn: not drawn yet
    {"fadeOut", nullptr},  // playFadeOut: not drawn yet
    {"fadeInOut", nullptr},  // playFadeInOut: not drawn yet
    {"moveInMask", nullptr},  // playMoveInMask: not drawn yet
    {"moveAndScale", nullptr},  // playMoveAndScale: not drawn yet
    {"playAudio", nullptr},  // playAudio: not drawn yet
    {"playBackgroundMusic", nullptr},  // playMusic: not drawn yet
    {"codeCursor", nullptr},  // playCodeCursor: not drawn yet
    {"moveSequence", nullptr},  // playMoveSequence: not drawn yet
    {"fadeInAndRotation", nullptr},  // playFadeInAndRotation: not drawn yet
    {"moveInOneSequence", nullptr},  // playMoveInOneSequence: not drawn yet
    {"fadeInSequence", nullptr},  // playFadeInSequence: not drawn yet
};

}  // namespace

const GlobalSceanView::KindTable GlobalSceanView::kMotionKinds{kKinds, std::size(kKinds)};

}  // namespace animation
