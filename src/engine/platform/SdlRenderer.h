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
#include "engine/platform/FrameDamage.h"
#include "engine/render/Image.h"
#include "engine/render/RenderQueue.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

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
    void prepare(const Texture2D& texture) override;

    /// Draws `queue` as a whole frame; design coordinates map through the director's view.
    void renderQueue(const RenderQueue& queue);
    /// The last frame, opaque RGBA; empty when none was drawn or SDL cannot read it back.
    Image readFrame();
    /// Shows the last frame in the window (window renderers only). A window renderer draws
    /// only the part of a frame that differs from the one before (nothing when nothing does),
    /// and shows it only then, or after `showAgain`: a window standing still costs next to
    /// nothing. On SDL's software renderer only the changed part reaches the window, so a
    /// small thing moving on a still picture costs little too. False when nothing was shown.
    bool present();
    /// The window needs its picture again (exposed, resized, restored, its render targets
    /// lost): the next frame is drawn and shown whole, whatever it holds.
    void showAgain() {
        _damage.forget();
        _showWhole = true;
    }
    /// The part of the frame the last `render` drew, in frame pixels (all of it headless).
    const Rect& getDrawnArea() const { return _area; }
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

    void drawQueue(const RenderQueue& queue, const Rect& area, const FrameDamage* traces);
    void beginFrame(const Rect& area);
    void endFrame();
    void execute(const DrawCommand& command);
    Rect wholeFrame() const { return {0, 0, _frameSize.width, _frameSize.height}; }
    bool showWhole();
    bool showPart();

    void drawQuad(const DrawCommand& command);
    void fillQuad(const DrawCommand& command, const AffineTransform& toFrame);
    /// Draws the quad with SDL's copy; false when it is far too large for that (draw it tiled).
    bool copyExactly(SDL_Texture* texture, const DrawCommand& command, const ExactPlacement& placement);
    static bool turnsOrFlips(const ExactPlacement& placement);
    /// Far larger than the frame: SDL must not be asked to scale or turn all of it.
    bool farPastTheFrame(const Rect& destination) const;
    /// Cuts a plain copy down to the whole texels that land in the frame; false when none do.
    bool keepTexelsInFrame(SDL_Rect& source, SDL_FRect& destination) const;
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
    bool _showsParts = false;        // a window drawn by SDL's software renderer
    FrameDamage _damage;             // what changed from the frame drawn before
    Rect _unshown;                   // frame pixels drawn since the window last showed them
    bool _showWhole = true;          // the window needs all of its picture

    // The frame being drawn.
    RenderQueue _queue;
    AffineTransform _designToFrame;
    Rect _area;                // the part of the frame drawn, in frame pixels
    std::vector<Rect> _clips;  // frame pixels, each inside the one before; the first is `_area`
    std::vector<OpenGroup> _groups;
    int _skippedGroups = 0;  // depth inside a group drawn at opacity zero
    Mesh _mesh;
};

}  // namespace engine
