/*
 * Runs the player's subtitle layout check over every lesson of the course and files each fault in
 * the shared report. It points the engine at the resource folder, makes sure a view exists, and
 * rebuilds the global state so the course's step counts come from that folder. Each fault is filed
 * under its lesson's script name and step, with the screen size and language in front of the
 * message.
 */
#include "LayoutChecker.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/PlatformServices.h"
#include "lesson/SubtitleLayoutCheck.h"
#include "state/Global.h"

namespace lint {

namespace {

std::string scriptName(const lesson::LayoutFault& fault) {
    // Chapter 2, lesson 3 gives "data_m2l3.plist", the same name LessonChecker files its own
    // problems under.
    return "data_m" + std::to_string(fault.chapter) + "l" + std::to_string(fault.lesson) + ".plist";
}

std::string screenAndLanguage(const lesson::LayoutFault& fault) {
    // The sizes are cut to whole numbers, so a fault gives a prefix such as "1334x750, en".
    return std::to_string(static_cast<int>(fault.screen.width)) + "x" +
           std::to_string(static_cast<int>(fault.screen.height)) + ", " + (fault.english ? "en" : "zh");
}

}  // namespace

void LayoutChecker::check() {
    // The player's own engine state: the folder's resources, fonts and pictures, and a view
    // whose size the check sets screen by screen.
    engine::FileUtils::getInstance()->setSearchPaths({std::filesystem::absolute(_folder).string()});
    engine::installPlatformServices(false);
    engine::Director* director = engine::Director::getInstance();
    // A view is created only when none exists yet, at the 1334 x 750 design size.
    if (!director->getOpenGLView()) director->setOpenGLView(std::make_unique<engine::GLView>(engine::Size(1334, 750)));
    // Dropping the instance first makes the getInstance below build it anew, after the search
    // paths above are set.
    state::Global::destroyInstance();

    std::vector<lesson::LessonRef> lessons;
    const state::Global& global = state::Global::getInstance();
    for (std::size_t m = 0; m < global.lessonStepCounts.size(); ++m)
        for (std::size_t l = 0; l < global.lessonStepCounts[m].size(); ++l)
            lessons.push_back({static_cast<int>(m + 1), static_cast<int>(l + 1), global.lessonStepCounts[m][l]});
    for (const lesson::LayoutFault& fault : lesson::checkSubtitleLayout(lessons))
        _report.add(scriptName(fault), fault.step, "(" + screenAndLanguage(fault) + ") " + fault.problem);
    // The state built for this check is dropped again once the faults are filed.
    state::Global::destroyInstance();
}

}  // namespace lint
