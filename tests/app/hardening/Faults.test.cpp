// Faults of the machine the program runs on, through the real program: a read-only data
// directory, a full disk, a store that is not a database, resources that are missing. In each
// the program starts and keeps running (home screen, a lesson, the quiz), says once what is
// wrong, never logs a write as stored that was not, and never destroys the old store.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CourseFixture.h"
#include "app/hardening/PrivateMounts.h"
#include "app/hardening/ProgramProcess.h"
#include "app/hardening/StoreContents.h"
#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"
#include "engine/data/UserDefault.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using nlohmann::json;

/// One visit of the program: where it starts, what it does, the scene it must end in.
struct Visit {
    std::string start;
    std::string script;
    std::string scene;
};

/// Home, a lesson finished (progress written), the quiz with one answer (progress written),
/// and the score screen that shows the stored total.
const std::vector<Visit>& visits() {
    static const std::vector<Visit> all = {
        {"home", "wait 1\n", "SceanIndex"},
        {"lesson:1:1", "wait 0.5\ntap 400 450\nwait 2.5\n", "SceanView"},
        {"quiz", "wait 2\n" + QuizTaps::menuTile(1) + "wait 0.6\n" + QuizTaps::option(1) + "wait 0.1\n" +
                     QuizTaps::firstButton() + "wait 0.5\n",
         "SceanDaTi"},
        {"honor", "wait 1\n", "SceanHonor"},
    };
    return all;
}

