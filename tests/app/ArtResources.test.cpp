// The generated artwork as the scenes find it in the resource folder: on every screen width
// each scene's sheets load with the engine's sheet reader and hold every frame the scene asks
// for; the picture files decode; the fireworks file makes particles; every sound decodes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/platform/SdlMixerAudio.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

using engine::FileUtils;
using engine::SpriteFrameCache;

/// The visible widths that start-up can give a scene.
constexpr float kWidths[] = {960, 1334, 1792, 2048, 2208, 2224, 2388, 2436, 2688};

// Variant rules of the scenes, by visible width.
std::string playerAndHomeSuffix(float w) {
    // Ordering matters here. Every width above 1792 takes the "-hd" sheets, 1792 itself has its
    // own sheets, 1334 has its own, and every other width uses the bare base name. For example,
    // 2048 gives "-hd", 1792 gives "1792", and 960 gives "".
    if (w > 1792) return "-hd";
    if (w == 1792) return "1792";
    return w == 1334 ? "1334" : "";
}
// Unlike the player rule, 1792 already takes the "-hd" sheets, so 1792 and 2436 both give "-hd",
// 1334 gives "1334", and 960 gives "".
std::string quizSuffix(float w) {
    if (w >= 1792) return "-hd";
    return w == 1334 ? "1334" : "";
}
// Two variants only: 1334 and 960 both load the bare base sheet, and 1792 upward loads "-hd".
std::string honorSuffix(float w) { return w >= 1792 ? "-hd" : ""; }
// One sheet serves every width, so the width is ignored.
std::string noSuffix(float) { return ""; }

// The file name of each base is its optional "En" prefix, the base without its star, and the width
// suffix. `frames` is checked only after all the scene's bases are loaded together, so a frame may
// sit on any one of them.
struct SceneSheets {
    const char* scene;
    std::vector<std::string> bases;  // "En" is put before those marked with a leading '*'
    std::function<std::string(float)> suffix;
    std::vector<std::string> frames;
};

// Builds prefix1.png through prefix<last>.png; for example ("icon", 3) gives icon1.png, icon2.png,
// icon3.png, and a `last` below 1 gives an empty list.
std::vector<std::string> numberedFrames(const std::string& prefix, int last) {
    std::vector<std::string> names;
    for (int i = 1; i <= last; ++i) names.push_back(prefix + std::to_string(i) + ".png");
    return names;
}

// Concatenates the lists in the order given, keeping duplicates.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// The frame names are the 19 named keys followed by one name per lowercase letter, 45 in all.
std::vector<std::string> keyLabelFrames() {
    std::vector<std::string> names;
    for (const char* key : {"ctrl", "alt", "shift", "delete", "enter", "space", "fenhao", "backspace", "leftarrow",
                            "rightarrow", "downarrow", "douhao", "jianhao", "jiahao", "zero", "command",
                            "zuokuohao", "youkuohao", "syh"})
        names.push_back(std::string(key) + ".png");
    for (char letter = 'a'; letter <= 'z'; ++letter) names.push_back(std::string(1, letter) + ".png");
    return names;
}

/// Lesson pictures of the list for every lesson that the course configures.
std::vector<std::string> lessonPictureFrames() {
    // The file is found through FileUtils' search paths, so this must run after SetUp has pointed
    // them at the resource folder; the test body calls it through everyScene.
    const engine::ValueMap config = FileUtils::getInstance()->getValueMapFromFile("config.plist");
    const auto counts = config.find("quantityOfLessonsOfLeftMenus");
    std::vector<std::string> names;
    // Without the key the scene is still checked, but for its fixed frames only.
    if (counts == config.end()) return names;
    int chapter = 0;
    for (const engine::Value& count : counts->second.asValueVector()) {
        // Chapters count from 1 and only the first nine are read. For example, counts [3, 2] give
        // menu1_avarta1 to menu1_avarta3 and menu2_avarta1 to menu2_avarta2.
        if (++chapter > 9) break;
        for (int lesson = 1; lesson <= count.asInt(); ++lesson)
            names.push_back("menu" + std::to_string(chapter) + "_avarta" + std::to_string(lesson) + ".png");
    }
    return names;
}

