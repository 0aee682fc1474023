// A window's renderer draws and shows a frame only when it differs from the one shown, or when
// the window asks for its picture again. The window is stood in for by SDL's software renderer
// on a surface: no display needed.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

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

}  // namespace
