/*
 * Replays an engine render queue as plain SDL calls on a software renderer. `load` walks the queue
 * once, keeping a clip stack and the opacity of the open groups, and turns each visible picture
 * into an Op: a texture copy (possibly turned or flipped), a rectangle fill, a flat triangle list,
 * or a clip change. Textures come from a cache keyed by serial and version, so repeated loads
 * reuse them. `draw` clears the frame and plays the ops in order; it needs a prior `load` and may
 * run any number of times on the same ops.
 */
#include "PlainReplay.h"

#include <cmath>

#include "engine/platform/DrawGeometry.h"

namespace bench {

namespace {

using engine::DrawCommand;

// Pieces no larger than this go to SDL's triangle path, which fails on large triangles.
constexpr float kTriangleSpan = 256;

// Additive always adds; otherwise blending is dropped only when the picture is opaque and drawn at
// full alpha, e.g. an opaque texture at alpha 200 still gets SDL_BLENDMODE_BLEND.
SDL_BlendMode blendOf(const DrawCommand& command, uint8_t alpha) {
    if (command.blend == engine::BlendMode::Additive) return SDL_BLENDMODE_ADD;
    const bool opaque = command.blend == engine::BlendMode::Opaque || !command.texture || command.texture->isOpaque();
    return opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Integer product on the 0..255 scale, truncated: times(128, 128) = 16384 / 255 = 64, and
// times(255, x) = x.
uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

SDL_FRect frameRect(const engine::Rect& r) { return {r.minX(), r.minY(), r.size.width, r.size.height}; }

}  // namespace

// The frame surface is 32-bit RGB888; the float size is truncated to whole pixels.
PlainReplay::PlainReplay(engine::Size frameSize) : _frameSize(frameSize) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height), 32,
                                              SDL_PIXELFORMAT_RGB888);
    _renderer = SDL_CreateSoftwareRenderer(_surface);
}

