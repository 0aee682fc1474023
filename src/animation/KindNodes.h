#pragma once
// Making the sprites of animation kinds from the three picture sources of an animation map:
// sprite frames of the loaded sheets, picture files of the bundle, and the lesson's media
// folder. A name that resolves to nothing gives nullptr and one warning naming it, so that a
// kind can skip that sprite and the lesson goes on.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
class Texture2D;
}  // namespace engine

namespace animation {

/// A sprite showing sprite frame `name`, or nullptr.
engine::Sprite* spriteFromFrame(const std::string& name);
/// A sprite showing the bundle picture file `file`, or nullptr.
engine::Sprite* spriteFromFile(const std::string& file);
/// A sprite showing picture `name` of the current lesson's media folder (in the writable
/// directory), or nullptr.
engine::Sprite* spriteFromLessonMedia(const std::string& name);
/// The path of `name` in the current lesson's media folder.
std::string lessonMediaPath(const std::string& name);
/// Full-screen pictures show the design area only.
inline constexpr engine::Rect kDesignArea{0, 0, 1334, 750};

/// A full-screen picture file cut to `kDesignArea`, or nullptr.
engine::Sprite* fullScreenSpriteFromFile(const std::string& file);

/// Nearest-neighbour or linear sampling of the sprite's picture; nothing for nullptr.
void useNearestSampling(engine::Sprite* sprite);
void useLinearSampling(engine::Sprite* sprite);

}  // namespace animation
