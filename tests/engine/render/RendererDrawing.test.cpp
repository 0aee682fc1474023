// The headless renderer draws scenes: pixels read back at chosen points, through the fastest
// exact path and through triangles alone.

#include <gtest/gtest.h>

#include <memory>

#include "RendererProbe.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::solidQuad;
using testing_support::hasColour;
using testing_support::hasColourAtDesign;

namespace {

// Opaque test colours; kClear is the colour the renderer clears to, which shows wherever nothing
// is drawn, as in the letterbox bars and under the blend-mode triangles.
constexpr Color4B kRed{230, 40, 40, 255}, kGreen{40, 200, 60, 255}, kBlue{40, 60, 220, 255},
    kYellow{240, 220, 40, 255}, kMagenta{255, 0, 255, 255}, kBlack{0, 0, 0, 255}, kClear{50, 56, 64, 255};

// The colour of a picture's quadrant at (x, y), rows from the top.
Color4B quadrant(int x, int y, int width, int height) {
    // Halves use integer division, so on a 64 x 64 picture columns 0 to 31 are left and rows 0 to
    // 31 are top; for example (10, 50) is left and not top, so blue.
    const bool left = x < width / 2, top = y < height / 2;
    return top ? (left ? kRed : kGreen) : (left ? kBlue : kYellow);
}

// A 64 x 64 picture in four coloured quadrants.
Texture2D* quadrantTexture() {
    // Each call makes a new texture whose rows run from the top, so red fills the picture's
    // top-left and yellow its bottom-right.
    return Texture2D::create(testing_support::paintedImage(64, 64, [](int x, int y) { return quadrant(x, y, 64, 64); }));
}

// The same kind of picture, 48 x 32, stored turned 90° clockwise at (8, 4) of a magenta sheet.
SpriteFrame* turnedFrame() {
    // The stored picture takes 32 columns and 48 rows of the sheet, the shown size swapped; for
    // example stored texel (0, 0) reads quadrant(0, 31, 48, 32), the shown bottom-left, so blue.
    constexpr int kLeft = 8, kTop = 4, kShownWidth = 48, kShownHeight = 32;
    Texture2D* sheet = Texture2D::create(testing_support::paintedImage(64, 64, [](int x, int y) {
        const int storedX = x - kLeft, storedY = y - kTop;
        if (storedX < 0 || storedY < 0 || storedX >= kShownHeight || storedY >= kShownWidth) return kMagenta;
        // Turning clockwise puts the picture's top row into the right column, read downwards.
        return quadrant(storedY, kShownHeight - 1 - storedX, kShownWidth, kShownHeight);
    }));
    // The rectangle carries the shown 48 x 32 size while the sheet holds it swapped; `true` marks
    // the frame as stored turned.
    return SpriteFrame::create("turned", sheet, Rect(kLeft, kTop, kShownWidth, kShownHeight), true, {},
                               Size(kShownWidth, kShownHeight));
}

// For PopClip the rectangle is left at its default, as the queue tests below call it.
DrawCommand clipCommand(DrawCommand::Kind kind, const Rect& rect = {}) {
    DrawCommand clip;
    clip.kind = kind;
    clip.clip = rect;
    return clip;
}

// Every test that loops over these draws each case twice, once per path, so both paths must give
// the same colours.
constexpr SdlRenderer::QuadPath kPaths[] = {SdlRenderer::QuadPath::Fastest, SdlRenderer::QuadPath::TrianglesOnly};

const char* nameOf(SdlRenderer::QuadPath path) {
    return path == SdlRenderer::QuadPath::Fastest ? "fastest path" : "triangles only";
}

class RendererDrawing : public testing_support::EngineFixture {
protected:
    // Replaces the director's view and makes a new headless renderer of the frame's size; with
    // ResolutionPolicy::None no design size is set, so `design` is ignored.
    void useFrame(Size frame, Size design = {}, ResolutionPolicy policy = ResolutionPolicy::None) {
        auto view = std::make_unique<GLView>(frame);
        if (policy != ResolutionPolicy::None) view->setDesignResolutionSize(design.width, design.height, policy);
        Director::getInstance()->setOpenGLView(std::move(view));
        renderer = SdlRenderer::createHeadless(frame);
        ASSERT_NE(renderer, nullptr);
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // Every test starts from a 300 x 300 frame unless it calls useFrame again.
        useFrame({300, 300});
    }
    // Renders the whole scene and reads back the finished frame as an image.
    Image draw(Scene* scene) {
        renderer->render(scene);
        return renderer->readFrame();
    }
    /// A scene on a black ground.
    static Scene* blackScene() {
        Scene* scene = Scene::create();
        // A LayerColor created without a size covers the whole view, as the probes of the later
        // tests rely on.
        scene->addChild(LayerColor::create(kBlack));
        return scene;
    }