// Cached textures belong to the renderer, so they go before it is destroyed.
PlainReplay::~PlainReplay() {
    for (auto& [key, texture] : _textures) SDL_DestroyTexture(texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

SDL_Texture* PlainReplay::textureFor(const engine::Texture2D& texture) {
    // A failed creation is cached as null too, so it is not retried and loadQuad skips that
    // picture.
    const auto key = std::make_pair(texture.getSerial(), texture.getVersion());
    if (auto found = _textures.find(key); found != _textures.end()) return found->second;
    const engine::Image& image = texture.getImage();
    // The formats SDL's software blitters handle fastest: the frame's own for opaque pictures
    // (a plain copy or stretch), ARGB for the others (the fast blending blitter).
    const Uint32 format = texture.isOpaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // Both the source and every chosen format use 4 bytes a pixel, so one buffer size and pitch
    // serve both sides of the conversion.
    std::vector<uint8_t> pixels(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4, format,
                      pixels.data(), image.width * 4);
    SDL_Texture* made = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (made) {
        SDL_UpdateTexture(made, nullptr, pixels.data(), image.width * 4);
        SDL_SetTextureScaleMode(made, texture.isAliased() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    _textures[key] = made;
    return made;
}

// Tests against the innermost clip, which load keeps within the frame rectangle.
bool PlainReplay::outOfSight(const engine::Rect& frameBounds) const {
    return engine::intersectionOf(frameBounds, _clips.back()).isEmpty();
}

void PlainReplay::load(const engine::RenderQueue& queue, const engine::AffineTransform& designToFrame) {
    _ops.clear();
    // The bottom entry is the whole frame and is never popped, so nested clips can only shrink it.
    _clips.assign(1, {0, 0, _frameSize.width, _frameSize.height});
    std::vector<uint8_t> groups{255};  // the opacity every picture inside the open groups is drawn at
    int hidden = 0;                    // depth inside a group of opacity zero
    for (const DrawCommand& command : queue.commands()) {
        using Kind = DrawCommand::Kind;
        // Inside a zero-opacity group everything is skipped; nested groups raise the depth and the
        // EndGroup that brings it back to 0 is consumed here, matching the BeginGroup that pushed
        // nothing.
        if (hidden > 0) {
            hidden += command.kind == Kind::BeginGroup ? 1 : command.kind == Kind::EndGroup ? -1 : 0;
            continue;
        }
        switch (command.kind) {
            // A quad's alpha is its own times the groups': a quad at 128 inside a group at 128 is
            // drawn at 64.
            case Kind::Quad: loadQuad(command, designToFrame * command.transform, times(command.color.a, groups.back())); break;
            case Kind::Triangles: loadTriangles(command, designToFrame, groups.back()); break;
            case Kind::PushClip:
                // The clip's upright bounds in frame pixels, cut to the current clip; the Clip op
                // records the change so draw replays it in queue order.
                _clips.push_back(engine::intersectionOf(engine::axisAlignedBounds(designToFrame, command.clip), _clips.back()));
                addClip();
                break;
            case Kind::PopClip:
                // An unmatched pop leaves the frame rectangle but still emits a Clip op.
                if (_clips.size() > 1) _clips.pop_back();
                addClip();
                break;
            // A plain program draws a translucent group's pictures at the group's opacity.
            case Kind::BeginGroup:
                if (command.color.a == 0) hidden = 1;
                else groups.push_back(times(groups.back(), command.color.a));
                break;
            case Kind::EndGroup:
                if (groups.size() > 1) groups.pop_back();
                break;
        }
    }
}

void PlainReplay::addClip() {
    Op op;
    op.kind = Op::Kind::Clip;
    // Only the frame rectangle left means no clip at all, which draw applies as a null rectangle.
    op.clipped = _clips.size() > 1;
    const engine::Rect& c = _clips.back();
    op.clip = {static_cast<int>(std::lround(c.minX())), static_cast<int>(std::lround(c.minY())),
               static_cast<int>(std::lround(c.size.width)), static_cast<int>(std::lround(c.size.height))};
    _ops.push_back(op);
}

void PlainReplay::loadQuad(const DrawCommand& command, const engine::AffineTransform& toFrame, uint8_t alpha) {
    if (alpha == 0) return;
    const engine::Rect bounds = engine::axisAlignedBounds(toFrame, command.quad);
    // A turned quad's upright bounds are larger than it; the test only needs to miss nothing.
    if (engine::isAxisAligned(toFrame) && outOfSight(bounds)) return;
    Op op;
    op.blend = blendOf(command, alpha);
    op.color = {command.color.r, command.color.g, command.color.b, alpha};
    // An untextured quad that is not axis-aligned falls through to the triangle path below.
    if (!command.texture) {
        if (engine::isAxisAligned(toFrame)) {
            op.kind = Op::Kind::Fill;
            op.destination = frameRect(bounds);
            _ops.push_back(op);
            return;
        }
    } else {
        op.texture = textureFor(*command.texture);
        if (!op.texture) return;
        // A placement exists when the quad maps onto an upright rectangle with a turn and flips
        // SDL can express.
        const auto placement = engine::exactPlacement(toFrame, command.quad, command.textureRotated);
        const engine::Rect& d = placement ? placement->destination : engine::Rect{};
        // At 2436 x 1125 a destination wider than 4872 or taller than 2250 pixels goes to
        // triangles instead of one copy.
        const bool fits = placement && d.size.width <= 2 * _frameSize.width && d.size.height <= 2 * _frameSize.height;
        if (fits) {
            const engine::Rect& t = command.textureRect;
            op.kind = Op::Kind::Copy;
            op.source = {static_cast<int>(std::lround(t.minX())), static_cast<int>(std::lround(t.minY())),
                         static_cast<int>(std::lround(t.size.width)), static_cast<int>(std::lround(t.size.height))};
            op.destination = frameRect(d);
            op.angle = placement->angle;
            op.flip = static_cast<SDL_RendererFlip>((placement->flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (placement->flipVertical ? SDL_FLIP_VERTICAL : 0));
            _ops.push_back(op);
            return;
        }
    }
    // Sheared, or far larger than the frame: small triangles, those in sight only.
    engine::Mesh mesh;
    const engine::QuadSource source{command.textureRect, command.textureRotated,
                                    command.texture ? command.texture->getContentSize() : engine::Size{},
                                    {command.color.r, command.color.g, command.color.b, alpha}};
    // Pieces of at most kTriangleSpan pixels, limited to the current clip.
    engine::appendTiledQuad(mesh, toFrame, command.quad, source, kTriangleSpan, _clips.back());
    op.kind = Op::Kind::Mesh;
    // Indices are expanded into a flat list, three vertices a triangle, because draw passes no
    // index array.
    for (int index : mesh.indices) op.vertices.push_back(mesh.vertices[static_cast<std::size_t>(index)]);
    if (!op.vertices.empty()) _ops.push_back(op);
}

void PlainReplay::loadTriangles(const DrawCommand& command, const engine::AffineTransform& designToFrame, uint8_t alpha) {
    if (alpha == 0) return;
    Op op;
    op.kind = Op::Kind::Mesh;
    op.texture = command.texture ? textureFor(*command.texture) : nullptr;
    // Chosen from the command's blend mode alone, without looking at the texture's opacity.
    op.blend = command.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD
               : command.blend == engine::BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
    op.color = {255, 255, 255, alpha};
    const engine::Size textureSize = command.texture ? command.texture->getContentSize() : engine::Size{};
    engine::Mesh mesh;
    const auto& in = command.vertices;
    auto toFrame = [&](const engine::Vertex& v) { return engine::Vertex{designToFrame.apply(v.position), v.texCoord, v.color}; };
    // Vertices are taken in threes; one or two left over at the end are dropped. Positions are
    // mapped to frame pixels, texture coordinates and colours kept.
    for (std::size_t i = 0; i + 2 < in.size(); i += 3)
        engine::appendSmallTriangle(mesh, toFrame(in[i]), toFrame(in[i + 1]), toFrame(in[i + 2]), textureSize, kTriangleSpan);
    for (int index : mesh.indices) op.vertices.push_back(mesh.vertices[static_cast<std::size_t>(index)]);
    if (!op.vertices.empty()) _ops.push_back(op);
}

void PlainReplay::draw() {
    // Lifted first so the clear covers the whole frame, whatever clip the last draw left.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 50, 56, 64, 255);
    SDL_RenderClear(_renderer);
    for (const Op& op : _ops) {
        switch (op.kind) {
            case Op::Kind::Copy:
                // Blend and tint are set on each copy because the same texture may serve several
                // ops with different settings.
                SDL_SetTextureBlendMode(op.texture, op.blend);
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                if (op.angle != 0 || op.flip != SDL_FLIP_NONE)
                    SDL_RenderCopyExF(_renderer, op.texture, &op.source, &op.destination, op.angle, nullptr, op.flip);
                else
                    SDL_RenderCopyF(_renderer, op.texture, &op.source, &op.destination);
                break;
            case Op::Kind::Fill:
                SDL_SetRenderDrawBlendMode(_renderer, op.blend);
                SDL_SetRenderDrawColor(_renderer, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRectF(_renderer, &op.destination);
                break;
            case Op::Kind::Mesh: {
                if (op.texture) {
                    SDL_SetTextureBlendMode(op.texture, op.blend);
                    // Undoes a tint an earlier Copy op may have left on a shared texture; the
                    // vertex colours carry the mesh's own colour.
                    SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(op.texture, 255);
                }
                SDL_SetRenderDrawBlendMode(_renderer, op.blend);
                const engine::Vertex* v = op.vertices.data();
                const int stride = static_cast<int>(sizeof(engine::Vertex));
                // Reads the interleaved position, colour and texture coordinate fields of each
                // Vertex with the struct's size as the stride.
                SDL_RenderGeometryRaw(_renderer, op.texture, &v->position.x, stride, reinterpret_cast<const SDL_Color*>(&v->color),
                                      stride, &v->texCoord.x, stride, static_cast<int>(op.vertices.size()), nullptr, 0, 0);
                break;
            }
            case Op::Kind::Clip: SDL_RenderSetClipRect(_renderer, op.clipped ? &op.clip : nullptr); break;
        }
    }
    // Makes the renderer finish its batched work, so the timed draw includes it.
    SDL_RenderFlush(_renderer);
}

}  // namespace bench
