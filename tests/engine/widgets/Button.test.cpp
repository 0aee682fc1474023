// Buttons: touch events in their order, the pictures of their states, and missing pictures.

#include "engine/widgets/Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/WidgetFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Type = Button::TouchEventType;

// Every test gets a fresh temporary directory of PNG pictures. The file search paths are pointed
// at it, so buttons can load pictures by bare file name.
class ButtonTest : public testing_support::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The codec must be installed before writePicture, which writes through ImageCodec::get().
        ImageCodec::install(std::make_unique<SdlImageCodec>());
        // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed; it
        // returns nullptr when no directory could be made.
        std::string pattern = (fs::temp_directory_path() / "velocade-buttons-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The old search paths are kept so that TearDown can restore them; until then only the
        // temporary directory is searched.
        savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({dir.string()});
        // The three state pictures match the 60 × 30 button; the 80 × 40 one shows which picture
        // gave a button its size.
        writePicture("normal.png", 60, 30);
        writePicture("pressed.png", 60, 30);
        writePicture("disabled.png", 60, 30);
        writePicture("wide.png", 80, 40);
    }
    void TearDown() override {
        WidgetFixture::TearDown();
        // Cached textures are dropped so that pictures from this test's directory cannot be served
        // to the next test after the directory is deleted.
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        fs::remove_all(dir);
    }

    void writePicture(const std::string& name, int width, int height) const {
        // Every byte, alpha included, is 200: a plain, mostly opaque grey picture of
        // width·height·4 bytes.
        Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
        std::string error;
        ASSERT_TRUE(ImageCodec::get()->writePng(image, (dir / name).string(), &error)) << error;
    }

    /// A 60 x 30 button centred at (300, 200) (x 270…330, y 185…215) whose events are noted.
    Button* addButton() {
        Button* button = Button::create("normal.png", "pressed.png", "disabled.png");
        button->setPosition(300, 200);
        // The listener checks that the button passed in is the one last added, then records the
        // event type in order.
        button->addTouchEventListener([this](Button* b, Type type) {
            EXPECT_EQ(b, shown);
            events.push_back(type);
        });
        scene->addChild(button);
        // Set after the button is built, so the listener's check refers to the button just made.
        shown = button;
        return button;
    }

    /// The picture the button shows, or nullptr.
    static const Node* shownChild(const Button& button) {
        // Takes the first visible child as the picture shown, so it relies on only the current
        // state's picture being visible.
        for (const auto& child : button.getChildren())
            if (child->isVisible()) return child.get();
        return nullptr;
    }
    /// The file of the picture the button shows, or "" when it shows none.
    static std::string shownPicture(const Button& button) {
        const Node* picture = shownChild(button);
        if (!picture) return "";
        nlohmann::json out;
        // describe writes the node's properties into the JSON object, and its "name" field is read
        // as the picture's file name.
        picture->describe(out);
        return out["name"];
    }

    fs::path dir;
    std::vector<std::string> savedSearchPaths;
    Button* shown = nullptr;
    std::vector<Type> events;
};

}  // namespace

