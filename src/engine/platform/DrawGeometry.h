#pragma once
// The arithmetic between the render queue and SDL: where a quad lands in the frame, whether one
// rotated copy of its texels shows it exactly, and how to cut it into small triangles.
// Frame coordinates are pixels of the target, origin top-left, y down. Nothing here calls SDL.

#include <optional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class GLView;

/// Design coordinates (origin bottom-left) to frame pixels as the view places them; without a
/// view, design units are frame pixels.
AffineTransform designToFrame(const GLView* view, Size frameSize);

/// A quad drawn as one copy of its texels: scaled into `destination`, flipped, then turned
/// `angle` degrees clockwise about the destination's centre (the order SDL applies them).
struct ExactPlacement {
    Rect destination;  // frame pixels; origin is the top-left corner before turning
    double angle = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
};

/// The placement that shows `quad` under `nodeToFrame` exactly, or nothing when the transform
/// shears it or collapses it. `textureRotated`: the texels are stored turned 90° clockwise.
std::optional<ExactPlacement> exactPlacement(const AffineTransform& nodeToFrame, const Rect& quad,
                                             bool textureRotated);

/// True when the quad stays an upright rectangle in the frame (a plain fill shows it).
bool isAxisAligned(const AffineTransform& nodeToFrame);

/// The frame rectangle covered by an axis-aligned quad.
Rect axisAlignedBounds(const AffineTransform& nodeToFrame, const Rect& quad);

/// Triangles ready for the device: positions in frame pixels, texture coordinates normalised
/// to the texture (0 … 1), three indices a triangle.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
};

/// What to draw of a texture on a quad; `textureSize` zero for a solid colour.
struct QuadSource {
    Rect textureRect;  // texels as stored
    bool rotated = false;
    Size textureSize;
    Color4B color;
};

/// Appends the quad as a grid of tiles, none wider than `maxSpan` in frame pixels or in texels.
/// With a `visible` area (frame pixels), tiles wholly outside it are left out.
void appendTiledQuad(Mesh& mesh, const AffineTransform& nodeToFrame, const Rect& quad, const QuadSource& source,
                     float maxSpan, const Rect& visible = {});

/// Appends a triangle given in frame pixels and texels, halved along its longest edge until no
/// edge spans more than `maxSpan` pixels or texels.
void appendSmallTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, Size textureSize,
                         float maxSpan);

}  // namespace engine