// Built on every call, so the lesson list reflects the config that the current search paths find.
std::vector<SceneSheets> everyScene() {
    return {
        {"lesson player", {"SceanView", "*SceanViewTop"}, playerAndHomeSuffix,
         joined({{"hand.png", "tip.png", "tip2.png", "tip3.png", "tip4.png", "tipButtonBg.png", "tipButtonLabel.png",
                  "star.png", "star2.png", "key1.png", "key2.png", "cursor.png", "show.png", "tips.png",
                  "exitView.png", "panelHide.png", "tipOn.png", "tipOff.png", "modeHand.png", "modeEye.png",
                  "viewQuestion.png", "drag.png", "guangbiao.png", "ani.png", "mask.png", "moniqiBar.png",
                  "runSuccess.png", "movingStar.png"},
                 keyLabelFrames(), numberedFrames("progressBar", 13)})},
        {"home", {"*SceanIndex", "*SceanTop"}, playerAndHomeSuffix,
         joined({numberedFrames("icon", 9), numberedFrames("frame", 9),
                 {"topIconJiQiao.png", "topIconBlogs.png", "topIconApp.png", "topIconLove.png", "topIconChengJi.png",
                  "topIconShuaTi.png", "back.png"}})},
        {"lesson list", {"SceanList", "*SceanTop"}, playerAndHomeSuffix,
         joined({lessonPictureFrames(), {"rightArrow.png", "done.png"}})},
        {"answering", {"SceanTwoButtons"}, quizSuffix, {"itemBack.png", "buttonBgSmall.png", "buttonBgBig.png"}},
        {"category menu", {"SceanShuaTi"}, quizSuffix, {"itemBack.png", "itemBgBlue.png", "itemBgYellow.png"}},
        {"quiz result", {"SceanShuaTiResult"}, quizSuffix, {"buttonBgSmall.png", "circleGray.png", "circleBlue.png"}},
        {"honors", {"SceanHornors"}, honorSuffix,
         joined({numberedFrames("tree", 6), numberedFrames("apple", 10), {"back.png"}})},
        {"tips and news", {"Elements"}, noSuffix, {"back1334.png", "back1704.png", "back2048.png", "backOthers.png"}},
    };
}

// Each test sees only the resource folder and a freshly installed image codec; TearDown empties
// the frame and texture caches and restores the search paths so nothing loaded here leaks into
// other tests.
class ArtResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before anything is read, since the sheet textures and the picture files decode
        // through it.
        engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
        // Kept so TearDown can restore whatever paths were set before this test.
        savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({VELOCADE_RESOURCES});
    }
    void TearDown() override {
        // The pool is drained first, and then the caches are emptied, so the next test starts with
        // no frames or textures.
        engine::AutoreleasePool::instance().drain();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
    }

    std::vector<std::string> savedSearchPaths;
};