TEST_F(ButtonTest, EndedOnlyWhenTheFingerLiftsOnTheButton) {
    // The cast pins the enumerator's number: Began, Moved and then Ended at 2.
    EXPECT_EQ(static_cast<int>(Type::Ended), 2) << "callers compare the number of the event type";
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        bool cancelled = false;
        bool enabled = true;
        bool swallow = true;
        std::vector<Type> events;
        // Whether the fixture saw the touch go past the button to what lies below (touchesBelow
        // above zero).
        bool reachesBelow;
    };
    const Vec2 middle{300, 200};
    // The button spans x 270…330 and y 185…215, so (270, 185) lies on the corner and x 331 is one
    // pixel outside. Lifting outside ends in Cancelled, not Ended. A disabled button lets the
    // touch through, and a button that does not swallow both reports the events and passes the
    // touch on.
    const Case cases[] = {
        {"tap", {middle, middle}, false, true, true, {Type::Began, Type::Ended}, false},
        {"tap on the corner: edges count", {{270, 185}, {270, 185}}, false, true, true, {Type::Began, Type::Ended}, false},
        {"moved inside", {middle, {320, 210}, {320, 210}}, false, true, true, {Type::Began, Type::Moved, Type::Ended}, false},
        {"lifted outside", {middle, {400, 200}, {400, 200}}, false, true, true,
         {Type::Began, Type::Moved, Type::Cancelled}, false},
        {"moved out and back", {middle, {400, 200}, {310, 200}, {310, 200}}, false, true, true,
         {Type::Began, Type::Moved, Type::Moved, Type::Ended}, false},
        {"touch cancelled", {middle, middle}, true, true, true, {Type::Began, Type::Cancelled}, false},
        {"down beside the button", {{331, 200}, middle}, false, true, true, {}, true},
        {"disabled", {middle, middle}, false, false, true, {}, true},
        {"not swallowing", {middle, middle}, false, true, false, {Type::Began, Type::Ended}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // startOver resets the fixture's scene and touch count; events is a member of this
        // fixture, so it is cleared separately.
        startOver();
        events.clear();
        Button* button = addButton();
        button->setEnabled(c.enabled);
        button->setSwallowTouches(c.swallow);
        // As the cases show, the first point of a path begins the touch, the middle points move
        // it, and the last ends it, or cancels it when cancelled is set.
        stroke(c.path, c.cancelled);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(touchesBelow > 0, c.reachesBelow);
    }
}

TEST_F(ButtonTest, ShowsThePictureOfItsState) {
    Button* button = addButton();
    EXPECT_EQ(shownPicture(*button), "normal.png");
    touch(TouchPhase::Began, {300, 200});
    EXPECT_EQ(shownPicture(*button), "pressed.png");
    // Checked while pressed: without setPressedActionEnabled the picture keeps scale 1.
    EXPECT_FLOAT_EQ(shownChild(*button)->getScale(), 1.0f) << "no zoom on press unless asked for";
    touch(TouchPhase::Moved, {400, 200});
    EXPECT_EQ(shownPicture(*button), "normal.png") << "the finger left the button";
    touch(TouchPhase::Moved, {300, 200});
    EXPECT_EQ(shownPicture(*button), "pressed.png");
    touch(TouchPhase::Ended, {300, 200});
    EXPECT_EQ(shownPicture(*button), "normal.png");
    button->setEnabled(false);
    EXPECT_EQ(shownPicture(*button), "disabled.png");
    touch(TouchPhase::Began, {300, 200});
    EXPECT_EQ(shownPicture(*button), "disabled.png") << "a disabled button cannot be pressed";
    // Finishes the touch that began while the button was disabled before the button is enabled
    // again.
    touch(TouchPhase::Ended, {300, 200});

    button->setEnabled(true);
    // With the pressed action on, the pressed picture is scaled above 1 while held and returns to
    // exactly 1 once the finger lifts.
    button->setPressedActionEnabled(true);
    touch(TouchPhase::Began, {300, 200});
    EXPECT_GT(shownChild(*button)->getScale(), 1.0f) << "zoom on press";
    touch(TouchPhase::Ended, {300, 200});
    EXPECT_FLOAT_EQ(shownChild(*button)->getScale(), 1.0f);
}

TEST_F(ButtonTest, AMissingPictureIsReportedAndTheButtonTakesTheSizeOfWhatLoaded) {
    struct Case {
        const char* name;
        const char *normal, *pressed, *disabled;
        Size size;
        int problems;
    };
    // An empty name is neither loaded nor reported. When the normal picture is missing, the size
    // comes from the pressed picture (80 × 40 from wide.png). When nothing loads the size is zero,
    // and one problem is logged per missing file.
    const Case cases[] = {
        {"all three load", "normal.png", "pressed.png", "disabled.png", {60, 30}, 0},
        {"no pictures named", "", "", "", {0, 0}, 0},
        {"normal missing", "missing.png", "wide.png", "", {80, 40}, 1},
        {"every picture missing", "missing.png", "missing-too.png", "", {0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken before each case, so only the problems from that button's creation
        // are compared.
        const int problemsBefore = log::problemCount();
        Button* button = Button::create(c.normal, c.pressed, c.disabled);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), c.size);
        EXPECT_EQ(log::problemCount() - problemsBefore, c.problems);
    }
}