    // Owned by the fixture; tests may replace it through useFrame or reset it outright.
    std::unique_ptr<SdlRenderer> renderer;
};

// Runs two paths, two sources and ten poses, 40 drawings in all, each probed at its four quadrants
// and just outside.
TEST_F(RendererDrawing, SpritesShowTheirQuadrantsInEveryPose) {
    struct Pose {
        const char* name;
        Vec2 scale;
        float rotation;
        Vec2 parentScale;
    };
    // Negative scales mirror the sprite; the last pose turns the sprite inside a parent scaled
    // unevenly, so the drawn shape is a parallelogram that no turned rectangle matches.
    const Pose poses[] = {
        {"upright", {1, 1}, 0, {1, 1}},
        {"scaled unevenly", {2, 1.5f}, 0, {1, 1}},
        {"quarter turn", {1, 1}, 90, {1, 1}},
        {"half turn", {1.5f, 1.5f}, 180, {1, 1}},
        {"three quarter turns", {1, 1}, 270, {1, 1}},
        {"turned 30 degrees", {1.5f, 1.5f}, 30, {1, 1}},
        {"mirrored in x", {-1, 1}, 0, {1, 1}},
        {"mirrored in y", {1, -2}, 0, {1, 1}},
        {"mirrored and turned", {-1.5f, 1}, 60, {1, 1}},
        {"sheared by its parent", {1, 1}, 30, {2, 1}},
    };
    struct Source {
        const char* name;
        std::function<Sprite*()> make;
    };
    const Source sources[] = {
        {"whole texture", [] { return Sprite::createWithTexture(quadrantTexture()); }},
        {"turned sheet frame", [] { return Sprite::createWithSpriteFrame(turnedFrame()); }},
    };
    for (const auto path : kPaths) {
        renderer->setQuadPath(path);
        for (const Source& source : sources) {
            for (const Pose& pose : poses) {
                // Labels any failure with the path, source and pose that produced it.
                SCOPED_TRACE(std::string(nameOf(path)) + ", " + source.name + ", " + pose.name);
                RefPtr<Scene> scene = blackScene();
                Node* parent = Node::create();
                parent->setPosition(150, 150);
                parent->setScale(pose.parentScale.x, pose.parentScale.y);
                scene->addChild(parent);
                Sprite* sprite = source.make();
                sprite->setScale(pose.scale.x, pose.scale.y);
                sprite->setRotation(pose.rotation);
                parent->addChild(sprite);
                const Image frame = draw(scene.get());
                // The probes are taken in the sprite's own space, y up, and carried through its
                // node-to-world transform, so they follow every turn and mirror; upright at (150,
                // 150), (16, 48) lands on (134, 166), which the opacity test also probes as red.
                const Size s = sprite->getContentSize();
                const AffineTransform toWorld = sprite->getNodeToWorldTransform();
                EXPECT_TRUE(hasColourAtDesign(frame, toWorld.apply({s.width / 4, s.height * 3 / 4}), kRed));
                EXPECT_TRUE(hasColourAtDesign(frame, toWorld.apply({s.width * 3 / 4, s.height * 3 / 4}), kGreen));
                EXPECT_TRUE(hasColourAtDesign(frame, toWorld.apply({s.width / 4, s.height / 4}), kBlue));
                EXPECT_TRUE(hasColourAtDesign(frame, toWorld.apply({s.width * 3 / 4, s.height / 4}), kYellow));
                // Just outside the picture the ground shows.
                EXPECT_TRUE(hasColourAtDesign(frame, toWorld.apply({-3, s.height / 2}), kBlack));
            }
        }
    }
}

TEST_F(RendererDrawing, OpacityAndTintModulateTheTexels) {
    struct Case {
        const char* name;
        uint8_t opacity;
        Color3B tint;
        Color4B expectedRed;  // what the red quadrant becomes over black
    };
    // Over black the red quadrant is simply multiplied by tint and opacity: at half opacity 230 *
    // 128 / 255 gives 115 and 40 * 128 / 255 gives 20; tinted, 230 * 128 / 255 gives 115, 40 stays
    // 40 and blue goes to 0; faded to 51, 230 * 51 / 255 gives 46 and 40 * 51 / 255 gives 8.
    const Case cases[] = {
        {"half opacity", 128, {255, 255, 255}, {115, 20, 20, 255}},
        {"tinted", 255, {128, 255, 0}, {115, 40, 0, 255}},
        {"tinted and faded", 51, {255, 0, 255}, {46, 0, 8, 255}},
    };
    for (const auto path : kPaths) {
        renderer->setQuadPath(path);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(path)) + ", " + c.name);
            RefPtr<Scene> scene = blackScene();
            Sprite* sprite = Sprite::createWithTexture(quadrantTexture());
            sprite->setPosition(150, 150);
            sprite->setOpacity(c.opacity);
            sprite->setColor(c.tint);
            scene->addChild(sprite);
            // (134, 166) lies 16 left of and 16 above the sprite's centre, well inside the red
            // quadrant.
            EXPECT_TRUE(hasColourAtDesign(draw(scene.get()), {134, 166}, c.expectedRed));
        }
    }
}

