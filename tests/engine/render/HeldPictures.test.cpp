// Pictures held ahead of a scene that opens after a scene change: decoded in the background,
// kept through the purges in between, and let go at once, or as soon as they are decoded, when
// the hold ends.

#include "engine/render/HeldPictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThread.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class HeldPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageCodec::install(std::make_unique<SdlImageCodec>());
        std::string pattern = (fs::temp_directory_path() / "velocade-held-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({dir.string()});
        for (const char* name : {"a.png", "b.png", "c.png"}) writePng(name, 8);
    }
    void TearDown() override {
        settle();
        AutoreleasePool::instance().drain();
        cache->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        fs::remove_all(dir);
    }

    void writePng(const std::string& name, int side) const {
        const Image image{side, side, std::vector<uint8_t>(static_cast<std::size_t>(side * side * 4), 200)};
        std::string error;
        ASSERT_TRUE(ImageCodec::get()->writePng(image, (dir / name).string(), &error)) << error;
    }

    /// Lets every decoding end and its arrival be taken, as frames do.
    static void settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            MainThread::waitForBackgroundWork(0.05);
            MainThread::drain();
        } while (MainThread::pendingJobs() > 0 && std::chrono::steady_clock::now() < giveUp);
        MainThread::drain();
    }

    bool cached(const std::string& name) const { return cache->getTextureForKey(name) != nullptr; }

    TextureCache* cache = TextureCache::getInstance();
    fs::path dir;
    std::vector<std::string> savedSearchPaths;
};

TEST_F(HeldPicturesTest, HeldPicturesOutlivePurgesAndGoWithTheHoldUnlessUsed) {
    auto held = std::make_unique<HeldPictures>(std::vector<std::string>{"a.png", "b.png", "missing.png"});
    settle();
    cache->removeUnusedTextures();  // a scene change between the asking and the opening
    ASSERT_TRUE(cached("a.png"));
    ASSERT_TRUE(cached("b.png"));
    Texture2D* a = cache->getTextureForKey("a.png");
    RefPtr<Sprite> opened = Sprite::create("a.png");  // the scene that opens takes it
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->getTexture(), a) << "decoded once";
    AutoreleasePool::instance().drain();

    held.reset();
    EXPECT_TRUE(cached("a.png")) << "a picture in use stays";
    EXPECT_FALSE(cached("b.png")) << "one nothing uses goes at once";

    // Not held, a decoded picture goes with the next purge, as before.
    cache->preloadImage("c.png");
    settle();
    EXPECT_TRUE(cached("c.png"));
    cache->removeUnusedTextures();
    EXPECT_FALSE(cached("c.png"));
}

TEST_F(HeldPicturesTest, HoldsCountSoAReplacedHoldKeepsWhatBothShare) {
    HeldPictures held({"a.png", "b.png"});
    settle();
    Texture2D* b = cache->getTextureForKey("b.png");
    ASSERT_NE(b, nullptr);

    held = HeldPictures({"b.png", "c.png"});
    EXPECT_FALSE(cached("a.png"));
    EXPECT_EQ(cache->getTextureForKey("b.png"), b) << "still held, not decoded again";
    settle();
    cache->removeUnusedTextures();
    EXPECT_TRUE(cached("c.png"));

    HeldPictures moved(std::move(held));
    held = HeldPictures();  // what was moved away is not let go twice
    cache->removeUnusedTextures();
    EXPECT_TRUE(cached("b.png"));
    EXPECT_TRUE(cached("c.png"));
}

TEST_F(HeldPicturesTest, APictureLetGoWhileDecodingIsDroppedUnlessAskedForAgain) {
    writePng("large.png", 1500);  // long enough to decode that the hold usually ends first
    HeldPictures({"large.png"});  // held and let go at once
    settle();
    EXPECT_FALSE(cached("large.png"));
    EXPECT_EQ(cache->getTextureCount(), 0u);

    HeldPictures({"large.png"});
    HeldPictures again({"large.png"});
    settle();
    cache->removeUnusedTextures();
    EXPECT_TRUE(cached("large.png"));
}

}  // namespace
