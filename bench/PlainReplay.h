#pragma once
// The pictures a frame shows, drawn again with plain SDL calls on a software renderer of the
// same size: what a program that knew in advance exactly what to draw would spend. Loading a
// frame (working out where each picture goes, making the textures) is kept apart from drawing
// it, so that the drawing alone can be timed against the engine's whole frame.

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture2D.h"

namespace bench {

class PlainReplay {
public:
    explicit PlainReplay(engine::Size frameSize);
    ~PlainReplay();
    PlainReplay(const PlainReplay&) = delete;
    PlainReplay& operator=(const PlainReplay&) = delete;

    /// Takes the visible pictures of `queue` (design coordinates, mapped by `designToFrame`):
    /// nothing fully transparent, nothing outside the frame or its clip.
    void load(const engine::RenderQueue& queue, const engine::AffineTransform& designToFrame);
    /// Draws the loaded frame.
    void draw();
    std::size_t pictures() const { return _ops.size(); }

private:
    struct Op {
        enum class Kind { Copy, Fill, Mesh, Clip } kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Rect source{};
        SDL_FRect destination{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{255, 255, 255, 255};
        std::vector<engine::Vertex> vertices;  // Mesh: frame pixels, normalised texels, three a triangle
        bool clipped = false;                   // Clip: false lifts the clip
        SDL_Rect clip{};
    };

    SDL_Texture* textureFor(const engine::Texture2D& texture);
    void loadQuad(const engine::DrawCommand& command, const engine::AffineTransform& toFrame, uint8_t alpha);
    void loadTriangles(const engine::DrawCommand& command, const engine::AffineTransform& designToFrame, uint8_t alpha);
    void addClip();
    bool outOfSight(const engine::Rect& frameBounds) const;

    engine::Size _frameSize;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    // By the texture's serial and version: a freed texture's address may come back with other pixels.
    std::map<std::pair<uint64_t, uint64_t>, SDL_Texture*> _textures;
    std::vector<Op> _ops;
    std::vector<engine::Rect> _clips;
};

}  // namespace bench
