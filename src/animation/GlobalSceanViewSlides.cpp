// GlobalSceanView: the slide bars kind.

#include "animation/GlobalSceanView.h"

namespace animation {

namespace {

const GlobalSceanView::Kind kKinds[] = {
    {"slideAndCursor", nullptr},  // playSlideAndCursor: not drawn yet
};

}  // namespace

const GlobalSceanView::KindTable GlobalSceanView::kSlideKinds{kKinds, std::size(kKinds)};

}  // namespace animation
