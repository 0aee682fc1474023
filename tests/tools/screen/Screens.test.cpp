// The screen painter as the course compiler uses it: every element it reports lies on the
// screen, elements keep their place from state to state, and a change paints only what it names.

#include "screen/Screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenSamples.h"

using screens::Box;
using screens::mergeScreens;
using screens::PaintedScreen;
using screens::paintScreen;
using screens::testing::differingArea;
using screens::testing::sample;

namespace {

constexpr Box kScreen{0, 0, screens::kScreenWidth, screens::kScreenHeight};

// A missing name counts as a test failure, but the test carries on with an empty box, so the later
// comparisons still run.
Box elementOf(const PaintedScreen& screen, const std::string& name) {
    const auto found = screen.elements.find(name);
    EXPECT_NE(found, screen.elements.end()) << name << " was not reported";
    return found == screen.elements.end() ? Box{} : found->second;
}

struct SampleElements {
    const char* sample;
    std::vector<const char*> names;
};

// The names each sample must report. A sample may report more elements, and every reported one is
// still checked for lying on the screen.
const std::vector<SampleElements> kSampleElements{
    {"full-ide",
     {"menubar.Product",
      "toolbar.run",
      "toolbar.stop",
      "toolbar.scheme",
      "toolbar.device",
      "toolbar.status",
      "toolbar.navigatorToggle",
      "toolbar.inspectorToggle",
      "toolbar.debugToggle",
      "toolbar.library",
      "navigator.tab:project",
      "navigator.item:ContentView.swift",
      "navigator.item:Counter#2",
      "editor.tab:CounterApp.swift",
      "editor.line:13",
      "editor.gutter:13",
      "editor.token:13:count",
      "editor.token:10:\"Count: ",
      "editor.token:14:\"count is ",
      "editor.token:16:你好，世界",
      "editor.issue:20",
      "editor.completion:0",
      "editor.completion:4",
      "inspector.tab:attributes",
      "inspector.field:Name",
      "debug.console",
      "debug.variable:count",
      "debug.continue",
      "debug.stepOver"}},
    {"simulator-list",
     {"simulator.screen", "simulator.home", "simulator.item:0", "simulator.item:6", "simulator.tab:Settings"}},
    {"simulator-form",
     {"canvas.item:1", "simulator.item:1", "simulator.alert.button:OK", "simulator.key:q", "simulator.key:return"}},
    {"menu", {"menu.item:Run", "menu.item:Clean Build Folder", "menu.item:Destination", "submenu.item:iPhone 15 Pro"}},
    {"new-project",
     {"dialog.template:App", "dialog.template:Game", "dialog.button:Next", "dialog.platform:macOS", "welcome.new"}},
    {"new-project-options", {"dialog.field:Product Name", "dialog.field:Include Tests", "dialog.button:Previous"}},
    {"welcome", {"welcome.new", "welcome.clone", "welcome.open", "welcome.recent:3", "dock.Xcode"}},
    {"desktop", {"dock.Xcode", "dock.Safari", "menubar.Finder", "menubar.Go"}},
    {"storyboard", {"storyboard.scene:0", "storyboard.scene:1", "storyboard.item:1:2", "inspector.field:Title"}},
    {"settings", {"settings.tab:General", "settings.field:Bundle Identifier", "settings.target:HelloWorld"}},
    {"organizer", {"organizer.archive:0", "organizer.archive:2", "organizer.distribute", "organizer.validate"}},
    {"plist", {"plist.row:Bundle display name", "navigator.item:Info.plist"}},
    {"library", {"library.search", "library.item:Button", "library.item:Text"}},
    {"alert", {"alert.button:OK", "alert.button:Show Issues", "navigator.item:Cannot find 'x' in scope"}},
    {"home", {"simulator.app:HelloWorld", "simulator.app:Settings", "simulator.screen"}},
    {"context-menu", {"menu.item:New File…", "menu.item:Delete", "navigator.item:HelloWorld#2", "editor.completion:2"}},
};

TEST(Screens, EverySampleReportsItsElementsOnTheScreen) {
    for (const SampleElements& entry : kSampleElements) {
        SCOPED_TRACE(entry.sample);
        // sample reads samples/<name>.json from beside the test sources.
        const PaintedScreen screen = paintScreen(sample(entry.sample));
        ASSERT_EQ(screen.image.width, screens::kScreenWidth);
        ASSERT_EQ(screen.image.height, screens::kScreenHeight);
        EXPECT_TRUE(screen.image.isOpaque());
        for (const char* name : entry.names) elementOf(screen, name);
        // This covers every reported element, not only the listed names: each box must be
        // non-empty and lie wholly inside kScreen.
        for (const auto& [name, box] : screen.elements) {
            EXPECT_FALSE(box.empty()) << name;
            EXPECT_TRUE(kScreen.contains(box))
                << name << " at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
        }
    }
}

TEST(Screens, AnEmptyStateIsAProjectWindowWithANewProject) {
    // An empty object stands for the default state, which the later tests use as their base.
    const PaintedScreen screen = paintScreen(nlohmann::json::object());
    for (const char* name : {"toolbar.run", "navigator.item:HelloWorldApp.swift", "navigator.item:ContentView.swift",
                             "editor.tab:ContentView.swift", "editor.token:14:Hello, world!", "inspector.field:Name"})
        elementOf(screen, name);
    // The simulator and the debug area appear only when a state asks for them.
    EXPECT_EQ(screen.elements.count("simulator.screen"), 0u);
    EXPECT_EQ(screen.elements.count("debug.console"), 0u);
}

// The layout of the window chrome does not depend on content. Each of these boxes must equal its
// place in the default state.
TEST(Screens, AnElementKeepsItsPlaceFromStateToState) {
    const PaintedScreen empty = paintScreen(nlohmann::json::object());
    for (const char* name : {"full-ide", "simulator-list", "library", "alert", "storyboard"}) {
        SCOPED_TRACE(name);
        const PaintedScreen other = paintScreen(sample(name));
        for (const char* element : {"toolbar.run", "toolbar.stop", "toolbar.status", "menubar.Product",
                                    "navigator.tab:project", "editor.gutter:1"})
            if (other.elements.count(element) != 0u) {
                EXPECT_EQ(elementOf(other, element), elementOf(empty, element)) << element;
            }
    }
    const PaintedScreen list = paintScreen(sample("simulator-list"));
    const PaintedScreen home = paintScreen(sample("home"));
    // The phone and its home control keep one place across simulator states.
    EXPECT_EQ(elementOf(list, "simulator.screen"), elementOf(home, "simulator.screen"));
    EXPECT_EQ(elementOf(list, "simulator.home"), elementOf(home, "simulator.home"));
}

TEST(Screens, HiddenPanelsGiveTheirRoomToTheEditor) {
    const Box shown = elementOf(paintScreen(nlohmann::json::object()), "editor.line:1");
    // Each state changes only one panel, and the comparisons assume everything else matches the
    // default state.
    const Box noInspector = elementOf(paintScreen({{"inspector", {{"visible", false}}}}), "editor.line:1");
    const Box noNavigator = elementOf(paintScreen({{"navigator", {{"visible", false}}}}), "editor.line:1");
    const Box withDebug = elementOf(paintScreen({{"debug", {{"visible", true}}}}), "editor.gutter:22");
    // Without the inspector, the editor keeps its left edge and grows to the right. Without the
    // navigator, it moves left and also grows.
    EXPECT_EQ(noInspector.x, shown.x);
    EXPECT_GT(noInspector.w, shown.w);
    EXPECT_LT(noNavigator.x, shown.x);
    EXPECT_GT(noNavigator.w, shown.w);
    EXPECT_TRUE(withDebug.empty() || withDebug.bottom() <= screens::kScreenHeight - 220)
        << "code lines under the debug area must not be reported";
}

// Nested objects merge key by key, a null value removes its key, and any other value replaces the
// old one wholesale.
TEST(Screens, AMergeChangesOnlyWhatItNames) {
    const nlohmann::json base = sample("full-ide");
    const nlohmann::json merged =
        mergeScreens(base, {{"toolbar", {{"status", "Build Succeeded"}}}, {"highlight", nullptr}});
    EXPECT_EQ(merged["toolbar"]["status"], "Build Succeeded");
    EXPECT_EQ(merged["toolbar"]["scheme"], base["toolbar"]["scheme"]);
    EXPECT_FALSE(merged.contains("highlight"));
    EXPECT_EQ(merged["editor"], base["editor"]);
    // Arrays are replaced, not merged, so code becomes the single new line, while the sibling key
    // file survives from the base.
    const nlohmann::json replaced = mergeScreens(base, {{"editor", {{"code", {"let x = 1"}}}}});
    EXPECT_EQ(replaced["editor"]["code"], nlohmann::json::array({"let x = 1"}));
    EXPECT_EQ(replaced["editor"]["file"], base["editor"]["file"]);
}

TEST(Screens, ChangingTheStatusRepaintsOnlyTheStatusPill) {
    const nlohmann::json base = nlohmann::json::object();
    const PaintedScreen before = paintScreen(base);
    const PaintedScreen after = paintScreen(mergeScreens(base, {{"toolbar", {{"status", "Build Succeeded"}}}}));
    // Changing the status text must leave every element box unchanged.
    EXPECT_EQ(before.elements, after.elements);
    // differingArea compares only the red, green and blue bytes, and returns an empty box when
    // nothing differs.
    const Box changed = differingArea(before.image, after.image);
    ASSERT_FALSE(changed.empty());
    // Every changed pixel must lie inside the status pill's own box.
    EXPECT_TRUE(elementOf(before, "toolbar.status").contains(changed));
}

TEST(Screens, AHighlightRingsItsElementAndNothingElse) {
    const PaintedScreen plain = paintScreen(nlohmann::json::object());
    // highlight is a list of element names to ring.
    const PaintedScreen ringed = paintScreen({{"highlight", {"toolbar.run"}}});
    const Box changed = differingArea(plain.image, ringed.image);
    ASSERT_FALSE(changed.empty());
    // inset(-12) grows the box by 12 pixels, so the ring may spread up to that far beyond the
    // element but not further.
    EXPECT_TRUE(elementOf(plain, "toolbar.run").inset(-12).contains(changed));
}

TEST(Screens, AppItemsLieOnTheSimulatedPhonesScreen) {
    const PaintedScreen screen = paintScreen(sample("simulator-list"));
    const Box phone = elementOf(screen, "simulator.screen");
    // Items 0 to 6 of the list sample must all lie inside the phone's screen.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(phone.contains(elementOf(screen, "simulator.item:" + std::to_string(i)))) << i;
    // Items follow each other down the screen.
    EXPECT_LT(elementOf(screen, "simulator.item:0").y, elementOf(screen, "simulator.item:1").y);
    // Item 6 begins below where item 4 ends, so the items keep moving down the list.
    EXPECT_LT(elementOf(screen, "simulator.item:4").bottom(), elementOf(screen, "simulator.item:6").y);
}

}  // namespace