// Every scene is checked at each of the nine widths in both languages, which is 18 sheet sets per
// scene.
TEST_F(ArtResources, EveryScenesSheetsHoldItsFramesOnEveryWidthAndLanguage) {
    for (const SceneSheets& scene : everyScene()) {
        // An empty frame list would let the lookups below pass without checking anything.
        ASSERT_FALSE(scene.frames.empty()) << scene.scene;
        for (const float width : kWidths) {
            for (const bool english : {false, true}) {
                std::vector<std::string> lists;
                for (const std::string& base : scene.bases) {
                    // For example, "*SceanTop" in English at 2048 becomes "EnSceanTop-hd" and
                    // otherwise "SceanTop-hd", while "SceanView" at 1334 is "SceanView1334" in
                    // both languages.
                    const bool bilingual = base.front() == '*';
                    const std::string name = (bilingual && english ? "En" : "") + base.substr(bilingual ? 1 : 0);
                    const std::string file = name + scene.suffix(width);
                    // The test stops at the first sheet that fails to load, because every frame
                    // lookup after it would fail for the same reason.
                    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file + ".pv.plist",
                                                                                       file + ".pvr.ccz"))
                        << scene.scene << " at width " << width << ": " << file;
                    // The list name is recorded so that exactly these sheets are unloaded after
                    // the lookups.
                    lists.push_back(file + ".pv.plist");
                }
                for (const std::string& frame : scene.frames)
                    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr)
                        << scene.scene << " at width " << width << (english ? " in English" : "") << ": " << frame;
                // The sheets are unloaded before the next width or language, so that a frame left
                // over from another variant cannot satisfy a lookup.
                for (const std::string& list : lists) SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(list);
            }
        }
    }
}

// Each name must both resolve through the search paths and decode.
TEST_F(ArtResources, PictureFilesDecode) {
    for (const char* name :
         {"back1136.png", "back1334.png", "back1792.png", "back2048.png", "previewResult1136.png",
          "previewResult1334.png", "previewResult1792.png", "previewResult2048.png", "mask.png", "runSuccess.png",
          "loadingCircle.png", "loadingCircle2.png", "fire.png", "particleApple.png", "Icon.png", "iconClose.png"}) {
        const auto bytes = FileUtils::getInstance()->getDataFromFile(name);
        // A null result means the name was not found; the test stops rather than dereference it.
        ASSERT_TRUE(bytes) << name << " is not among the resources";
        std::string error;
        // The codec reports why a decode failed through `error`, which is printed with the name.
        const auto image = engine::ImageCodec::get()->decode(*bytes, &error);
        EXPECT_TRUE(image) << name << ": " << error;
    }
}

TEST_F(ArtResources, FireworksEmitSparksFromTheirTexture) {
    std::string error;
    const auto fireworks =
        engine::ParticleSettings::fromValueMap(FileUtils::getInstance()->getValueMapFromFile("Firework.plist"), &error);
    // A missing or malformed Firework.plist yields no settings, and the message is in `error`.
    ASSERT_TRUE(fireworks) << error;
    EXPECT_GT(fireworks->totalParticles, 0);
    EXPECT_GT(fireworks->emissionRate, 0);
    EXPECT_GT(fireworks->life, 0);
    // The texture the settings name must be the same file decoded below.
    EXPECT_EQ(fireworks->texture, "fire.png");
    // The result scene cuts the texture to (0, 0, 33, 33).
    const auto spark = engine::ImageCodec::get()->decode(*FileUtils::getInstance()->getDataFromFile("fire.png"), &error);
    ASSERT_TRUE(spark) << error;
    // The texture must be at least 33 pixels each way for the 33x33 cut to fit inside it.
    EXPECT_GE(spark->width, 33);
    EXPECT_GE(spark->height, 33);
}

TEST_F(ArtResources, EverySoundDecodesAndPlays) {
    // The dummy driver lets the mixer run without an audio device; it is set before the mixer is
    // constructed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlMixerAudio mixer;
    // Looped effects stay playing, so the count grows by one per file; a file that fails to decode
    // leaves it unchanged and the comparison fails.
    int playing = 0;
    for (const char* name : {"click.mp3", "tap3.mp3", "alert.mp3", "button.mp3", "end.wav"}) {
        // An empty path means the name was not found among the resources.
        const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        ASSERT_FALSE(path.empty()) << name << " is not among the resources";
        mixer.playEffect(path, true, 1, 0, 1, 0);  // looped and silent: it keeps its channel
        EXPECT_EQ(mixer.effectsPlaying(), ++playing) << name << " did not decode";
    }
}

}  // namespace
