// GlobalSceanView: the simulated build and device kinds.

#include "animation/GlobalSceanView.h"

namespace animation {

namespace {

const GlobalSceanView::Kind kKinds[] = {
    {"moniqi", nullptr},  // playMoniqi: not drawn yet
    {"resumeCanvas", nullptr},  // playResumeCanvas: not drawn yet
    {"resumeLivePreview", nullptr},  // playResumeLivePreview: not drawn yet
    {"runAndStop", nullptr},  // playRunAndStop: not drawn yet
};

}  // namespace

const GlobalSceanView::KindTable GlobalSceanView::kBuildKinds{kKinds, std::size(kKinds)};

}  // namespace animation
