#pragma once
// Lessons of a course fixture played through the real program, and what such a run leaves
// behind read back: dumped nodes, sounds, scenes and the store.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CourseFixture.h"
#include "app/ProgramRun.h"

namespace testing_support {

/// How a lesson is played; each setter returns the options for the next.
struct PlayOptions {
    std::string where = "lesson:1:1";  ///< the lesson the program starts in
    std::string lang = "zh";           ///< the interface language
    std::string dataDir;               ///< the store folder; default: the run's own
    std::vector<std::string> more;     ///< further arguments of the program

    PlayOptions& startingIn(std::string lesson);
    PlayOptions& inLanguage(std::string language);
    PlayOptions& withStore(std::string folder);
    PlayOptions& withArgs(std::vector<std::string> args);
};

/// Plays `script`, then quits, with the resources of `course` at 1334 x 750 unless `options`
/// choose another size; expects the program to exit cleanly.
ProgramRun play(const CourseFixture& course, const std::string& script, const PlayOptions& options = {});

/// The first node in the dumped tree (depth first) that `match` accepts; null json when none.
nlohmann::json findNode(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& match);
/// The first node of a dump that carries `tag`.
nlohmann::json nodeTagged(const nlohmann::json& dump, int tag);

/// A step completed by a tap at design point `point`.
FixtureStep tapAt(const std::string& point);

/// The files of the sounds a run played, in order.
std::vector<std::string> soundsOf(const ProgramRun& run);
/// The names of the scenes a run entered, in order.
std::vector<std::string> sceneNames(const ProgramRun& run);

int storedInt(const std::filesystem::path& dataDir, const std::string& key);
void storeInt(const std::filesystem::path& dataDir, const std::string& key, int value);
/// An empty store folder of this process named after `name`, for runs that share a store.
std::filesystem::path freshDataDir(const std::string& name);

}  // namespace testing_support