TEST_F(RendererDrawing, ColourLayersFillTheirOwnShapeOnly) {
    for (const auto path : kPaths) {
        SCOPED_TRACE(nameOf(path));
        renderer->setQuadPath(path);
        RefPtr<Scene> scene = Scene::create();
        scene->addChild(LayerColor::create(kRed));
        // Covers design x 20 to 120 and y 20 to 80, so (115, 75) is inside and (125, 75) just
        // outside, where the red ground shows.
        LayerColor* upright = LayerColor::create(kGreen, 100, 60);
        upright->setPosition(20, 20);
        scene->addChild(upright);
        LayerColor* translucent = LayerColor::create({0, 0, 255, 128}, 80, 80);
        translucent->setPosition(150, 150);
        scene->addChild(translucent);
        LayerColor* diamond = LayerColor::create(kYellow, 60, 60);
        diamond->setPosition(200, 40);
        diamond->setRotation(45);
        scene->addChild(diamond);
        const Image frame = draw(scene.get());
        EXPECT_TRUE(hasColourAtDesign(frame, {25, 25}, kGreen));
        EXPECT_TRUE(hasColourAtDesign(frame, {115, 75}, kGreen));
        EXPECT_TRUE(hasColourAtDesign(frame, {125, 75}, kRed));
        // Half-transparent blue over red: 230 * 127 / 255 gives 115, 40 * 127 / 255 gives 20, and
        // 40 * 127 / 255 + 255 * 128 / 255 gives 148.
        EXPECT_TRUE(hasColourAtDesign(frame, {190, 190}, {115, 20, 148, 255}));
        const AffineTransform toWorld = diamond->getNodeToWorldTransform();
        // Node (30, 30) is the middle of the 60 x 60 square, inside it however it is turned.
        EXPECT_TRUE(hasColourAtDesign(frame, toWorld.apply({30, 30}), kYellow));
        // Inside the square's upright bounding box, outside the square.
        EXPECT_TRUE(hasColourAtDesign(frame, toWorld.apply({-8, 30}), kRed));
    }
}

TEST_F(RendererDrawing, ClipsIntersectAndEndWhereTheyArePopped) {
    RenderQueue queue;
    queue.add(solidQuad({0, 0, 300, 300}, kBlack));
    // The two clips intersect: (50, 50)-(200, 200) and (100, 100)-(250, 250) leave (100,
    // 100)-(200, 200) for the red quad.
    queue.add(clipCommand(DrawCommand::Kind::PushClip, {50, 50, 150, 150}));
    queue.add(clipCommand(DrawCommand::Kind::PushClip, {100, 100, 150, 150}));
    queue.add(solidQuad({0, 0, 300, 300}, kRed));
    queue.add(clipCommand(DrawCommand::Kind::PopClip));
    queue.add(solidQuad({0, 0, 300, 80}, kGreen));  // only the outer clip holds here
    queue.add(clipCommand(DrawCommand::Kind::PopClip));
    queue.add(solidQuad({0, 280, 300, 20}, kBlue));  // nothing clips any more
    // The queue is drawn directly, without a scene, so only these commands reach the frame.
    renderer->renderQueue(queue);
    const Image frame = renderer->readFrame();
    EXPECT_TRUE(hasColourAtDesign(frame, {150, 150}, kRed));
    EXPECT_TRUE(hasColourAtDesign(frame, {75, 150}, kBlack));   // outside the inner clip
    EXPECT_TRUE(hasColourAtDesign(frame, {225, 225}, kBlack));  // outside the outer clip
    EXPECT_TRUE(hasColourAtDesign(frame, {75, 60}, kGreen));
    // The green strip is cut to the outer clip, which starts at x = 50, so x = 25 keeps the black.
    EXPECT_TRUE(hasColourAtDesign(frame, {25, 60}, kBlack));
    // After the last pop the blue strip reaches all the way to the left edge.
    EXPECT_TRUE(hasColourAtDesign(frame, {25, 290}, kBlue));
}

