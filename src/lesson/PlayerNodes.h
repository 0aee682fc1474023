#pragma once
// Tags of the lesson player's nodes and the small builders its sections share.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace lesson {

namespace tag {
constexpr int kBackScreenshot = 1990;
constexpr int kFrontScreenshot = 1991;
constexpr int kDragSprite = 2000;  // the mask sprite carries it too
constexpr int kDragFrameSprite = 2001;
constexpr int kCursor = 2002;
constexpr int kHandHint = 2003;
constexpr int kPanelBackground = 2004;
constexpr int kExit = 2005;
constexpr int kSubtitleOn = 2006;
constexpr int kSubtitleOff = 2007;
constexpr int kModeHand = 2008;
constexpr int kModeEye = 2009;
constexpr int kPanelButton = 2010;
constexpr int kKnob = 2011;
constexpr int kProgressFill = 2012;
constexpr int kControlPanel = 2013;
constexpr int kQuestion = 2014;
constexpr int kFirstStar = 2021;
constexpr int kBar = 2030;
constexpr int kStarCount = 10;  // 2021 ... 2030; the last is also the bar
constexpr int kFirstKeyCap = 2041;
constexpr int kFirstPressedKeyCap = 2051;
constexpr int kFirstKeyLabel = 2061;
constexpr int kKeyCount = 4;
constexpr int kShareSpeaking = 2101;
constexpr int kShareSilent = 2102;
constexpr int kMessageBalloon = 2103;
constexpr int kMessageLabel = 2104;
constexpr int kSubtitleLabel = 3002;
constexpr int kSubtitleBubble = 3003;
constexpr int kBubbleButtonLabel = 3004;
constexpr int kBubbleButton = 3005;
constexpr int kNextBar = 3006;
constexpr int kNextLabel = 3007;
constexpr int kDimLayer = 4000;
constexpr int kAnimationMask = 10000;
constexpr int kTipsIcon = 20001;
constexpr int kTipsBar = 20002;
constexpr int kTipsLabel = 20003;
}  // namespace tag

namespace z {
constexpr int kBackScreenshot = -2;
constexpr int kFrontScreenshot = -1;
constexpr int kDragImages = 10;
constexpr int kMask = 11;
constexpr int kStars = 700000;
constexpr int kKeys = 700001;
constexpr int kHandHint = 700002;
constexpr int kBubble = 700003;
constexpr int kBubbleButton = 700004;
constexpr int kBubbleButtonLabel = 700005;
constexpr int kCursor = 820000;
constexpr int kOverlay = 900000;  // dim layer, letterbox, next bar
constexpr int kTipsBar = 900001;
constexpr int kPanel = 1000000;
}  // namespace z

/// A sprite showing sprite frame `frame`; an empty sprite (and a warning) when the frame is
/// missing, so that the player's node tree is always complete.
engine::Sprite* frameSprite(const std::string& frame);
/// A plain rectangle `size` big in `colour` (a sprite without picture).
engine::Sprite* colourRect(const engine::Color3B& colour, const engine::Size& size);
/// Stops the node's actions and hides it; nothing for a missing node.
void stopAndHide(engine::Node* node);

}  // namespace lesson
