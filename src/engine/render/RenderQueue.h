#pragma once
// What a frame draws, in order, as plain data: the scene graph fills it, the renderer of the
// platform executes it. Positions are design coordinates (origin bottom-left, y up).

#include <cstdint>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture2D;

enum class BlendMode { Alpha, Additive, Opaque };

struct Vertex {
    Vec2 position;  // design coordinates
    Vec2 texCoord;  // texels of the texture
    Color4B color;
};

struct DrawCommand {
    enum class Kind {
        Quad,        // a textured or solid rectangle under an affine transform
        Triangles,   // free triangles (progress timers, particles)
        PushClip,    // draw only inside `clip` until the matching PopClip
        PopClip,
        BeginGroup,  // draw into a layer of its own, then lay it over the frame at `color.a`
        EndGroup,
    };

    Kind kind = Kind::Quad;
    const Texture2D* texture = nullptr;  // nullptr: a solid colour
    AffineTransform transform;           // node space to design space
    Rect quad;                           // node-space rectangle of a Quad
    Rect textureRect;                    // texels shown on the quad (as stored in the texture)
    bool textureRotated = false;         // the texels are stored turned 90° clockwise
    Color4B color;                       // tint and opacity
    BlendMode blend = BlendMode::Alpha;
    std::vector<Vertex> vertices;        // Triangles: three a triangle
    Rect clip;                           // PushClip, in design coordinates
};

class RenderQueue {
public:
    void add(DrawCommand command) { _commands.push_back(std::move(command)); }
    const std::vector<DrawCommand>& commands() const { return _commands; }
    void clear() { _commands.clear(); }

private:
    std::vector<DrawCommand> _commands;
};

}  // namespace engine
