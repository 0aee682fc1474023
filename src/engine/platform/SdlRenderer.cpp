// Sections: making the renderer | the frame | quads | triangles | clips | groups | reading back
#include "engine/platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlTextureHandle.h"

namespace engine {

namespace {

constexpr SDL_Color kClearColour = {50, 56, 64, 255};
// The frame's own pixel format; opaque pictures are uploaded in it too.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;
// SDL's software renderer crashes on triangles that span much of a large texture or target;
// no edge of ours is longer than this, in frame pixels or in texels.
constexpr float kMaxTriangleSpan = 256.0f;

static_assert(sizeof(Color4B) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

void logSdlError(const std::string& what) { log::error(what + ": " + SDL_GetError()); }

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_BlendMode blendFor(const DrawCommand& quad) {
    if (quad.blend == BlendMode::Additive) return SDL_BLENDMODE_ADD;
    // Blending an opaque picture changes nothing and costs SDL's software path several times over.
    const bool opaquePixels = !quad.texture || quad.texture->isOpaque();
    return opaquePixels && quad.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Whole pixels, edges rounded, so that neighbouring quads neither overlap nor leave gaps.
SDL_FRect snapped(const Rect& r) {
    const float left = std::round(r.minX()), top = std::round(r.minY());
    return {left, top, std::round(r.maxX()) - left, std::round(r.maxY()) - top};
}

SDL_Rect wholeRect(const Rect& r) {
    return {static_cast<int>(r.minX()), static_cast<int>(r.minY()), static_cast<int>(r.size.width),
            static_cast<int>(r.size.height)};
}

bool isWhole(const Rect& r) {
    return std::trunc(r.minX()) == r.minX() && std::trunc(r.minY()) == r.minY() &&
           std::trunc(r.size.width) == r.size.width && std::trunc(r.size.height) == r.size.height;
}

void setTextureModulation(SDL_Texture* texture, const Color4B& color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

SDL_RendererFlip flipOf(const ExactPlacement& placement) {
    int flip = SDL_FLIP_NONE;
    if (placement.flipHorizontal) flip |= SDL_FLIP_HORIZONTAL;
    if (placement.flipVertical) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

/// The window-surface pixels that show `frameRect` (frame pixels, which the renderer's logical
/// size maps onto the window), widened for the scaling's sampling.
SDL_Rect windowPixelsOf(SDL_Renderer* renderer, const Rect& frameRect) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    const float toPixels = surface ? static_cast<float>(surface->w) / static_cast<float>(windowWidth) : 1.0f;
    int left = 0, top = 0, right = 0, bottom = 0;
    SDL_RenderLogicalToWindow(renderer, frameRect.minX(), frameRect.minY(), &left, &top);
    SDL_RenderLogicalToWindow(renderer, frameRect.maxX(), frameRect.maxY(), &right, &bottom);
    const Rect shown{std::floor(static_cast<float>(left) * toPixels) - 2, std::floor(static_cast<float>(top) * toPixels) - 2,
                     std::ceil(static_cast<float>(right - left) * toPixels) + 4,
                     std::ceil(static_cast<float>(bottom - top) * toPixels) + 4};
    const Rect all{0, 0, surface ? static_cast<float>(surface->w) : 0, surface ? static_cast<float>(surface->h) : 0};
    return wholeRect(intersectionOf(shown, all));
}

}  // namespace

// ---- making the renderer ---------------------------------------------------------------------

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(Size frameSize) {
    // The software renderer needs a surface of its own, but draws only into the frame texture.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kFrameFormat);
    if (!surface) {
        logSdlError("cannot make the headless frame");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        logSdlError("cannot draw headless");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(renderer, true, surface, frameSize));
    if (!made->makeFrameTexture()) return nullptr;
    return made;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Renderer* windowRenderer, Size frameSize) {
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(windowRenderer, false, nullptr, frameSize));
    if (!made->makeFrameTexture()) return nullptr;
    made->_drawsOnlyChanges = true;
    // SDL's software renderer draws on the window's surface, which can show a part of itself;
    // an accelerated renderer can only show a whole frame.
    made->_showsParts = made->_device->software && SDL_RenderGetWindow(windowRenderer);
    return made;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool ownsRenderer, SDL_Surface* surface, Size frameSize)
    : _device(std::make_shared<SdlDevice>(renderer)),
      _renderer(renderer),
      _ownsRenderer(ownsRenderer),
      _surface(surface),
      _frameSize(frameSize) {}

// Both paths draw the frame into a texture of its own size: groups copy it, shots read it and
// a window shows it scaled to the window.
bool SdlRenderer::makeFrameTexture() {
    if (!SDL_RenderTargetSupported(_renderer)) {
        log::error("the renderer cannot draw into textures");
        return false;
    }
    _frameTexture = SDL_CreateTexture(_renderer, kFrameFormat, SDL_TEXTUREACCESS_TARGET,
                                      static_cast<int>(_frameSize.width), static_cast<int>(_frameSize.height));
    if (!_frameTexture) {
        logSdlError("cannot make the frame");
        return false;
    }
    // A window smaller than the frame shows it scaled down.
    SDL_SetTextureScaleMode(_frameTexture, SDL_ScaleModeLinear);
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Textures still holding a handle must not free themselves after the renderer is gone.
    _device.reset();
    for (SDL_Texture* layer : _layers)
        if (layer) SDL_DestroyTexture(layer);
    if (_frameTexture) SDL_DestroyTexture(_frameTexture);
    if (_ownsRenderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

std::size_t SdlRenderer::getTextureUploads() const { return _device->uploads; }

void SdlRenderer::prepare(const Texture2D& texture) { SdlTextureHandle::deviceTextureFor(texture, _device); }

// ---- the frame -------------------------------------------------------------------------------

void SdlRenderer::render(Scene* runningScene) {
    _queue.clear();
    if (runningScene) runningScene->visit(_queue, AffineTransform::identity(), 255);
    if (!_drawsOnlyChanges) {
        renderQueue(_queue);
        return;
    }
    const AffineTransform toFrame = designToFrame(Director::getInstance()->getOpenGLView(), _frameSize);
    const Rect changed = _damage.next(_queue, toFrame, _frameSize);
    if (_hasFrame && changed.isEmpty()) return;
    const Rect area = _hasFrame ? changed : wholeFrame();
    drawQueue(_queue, area, &_damage);
    _unshown = unionOf(_unshown, area);
}

void SdlRenderer::renderQueue(const RenderQueue& queue) { drawQueue(queue, wholeFrame(), nullptr); }

// Only `area` is drawn again, and within it everything, in order, as for a whole frame; the
// rest of the frame keeps what it showed. `traces` skips the commands that lie outside.
void SdlRenderer::drawQueue(const RenderQueue& queue, const Rect& area, const FrameDamage* traces) {
    beginFrame(area);
    const auto& commands = queue.commands();
    const bool whole = area == wholeFrame();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        const bool drawn = command.kind == DrawCommand::Kind::Quad || command.kind == DrawCommand::Kind::Triangles;
        if (drawn && !whole && traces && intersectionOf(traces->boundsOf(i), area).isEmpty()) continue;
        execute(command);
    }
    endFrame();
}

void SdlRenderer::beginFrame(const Rect& area) {
    _designToFrame = designToFrame(Director::getInstance()->getOpenGLView(), _frameSize);
    _area = area;
    _clips.assign(1, area);
    _groups.clear();
    _skippedGroups = 0;
    SDL_SetRenderTarget(_renderer, _frameTexture);
    applyClip();
    // Also the colour of the letterbox bars around a fitted design area.
    SDL_SetRenderDrawColor(_renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
    if (area == wholeFrame()) {
        SDL_RenderClear(_renderer);
        return;
    }
    // Clearing ignores the clip.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect part = wholeRect(area);
    SDL_RenderFillRect(_renderer, &part);
}

void SdlRenderer::endFrame() {
    while (!_groups.empty()) endGroup();  // a queue that left groups open still shows them
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderTarget(_renderer, nullptr);
    _hasFrame = true;
}

void SdlRenderer::execute(const DrawCommand& command) {
    using Kind = DrawCommand::Kind;
    if (_skippedGroups > 0) {
        if (command.kind == Kind::BeginGroup) ++_skippedGroups;
        if (command.kind == Kind::EndGroup) --_skippedGroups;
        return;
    }
    switch (command.kind) {
        case Kind::Quad:
            if (!clippedAway()) drawQuad(command);
            break;
        case Kind::Triangles:
            if (!clippedAway()) drawTriangles(command);
            break;
        case Kind::PushClip: pushClip(command.clip); break;
        case Kind::PopClip: popClip(); break;
        case Kind::BeginGroup: beginGroup(command.color.a); break;
        case Kind::EndGroup: endGroup(); break;
    }
}

// ---- quads -----------------------------------------------------------------------------------

void SdlRenderer::drawQuad(const DrawCommand& command) {
    const AffineTransform toFrame = _designToFrame * command.transform;
    if (!command.texture) {
        fillQuad(command, toFrame);
        return;
    }
    SDL_Texture* texture = SdlTextureHandle::deviceTextureFor(*command.texture, _device);
    if (!texture) return;
    SDL_SetTextureScaleMode(texture, command.texture->isAliased() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blendFor(command));
    if (_quadPath == QuadPath::Fastest && isWhole(command.textureRect)) {
        const auto placement = exactPlacement(toFrame, command.quad, command.textureRotated);
        // SDL turns a picture through a surface of its whole size: one blown up far past the
        // frame goes as triangles, of which only those in the frame are drawn.
        if (placement && copyExactly(texture, command, *placement)) return;
    }
    drawTiled(texture, command, toFrame);
}

void SdlRenderer::fillQuad(const DrawCommand& command, const AffineTransform& toFrame) {
    SDL_SetRenderDrawBlendMode(_renderer, blendFor(command));
    if (isAxisAligned(toFrame) && _quadPath == QuadPath::Fastest) {
        const Color4B& c = command.color;
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect rect = snapped(axisAlignedBounds(toFrame, command.quad));
        SDL_RenderFillRectF(_renderer, &rect);
        return;
    }
    _mesh.clear();
    appendTiledQuad(_mesh, toFrame, command.quad, {{}, false, {}, command.color}, kMaxTriangleSpan, wholeFrame());
    drawMesh(nullptr);
}

bool SdlRenderer::turnsOrFlips(const ExactPlacement& placement) {
    return placement.angle != 0 || flipOf(placement) != SDL_FLIP_NONE;
}

bool SdlRenderer::farPastTheFrame(const Rect& destination) const {
    return destination.size.width > 2 * _frameSize.width || destination.size.height > 2 * _frameSize.height;
}

bool SdlRenderer::copyExactly(SDL_Texture* texture, const DrawCommand& command, const ExactPlacement& placement) {
    SDL_Rect source = wholeRect(command.textureRect);
    SDL_FRect destination = snapped(placement.destination);
    // SDL scales and turns a whole picture however far it reaches past the frame (a picture
    // blown up sixty times is gigabytes): a plain copy keeps only the texels that land in the
    // frame, and what is still far too large goes as triangles, drawn only where they are seen.
    const bool turning = turnsOrFlips(placement);
    if (!turning && (destination.w > _frameSize.width || destination.h > _frameSize.height)) {
        if (!keepTexelsInFrame(source, destination)) return true;  // nothing of it is in the frame
    }
    if (farPastTheFrame({destination.x, destination.y, destination.w, destination.h})) return false;
    setTextureModulation(texture, command.color);
    // The plain copy is SDL's fastest path; the turning one resamples through a new surface.
    if (turning)
        SDL_RenderCopyExF(_renderer, texture, &source, &destination, placement.angle, nullptr, flipOf(placement));
    else
        SDL_RenderCopyF(_renderer, texture, &source, &destination);
    return true;
}

bool SdlRenderer::keepTexelsInFrame(SDL_Rect& source, SDL_FRect& destination) const {
    // Whole texels only, so that every texel keeps its place; the copy may reach a texel past
    // the frame's edge.
    const auto keep = [](int& first, int& count, float& at, float& length, float frameLength) {
        const float texel = length / static_cast<float>(count);
        const float from = std::max(0.0f, -at) / texel, to = (std::min(frameLength, at + length) - at) / texel;
        if (to <= from) return false;
        const int skipped = static_cast<int>(std::floor(from));
        const int kept = std::min(count, static_cast<int>(std::ceil(to))) - skipped;
        first += skipped;
        count = kept;
        at += static_cast<float>(skipped) * texel;
        length = static_cast<float>(kept) * texel;
        return kept > 0;
    };
    return keep(source.x, source.w, destination.x, destination.w, _frameSize.width) &&
           keep(source.y, source.h, destination.y, destination.h, _frameSize.height);
}

void SdlRenderer::drawTiled(SDL_Texture* texture, const DrawCommand& command, const AffineTransform& toFrame) {
    _mesh.clear();
    const QuadSource source{command.textureRect, command.textureRotated, command.texture->getContentSize(),
                            command.color};
    appendTiledQuad(_mesh, toFrame, command.quad, source, kMaxTriangleSpan, wholeFrame());
    setTextureModulation(texture, {255, 255, 255, 255});  // the vertices carry tint and opacity
    drawMesh(texture);
}

void SdlRenderer::drawMesh(SDL_Texture* texture) {
    if (_mesh.indices.empty()) return;
    const Vertex* v = _mesh.vertices.data();
    const int stride = static_cast<int>(sizeof(Vertex));
    SDL_RenderGeometryRaw(_renderer, texture, &v->position.x, stride, reinterpret_cast<const SDL_Color*>(&v->color),
                          stride, &v->texCoord.x, stride, static_cast<int>(_mesh.vertices.size()),
                          _mesh.indices.data(), static_cast<int>(_mesh.indices.size()), sizeof(int));
}

// ---- triangles -------------------------------------------------------------------------------

void SdlRenderer::drawTriangles(const DrawCommand& command) {
    SDL_Texture* texture = nullptr;
    Size textureSize;
    if (command.texture) {
        texture = SdlTextureHandle::deviceTextureFor(*command.texture, _device);
        if (!texture) return;
        textureSize = command.texture->getContentSize();
        SDL_SetTextureScaleMode(texture, command.texture->isAliased() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        setTextureModulation(texture, {255, 255, 255, 255});
    }
    // Vertex colours may be translucent, so only the command's own choice turns blending off.
    const SDL_BlendMode blend = toSdl(command.blend);
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(_renderer, blend);
    _mesh.clear();
    const auto& in = command.vertices;
    auto toFrame = [this](const Vertex& v) { return Vertex{_designToFrame.apply(v.position), v.texCoord, v.color}; };
    for (std::size_t i = 0; i + 2 < in.size(); i += 3)
        appendSmallTriangle(_mesh, toFrame(in[i]), toFrame(in[i + 1]), toFrame(in[i + 2]), textureSize,
                            kMaxTriangleSpan);
    drawMesh(texture);
}

// ---- clips -----------------------------------------------------------------------------------

void SdlRenderer::pushClip(const Rect& designRect) {
    const SDL_FRect f = snapped(axisAlignedBounds(_designToFrame, designRect));
    // A clip inside a clip shows only what both let through.
    _clips.push_back(intersectionOf({f.x, f.y, f.w, f.h}, _clips.back()));
    applyClip();
}

void SdlRenderer::popClip() {
    if (_clips.size() <= 1) return;  // the part of the frame drawn stays
    _clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (_clips.empty() || (_clips.size() == 1 && _clips.front() == wholeFrame())) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect rect = wholeRect(_clips.back());
    SDL_RenderSetClipRect(_renderer, &rect);
}

bool SdlRenderer::clippedAway() const { return !_clips.empty() && _clips.back().isEmpty(); }

// ---- groups ----------------------------------------------------------------------------------

// A group's layer starts as a copy of what lies under it, and the group draws over that copy
// as if onto the frame; laying the layer back at the group's opacity then mixes "without the
// group" and "with the group" by that opacity, which stays exact for translucent contents and
// nested groups. (A layer cleared to transparent would darken translucent contents, and SDL's
// software renderer has no blend mode for premultiplied layers.)
void SdlRenderer::beginGroup(uint8_t alpha) {
    if (alpha == 0) {
        _skippedGroups = 1;  // nothing of it would show
        return;
    }
    // An opaque group mixes nothing: it draws straight onto what lies under it.
    SDL_Texture* layer = alpha == 255 ? nullptr : layerAt(_groups.size());
    SDL_Texture* under = currentTarget();
    _groups.push_back({layer, alpha});
    if (!layer) return;
    SDL_SetRenderTarget(_renderer, layer);
    applyClip();  // a new target starts unclipped; outside the clip the layer is never laid back
    SDL_SetTextureBlendMode(under, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, under, nullptr, nullptr);
}

void SdlRenderer::endGroup() {
    if (_groups.empty()) return;
    const OpenGroup group = _groups.back();
    _groups.pop_back();
    if (!group.layer) return;
    SDL_SetRenderTarget(_renderer, currentTarget());
    applyClip();
    SDL_SetTextureBlendMode(group.layer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(group.layer, group.alpha);
    SDL_RenderCopy(_renderer, group.layer, nullptr, nullptr);
}

SDL_Texture* SdlRenderer::layerAt(std::size_t depth) {
    if (_layers.size() <= depth) _layers.resize(depth + 1, nullptr);
    if (!_layers[depth]) {
        _layers[depth] = SDL_CreateTexture(_renderer, kFrameFormat, SDL_TEXTUREACCESS_TARGET,
                                           static_cast<int>(_frameSize.width), static_cast<int>(_frameSize.height));
        if (!_layers[depth]) logSdlError("cannot make a layer for a group; it is drawn without its opacity");
    }
    return _layers[depth];
}

SDL_Texture* SdlRenderer::currentTarget() const {
    for (auto group = _groups.rbegin(); group != _groups.rend(); ++group)
        if (group->layer) return group->layer;
    return _frameTexture;
}

// ---- reading back ----------------------------------------------------------------------------

Image SdlRenderer::readFrame() {
    if (!_hasFrame) return {};
    Image image{static_cast<int>(_frameSize.width), static_cast<int>(_frameSize.height), {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    SDL_SetRenderTarget(_renderer, _frameTexture);
    const int status =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
    SDL_SetRenderTarget(_renderer, nullptr);
    if (status != 0) {
        logSdlError("cannot read the frame back");
        return {};
    }
    // The frame is what a screen shows: it has no transparency.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool SdlRenderer::saveFrame(const std::string& pngPath) {
    Image frame = readFrame();
    if (frame.empty()) {
        log::error("shot " + pngPath + ": no frame has been drawn");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!saved) logSdlError("shot " + pngPath + ": cannot write the picture");
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

bool SdlRenderer::present() {
    if (!_frameTexture || (!_showWhole && _unshown.isEmpty())) return false;
    const bool shown = _showsParts && !_showWhole && _hasFrame ? showPart() : showWhole();
    _unshown = {};
    _showWhole = false;
    return shown;
}

bool SdlRenderer::showWhole() {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
    SDL_RenderClear(_renderer);
    if (_hasFrame) {
        SDL_SetTextureBlendMode(_frameTexture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, _frameTexture, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
    return true;
}

// The window's surface takes the changed part of the frame, scaled as the whole frame is, and
// only that part goes to the screen.
bool SdlRenderer::showPart() {
    SDL_SetRenderTarget(_renderer, nullptr);
    const SDL_Rect part = wholeRect(_unshown);  // the logical size makes frame pixels the unit
    SDL_RenderSetClipRect(_renderer, &part);
    SDL_SetTextureBlendMode(_frameTexture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, _frameTexture, nullptr, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderFlush(_renderer);
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    const SDL_Rect onWindow = windowPixelsOf(_renderer, _unshown);
    if (SDL_UpdateWindowSurfaceRects(window, &onWindow, 1) != 0) return showWhole();
    return true;
}

}  // namespace engine
