#pragma once
// Draws the render queue with SDL's 2D renderer, the same way headless (SDL's
// software renderer) and for a window (its accelerated renderer): each quad through one
// rotated copy of its texels when that shows it exactly, everything else as small triangles.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Renderer.h"
#include "engine/platform/DrawGeometry.h"
#include "engine/render/Image.h"
#include "engine/render/RenderQueue.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SdlDevice;

class SdlRenderer : public Renderer {
public:
    /// How quads are drawn: the fastest exact way, or always as triangles (for comparisons).
    enum class QuadPath { Fastest, TrianglesOnly };

    /// Draws into memory with SDL's software renderer, a frame of `frameSize` pixels; nullptr
    /// (logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> createHeadless(Size frameSize);
    /// Draws through a window's renderer (which must outlive this object) into a frame of
    /// `frameSize` pixels that `present` shows; nullptr (logged) when it cannot.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Renderer* windowRenderer, Size frameSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(Scene* runningScene) override;
    bool saveFrame(const std::string& pngPath) override;

    /// Draws `queue` as a whole frame; design coordinates map through the director's view.
    void renderQueue(const RenderQueue& queue);
    /// The last frame, opaque RGBA; empty when none was drawn or SDL cannot read it back.
    Image readFrame();
    /// Shows the last frame in the window (window renderers only). A window renderer draws a
    /// frame only when it differs from the one shown, and shows it only then, or after
    /// `showAgain`: a window standing still costs next to nothing. False when nothing was shown.
    bool present();
    /// The window needs its picture again (exposed, resized, restored, its render targets
    /// lost): the next frame is drawn and shown whatever it holds.
    void showAgain() {
        _mustShow = true;
        _mustDraw = true;
    }
    bool hasFrame() const { return _hasFrame; }
    Size getFrameSize() const { return _frameSize; }
    void setQuadPath(QuadPath path) { _quadPath = path; }
    /// Textures copied to the device so far (a frame whose pictures did not change adds none).
    std::size_t getTextureUploads() const;

private:
    struct OpenGroup {
        SDL_Texture* layer;  // nullptr: drawn straight onto what lies under it (opaque, or no layer)
        uint8_t alpha;
    };

    SdlRenderer(SDL_Renderer* renderer, bool ownsRenderer, SDL_Surface* surface, Size frameSize);
    bool makeFrameTexture();

    void beginFrame();
    void endFrame();
    void execute(const DrawCommand& command);

    void drawQuad(const DrawCommand& command);
    void fillQuad(const DrawCommand& command, const AffineTransform& toFrame);
    void copyExactly(SDL_Texture* texture, const DrawCommand& command, const ExactPlacement& placement);
    void drawTiled(SDL_Texture* texture, const DrawCommand& command, const AffineTransform& toFrame);
    void drawTriangles(const DrawCommand& command);
    void drawMesh(SDL_Texture* texture);

    void pushClip(const Rect& designRect);
    void popClip();
    void applyClip();
    bool clippedAway() const;

    void beginGroup(uint8_t alpha);
    void endGroup();
    SDL_Texture* layerAt(std::size_t depth);
    SDL_Texture* currentTarget() const;

    std::shared_ptr<SdlDevice> _device;
    SDL_Renderer* _renderer;
    bool _ownsRenderer;
    SDL_Surface* _surface;                 // what the headless renderer draws on, or nullptr
    SDL_Texture* _frameTexture = nullptr;  // the frame, drawn off screen
    std::vector<SDL_Texture*> _layers;     // one a group depth, kept between frames
    Size _frameSize;
    QuadPath _quadPath = QuadPath::Fastest;
    bool _hasFrame = false;
    bool _drawsOnlyChanges = false;  // window renderers
    uint64_t _shownFingerprint = 0;  // of the queue last drawn
    bool _mustShow = true;           // a new frame, or the window asked for its picture
    bool _mustDraw = false;          // the window asked for its picture: draw even an unchanged frame

    // The frame being drawn.
    RenderQueue _queue;
    AffineTransform _designToFrame;
    std::vector<Rect> _clips;  // frame pixels, each inside the one before
    std::vector<OpenGroup> _groups;
    int _skippedGroups = 0;  // depth inside a group drawn at opacity zero
    Mesh _mesh;
};

}  // namespace engine