class Faults : public ::testing::Test {
protected:
    void SetUp() override {
        course.setLesson(1, 1, {tapAt("{400,300}")});
        course.setQuiz(oneCategoryQuiz(12));
        root = fs::temp_directory_path() / ("velocade-faults-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(dataDir());
    }
    void TearDown() override {
        PrivateMounts::unmount(dataDir());
        fs::permissions(dataDir(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }

    fs::path dataDir() const { return root / "data"; }
    fs::path database() const { return dataDir() / engine::UserDefault::kFileName; }

    /// A store from earlier use: a finished lesson and its score.
    void writeEarlierProgress() {
        storeInt(dataDir(), "TotalScore", 1200);
        storeInt(dataDir(), "readTimes_Menu1lesson2", 1);
    }

    /// Runs `visit` in a folder of its own and checks that the program ran it to the end.
    ProgramRun run(const Visit& visit) {
        const fs::path folder = root / ("run-" + std::to_string(++_runs));
        fs::create_directories(folder);
        std::ofstream(folder / "script.txt") << visit.script << "dump scene.json\nquit\n";
        ProgramProcess program(folder, programCommand(course.folder(), dataDir(), {"--start", visit.start, "--lang", "zh"}));
        ProgramRun ended = program.finish();
        EXPECT_EQ(ended.status, 0) << visit.start << "\n" << ended.output;
        if (fs::exists(folder / "scene.json")) {
            EXPECT_EQ(ended.readJson("scene.json")["scene"], visit.scene) << visit.start << "\n" << ended.output;
        } else {
            ADD_FAILURE() << visit.start << ": the program did not get as far as its dump\n" << ended.output;
        }
        return ended;
    }

    /// Every visit, in a store that cannot keep anything: the old store is untouched, nothing is
    /// logged as stored, the fault is told once by each run that meets it (at the start when
    /// `toldAtStart`, else at the first write), and the old total is still shown.
    void expectNothingKeptAndTheOldStoreShown(const std::string& fault, bool toldAtStart) {
        const std::string before = bytesOf(database());
        for (const Visit& visit : visits()) {
            const ProgramRun ended = run(visit);
            EXPECT_TRUE(ended.eventsNamed("stored").empty()) << visit.start;
            const bool writes = visit.start == "lesson:1:1" || visit.start == "quiz";
            EXPECT_EQ(countLines(ended.output, "progress store"), toldAtStart || writes ? 1 : 0)
                << visit.start << "\n" << ended.output;
            if (toldAtStart || writes) {
                EXPECT_NE(ended.output.find(fault), std::string::npos) << visit.start << "\n" << ended.output;
            }
            if (visit.start == "honor") {
                EXPECT_TRUE(showsLabel(ended, "1200")) << "the old total is read and shown";
            }
        }
        EXPECT_EQ(bytesOf(database()), before);
    }

    static int countLines(const std::string& text, const std::string& part) {
        int count = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    static bool showsLabel(const ProgramRun& ended, const std::string& text) {
        const json dump = ended.readJson("scene.json");
        return !findNode(dump["tree"], [&](const json& n) {
                    return n.value("type", "") == "Label" && n.value("text", "") == text;
                }).is_null();
    }

    CourseFixture course;
    fs::path root;

private:
    int _runs = 0;
};

TEST_F(Faults, AReadOnlyDataDirectoryIsReadButNothingIsClaimedAsStored) {
    writeEarlierProgress();
    if (const std::string reason = PrivateMounts::makeReadOnly(dataDir()); !reason.empty()) {
        if (geteuid() == 0) GTEST_SKIP() << "a read-only folder needs a read-only mount for root, and " << reason;
        fs::permissions(database(), fs::perms::owner_read);
        fs::permissions(dataDir(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    expectNothingKeptAndTheOldStoreShown("cannot be written", true);
}

TEST_F(Faults, AFullDiskKeepsTheOldStoreAndNothingIsClaimedAsStored) {
    writeEarlierProgress();
    const std::string earlier = bytesOf(database());
    if (const std::string reason = PrivateMounts::mountTmpfs(dataDir(), 256 * 1024); !reason.empty())
        GTEST_SKIP() << "no small disk to fill: " << reason
                     << "; UserDefaultTest.AWriteThatFailsIsRolledBackWithItsTransactionReportedOnceAndNeverLoggedAsStored "
                        "covers a full disk through SQLite's error codes";
    std::ofstream(database(), std::ios::binary) << earlier;
    {
        // Fills what is left of the disk.
        std::ofstream filler(dataDir() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    {
        std::ofstream filler(dataDir() / "filler-small", std::ios::binary);
        while (filler.put('x') && filler.flush()) {
        }
    }
    expectNothingKeptAndTheOldStoreShown("full", false);
}

TEST_F(Faults, AStoreThatIsNoDatabaseIsKeptAsideOnceAndAFreshStoreKeepsTheNewProgress) {
    const std::string garbage = "velocade progress, but not a database: \x01\x02\x03\xff\n";
    std::ofstream(database(), std::ios::binary) << garbage;
    for (const Visit& visit : visits()) {
        const ProgramRun ended = run(visit);
        const int told = static_cast<int>(ended.output.find("could not be read") != std::string::npos);
        EXPECT_EQ(told, visit.start == "home" ? 1 : 0) << "said by the run that found it only\n" << ended.output;
        if (visit.start == "lesson:1:1") {
            EXPECT_FALSE(ended.eventsNamed("stored").empty());
        }
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.path().filename() != engine::UserDefault::kFileName) kept.push_back(bytesOf(entry.path()));
    EXPECT_EQ(kept, std::vector<std::string>{garbage}) << "the unreadable store is kept, once";
    const StoreContents fresh = readStore(database());
    EXPECT_EQ(fresh.integrity, "ok");
    EXPECT_EQ(fresh.values.at("readTimes_Menu1lesson1"), 1);
    EXPECT_EQ(fresh.values.at("TotalScore"), 45) << "the lesson's 40 and one right answer's 5";
}

TEST_F(Faults, MissingSheetsPicturesAndSoundsAreToldOnceNotOnEveryFrameAndTheScenesStillOpen) {
    // One sheet of each scene visited (both files of a sheet, or one of them), a background,
    // the lesson's screenshot and the sounds of taps and of a finished lesson; each with the
    // file that a message must name.
    struct Missing {
        std::vector<std::string> files;
        std::string told;
    };
    const std::vector<Missing> missing = {
        {{"SceanIndex1334.pvr.ccz"}, "SceanIndex1334.pvr.ccz"},
        {{"SceanTop1334.pv.plist"}, "SceanTop1334.pv.plist"},
        {{"SceanView1334.pv.plist", "SceanView1334.pvr.ccz"}, "SceanView1334.pv.plist"},
        {{"SceanShuaTi1334.pvr.ccz"}, "SceanShuaTi1334.pvr.ccz"},
        {{"menu1lesson1_1.png"}, "menu1lesson1_1.png"},
        {{"click.mp3"}, "click.mp3"},
        {{"end.wav"}, "end.wav"},
    };
    for (const Missing& m : missing)
        for (const std::string& file : m.files) ASSERT_TRUE(fs::remove(course.folder() / file)) << file;
    writeEarlierProgress();
    std::vector<Visit> withoutArt = visits();
    for (Visit& visit : withoutArt)
        if (visit.start == "quiz") visit.scene = "SceanShuaTi";  // its tiles are pictures of the missing sheet
    std::map<std::string, int> runsTelling;
    for (const Visit& visit : withoutArt) {
        const ProgramRun ended = run(visit);
        for (const Missing& m : missing) {
            const int told = countLines(ended.output, m.told);
            EXPECT_LE(told, 1) << visit.start << ": " << m.told << " told more than once\n" << ended.output;
            runsTelling[m.told] += told;
        }
        // Not told again and again while nothing happens: three more seconds add no line.
        Visit longer = visit;
        longer.script += "wait 3\n";
        EXPECT_EQ(countLines(run(longer).output, "velocade"), countLines(ended.output, "velocade")) << visit.start;
    }
    for (const Missing& m : missing) EXPECT_GE(runsTelling[m.told], 1) << m.told << " is missing and nothing says so";
}

}  // namespace