TEST_F(RendererDrawing, ResolutionPoliciesPlaceTheDesignAreaAndLeaveBarsInTheClearColour) {
    struct Probe {
        int x, y;
        Color4B expected;
    };
    struct Case {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        std::vector<Probe> probes;
    };
    // A 100 x 100 design area in red with a 10 x 10 green square at its origin (bottom-left).
    const Case cases[] = {
        {"fit, bars left and right", {300, 150}, ResolutionPolicy::Fit,
         {{10, 75, kClear}, {290, 75, kClear}, {150, 75, kRed}, {82, 143, kGreen}, {95, 143, kRed}}},
        {"fit, bars above and below", {150, 300}, ResolutionPolicy::Fit,
         {{75, 10, kClear}, {75, 290, kClear}, {75, 150, kRed}, {7, 218, kGreen}, {7, 205, kRed}}},
        {"stretch", {300, 150}, ResolutionPolicy::Stretch,
         {{2, 75, kRed}, {297, 75, kRed}, {25, 140, kGreen}, {35, 140, kRed}, {25, 130, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new view and a new renderer of its own frame size.
        useFrame(c.frame, {100, 100}, c.policy);
        RefPtr<Scene> scene = Scene::create();
        scene->addChild(LayerColor::create(kRed));
        scene->addChild(LayerColor::create(kGreen, 10, 10));
        const Image frame = draw(scene.get());
        // Stops the case before probing pixels of a frame of the wrong width.
        ASSERT_EQ(frame.width, static_cast<int>(c.frame.width));
        for (const Probe& p : c.probes) EXPECT_TRUE(hasColour(frame, p.x, p.y, p.expected));
    }
}

TEST_F(RendererDrawing, LargePicturesAsTrianglesDrawWhole) {
    // SDL's software renderer has crashed on single triangles this large.
    useFrame({1334, 750});
    renderer->setQuadPath(SdlRenderer::QuadPath::TrianglesOnly);
    RefPtr<Texture2D> sheet = Texture2D::create(
        testing_support::paintedImage(2048, 2048, [](int x, int) { return x < 1024 ? kBlue : kYellow; }));
    RenderQueue queue;
    DrawCommand picture;
    picture.texture = sheet.get();
    // The whole sheet is squeezed onto the whole frame, so the frame's left half should be blue.
    picture.quad = {0, 0, 1334, 750};
    picture.textureRect = {0, 0, 2048, 2048};
    queue.add(picture);
    DrawCommand triangle;
    triangle.kind = DrawCommand::Kind::Triangles;
    triangle.texture = sheet.get();
    // Texels mirrored left to right: yellow on the left.
    triangle.vertices = {{{0, 0}, {2048, 2048}, kBlack}, {{1334, 0}, {0, 2048}, kBlack}, {{0, 750}, {2048, 0}, kBlack}};
    // White vertices leave the texels unchanged; the black ones would multiply them to black.
    for (auto& v : triangle.vertices) v.color = {255, 255, 255, 255};
    queue.add(triangle);
    renderer->renderQueue(queue);
    const Image frame = renderer->readFrame();
    EXPECT_TRUE(hasColourAtDesign(frame, {100, 100}, kYellow));  // the triangle, left
    EXPECT_TRUE(hasColourAtDesign(frame, {900, 50}, kBlue));     // the triangle, right
    EXPECT_TRUE(hasColourAtDesign(frame, {300, 700}, kBlue));    // the picture, left
    EXPECT_TRUE(hasColourAtDesign(frame, {1300, 700}, kYellow)); // the picture, right
}

TEST_F(RendererDrawing, TriangleBlendModes) {
    struct Case {
        const char* name;
        BlendMode blend;
        Color4B colour;
        // Alpha gives 250 * 128 / 255 + 50 * 127 / 255 = 150 for red, with green and blue scaled
        // to 28 and 32; additive adds the full colour to the clear colour, 100 + 50 = 150; opaque
        // replaces it outright.
        Color4B expected;  // over the clear colour (50, 56, 64)
    };
    const Case cases[] = {
        {"alpha", BlendMode::Alpha, {250, 0, 0, 128}, {150, 28, 32, 255}},
        {"additive", BlendMode::Additive, {100, 0, 0, 255}, {150, 56, 64, 255}},
        {"opaque", BlendMode::Opaque, {100, 0, 0, 255}, {100, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws a fresh queue on the same renderer, so the expectations hold only if
        // every renderQueue call starts from the clear colour.
        RenderQueue queue;
        DrawCommand triangle;
        triangle.kind = DrawCommand::Kind::Triangles;
        triangle.blend = c.blend;
        // The triangle covers the top-left half of the frame, (50, 50) included; with no texture
        // its colour comes from the vertices alone.
        triangle.vertices = {{{0, 0}, {}, c.colour}, {{300, 0}, {}, c.colour}, {{0, 300}, {}, c.colour}};
        queue.add(triangle);
        renderer->renderQueue(queue);
        EXPECT_TRUE(hasColourAtDesign(renderer->readFrame(), {50, 50}, c.expected));
    }
}

TEST_F(RendererDrawing, AliasedTexturesAreSampledNearestAndOthersLinearly) {
    RefPtr<Texture2D> texture = Texture2D::create(
        testing_support::paintedImage(2, 1, [](int x, int) { return x == 0 ? kBlack : Color4B{255, 255, 255, 255}; }));
    RefPtr<Scene> scene = blackScene();
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    sprite->setPosition(150, 150);
    sprite->setScale(100);  // 200 x 100 pixels; texel centres at x = 100 and 200
    scene->addChild(sprite);
    // 30 % of the way from the black texel's centre to the white one's.
    const Vec2 probe{130, 150};
    // The same scene is drawn twice, and only the sampling changes between the two drawings.
    texture->setAliasTexParameters();
    EXPECT_TRUE(hasColourAtDesign(draw(scene.get()), probe, kBlack));
    texture->setAntiAliasTexParameters();
    // Linear sampling 30 % of the way from black to white gives 0.3 * 255 ≈ 77, within a tolerance
    // of 20.
    EXPECT_TRUE(hasColourAtDesign(draw(scene.get()), probe, {77, 77, 77, 255}, 20));
}

TEST_F(RendererDrawing, TexturesFollowTheirPixelsAndOutliveTheRenderer) {
    RefPtr<Texture2D> texture = Texture2D::create(testing_support::solidImage(16, 16, kRed));
    RefPtr<Scene> scene = blackScene();
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    sprite->setPosition(150, 150);
    scene->addChild(sprite);
    EXPECT_TRUE(hasColourAtDesign(draw(scene.get()), {150, 150}, kRed));
    // Counted after the first drawing, so the first upload is already included.
    const std::size_t uploads = renderer->getTextureUploads();
    draw(scene.get());
    EXPECT_EQ(renderer->getTextureUploads(), uploads) << "unchanged pictures stay on the device";
    texture->setImage(testing_support::solidImage(16, 16, kGreen));
    EXPECT_TRUE(hasColourAtDesign(draw(scene.get()), {150, 150}, kGreen));
    // Exactly one new upload for the one changed picture.
    EXPECT_EQ(renderer->getTextureUploads(), uploads + 1);
    // A second renderer uploads its own copy; the first one's goes when that one is gone.
    auto second = SdlRenderer::createHeadless({300, 300});
    second->render(scene.get());
    EXPECT_TRUE(hasColourAtDesign(second->readFrame(), {150, 150}, kGreen));
    renderer.reset();
    second.reset();
    texture->setImage(testing_support::solidImage(16, 16, kBlue));  // drops a handle of a renderer that is gone
    // A fresh renderer takes the fixture's place, so this drawing must upload the blue picture
    // anew.
    renderer = SdlRenderer::createHeadless({300, 300});
    EXPECT_TRUE(hasColourAtDesign(draw(scene.get()), {150, 150}, kBlue));
}

}  // namespace

TEST_F(RendererDrawing, AMostlyClearPictureDrawsItsVisiblePartOnlyAndLooksTheSame) {
    // A green block at (8, 4) of an otherwise clear picture, and the same block on black.
    const auto block = [](int x, int y) { return x >= 8 && x < 24 && y >= 4 && y < 12; };
    RefPtr<Texture2D> clear = Texture2D::create(testing_support::paintedImage(
        64, 64, [&](int x, int y) { return block(x, y) ? kGreen : Color4B{0, 0, 0, 0}; }));
    RefPtr<Texture2D> onBlack = Texture2D::create(testing_support::paintedImage(
        64, 64, [&](int x, int y) { return block(x, y) ? kGreen : kBlack; }));
    const auto sceneWith = [](Texture2D* texture) {
        Scene* scene = blackScene();
        // Nearest sampling keeps the block's edges from blending with the clear texels around it.
        texture->setAliasTexParameters();
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(150, 150);
        sprite->setScale(3, 2);
        scene->addChild(sprite);
        return scene;
    };
    RefPtr<Scene> drawnClear = sceneWith(clear.get());
    RenderQueue queue;
    // The sprite is the scene's last child, after the black layer, and is visited on its own with
    // an identity transform and full opacity, so only its commands are collected and nothing is
    // drawn.
    drawnClear->getChildren().back()->visit(queue, AffineTransform::identity(), 255);
    ASSERT_EQ(queue.commands().size(), 1u);
    // Only the block's texels are kept: 16 x 8 from (8, 4).
    EXPECT_EQ(queue.commands()[0].textureRect, Rect(8, 4, 16, 8));
    // In node space y runs up, so the block's rows 4 to 11 become y = 64 - 12 = 52 up to 60.
    EXPECT_EQ(queue.commands()[0].quad, Rect(8, 52, 16, 8)) << "the block's place in the picture, y up";
    // Exactly the same pixels where a sprite is shown as it is (triangles may place an edge a
    // texel apart either way).
    renderer->setQuadPath(SdlRenderer::QuadPath::Fastest);
    RefPtr<Scene> drawnOnBlack = sceneWith(onBlack.get());
    // The black around the block matches the black ground, so the clear and the black-backed
    // pictures must give identical frames.
    EXPECT_EQ(draw(drawnClear.get()).rgba, draw(drawnOnBlack.get()).rgba);

    RefPtr<Texture2D> empty = Texture2D::create(testing_support::paintedImage(64, 64, [](int, int) { return Color4B{0, 0, 0, 0}; }));
    RenderQueue nothing;
    Sprite::createWithTexture(empty.get())->visit(nothing, AffineTransform::identity(), 255);
    // A picture with no visible texel yields no command at all.
    EXPECT_TRUE(nothing.commands().empty());
}

TEST_F(RendererDrawing, APictureBlownUpFarPastTheFrameShowsTheTexelsInItAndNoMore) {
    struct Case {
        const char* name;
        float scale;
        float rotation;
    };
    const Case cases[] = {
        {"sixty times", 60, 0},
        {"sixty times, turned", 60, 30},  // SDL would turn it through a surface of 4 GB
        {"ten thousand times", 10000, 0},
        {"ten thousand times, turned", 10000, 30},
    };
    for (const auto path : kPaths) {
        renderer->setQuadPath(path);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(path)) + ", " + c.name);
            RefPtr<Scene> scene = blackScene();
            Texture2D* texture = quadrantTexture();
            // Nearest sampling keeps each texel a solid square, however many pixels it covers.
            texture->setAliasTexParameters();  // whole texels, however large
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(150, 150);
            sprite->setScale(c.scale);
            sprite->setRotation(c.rotation);
            scene->addChild(sprite);
            const Image frame = draw(scene.get());
            // The middle of the picture lies at the frame's middle, where its quadrants meet; at
            // sixty times a texel is 60 pixels wide. (Ten thousand times asks only that the
            // frame is drawn at all, in time and without a fault.)
            if (c.rotation == 0 && c.scale == 60) {
                // At 60 times the 64 x 64 picture spans 3840 pixels centred on (150, 150), so
                // design (50, 250), up and left of the centre, lies in red and (250, 50) in
                // yellow.
                EXPECT_TRUE(hasColourAtDesign(frame, {50, 250}, kRed));
                EXPECT_TRUE(hasColourAtDesign(frame, {250, 50}, kYellow));
            }
        }
    }
}
