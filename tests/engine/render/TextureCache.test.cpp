// The shared texture cache: pictures decoded once per file, and the removal rules that the
// scenes rely on when they clean up.

#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/PvrCcz.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A small picture whose four channels all differ, so that a swapped byte order shows.
Image picture(int width, int height, uint8_t seed) {
    // Per texel the channels are seed + i, 80 + i, 160 + seed and 40 + 7i, each wrapping as a
    // byte. Equal pictures therefore need the same size, the same seed and the same byte order.
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        for (uint8_t channel : {uint8_t(seed + i), uint8_t(80 + i), uint8_t(160 + seed), uint8_t(40 + 7 * i)})
            image.rgba.push_back(channel);
    return image;
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageCodec::install(std::make_unique<SdlImageCodec>());
        // mkdtemp replaces the X's in place, so the string is passed as writable storage. The
        // search paths are then narrowed to that folder, so bare names resolve there.
        std::string pattern = (fs::temp_directory_path() / "velocade-textures-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({dir.string()});
    }
    void TearDown() override {
        // Autoreleased sprites are drained before the cache is emptied, so no texture they hold
        // outlives the test. Then the search paths come back and the folder goes.
        AutoreleasePool::instance().drain();
        cache->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        fs::remove_all(dir);
    }

    void writePng(const std::string& name, const Image& image) const {
        std::string error;
        ASSERT_TRUE(ImageCodec::get()->writePng(image, (dir / name).string(), &error)) << error;
    }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream((dir / name).string(), std::ios::binary) << bytes;
    }

    // The shared cache persists between tests, so each one depends on TearDown emptying it.
    TextureCache* cache = TextureCache::getInstance();
    fs::path dir;
    std::vector<std::string> savedSearchPaths;
};

