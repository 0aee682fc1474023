/*
 * Builds a program run for a course fixture from chainable options, always ending its script with
 * "quit", and reads back what the run left: nodes found in a dumped tree, sound files and scene
 * names taken from the run's events, and integers in the store folder. Each PlayOptions setter
 * moves its argument into a field and returns the same object, so calls chain. The store helpers
 * open the single UserDefault instance on a folder, use it and close it again within one call.
 */
#include "app/lesson/PlayerScenario.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/data/UserDefault.h"

namespace testing_support {

using nlohmann::json;

PlayOptions& PlayOptions::startingIn(std::string lesson) {
    where = std::move(lesson);
    return *this;
}

PlayOptions& PlayOptions::inLanguage(std::string language) {
    lang = std::move(language);
    return *this;
}

PlayOptions& PlayOptions::withStore(std::string folder) {
    dataDir = std::move(folder);
    return *this;
}

PlayOptions& PlayOptions::withArgs(std::vector<std::string> args) {
    more = std::move(args);
    return *this;
}

ProgramRun play(const CourseFixture& course, const std::string& script, const PlayOptions& options) {
    std::vector<std::string> args = course.args();
    // The start and language flags follow the fixture's own arguments, and options.more goes last.
    // With default options this appends "--start lesson:1:1 --lang zh".
    for (const char* a : {"--start", options.where.c_str(), "--lang", options.lang.c_str()}) args.emplace_back(a);
    args.insert(args.end(), options.more.begin(), options.more.end());
    // A script that already ends in quit simply gets a second one; a script that omits it still
    // ends.
    ProgramRun run = runProgram(script + "\nquit\n", args, options.dataDir);
    // A nonzero exit fails the test, but the run is still returned so its output and files can be
    // inspected.
    EXPECT_EQ(run.status, 0) << run.output;
    return run;
}

json findNode(const json& node, const std::function<bool(const json&)>& match) {
    // The search is pre-order, so a matching node is returned before any matching descendant.
    if (match(node)) return node;
    // A node without "children" yields an empty array, which ends the recursion there.
    for (const json& child : node.value("children", json::array()))
        if (json found = findNode(child, match); !found.is_null()) return found;
    // A null json means no match, and callers test for it with is_null.
    return nullptr;
}

json nodeTagged(const json& dump, int tag) {
    // A node without "tag" reads as -1, so it can match only when -1 is the tag asked for.
    return findNode(dump["tree"], [tag](const json& n) { return n.value("tag", -1) == tag; });
}

FixtureStep tapAt(const std::string& point) { return FixtureStep{{point}}; }

std::vector<std::string> soundsOf(const ProgramRun& run) {
    std::vector<std::string> files;
    for (const json& e : run.eventsNamed("sound")) files.push_back(e["file"].get<std::string>());
    return files;
}

std::vector<std::string> sceneNames(const ProgramRun& run) {
    std::vector<std::string> scenes;
    for (const json& e : run.eventsNamed("scene")) scenes.push_back(e["name"].get<std::string>());
    return scenes;
}

int storedInt(const std::filesystem::path& dataDir, const std::string& key) {
    auto* store = engine::UserDefault::getInstance();
    // The store is opened on the given folder for this one read and closed straight after it.
    store->open(dataDir.string());
    const int value = store->getIntegerForKey(key);
    store->close();
    return value;
}

void storeInt(const std::filesystem::path& dataDir, const std::string& key, int value) {
    auto* store = engine::UserDefault::getInstance();
    store->open(dataDir.string());
    store->setIntegerForKey(key, value);
    // The flush comes before the close, so the value is in the folder before a later run opens it.
    store->flush();
    store->close();
}

std::filesystem::path freshDataDir(const std::string& name) {
    // The process id keeps the folders of parallel test processes apart. remove_all clears
    // anything left under the same name and does nothing when the folder is absent; the folder
    // itself is not created here.
    const auto dir = std::filesystem::temp_directory_path() / ("velocade-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace testing_support
