// Global: construction, the course tables of "config.plist", random draws and time.

#include "state/Global.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/data/FileUtils.h"
#include "engine/data/LimitReport.h"
#include "engine/data/UserDefault.h"
#include "state/CourseLimits.h"
#include "state/Format.h"

namespace state {

namespace {

Global* gInstance = nullptr;

constexpr const char* kConfigFile = "config.plist";
constexpr int kConfiguredChapters = 10;

bool deviceLanguageIsChinese() {
    const engine::Application* app = engine::Application::getInstance();
    if (app) return app->getCurrentLanguage() == engine::LanguageType::Chinese;
    // Without an application (tools, tests) the environment's locale stands for the device.
    return engine::Application::environmentLanguageCode().rfind("zh", 0) == 0;
}

/// The array under `key`; a missing key or a value of another type reads as an empty array.
const engine::ValueVector& configArray(const engine::ValueMap& config, const std::string& key) {
    const engine::Value& value = engine::valueAt(config, key);
    // An unreadable or empty file has been reported as such: each of its keys is not a cause.
    if (value.type() != engine::Value::Type::Vector && !config.empty())
        engine::log::warning(std::string(kConfigFile) + ": \"" + key + "\" is " +
                             (value.isNull() ? "missing" : "not an array") + "; reading it as empty");
    return value.asValueVector();
}

// Integers may be stored as numbers or numeric strings; the value's integer reading takes both.
std::vector<int> integersOf(const engine::ValueVector& values, int limit, const std::string& what,
                            engine::LimitReport& report) {
    std::vector<int> result;
    result.reserve(values.size());
    for (const engine::Value& value : values) result.push_back(report.atMost(value.asInt(), limit, what));
    return result;
}

std::vector<std::string> stringsOf(const engine::ValueVector& values, std::size_t limitBytes, const std::string& what,
                                   engine::LimitReport& report) {
    std::vector<std::string> result;
    result.reserve(values.size());
    for (const engine::Value& value : values) result.push_back(report.cut(value.asString(), limitBytes, what));
    return result;
}

/// Entry `number` (1-based) of a course table, or nullptr with a warning.
template <typename T>
const T* numberedEntry(const std::vector<T>& table, int number, const char* tableName) {
    if (number >= 1 && static_cast<std::size_t>(number) <= table.size()) return &table[number - 1];
    // An empty table comes from a configuration already reported; only a short one is news.
    if (!table.empty()) engine::log::warning(std::string(tableName) + " has no entry " + std::to_string(number));
    return nullptr;
}

}  // namespace

// ---- construction ------------------------------------------------------------------------

Global& Global::getInstance() {
    if (!gInstance) {
        // Published before it configures itself, so that configuring may already reach it.
        gInstance = new Global();
        gInstance->configure();
    }
    return *gInstance;
}

void Global::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

void Global::configure() {
    // The language comes first: it decides which titles and tips are read.
    isEnglish = !deviceLanguageIsChinese();
    restoreSettings();
    readCourseTables(engine::FileUtils::getInstance()->getValueMapFromFile(kConfigFile));
}

void Global::restoreSettings() {
    auto* store = engine::UserDefault::getInstance();
    viewingMode = store->getIntegerForKey(kStatusPlayKey, 0);
    subtitleHidden = store->getIntegerForKey(kStatusTipKey, 0);
    courseNumber = 1;
    // Only the Chinese interface reads its subtitles aloud.
    speechOff = isEnglish ? 1 : 0;
}

void Global::readCourseTables(const engine::ValueMap& config) {
    // A chapter's lessons are read one by one (titles, progress): a count of millions would
    // keep the home screen from ever appearing.
    engine::LimitReport report(kConfigFile);
    lessonCounts = integersOf(configArray(config, "quantityOfLessonsOfLeftMenus"), limits::kLessonsPerChapter,
                              "a lesson count", report);
    tips = stringsOf(configArray(config, isEnglish ? "tips_en" : "tips"), limits::kTipBytes, "a tip", report);
    for (int chapter = 1; chapter <= kConfiguredChapters; ++chapter)
        lessonStepCounts.push_back(integersOf(configArray(config, formatText("quantityOfPagesOfLeftMenu%d", chapter)),
                                              limits::kStepsPerLesson, "a step count", report));
    for (int chapter = 1; chapter <= kConfiguredChapters; ++chapter) {
        const std::string key = isEnglish ? formatText("EnTutorialNameOfMenu%d", chapter)
                                          : formatText("TutorialNameOfMenu%d", chapter);
        lessonTitles.push_back(stringsOf(configArray(config, key), limits::kTitleBytes, "a lesson title", report));
    }
}

// ---- course tables -----------------------------------------------------------------------

int Global::lessonCountOfChapter(int chapter) const {
    const int* count = numberedEntry(lessonCounts, chapter, "lesson counts");
    return count ? *count : 0;
}

int Global::titleCountOfChapter(int chapter) const {
    const auto* titles = numberedEntry(lessonTitles, chapter, "lesson titles");
    return titles ? static_cast<int>(titles->size()) : 0;
}

std::string Global::lessonTitle(int chapter, int lesson) const {
    const auto* titles = numberedEntry(lessonTitles, chapter, "lesson titles");
    const std::string* title = titles ? numberedEntry(*titles, lesson, "titles of the chapter") : nullptr;
    return title ? *title : std::string();
}

int Global::stepCountOfLesson(int chapter, int lesson) const {
    const auto* counts = numberedEntry(lessonStepCounts, chapter, "lesson step counts");
    const int* count = counts ? numberedEntry(*counts, lesson, "step counts of the chapter") : nullptr;
    return count ? *count : 0;
}

// ---- random and time ---------------------------------------------------------------------

engine::ValueVector Global::randomDistinct(int bound, int count) {
    if (bound < 0 || (bound > 0 && count > bound)) {
        engine::log::error("cannot draw " + std::to_string(count) + " distinct values below " +
                           std::to_string(bound) + "; drawing none");
        return {};
    }
    engine::ValueVector drawn;
    while (static_cast<int>(drawn.size()) < count) {
        const uint32_t raw = engine::Random::instance().next();
        // A raw value above the int range wraps, as the platform's value did.
        const engine::Value value(static_cast<int>(bound == 0 ? raw : raw % static_cast<uint32_t>(bound)));
        if (std::find(drawn.begin(), drawn.end(), value) == drawn.end()) drawn.push_back(value);
    }
    return drawn;
}

int64_t Global::currentTimeMillis() { return engine::wallclock::nowMillis(); }

}  // namespace state