TEST_F(TextureCacheTest, APictureIsDecodedOnceAndSharedByEveryNameOfItsFile) {
    const Image png = picture(3, 2, 10);
    const Image pvr = picture(2, 5, 90);
    writePng("a.png", png);
    writeBytes("sheet.pvr.ccz", encodePvrCcz(pvr));

    Texture2D* byName = cache->addImage("a.png");
    ASSERT_NE(byName, nullptr);
    // The bare name, the absolute path and a path with "." in it all resolve to one file. The same
    // texture comes back for each, and nothing is decoded again.
    EXPECT_EQ(cache->addImage((dir / "a.png").string()), byName);
    EXPECT_EQ(cache->addImage((dir / "." / "a.png").string()), byName);
    EXPECT_EQ(cache->getTextureForKey("a.png"), byName);
    EXPECT_EQ(byName->getImage().rgba, png.rgba);
    EXPECT_EQ(byName->getPixelsWide(), 3);
    EXPECT_EQ(byName->getPixelsHigh(), 2);

    Texture2D* sheet = cache->addImage("sheet.pvr.ccz");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getImage().rgba, pvr.rgba);
    // Only two entries exist, because the three names of a.png share one.
    EXPECT_EQ(cache->getTextureCount(), 2u);
    EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsThoseASpriteHolds) {
    writePng("held.png", picture(2, 2, 1));
    writePng("loose.png", picture(2, 2, 2));
    // The sprite, held by the RefPtr, keeps its texture in use. The loose texture is held only by
    // the cache.
    RefPtr<Sprite> sprite = Sprite::create("held.png");
    ASSERT_TRUE(sprite);
    ASSERT_NE(cache->addImage("loose.png"), nullptr);
    // Draining releases the autorelease references, so only references actually held remain.
    AutoreleasePool::instance().drain();  // the end of a frame

    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("held.png"), sprite->getTexture());
    EXPECT_EQ(cache->getTextureForKey("loose.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 1u);

    // Once the sprite is gone its texture is unused, and the next sweep drops it as well.
    sprite.reset();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovedTexturesLiveOnInTheirSpritesAndLoadAfreshNextTime) {
    for (const char* name : {"a.png", "b.png", "c.png"}) writePng(name, picture(2, 1, 7));
    Texture2D* a = cache->addImage("a.png");
    ASSERT_NE(cache->addImage("b.png"), nullptr);
    ASSERT_NE(cache->addImage("c.png"), nullptr);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(a);

    // Removal works both by texture pointer and by key, and c.png is kept until removeAllTextures.
    cache->removeTexture(a);
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    cache->removeTextureForKey("b.png");
    EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("c.png"), nullptr);
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);

    // The sprite's texture still holds its pixels after the cache forgot it.
    EXPECT_EQ(sprite->getTexture()->getImage().rgba, picture(2, 1, 7).rgba);
    Texture2D* again = cache->addImage("a.png");
    // Loading again decodes a new texture rather than reviving the removed one.
    EXPECT_NE(again, sprite->getTexture());
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, AMissingOrBrokenPictureGivesNoTextureAndOneWarningNamingIt) {
    writeBytes("garbage.png", "this is not a picture");
    writeBytes("cut.pvr.ccz", encodePvrCcz(picture(4, 4, 3)).substr(0, 30));
    writeBytes("empty.png", "");
    // A picture 16385 texels wide is expected to be refused as well.
    writePng("huge.png", Image{16385, 1, std::vector<uint8_t>(16385 * 4, 255)});
    // Each file is tried without and with an earlier preload. Both rounds must log exactly one
    // problem naming the file, so a preload adds no warning of its own.
    for (const bool preloaded : {false, true}) {
        for (const char* name : {"missing.png", "garbage.png", "cut.pvr.ccz", "empty.png", "huge.png"}) {
            SCOPED_TRACE(std::string(name) + (preloaded ? ", preloaded" : ""));
            const int problems = log::problemCount();
            ::testing::internal::CaptureStderr();
            if (preloaded) cache->preloadImage(name);
            EXPECT_EQ(cache->addImage(name), nullptr);
            const std::string logged = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(log::problemCount(), problems + 1);
            EXPECT_NE(logged.find(name), std::string::npos) << logged;
        }
    }
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

/// Counts the device copies it is asked to make ahead of a frame.
class PreparingRenderer : public Renderer {
public:
    void render(Scene*) override {}
    bool saveFrame(const std::string&) override { return false; }
    void prepare(const Texture2D& texture) override { prepared.push_back(&texture); }
    std::vector<const Texture2D*> prepared;
};

TEST_F(TextureCacheTest, APreloadedPictureArrivesAtAFrameStartWithItsDeviceCopyMadeOrWhenAskedFor) {
    PreparingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    writePng("next.png", picture(4, 3, 20));
    writeBytes("sheet.pvr.ccz", encodePvrCcz(picture(5, 2, 30)));

    writeBytes("broken.png", "not a picture");
    const int problems = log::problemCount();
    // A broken file is preloaded alongside a good one, and the same good file is preloaded under
    // two names.
    cache->preloadImage("broken.png");
    cache->preloadImage("next.png");
    cache->preloadImage((dir / "next.png").string());  // the same file: decoded once
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The background decode is polled for up to 20 s. Finished work reaches the cache only when
    // drain runs its callbacks on this thread.
    while (!cache->getTextureForKey("next.png") && std::chrono::steady_clock::now() < giveUp) {
        MainThread::waitForBackgroundWork(0.01);
        MainThread::drain();  // what the director does at the start of a frame
    }
    Texture2D* next = cache->getTextureForKey("next.png");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getImage().rgba, picture(4, 3, 20).rgba);
    EXPECT_EQ(next->getSourceName(), "next.png");
    // Exactly one prepare was asked for, the one for next.png. The broken file asked for none.
    ASSERT_EQ(renderer.prepared.size(), 1u);
    EXPECT_EQ(renderer.prepared[0], next);
    EXPECT_EQ(cache->addImage("next.png"), next);
    EXPECT_EQ(log::problemCount(), problems) << "a broken picture is told when asked for, not when decoded early";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log::problemCount(), problems + 1);

    // Asked for before its frame: taken at once, whether decoded yet or not.
    cache->preloadImage("sheet.pvr.ccz");
    // addImage right after the preload returns the texture at once, decoded yet or not.
    Texture2D* sheet = cache->addImage("sheet.pvr.ccz");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getImage().rgba, picture(5, 2, 30).rgba);
    MainThread::waitForBackgroundWork(0.05);
    // After draining, the preload's result finds the sheet already cached. The count stays at 2
    // and prepare is not called again.
    MainThread::drain();
    EXPECT_EQ(cache->getTextureCount(), 2u);
    EXPECT_EQ(renderer.prepared.size(), 1u) << "nothing is made twice";
    // The local renderer is detached before it goes out of scope.
    Director::getInstance()->setRenderer(nullptr);
}

TEST_F(TextureCacheTest, ASpriteFromAFileShowsTheWholePicture) {
    writePng("wide.png", picture(5, 3, 4));
    Sprite* sprite = Sprite::create("wide.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), cache->getTextureForKey("wide.png"));
    // A sprite made from a file uses the whole picture, 5 x 3, as its texture rectangle and
    // content size.
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 5, 3));
    EXPECT_EQ(sprite->getContentSize(), Size(5, 3));
    nlohmann::json dump;
    sprite->describe(dump);
    EXPECT_EQ(dump["name"], "wide.png");

    const int problems = log::problemCount();
    // A missing file gives no sprite and logs at least one problem.
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_GT(log::problemCount(), problems);
}

TEST_F(TextureCacheTest, ASpriteGivenAnotherPictureIsDumpedUnderItsName) {
    writePng("first.png", picture(2, 2, 1));
    writePng("second.png", picture(2, 2, 9));
    Sprite* sprite = Sprite::create("first.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setTexture(cache->addImage("second.png"));
    nlohmann::json dump;
    sprite->describe(dump);
    // The dump follows the texture now set, not the file the sprite was made from.
    EXPECT_EQ(dump["name"], "second.png");
}

}  // namespace
