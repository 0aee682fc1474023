// Frames by name: adding and removing sheets the way scenes do, sprites made from frame
// names, and what happens when a sheet, a texture or a frame is missing.

#include "engine/sprites/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteSheetPacker.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every pixel is opaque, with the bytes red, 20, 30, 255. So nothing gets trimmed, and the red
// byte later tells which picture a texel came from.
Image solid(int width, int height, uint8_t red) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        for (uint8_t channel : {red, uint8_t{20}, uint8_t{30}, uint8_t{255}}) image.rgba.push_back(channel);
    return image;
}

// Both caches are process-wide singletons, so TearDown must empty them or one test's frames would
// show up in the next.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageCodec::install(std::make_unique<SdlImageCodec>());
        std::string pattern = (fs::temp_directory_path() / "velocade-frames-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in place, and only after it does the string hold
        // the directory's real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Two sheets as two scenes would have them: "a" and "b" on one, "c" on the other.
        first = writeSheet("first", {{"a.png", solid(4, 3, 1)}, {"b.png", solid(5, 2, 2)}});
        second = writeSheet("second", {{"c.png", solid(3, 3, 3)}});
    }
    void TearDown() override {
        // Draining first lets whatever the create calls left in the autorelease pool go before the
        // caches are emptied.
        AutoreleasePool::instance().drain();
        frames->removeSpriteFrames();
        textures->removeAllTextures();
        fs::remove_all(dir);
    }

    // Packs with default options and writes "<name>.pv.plist" beside "<name>.pvr.ccz". Failures
    // are recorded without stopping, and the && keeps an empty pack result from being
    // dereferenced.
    std::string writeSheet(const std::string& name, const std::vector<SheetPicture>& pictures) const {
        std::string error;
        const auto packed = packSpriteSheet(pictures, {}, &error);
        EXPECT_TRUE(packed) << error;
        const std::string plist = (dir / (name + ".pv.plist")).string();
        EXPECT_TRUE(packed && writeSpriteSheet(*packed, plist, (dir / (name + ".pvr.ccz")).string(),
                                               PvrPixelFormat::RGBA8888, &error))
            << error;
        return plist;
    }
    std::string textureOf(const std::string& plist) const {
        // Swaps the 9-character ".pv.plist" ending for ".pvr.ccz", so "dir/first.pv.plist" becomes
        // "dir/first.pvr.ccz".
        return plist.substr(0, plist.size() - std::string(".pv.plist").size()) + ".pvr.ccz";
    }
    void addBoth() const {
        ASSERT_TRUE(frames->addSpriteFramesWithFile(first, textureOf(first)));
        ASSERT_TRUE(frames->addSpriteFramesWithFile(second, textureOf(second)));
    }

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    fs::path dir;
    std::string first, second;
};

