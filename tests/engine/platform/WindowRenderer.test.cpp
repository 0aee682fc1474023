// A window's renderer draws and shows a frame only when it differs from the one shown, or when
// the window asks for its picture again, and then draws again only the part that changed. The
// window is stood in for by SDL's software renderer on a surface: no display needed.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

/// A picture of noise: any shift in how it is sampled shows.
Image noise(int width, int height, unsigned seed) {
    Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        image.rgba[i] = (i % 4 == 3) ? 255 : static_cast<uint8_t>(seed >> 16);
    }
    return image;
}

/// Draws its children inside a clip and as one group at an opacity of its own.
class ClippedGroup : public Node {
public:
    static ClippedGroup* create(const Rect& clip) {
        auto* made = new ClippedGroup;
        made->_clip = clip;
        made->autorelease();
        return made;
    }
    void visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const override {
        queue.add(command(DrawCommand::Kind::PushClip));
        queue.add(command(DrawCommand::Kind::BeginGroup));
        Node::visit(queue, parentToWorld, inheritedOpacity);
        queue.add(command(DrawCommand::Kind::EndGroup));
        queue.add(command(DrawCommand::Kind::PopClip));
    }
    uint8_t groupOpacity = 160;

private:
    DrawCommand command(DrawCommand::Kind kind) const {
        DrawCommand c;
        c.kind = kind;
        c.clip = _clip;
        c.color.a = groupOpacity;
        return c;
    }
    Rect _clip;
};

class WindowRenderer : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_RGB888);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        renderer = SdlRenderer::createForWindow(sdl, {1334, 750});
        ASSERT_NE(renderer, nullptr);
        scene = Scene::create();
        scene->retain();
        layer = LayerColor::create({40, 80, 120, 255});
        scene->addChild(layer);
    }
    void TearDown() override {
        if (scene) scene->release();
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        EngineFixture::TearDown();
    }
    bool frame() {
        renderer->render(scene);
        return renderer->present();
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Scene* scene = nullptr;
    LayerColor* layer = nullptr;
};

TEST_F(WindowRenderer, ShowsAFrameOnlyWhenSomethingChanged) {
    EXPECT_TRUE(frame()) << "the first frame";
    EXPECT_FALSE(frame()) << "nothing changed";
    layer->setOpacity(200);
    EXPECT_TRUE(frame()) << "an opacity";
    EXPECT_FALSE(frame());
    renderer->showAgain();
    EXPECT_TRUE(frame()) << "the window asked for its picture";
    EXPECT_FALSE(frame());
}

TEST_F(WindowRenderer, NewPixelsOrANewPictureInTheSamePlaceAreChanges) {
    Image red{4, 4, std::vector<uint8_t>(64, 255)};
    auto* sprite = Sprite::createWithTexture(Texture2D::create(red));
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    Image grey{4, 4, std::vector<uint8_t>(64, 128)};
    sprite->getTexture()->setImage(grey);
    EXPECT_TRUE(frame()) << "the texture's pixels";
    // A picture of the same size at the same place: a screenshot turning into the next one.
    sprite->setTexture(Texture2D::create(red));
    EXPECT_TRUE(frame()) << "another texture";
}

// A frame drawn again in part must be the very frame drawn whole: every pixel, whatever moved,
// inside clips and groups, over a scaled, turned and translucent picture.
TEST_F(WindowRenderer, AFrameDrawnAgainInPartIsTheFrameDrawnWhole) {
    auto* background = Sprite::createWithTexture(Texture2D::create(noise(300, 170, 1)));
    background->setScale(4.47f);
    background->setPosition(667, 375);
    scene->addChild(background);
    auto* turned = Sprite::createWithTexture(Texture2D::create(noise(90, 60, 2)));
    turned->setPosition(300, 500);
    turned->setRotation(30);
    turned->setOpacity(200);
    scene->addChild(turned);
    auto* group = ClippedGroup::create({800, 100, 300, 300});
    scene->addChild(group);
    auto* inGroup = Sprite::createWithTexture(Texture2D::create(noise(120, 120, 3)));
    inGroup->setPosition(900, 250);
    group->addChild(inGroup);
    auto* star = Sprite::createWithTexture(Texture2D::create(noise(56, 56, 4)));
    star->setPosition(500.5f, 200.25f);
    star->retain();  // taken out and put back
    scene->addChild(star);
    auto* extra = Sprite::createWithTexture(Texture2D::create(noise(40, 40, 5)));
    extra->setPosition(850, 150);

    auto whole = SdlRenderer::createHeadless({1334, 750});
    ASSERT_NE(whole, nullptr);
    struct Step {
        const char* name;
        std::function<void()> change;
        bool inPart;  // only a part of the frame is drawn again
    };
    const Step steps[] = {
        {"the first frame", [] {}, false},
        {"a pulse", [&] { star->setOpacity(120); }, true},
        {"a move by a fraction of a pixel", [&] { star->setPosition(503.3f, 198.6f); }, true},
        {"a turn", [&] { turned->setRotation(47); }, true},
        {"inside a clip and a group", [&] { inGroup->setPosition(1050, 380); }, true},
        {"the group's opacity", [&] { group->groupOpacity = 90; }, false},
        {"one sprite fewer", [&] { star->removeFromParent(); }, true},
        {"one sprite more", [&] { scene->addChild(star); }, true},
        {"one sprite more inside the group", [&] { group->addChild(extra); }, true},
        {"one clip fewer", [&] { group->removeFromParent(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        renderer->render(scene);
        whole->render(scene);
        const Rect drawn = renderer->getDrawnArea();
        EXPECT_EQ(drawn.size.width * drawn.size.height < 1334 * 750 / 4, step.inPart)
            << drawn.size.width << " x " << drawn.size.height;
        const Image part = renderer->readFrame(), all = whole->readFrame();
        ASSERT_EQ(part.rgba.size(), all.rgba.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < all.rgba.size(); ++i) differing += part.rgba[i] != all.rgba[i];
        EXPECT_EQ(differing, 0u);
    }
    star->release();
}

}  // namespace
