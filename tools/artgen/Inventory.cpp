/*
 * Lists every image the generator produces: sheet rows that group frame families by scene and by
 * the screen variants they are drawn for, single pictures at fixed sizes, and the key names used
 * by the key label series. Each frame family pairs a file name pattern with a drawing function and
 * one pixel size per variant, and small constexpr helpers build those sizes and families
 * compactly. The tables are constant and are handed out as spans. suffixOf gives the file name
 * ending of each variant.
 */
#include "Inventory.h"

#include "HomeArt.h"
#include "HonorArt.h"
#include "LessonArt.h"
#include "ListArt.h"
#include "PictureArt.h"
#include "QuizArt.h"
#include "RunnerArt.h"

namespace artgen {

namespace {

// Sections: size helpers · variant sets · lesson player · home and top bar · lesson list ·
// quiz · score screen · elements · pictures.

// ---- size helpers ---------------------------------------------------------------------------

constexpr VariantSizes sizes(PixelSize small, PixelSize w1334, PixelSize w1792, PixelSize hd) {
    // Sizes are given in the order small, 1334, 1792, hd, the same order as kEveryWidth.
    return {small, w1334, w1792, hd};
}
constexpr VariantSizes square(int small, int w1334, int w1792, int hd) {
    return {PixelSize{small, small}, PixelSize{w1334, w1334}, PixelSize{w1792, w1792}, PixelSize{hd, hd}};
}
/// Frames laid out in the 1334 x 750 design space and scaled with it: one size everywhere.
constexpr VariantSizes design(int width, int height) {
    // All four variants get the same pixel size.
    return {PixelSize{width, height}, PixelSize{width, height}, PixelSize{width, height}, PixelSize{width, height}};
}

constexpr FrameFamily one(std::string_view name, Drawer draw, VariantSizes size, int number = 0) {
    // A single frame stores number as both first and last of its range, which lets one drawer such
    // as lesson::bubble or home::topIcon yield several different files.
    return {name, Series::One, number, number, draw, size};
}
constexpr FrameFamily numbered(std::string_view name, int first, int last, Drawer draw, VariantSizes size) {
    return {name, Series::Numbered, first, last, draw, size};
}

// ---- variant sets ---------------------------------------------------------------------------

constexpr Variant kEveryWidth[] = {Variant::Small, Variant::W1334, Variant::W1792, Variant::Hd};
// These sets decide which variants each sheet in kSheets is produced for.
constexpr Variant kWithout1792[] = {Variant::Small, Variant::W1334, Variant::Hd};
constexpr Variant kSmallAndHd[] = {Variant::Small, Variant::Hd};
constexpr Variant kOneSize[] = {Variant::Small};

// ---- lesson player --------------------------------------------------------------------------

constexpr VariantSizes kKeyCap = square(64, 88, 136, 180);
// The four tip frames share one set of bubble sizes and differ only in number.
constexpr VariantSizes kBubble = sizes({340, 145}, {400, 170}, {560, 235}, {680, 290});
constexpr VariantSizes kPanelIcon = sizes({56, 60}, {84, 90}, {100, 108}, {130, 140});
constexpr VariantSizes kFullDesign = design(1334, 750);

// The lesson player's frames. The key label family has a %s pattern and a 0, 0 range under
// Series::KeyNames instead of numbers; the key list itself is exposed by keyNames(). The runner's
// frames are kept here too, mostly at the full 1334 x 750 design size.
constexpr FrameFamily kLessonFrames[] = {
    one("hand.png", lesson::hand, sizes({60, 78}, {76, 99}, {100, 130}, {128, 166})),
    one("star.png", lesson::targetStar, square(44, 56, 72, 96)),
    one("star2.png", lesson::targetBar, sizes({100, 30}, {100, 40}, {100, 52}, {100, 64})),
    one("key1.png", lesson::keyCap, kKeyCap),
    one("key2.png", lesson::keyCapPressed, kKeyCap),
    {"%s.png", Series::KeyNames, 0, 0, lesson::keyLabel, kKeyCap},
    one("cursor.png", lesson::cursorArrow, sizes({26, 40}, {32, 49}, {42, 64}, {52, 80})),
    one("tip.png", lesson::bubble, kBubble, 1),
    one("tip2.png", lesson::bubble, kBubble, 2),
    one("tip3.png", lesson::bubble, kBubble, 3),
    one("tip4.png", lesson::bubble, kBubble, 4),
    one("tipButtonBg.png", lesson::bubbleButton, sizes({100, 42}, {90, 44}, {130, 62}, {160, 80})),
    one("tips.png", lesson::tipsBulb, square(36, 56, 72, 96)),
    // The animation runner's own pictures, so that every lesson finds them.
    numbered("progressBar%d.png", 1, 13, runner::progressStage, kFullDesign),
    one("guangbiao.png", runner::caret, sizes({2, 18}, {2, 22}, {3, 26}, {4, 34})),
    numbered("cursor_%d.png", 1, 60, runner::caret, design(3, 24)),
    one("ani.png", runner::slidingPanel, kFullDesign),
    one("mask.png", runner::toolbarMask, kFullDesign),
    one("moniqiBar.png", runner::buildActivity, kFullDesign),
    one("runSuccess.png", runner::buildSucceeded, kFullDesign),
    one("movingStar.png", runner::movingStar, design(40, 40)),
};

// Seven panel icons share one drawer and one size, chosen by numbers 1 … 7.
constexpr FrameFamily kLessonTopFrames[] = {
    one("show.png", lesson::panelButton, square(52, 64, 84, 110)),
    one("exitView.png", lesson::panelIcon, kPanelIcon, 1),
    one("panelHide.png", lesson::panelIcon, kPanelIcon, 2),
    one("tipOn.png", lesson::panelIcon, kPanelIcon, 3),
    one("tipOff.png", lesson::panelIcon, kPanelIcon, 4),
    one("modeHand.png", lesson::panelIcon, kPanelIcon, 5),
    one("modeEye.png", lesson::panelIcon, kPanelIcon, 6),
    one("viewQuestion.png", lesson::panelIcon, kPanelIcon, 7),
    one("drag.png", lesson::sliderKnob, square(40, 54, 64, 84)),
    one("tipButtonLabel.png", lesson::bubbleButtonLabel, sizes({100, 63}, {90, 73}, {130, 98}, {160, 123})),
};

// ---- home and top bar -----------------------------------------------------------------------

constexpr VariantSizes kTopIcon = sizes({70, 76}, {84, 92}, {120, 130}, {140, 160});
constexpr VariantSizes kRoundBack = square(60, 80, 96, 120);

// Both series run over chapters 1 … 9. The ring frames' square sides equal the RingGeometry
// diameters in HomeArt, so the ring fills its frame edge to edge.
constexpr FrameFamily kIndexFrames[] = {
    numbered("icon%d.png", 1, 9, home::chapterIcon, sizes({150, 180}, {200, 220}, {260, 260}, {330, 350})),
    numbered("frame%d.png", 1, 9, home::chapterRing, square(130, 170, 200, 270)),
};

// Numbers 1 … 6 follow the order of home::topIcon's table: tips, news, apps, rate, score, quiz.
constexpr FrameFamily kTopFrames[] = {
    one("topIconJiQiao.png", home::topIcon, kTopIcon, 1),
    one("topIconBlogs.png", home::topIcon, kTopIcon, 2),
    one("topIconApp.png", home::topIcon, kTopIcon, 3),
    one("topIconLove.png", home::topIcon, kTopIcon, 4),
    one("topIconChengJi.png", home::topIcon, kTopIcon, 5),
    one("topIconShuaTi.png", home::topIcon, kTopIcon, 6),
    one("back.png", home::backButton, kRoundBack),
};

// ---- lesson list ----------------------------------------------------------------------------

constexpr FrameFamily kListFrames[] = {
    {"menu%d_avarta%d.png", Series::CourseLessons, 0, 0, list::lessonPicture,
     sizes({104, 58}, {128, 72}, {160, 90}, {208, 117})},
    one("rightArrow.png", list::rowArrow, sizes({16, 28}, {20, 36}, {24, 42}, {32, 56})),
    one("done.png", list::doneMark, square(26, 40, 48, 60)),
};

// ---- quiz -----------------------------------------------------------------------------------

constexpr VariantSizes kItemBack = square(56, 72, 0, 120);
// The empty 1792 slot goes with kWithout1792 in kSheets, which never asks these quiz sheets for
// that variant.
constexpr VariantSizes kSmallButton = sizes({160, 50}, {200, 60}, {}, {360, 108});
constexpr VariantSizes kTile = sizes({124, 80}, {190, 120}, {}, {280, 170});
constexpr VariantSizes kResultRing = square(340, 400, 0, 610);

// The round back button is reused here under the name itemBack.png.
constexpr FrameFamily kTwoButtonsFrames[] = {
    one("itemBack.png", home::backButton, kItemBack),
    one("buttonBgSmall.png", quiz::button, kSmallButton),
    one("buttonBgBig.png", quiz::button, sizes({220, 50}, {280, 60}, {}, {500, 108})),
};

// The category sheet repeats itemBack.png with the same drawer and sizes.
constexpr FrameFamily kCategoryFrames[] = {
    one("itemBack.png", home::backButton, kItemBack),
    one("itemBgBlue.png", quiz::categoryTile, kTile),
    one("itemBgYellow.png", quiz::specialTile, kTile),
};

// The ring track and its progress share kResultRing, so the two images line up when stacked.
constexpr FrameFamily kResultFrames[] = {
    one("buttonBgSmall.png", quiz::button, kSmallButton),
    one("circleGray.png", quiz::ringTrack, kResultRing),
    one("circleBlue.png", quiz::ringProgress, kResultRing),
};

// ---- score screen ---------------------------------------------------------------------------

// The small sheet serves both 960 and 1334 wide screens; the tree is drawn for 1334.
constexpr VariantSizes kTreeCanvas = sizes({1000, 740}, {}, {}, {1900, 1240});

// All six layers and all ten apples use kTreeCanvas, which is what lets them stack at one origin.
// Sizes are filled in only for small and hd, matching kSmallAndHd.
constexpr FrameFamily kHonorFrames[] = {
    numbered("tree%d.png", 1, 6, honor::treeLayer, kTreeCanvas),
    numbered("apple%d.png", 1, 10, honor::apple, kTreeCanvas),
    one("back.png", home::backButton, sizes({80, 80}, {}, {}, {120, 120})),
};

// ---- elements -------------------------------------------------------------------------------

// One sheet for every screen: each back button is drawn for the screens that ask for it.
constexpr FrameFamily kElementFrames[] = {
    one("backOthers.png", home::backButton, square(64, 0, 0, 0)),
    one("back1334.png", home::backButton, square(80, 0, 0, 0)),
    one("back1704.png", home::backButton, square(96, 0, 0, 0)),
    one("back2048.png", home::backButton, square(128, 0, 0, 0)),
};

// Each row joins a scene's frame families to the set of variants it is produced for. Sizes for
// variants outside that set are left empty or zero. Elements is produced only at Small, so each of
// its back buttons uses just its first size.
constexpr SheetRow kSheets[] = {
    {"SceanView", false, kEveryWidth, kLessonFrames},
    {"SceanViewTop", true, kEveryWidth, kLessonTopFrames},
    {"SceanIndex", true, kEveryWidth, kIndexFrames},
    {"SceanTop", true, kEveryWidth, kTopFrames},
    {"SceanList", false, kEveryWidth, kListFrames},
    {"SceanTwoButtons", false, kWithout1792, kTwoButtonsFrames},
    {"SceanShuaTi", false, kWithout1792, kCategoryFrames},
    {"SceanShuaTiResult", false, kWithout1792, kResultFrames},
    {"SceanHornors", false, kSmallAndHd, kHonorFrames},
    {"Elements", false, kOneSize, kElementFrames},
};

// ---- pictures -------------------------------------------------------------------------------

const PictureRow kPictures[] = {
    // The lesson list's way home and its preview buttons, one per screen width class.
    {"back1136.png", home::homeButton, {90, 90}, {}},
    {"back1334.png", home::homeButton, {120, 120}, {}},
    {"back1792.png", home::homeButton, {150, 150}, {}},
    {"back2048.png", home::homeButton, {200, 200}, {}},
    {"previewResult1136.png", list::previewButton, {64, 44}, {}},
    {"previewResult1334.png", list::previewButton, {80, 52}, {}},
    {"previewResult1792.png", list::previewButton, {100, 64}, {}},
    {"previewResult2048.png", list::previewButton, {130, 84}, {}},
    // Animation pictures that are loaded as files.
    {"mask.png", runner::toolbarMask, {1334, 750}, {}},
    {"runSuccess.png", runner::buildSucceeded, {1334, 750}, {}},
    {"loadingCircle.png", runner::spinner, {48, 48}, argsNumbered(1)},
    {"loadingCircle2.png", runner::spinner, {40, 40}, argsNumbered(2)},
    // Particle textures.
    {"fire.png", picture::spark, {33, 33}, {}},
    {"particleApple.png", picture::fallingApple, {64, 64}, {}},
    // The platform's pictures.
    {"Icon.png", picture::appIcon, {180, 180}, {}},
    {"iconClose.png", picture::closeMark, {48, 48}, {}},
};

// The names are used exactly as written, so each entry's spelling shapes the name of the key label
// file drawn for it.
constexpr std::string_view kKeyNames[] = {
    "ctrl",   "alt",    "shift",   "command",   "delete",    "enter", "space", "backspace",
    "leftarrow", "rightarrow", "downarrow", "fenhao", "douhao", "jianhao", "jiahao", "zuokuohao",
    "youkuohao", "syh", "zero",   "a",         "b",         "c",     "d",     "e",
    "f",      "g",      "h",       "i",         "j",         "k",     "l",     "m",
    "n",      "o",      "p",       "q",         "r",         "s",     "t",     "u",
    "v",      "w",      "x",       "y",         "z",
    "key_6",  "key_backslash", "key_period", "key_slash", "key_fn", "key_f6", "key_f7", "key_f8",
};

}  // namespace

// The spans view static tables, so they stay valid for the whole run.
std::span<const SheetRow> sheetInventory() { return kSheets; }
std::span<const PictureRow> pictureInventory() { return kPictures; }
std::span<const std::string_view> keyNames() { return kKeyNames; }

// Small yields an empty suffix. The return after the switch also covers any value outside the four
// named cases.
std::string_view suffixOf(Variant variant) {
    switch (variant) {
        case Variant::W1334: return "1334";
        case Variant::W1792: return "1792";
        case Variant::Hd: return "-hd";
        case Variant::Small: break;
    }
    return "";
}

}  // namespace artgen
