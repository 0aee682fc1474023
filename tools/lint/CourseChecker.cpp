/*
 * Checks the course configuration and drives one `LessonChecker` for every lesson that has a
 * usable step count. `check` reports the player's sounds first, reads config.plist, compares the
 * tip lists, and then walks every chapter with the lesson count read from
 * "quantityOfLessonsOfLeftMenus". Every problem goes to the shared report under the file it
 * concerns, and all checks share the folder, the catalog and the report the checker was built
 * with.
 */
#include "CourseChecker.h"

#include <array>

#include "LessonChecker.h"

namespace lint {

namespace {

constexpr const char* kConfig = "config.plist";
// Chapters 1 to 10 are always walked, however many lesson counts the configuration gives.
constexpr int kChapters = 10;
// Every lesson confirms steps and ends with these.
constexpr std::array<const char*, 5> kPlayerSounds{"click.mp3", "tap3.mp3", "alert.mp3", "button.mp3", "end.wav"};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

int CourseChecker::check() {
    checkPlayerSounds();
    const auto config = _folder.readDictionary(kConfig, _report);
    // Nothing more can be checked without the configuration, and no lessons are counted.
    if (!config) return 0;
    checkTips(*config);
    const engine::ValueVector* counts = arrayOf(*config, "quantityOfLessonsOfLeftMenus");
    int lessons = 0;
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        lessons += checkChapter(*config, chapter, counts ? engine::valueAt(*counts, chapter - 1).asInt() : 0);
    // Counts the lessons the configuration lists, including those skipped for a bad step count.
    return lessons;
}

// The program reads every key of the configuration as an array.
const engine::ValueVector* CourseChecker::arrayOf(const engine::ValueMap& config, const std::string& key) {
    const engine::Value& value = engine::valueAt(config, key);
    // The returned pointer points into `config`, so it stays valid only while the configuration
    // does.
    if (value.type() == engine::Value::Type::Vector) return &value.asValueVector();
    _report.add(kConfig, quoted(key) + " is missing or not an array");
    return nullptr;
}

int CourseChecker::checkChapter(const engine::ValueMap& config, int chapter, int lessons) {
    const std::string number = std::to_string(chapter);
    // Both languages are checked against the same lesson count, for example "TutorialNameOfMenu3"
    // and "EnTutorialNameOfMenu3" for chapter 3.
    checkTitles(config, "TutorialNameOfMenu" + number, lessons);
    checkTitles(config, "EnTutorialNameOfMenu" + number, lessons);
    const std::string pagesKey = "quantityOfPagesOfLeftMenu" + number;
    const engine::ValueVector* pages = arrayOf(config, pagesKey);
    if (!pages) return lessons;
    // Too few step counts is reported, while extra ones are ignored. The loop below checks only
    // the lessons that have a count.
    if (pages->size() < static_cast<std::size_t>(lessons))
        _report.add(kConfig, quoted(pagesKey) + " has " + std::to_string(pages->size()) + " step counts for " +
                                 std::to_string(lessons) + " lessons");
    for (int lesson = 1; lesson <= lessons && static_cast<std::size_t>(lesson) <= pages->size(); ++lesson) {
        const int steps = engine::valueAt(*pages, lesson - 1).asInt();
        // A lesson with 0 or fewer steps is reported and skipped, since a lesson checker needs at
        // least one step.
        if (steps < 1) {
            _report.add(kConfig, quoted(pagesKey) + " gives lesson " + std::to_string(lesson) + " " +
                                     std::to_string(steps) + " steps");
            continue;
        }
        LessonChecker(_folder, _catalog, _report, chapter, lesson, steps).check();
    }
    return lessons;
}

// The lesson list and the next-lesson bar show the titles of the interface language.
void CourseChecker::checkTitles(const engine::ValueMap& config, const std::string& key, int lessons) {
    const engine::ValueVector* titles = arrayOf(config, key);
    if (!titles) return;
    // Title counts must match exactly, so extra titles are reported as well as missing ones.
    if (titles->size() != static_cast<std::size_t>(lessons))
        _report.add(kConfig, quoted(key) + " has " + std::to_string(titles->size()) + " titles for " +
                                 std::to_string(lessons) + " lessons");
    // Every entry is checked, extras included, and numbered from 1 to match the lesson numbers.
    for (std::size_t i = 0; i < titles->size(); ++i)
        if ((*titles)[i].asString().empty())
            _report.add(kConfig, quoted(key) + ": the title of lesson " + std::to_string(i + 1) + " is empty");
}

// Both languages collect the same tips by number.
void CourseChecker::checkTips(const engine::ValueMap& config) {
    const engine::ValueVector* chinese = arrayOf(config, "tips");
    const engine::ValueVector* english = arrayOf(config, "tips_en");
    // Sizes are compared only when both arrays exist. A missing one has already been reported by
    // `arrayOf`.
    if (chinese && english && chinese->size() != english->size())
        _report.add(kConfig, "\"tips\" has " + std::to_string(chinese->size()) + " tips but \"tips_en\" has " +
                                 std::to_string(english->size()));
}

void CourseChecker::checkPlayerSounds() {
    for (const char* sound : kPlayerSounds)
        if (!_folder.hasFile(sound)) _report.add(sound, "the lesson player's sound is missing");
}

}  // namespace lint