TEST_F(SpriteFrameCacheTest, RemovingASheetLeavesItsSpritesTheirFramesAndTextures) {
    addBoth();
    // The RefPtr keeps the sprite alive through the drain, so the sprite's use alone holds "a.png"
    // and its texture once the sheet is removed.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_TRUE(sprite);
    AutoreleasePool::instance().drain();

    // Only the names the first sheet brought leave the cache; "c.png" stays.
    frames->removeSpriteFramesFromFile(first);
    EXPECT_EQ(frames->getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("b.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("c.png"), nullptr);

    // The purges leave no frames, since "a.png" and "b.png" left by name and "c.png" was unused.
    // Of the two textures only the first survives, because the sprite still draws from it.
    frames->removeUnusedSpriteFrames();
    textures->removeUnusedTextures();
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    EXPECT_EQ(textures->getTextureCount(), 1u);
    EXPECT_EQ(textures->getTextureForKey(textureOf(first)), sprite->getTexture());
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "a.png");
    const Image& pixels = sprite->getTexture()->getImage();
    const auto x = static_cast<std::size_t>(sprite->getTextureRect().origin.x);
    const auto y = static_cast<std::size_t>(sprite->getTextureRect().origin.y);
    // (y * width + x) * 4 is the red byte of the frame's first texel, and 1 is the red that
    // "a.png" was made with.
    EXPECT_EQ(pixels.rgba[(y * static_cast<std::size_t>(pixels.width) + x) * 4], 1);  // the red of "a.png"

    sprite.reset();
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovingUnusedFramesKeepsThoseASpriteShows) {
    addBoth();
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("b.png");
    // After the drain only the RefPtr holds the sprite, so "b.png" counts as shown and survives as
    // the very object the sprite holds.
    AutoreleasePool::instance().drain();
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameByName("b.png"), sprite->getSpriteFrame());
    EXPECT_EQ(frames->getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("c.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, AddingASheetAgainReplacesItsFramesAndRemovalTakesOnlyItsOwn) {
    addBoth();
    // A third sheet redefines "c.png"; removing the second sheet must not take the new one.
    const std::string third = writeSheet("third", {{"c.png", solid(7, 1, 9)}});
    ASSERT_TRUE(frames->addSpriteFramesWithFile(third, textureOf(third)));
    frames->removeSpriteFramesFromFile(second);
    ASSERT_NE(frames->getSpriteFrameByName("c.png"), nullptr);
    // The 7x1 size marks the third sheet's "c.png", and the count of 3 is that frame plus "a.png"
    // and "b.png".
    EXPECT_EQ(frames->getSpriteFrameByName("c.png")->getOriginalSize(), Size(7, 1));
    EXPECT_EQ(frames->getSpriteFrameCount(), 3u);
}

TEST_F(SpriteFrameCacheTest, SpritesTakeFramesByName) {
    addBoth();
    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
    // Changing the frame by name also moves the sprite onto the second sheet's texture and to a
    // 3x3 size.
    sprite->setSpriteFrame(std::string("c.png"));
    EXPECT_EQ(sprite->getSpriteFrame(), frames->getSpriteFrameByName("c.png"));
    EXPECT_EQ(sprite->getTexture(), textures->getTextureForKey(textureOf(second)));
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
}

TEST_F(SpriteFrameCacheTest, AMissingFrameGivesNoSpriteAndLeavesASpriteAsItWas) {
    addBoth();
    // Each failing call below must log exactly one problem, and the sprite must keep "a.png" and
    // its 4x3 size.
    int problems = log::problemCount();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_EQ(log::problemCount(), problems + 1);

    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(sprite, nullptr);
    problems = log::problemCount();
    sprite->setSpriteFrame(std::string("nowhere.png"));
    EXPECT_EQ(log::problemCount(), problems + 1);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
}

// Each case must fail, warn and add no frames, so none of these lists is loaded in part.
TEST_F(SpriteFrameCacheTest, AMissingOrUnreadableSheetAddsNothingAndWarns) {
    struct Case {
        const char* what;
        std::string plist;
        std::string texture;  // empty: the one the frame list names
    };
    // The last case gives no texture, so the one that edges.pv.plist names is looked up, and the
    // case expects it to be absent.
    const Case cases[] = {
        {"missing list", (dir / "absent.pv.plist").string(), textureOf(first)},
        {"missing texture", first, (dir / "absent.pvr.ccz").string()},
        {"texture that is a frame list", first, first},
        {"list without frames", VELOCADE_FIXTURES "/engine/sheets/no-frames.pv.plist", textureOf(first)},
        {"named texture missing", VELOCADE_FIXTURES "/engine/sheets/edges.pv.plist", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int problems = log::problemCount();
        // An empty texture picks the one-argument overload.
        const bool added = c.texture.empty() ? frames->addSpriteFramesWithFile(c.plist)
                                             : frames->addSpriteFramesWithFile(c.plist, c.texture);
        EXPECT_FALSE(added);
        EXPECT_GT(log::problemCount(), problems);
        EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    }
}

TEST_F(SpriteFrameCacheTest, TheListNamesItsTextureBesideIt) {
    // Given only the list, the cache loads "second.pvr.ccz" from beside it, under the same key
    // that textureOf gives.
    ASSERT_TRUE(frames->addSpriteFramesWithFile(second));
    const SpriteFrame* frame = frames->getSpriteFrameByName("c.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), textures->getTextureForKey(textureOf(second)));
}

TEST_F(SpriteFrameCacheTest, AKeptSheetIsReadOnceAndOutlivesThePurges) {
    // Keeping loads the sheet, and the checks below show that its frames and texture then outlive
    // the unused purges.
    ASSERT_TRUE(frames->keepSpriteFramesWithFile(first, textureOf(first)));
    SpriteFrame* hand = frames->getSpriteFrameByName("a.png");
    ASSERT_NE(hand, nullptr);
    Texture2D* texture = hand->getTexture();
    EXPECT_TRUE(frames->hasSpriteFramesFromFile(first));

    // What a scene that goes does; nothing shows the frames now.
    frames->removeUnusedSpriteFrames();
    textures->removeUnusedTextures();
    // The same frame object and texture come back and the count stays at 2, so nothing was dropped
    // or read again.
    ASSERT_TRUE(frames->keepSpriteFramesWithFile(first, textureOf(first)));
    EXPECT_EQ(frames->getSpriteFrameByName("a.png"), hand) << "the same frames: nothing was read again";
    EXPECT_EQ(textures->getTextureForKey(textureOf(first)), texture);
    EXPECT_EQ(frames->getSpriteFrameCount(), 2u);

    // Removed by name, it is kept no more.
    frames->removeSpriteFramesFromFile(first);
    // Once removed by name the sheet is no longer kept, so its now unused texture goes with the
    // next purge.
    EXPECT_FALSE(frames->hasSpriteFramesFromFile(first));
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, AKeptSheetWhoseFrameAnotherSheetTookIsReadAgainOnItsOneTexture) {
    ASSERT_TRUE(frames->keepSpriteFramesWithFile(first, textureOf(first)));
    Texture2D* texture = frames->getSpriteFrameByName("a.png")->getTexture();
    // A lesson's sheet redefines a frame of the player's, and goes with its lesson.
    const std::string lesson = writeSheet("lesson", {{"b.png", solid(7, 1, 9)}});
    ASSERT_TRUE(frames->addSpriteFramesWithFile(lesson, textureOf(lesson)));
    // Once the lesson has replaced "b.png", the first sheet no longer counts as loaded in full.
    EXPECT_FALSE(frames->hasSpriteFramesFromFile(first));
    frames->removeSpriteFramesFromFile(lesson);
    // Removing the lesson takes "b.png" away entirely rather than bringing back the first sheet's.
    ASSERT_EQ(frames->getSpriteFrameByName("b.png"), nullptr);

    // Keeping again reads the first sheet's 5x2 "b.png" back onto the texture already cached for
    // that sheet.
    ASSERT_TRUE(frames->keepSpriteFramesWithFile(first, textureOf(first)));
    ASSERT_NE(frames->getSpriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("b.png")->getOriginalSize(), Size(5, 2));
    EXPECT_EQ(frames->getSpriteFrameByName("b.png")->getTexture(), texture) << "one copy of the sheet's picture";
    EXPECT_TRUE(frames->hasSpriteFramesFromFile(first));
}

}  // namespace
