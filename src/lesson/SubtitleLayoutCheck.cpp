/*
 * Lays out the subtitle bubble of every lesson step the way the player does, on each distinct
 * visible screen size the device presets produce, in both languages, and collects a LayoutFault
 * for each cut text, off-screen bubble or covered target. checkSubtitleLayout first gathers the
 * screens with lessonScreens, then for each one switches the director's view with useDevice,
 * builds that screen's LessonLayout, reads the picture sizes from its sheet and runs checkStep
 * over the steps of every lesson. Because useDevice changes the shared director's view, screens
 * are checked one at a time and the last one's design resolution stays in place afterwards.
 */
#include "lesson/SubtitleLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "animation/TipLayout.h"
#include "app/CommandLine.h"
#include "app/DesignResolution.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "lesson/LessonLayout.h"
#include "lesson/LessonScript.h"
#include "lesson/SubtitleRequest.h"
#include "state/Global.h"

namespace lesson {

namespace {

/// Sets the director's view to the frame of a device, then its design resolution, as start-up
/// does.
void useDevice(engine::Size frame) {
    engine::Director* director = engine::Director::getInstance();
    // A view is created only if the director has none; after that the same view is resized.
    if (!director->getOpenGLView()) director->setOpenGLView(std::make_unique<engine::GLView>(frame));
    engine::GLView* view = director->getOpenGLView();
    view->setFrameSize(frame);
    // The frame size is the design resolution unless a preset for this screen class and width
    // replaces it.
    view->setDesignResolutionSize(frame.width, frame.height, engine::ResolutionPolicy::None);
    if (auto design = app::designResolutionFor(state::Global::screenClass(), frame.width))
        view->setDesignResolutionSize(design->size.width, design->size.height, design->policy);
}

/// Sizes of the player's pictures on one screen, read from its sheet as the player loads it.
struct PlayerPictures {
    engine::Size bubble;
    engine::Size button;
    MarkerSizes markers;
};

// A missing frame gives a zero size, which checkSubtitleLayout uses to skip the screen.
engine::Size frameSize(const char* name) {
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? frame->getOriginalSize() : engine::Size();
}

// The sheet is loaded only to read sizes and removed again, so the frame cache ends as it began.
PlayerPictures playerPictures(const std::string& sheetSuffix) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    const std::string sheet = "SceanView" + sheetSuffix + ".pv.plist";
    cache->addSpriteFramesWithFile(sheet);
    PlayerPictures pictures{frameSize("tip.png"), frameSize("tipButtonBg.png"),
                            {frameSize("star.png"), frameSize("star2.png"), frameSize("key1.png")}};
    cache->removeSpriteFramesFromFile(sheet);
    return pictures;
}

struct ScreenUnderCheck {
    engine::Size visible;
    LessonLayout layout;
    PlayerPictures pictures;
};

void checkStep(const LessonScript& script, const LessonRef& ref, int step, const ScreenUnderCheck& screen, bool english,
               std::vector<LayoutFault>& faults) {
    const state::Global& global = state::Global::getInstance();
    const SubtitleRequest request = subtitleRequestFor(script, step, screen.layout, screen.pictures.markers);
    const std::string text = global.tipDisplayText(request.text);
    // Steps whose shown text is empty or "0" have no subtitle to check.
    if (text.empty() || text == "0") return;

    const animation::TipScreen tipScreen{screen.visible, state::Global::getScale(), screen.layout.visibleContentArea(),
                                         screen.pictures.bubble, screen.pictures.button,
                                         screen.layout.subtitleFontSize};
    // The learner, not the viewing mode, sees the Next button on every step but the last.
    const bool withButton = request.withButton != 0 && step < ref.stepCount;
    const animation::TipRequest tipRequest{request.anchor, withButton, request.preferAbove != 0, request.placement,
                                           request.keepClear};
    const float width = screen.layout.subtitleWidth;
    // layOutTip calls back with each font size it tries and gets the height of the text wrapped to
    // the subtitle width.
    const animation::TipPlacement place = animation::layOutTip(tipScreen, tipRequest, [&](float fontSize) {
        return animation::wrappedTextHeight(text, "", fontSize, width);
    });

    const auto fault = [&](const std::string& problem) {
        faults.push_back({ref.chapter, ref.lesson, step, screen.visible, english, problem});
    };
    // Heights are reported as whole pixels, the text height rounded and the area height truncated.
    if (!place.textFits)
        fault("the subtitle is cut: " + std::to_string(static_cast<int>(std::lround(place.textHeight))) +
              " px of text in " + std::to_string(static_cast<int>(place.textArea.size.height)) +
              " px above the Next button, even in the smallest font; shorten it");
    if (!place.onScreen) fault("the bubble leaves the visible screen on every side it may take");
    if (!place.keepsClear)
        fault("the bubble covers the step's target or path on every side it may take; move the target or choose "
              "\"tipPosType\"");
}

}  // namespace

// Chapter 1, lesson 2, step 1 on 1334x750 in English reads "m1l2 step 1 (1334x750, en): " followed
// by the problem.
std::string LayoutFault::describe() const {
    return "m" + std::to_string(chapter) + "l" + std::to_string(lesson) + " step " + std::to_string(step) + " (" +
           std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height)) +
           ", " + (english ? "en" : "zh") + "): " + problem;
}

// Duplicate visible sizes are kept once, in the order first met; each preset switches the
// director's view as it is measured.
std::vector<engine::Size> lessonScreens() {
    std::vector<engine::Size> screens;
    for (const app::DevicePreset& device : app::devicePresets()) {
        useDevice({static_cast<float>(device.width), static_cast<float>(device.height)});
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        if (std::find(screens.begin(), screens.end(), visible) == screens.end()) screens.push_back(visible);
    }
    return screens;
}

std::vector<LayoutFault> checkSubtitleLayout(const std::vector<LessonRef>& lessons) {
    std::vector<LayoutFault> faults;
    for (const engine::Size& visible : lessonScreens()) {
        // The design resolution is the visible size: a view of that size shows it as it is.
        useDevice(visible);
        ScreenUnderCheck screen;
        screen.visible = visible;
        screen.layout = LessonLayout::forScreen(visible);
        screen.pictures = playerPictures(screen.layout.sheetSuffix);
        // A screen whose player sheet is missing cannot show a lesson at all; that is reported
        // where the sheets are checked.
        if (screen.pictures.bubble.width <= 0 || screen.pictures.bubble.height <= 0) continue;
        for (const LessonRef& ref : lessons)
            for (const bool english : {false, true}) {
                const LessonScript script = LessonScript::load(ref.chapter, ref.lesson, english, ref.stepCount);
                // Steps run from 1 up to, but not including, the script's stepCount.
                for (int step = 1; step < script.stepCount; ++step) checkStep(script, ref, step, screen, english, faults);
            }
    }
    return faults;
}

}  // namespace lesson
