// The persistent store, each test in a fresh directory.

#include "engine/data/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // The store is a shared instance. Each test gives it its own directory from mkdtemp, and
    // TearDown closes it so the next test can open another.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velocade-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        store = UserDefault::getInstance();
    }
    void TearDown() override {
        store->close();
        fs::remove_all(dir);
    }

    fs::path databaseFile() const { return dir / UserDefault::kFileName; }

    // Reads the whole file as raw bytes, so files can be compared byte for byte.
    static std::string contentOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Writes a row the way another program (or an older version) might have.
    void writeRaw(const std::string& key, const std::string& sqlValue) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
        // sqlValue is pasted in as an SQL literal, so callers can pass quoted text, a number or a
        // blob literal to store values of any type. INSERT OR REPLACE overwrites a key that is
        // already there.
        const std::string sql = "INSERT OR REPLACE INTO defaults (key, value) VALUES ('" + key + "', " + sqlValue + ")";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    /// The stored value as another connection reads it, or "missing".
    std::string readRaw(const std::string& key) {
        sqlite3* db = nullptr;
        std::string result = "missing";
        // Opens read-only through a separate connection. A store that was never created gives
        // "missing" rather than an empty new file. sqlite3_column_text turns a stored integer into
        // its decimal text, so 45 reads back as "45".
        if (sqlite3_open_v2(databaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* row = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM defaults WHERE key = ?1", -1, &row, nullptr);
            sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(row) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            sqlite3_finalize(row);
        }
        sqlite3_close(db);
        return result;
    }

    fs::path dir;
    UserDefault* store = nullptr;
};

}  // namespace

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaultAndWritesReadBack) {
    ASSERT_TRUE(store->open(dir.string()));
    EXPECT_EQ(store->getIntegerForKey("score"), 0);
    EXPECT_EQ(store->getIntegerForKey("score", 40), 40);
    EXPECT_FALSE(store->getBoolForKey("viewingMode"));
    EXPECT_TRUE(store->getBoolForKey("viewingMode", true));

    store->setIntegerForKey("score", -125);
    store->setBoolForKey("viewingMode", false);
    // The largest 32-bit int must round-trip unchanged.
    store->setIntegerForKey("ShuaTi_3_current", 2147483647);
    EXPECT_EQ(store->getIntegerForKey("score", 40), -125);
    EXPECT_FALSE(store->getBoolForKey("viewingMode", true));
    store->setIntegerForKey("score", 80);  // overwrites
    EXPECT_EQ(store->getIntegerForKey("score"), 80);
    EXPECT_EQ(store->getIntegerForKey("ShuaTi_3_current"), 2147483647);
}

TEST_F(UserDefaultTest, FlushedWritesSurviveClosingAndOpeningAgain) {
    ASSERT_TRUE(store->open(dir.string()));
    store->setIntegerForKey("score", 45);
    store->setBoolForKey("subtitleHidden", true);
    // Set values live in the store until flush. Another connection sees nothing before then.
    EXPECT_EQ(readRaw("score"), "missing");  // not written through yet
    store->flush();
    EXPECT_EQ(readRaw("score"), "45");
    const long long commits = store->commitCount();
    // A flush with no pending writes must not add a commit.
    store->flush();  // nothing new to commit
    EXPECT_EQ(store->commitCount(), commits);

    // A row written through another connection while the store is open must be there after
    // reopening.
    writeRaw("probe", "1");  // another writer meanwhile
    store->close();

    ASSERT_TRUE(store->open(dir.string()));
    EXPECT_EQ(store->getDatabasePath(), databaseFile().string());
    EXPECT_EQ(store->getIntegerForKey("score"), 45);
    EXPECT_TRUE(store->getBoolForKey("subtitleHidden"));
    EXPECT_EQ(store->getIntegerForKey("probe"), 1);
}

TEST_F(UserDefaultTest, AFileThatIsNoDatabaseIsKeptAsideAndAFreshStoreStarts) {
    const std::string garbage = "these are not the bytes of a database\n";
    std::ofstream(databaseFile(), std::ios::binary) << garbage;
    const int problems = engine::log::problemCount();

    // Opening over a file that is not a database still succeeds. It logs a problem and starts an
    // empty store.
    ASSERT_TRUE(store->open(dir.string()));
    EXPECT_GT(engine::log::problemCount(), problems);
    EXPECT_EQ(store->getIntegerForKey("score", 7), 7);
    store->setIntegerForKey("score", 5);
    store->flush();

    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The kept copy is named after the database file plus a suffix. SQLite's -wal and -shm
        // side files are excluded from the count.
        if (name.rfind(std::string(UserDefault::kFileName) + ".", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            ++kept;
            EXPECT_EQ(contentOf(entry.path()), garbage) << name;
        }
    }
    EXPECT_EQ(kept, 1);
    store->close();
    // Reopening must find the new store holding 5, not try the garbage again.
    ASSERT_TRUE(store->open(dir.string()));
    EXPECT_EQ(store->getIntegerForKey("score"), 5);
}

TEST_F(UserDefaultTest, AStoreWithDamagedPagesSaysWhatIsDamagedAndIsKeptAside) {
    ASSERT_TRUE(store->open(dir.string()));
    // 2000 rows make the file span many pages. The overwrite of bytes 12288 to 20479 then hits
    // data while the first page, holding the header, stays intact.
    for (int i = 0; i < 2000; ++i) store->setIntegerForKey("readTimes_" + std::to_string(i), i);
    store->flush();
    store->close();
    {
        // The header stays valid; pages in the middle are overwritten.
        std::fstream file(databaseFile(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(3 * 4096);
        const std::string noise(2 * 4096, '\xA5');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    testing::internal::CaptureStderr();
    ASSERT_TRUE(store->open(dir.string()));
    const std::string said = testing::internal::GetCapturedStderr();
    // The message must carry SQLite's real error text, not the text SQLite gives for a success
    // code.
    EXPECT_EQ(said.find("not an error"), std::string::npos) << said;
    EXPECT_NE(said.find("could not be read (the database is damaged: "), std::string::npos) << said;
    EXPECT_EQ(store->getIntegerForKey("readTimes_5", -1), -1) << "a fresh store";
}

TEST_F(UserDefaultTest, StoredValuesOfAnotherTypeReadAsTheDefaultWithAWarning) {
    ASSERT_TRUE(store->open(dir.string()));
    // Closed first so writeRaw can put each case's value in, then each case reopens and reads it
    // fresh.
    store->close();
    struct Case {
        const char* sqlValue;
        int asInt;       // read with default 9
        bool asBool;     // read with default true
        bool warnsInt, warnsBool;
    };
    // Columns: the stored literal, then the int read with default 9, the bool read with default
    // true, and whether each read warns. Text that is a number reads as an int but warns as a
    // bool. 'false' reads as a bool but warns as an int. The real 2.75 reads as int 2 and as true,
    // without warnings. Text that is not a number and the blob fall back to the default and warn
    // for both.
    const Case cases[] = {
        {"'twelve'", 9, true, true, true},
        {"''", 9, true, true, true},
        {"'12'", 12, true, false, true},
        {"'false'", 9, false, true, false},
        {"x'00ff'", 9, true, true, true},
        {"2.75", 2, true, false, false},
        {"0", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sqlValue);
        writeRaw("key", c.sqlValue);
        ASSERT_TRUE(store->open(dir.string()));
        int problems = engine::log::problemCount();
        EXPECT_EQ(store->getIntegerForKey("key", 9), c.asInt);
        EXPECT_EQ(engine::log::problemCount(), problems + (c.warnsInt ? 1 : 0));
        problems = engine::log::problemCount();
        EXPECT_EQ(store->getBoolForKey("key", true), c.asBool);
        EXPECT_EQ(engine::log::problemCount(), problems + (c.warnsBool ? 1 : 0));
        store->close();
    }
}

TEST_F(UserDefaultTest, ReadsBetweenWritesNeitherBlockNorHideAnything) {
    ASSERT_TRUE(store->open(dir.string()));
    store->setIntegerForKey("score", 5);
    store->flush();
    const int problems = engine::log::problemCount();
    for (int previous = 5, score = 10; score <= 30; previous = score, score += 10) {
        EXPECT_EQ(store->getIntegerForKey("score"), previous);
        store->setIntegerForKey("score", score);
        store->flush();
        EXPECT_EQ(readRaw("score"), std::to_string(score));
        writeRaw("other", std::to_string(score));  // another writer between our writes
        // The store must see a row another connection wrote just now, without logging a problem.
        EXPECT_EQ(store->getIntegerForKey("other"), score);
    }
    EXPECT_EQ(engine::log::problemCount(), problems);
}

TEST_F(UserDefaultTest, UnreadableStoresFoundOneAfterAnotherAreAllKept) {
    for (const std::string garbage : {"first bad store", "second bad store"}) {
        std::ofstream(databaseFile(), std::ios::binary) << garbage;
        ASSERT_TRUE(store->open(dir.string()));
        store->close();
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != UserDefault::kFileName) kept.push_back(contentOf(entry.path()));
    // Directory order is unspecified, so the kept contents are sorted before comparing. Both
    // garbage files must survive under distinct names.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad store", "second bad store"}));
}

namespace {

/// The system's file layer, with writes that fail as on a full disk while `full` is set, and
/// writes and syncs that wait while `held` is set (a slow disk). Installed as the default while
/// it lives, so the store uses it without knowing.
class FullDiskFiles {
public:
    // Copies the default VFS, renames it, and enlarges each file object to hold the File header
    // followed by the real file. It is registered as the default, so every connection opened
    // afterwards goes through it.
    FullDiskFiles() {
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.zName = "velocade-full-disk";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = &FullDiskFiles::open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~FullDiskFiles() {
        // Restores the real VFS as the default, so later tests get ordinary disk behaviour.
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    FullDiskFiles(const FullDiskFiles&) = delete;
    FullDiskFiles& operator=(const FullDiskFiles&) = delete;

    // Atomic because a background commit thread reads these flags while the test thread sets them.
    std::atomic<bool> full = false;
    std::atomic<bool> held = false;
    std::atomic<int> waiting = 0;  // calls held up now

    /// Blocks until a call waits for the held disk.
    void awaitHeldCall() const {
        while (waiting == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    // Our header, then the real file; every call but a write goes straight through.
    struct File {
        sqlite3_file base;
        FullDiskFiles* owner;
    };
    // The real file sits right after the File header in the same allocation; szOsFile was enlarged
    // for this.
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }
    static const sqlite3_io_methods& realMethods(sqlite3_file* f) { return *real(f)->pMethods; }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskFiles*>(vfs->pAppData);
        reinterpret_cast<File*>(file)->owner = self;
        // Cleared first so that, if the real open fails, SQLite finds no methods and never calls
        // close on the wrapper. kMethods is installed only when the real open set its own methods.
        file->pMethods = nullptr;
        const int code = self->_real->xOpen(self->_real, name, real(file), flags, outFlags);
        if (code == SQLITE_OK && real(file)->pMethods) file->pMethods = &kMethods;
        return code;
    }
    static void waitWhileHeld(sqlite3_file* f) {
        FullDiskFiles* owner = reinterpret_cast<File*>(f)->owner;
        // The count lets awaitHeldCall tell that a write or sync is actually blocked, not just
        // about to start.
        ++owner->waiting;
        while (owner->held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --owner->waiting;
    }
    static int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
        waitWhileHeld(f);
        // A full disk fails the write without touching the real file, so the bytes on disk stay as
        // they were.
        if (reinterpret_cast<File*>(f)->owner->full) return SQLITE_FULL;
        return realMethods(f).xWrite(real(f), data, n, at);
    }
    static int close(sqlite3_file* f) { return realMethods(f).xClose(real(f)); }
    static int read(sqlite3_file* f, void* data, int n, sqlite3_int64 at) { return realMethods(f).xRead(real(f), data, n, at); }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) { return realMethods(f).xTruncate(real(f), size); }
    static int sync(sqlite3_file* f, int flags) {
        // Syncs are held too, so a commit can be stopped even after its writes.
        waitWhileHeld(f);
        return realMethods(f).xSync(real(f), flags);
    }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) { return realMethods(f).xFileSize(real(f), size); }
    static int lock(sqlite3_file* f, int level) { return realMethods(f).xLock(real(f), level); }
    static int unlock(sqlite3_file* f, int level) { return realMethods(f).xUnlock(real(f), level); }
    static int checkReserved(sqlite3_file* f, int* out) { return realMethods(f).xCheckReservedLock(real(f), out); }
    static int control(sqlite3_file* f, int op, void* arg) { return realMethods(f).xFileControl(real(f), op, arg); }
    static int sectorSize(sqlite3_file* f) { return realMethods(f).xSectorSize(real(f)); }
    static int characteristics(sqlite3_file* f) { return realMethods(f).xDeviceCharacteristics(real(f)); }

    // Version 1: no shared memory, which the store's rollback journal does not use.
    static constexpr sqlite3_io_methods kMethods = {
        1,       &close,      &read,           &write,  &truncate, &sync,    &fileSize, &lock,   &unlock,
        &checkReserved, &control, &sectorSize, &characteristics, nullptr,  nullptr,  nullptr,   nullptr, nullptr,
        nullptr};

    sqlite3_vfs* _real = nullptr;
    sqlite3_vfs _vfs{};
};

/// The events log of a test, read back.
class RecordedEvents {
public:
    // The file name includes the process id, so concurrent test processes do not share a log. The
    // shared EventLog writes to this file until the destructor closes it.
    RecordedEvents() : _file(fs::temp_directory_path() / ("velocade-store-events-" + std::to_string(getpid()) + ".jsonl")) {
        engine::EventLog::instance().open(_file.string());
    }
    ~RecordedEvents() {
        engine::EventLog::instance().close();
        fs::remove(_file);
    }
    /// "event key=value" for each store event so far.
    std::vector<std::string> lines() const {
        std::vector<std::string> found;
        std::ifstream in(_file);
        for (std::string line; std::getline(in, line);) {
            const auto e = nlohmann::json::parse(line);
            // value is read as a number, so a stored bool true prints as 1.
            found.push_back(e["event"].get<std::string>() + " " + e["key"].get<std::string>() + "=" +
                            std::to_string(e["value"].get<long long>()));
        }
        return found;
    }

private:
    fs::path _file;
};

}  // namespace

TEST_F(UserDefaultTest, EachCommittedWriteIsLoggedAfterItsCommitAndAnnouncedBeforeIt) {
    RecordedEvents events;
    ASSERT_TRUE(store->open(dir.string()));
    store->setIntegerForKey("tipReaded_3", 1);
    store->setIntegerForKey("tipReadedTotal", 4);
    EXPECT_TRUE(events.lines().empty()) << "nothing is said before the flush";
    store->flush();
    store->setBoolForKey("CuotTi_9", true);
    store->flush();
    // Each flush announces all its writes as "storing" before the commit and logs them as "stored"
    // after it, in the order they were set. Nothing is logged before the first flush.
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"storing tipReaded_3=1", "storing tipReadedTotal=4",
                                                        "stored tipReaded_3=1", "stored tipReadedTotal=4",
                                                        "storing CuotTi_9=1", "stored CuotTi_9=1"}));
}

TEST_F(UserDefaultTest, AWriteThatFailsIsRolledBackWithItsTransactionReportedOnceAndNeverLoggedAsStored) {
    FullDiskFiles files;
    RecordedEvents events;
    ASSERT_TRUE(store->open(dir.string()));
    store->setIntegerForKey("TotalScore", 40);
    store->flush();
    const long long commits = store->commitCount();
    const std::string before = contentOf(databaseFile());
    const std::size_t loggedBefore = events.lines().size();

    files.full = true;
    const int problems = engine::log::problemCount();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        store->setIntegerForKey("tipReaded_3", 1);
        store->setIntegerForKey("TotalScore", 40 + 5 * attempt);
        store->flush();
        // After each failed flush, reads give what the file holds: the pending writes of that
        // flush are dropped, not kept for retry.
        EXPECT_EQ(store->getIntegerForKey("TotalScore"), 40) << "what is read is what the file holds";
        EXPECT_EQ(store->getIntegerForKey("tipReaded_3"), 0) << "the whole transaction went";
    }
    // Three failed flushes give one problem in total.
    EXPECT_EQ(engine::log::problemCount(), problems + 1) << "one message for the fault, not one per write";
    EXPECT_EQ(store->commitCount(), commits);
    // The failed commits are rolled back, so the database bytes equal those before the fault.
    EXPECT_EQ(contentOf(databaseFile()), before);
    const std::vector<std::string> logged = events.lines();
    for (std::size_t i = loggedBefore; i < logged.size(); ++i) EXPECT_NE(logged[i].rfind("stored ", 0), 0u) << logged[i];

    files.full = false;  // space again: writes go through and are logged once more
    store->setIntegerForKey("TotalScore", 50);
    store->flush();
    EXPECT_EQ(events.lines().back(), "stored TotalScore=50");
    store->close();
    ASSERT_TRUE(store->open(dir.string()));
    EXPECT_EQ(store->getIntegerForKey("TotalScore"), 50);
    // tipReaded_3 was only written in the failed flushes and never again, so it stays at its
    // default after reopening.
    EXPECT_EQ(store->getIntegerForKey("tipReaded_3"), 0);
}

TEST_F(UserDefaultTest, InTheBackgroundAFlushDoesNotWaitForTheDiskAndReadsSeeTheWritesAtOnce) {
    FullDiskFiles files;
    RecordedEvents events;
    store->setCommitsInBackground(true);
    ASSERT_TRUE(store->open(dir.string()));
    store->setIntegerForKey("TotalScore", 40);
    store->flush();
    store->waitForCommits();

    files.held = true;  // the disk takes its time
    store->setIntegerForKey("TotalScore", 45);
    store->setBoolForKey("CuotTi_9", true);
    store->flush();  // returns while the commit waits for the disk
    // Waits until the commit thread is really blocked on the held disk before checking that reads
    // already see the flushed values.
    files.awaitHeldCall();
    EXPECT_EQ(store->getIntegerForKey("TotalScore"), 45);
    EXPECT_TRUE(store->getBoolForKey("CuotTi_9"));
    store->setIntegerForKey("TotalScore", 50);  // written while the commit before is under way
    store->flush();
    EXPECT_EQ(store->getIntegerForKey("TotalScore"), 50);
    // The second flush's "storing" line has not appeared yet: its commit is queued behind the
    // blocked one.
    EXPECT_EQ(events.lines().back(), "storing CuotTi_9=1") << "announced, not yet stored";

    files.held = false;
    store->waitForCommits();
    EXPECT_EQ(readRaw("TotalScore"), "50");
    // Once the disk is released, the first commit's group is logged as stored before the second
    // flush is announced and stored.
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"storing TotalScore=40", "stored TotalScore=40",
                                                        "storing TotalScore=45", "storing CuotTi_9=1",
                                                        "stored TotalScore=45", "stored CuotTi_9=1",
                                                        "storing TotalScore=50", "stored TotalScore=50"}));
    // Restores foreground commits for later tests that use the shared store.
    store->setCommitsInBackground(false);
}

TEST_F(UserDefaultTest, InTheBackgroundAFailedCommitShowsTheFileAgainButNotOverALaterWrite) {
    FullDiskFiles files;
    store->setCommitsInBackground(true);
    ASSERT_TRUE(store->open(dir.string()));
    store->setIntegerForKey("TotalScore", 40);
    store->setIntegerForKey("tipReadedTotal", 2);
    store->flush();
    store->waitForCommits();

    files.full = true;
    files.held = true;
    store->setIntegerForKey("TotalScore", 45);
    store->setIntegerForKey("tipReadedTotal", 3);
    store->flush();
    files.awaitHeldCall();
    // Written after the failing commit began and not flushed before it fails.
    store->setIntegerForKey("tipReadedTotal", 7);  // after the failing commit began: still to come
    files.held = false;
    store->waitForCommits();
    // When the background commit fails, TotalScore shows the file's 40 again, but tipReadedTotal
    // keeps the later 7 instead of the file's 2.
    EXPECT_EQ(store->getIntegerForKey("TotalScore"), 40) << "what the file holds";
    EXPECT_EQ(store->getIntegerForKey("tipReadedTotal"), 7) << "the later write, not yet flushed";

    files.full = false;
    store->flush();
    // Closing waits for the flushed 7 to commit. The failed 45 was dropped, so the file keeps 40.
    store->close();  // commits what was flushed
    store->setCommitsInBackground(false);
    EXPECT_EQ(readRaw("TotalScore"), "40");
    EXPECT_EQ(readRaw("tipReadedTotal"), "7");
}

TEST_F(UserDefaultTest, WritesMadeInABatchAreCommittedTogetherWhateverFlushesComeBetween) {
    FullDiskFiles files;
    ASSERT_TRUE(store->open(dir.string()));
    const long long commits = store->commitCount();
    {
        const UserDefault::Batch answer;
        store->setIntegerForKey("TotalScore", 15);
        // Inside a batch, a flush commits nothing. The writes wait for the outermost batch to end,
        // including those flushed inside a nested batch.
        store->flush();
        {
            const UserDefault::Batch inner;
            store->setIntegerForKey("ShuaTi_1_current", 3);
            store->flush();
        }
        EXPECT_EQ(readRaw("TotalScore"), "missing") << "nothing before the outermost batch ends";
        EXPECT_EQ(store->getIntegerForKey("ShuaTi_1_current"), 3);
    }
    // Both batches together cost exactly one commit.
    EXPECT_EQ(store->commitCount(), commits + 1);
    EXPECT_EQ(readRaw("TotalScore"), "15");
    EXPECT_EQ(readRaw("ShuaTi_1_current"), "3");

    files.full = true;  // the disk fills up in the middle of an answer: all of it goes
    {
        const UserDefault::Batch answer;
        store->setIntegerForKey("TotalScore", 20);
        store->flush();
        store->setIntegerForKey("ShuaTi_1_current", 4);
        store->flush();
    }
    // Under a full disk, the one commit for the batch fails, so both values go back to those
    // before it.
    EXPECT_EQ(store->getIntegerForKey("TotalScore"), 15);
    EXPECT_EQ(store->getIntegerForKey("ShuaTi_1_current"), 3);
}

TEST_F(UserDefaultTest, AFaultIsToldOnceUntilEverythingThatFailedHasBeenKept) {
    FullDiskFiles files;
    ASSERT_TRUE(store->open(dir.string()));
    store->setIntegerForKey("TotalScore", 5);
    store->flush();
    const int problems = engine::log::problemCount();
    testing::internal::CaptureStderr();
    // A full disk that lets changes of existing values through and fails new ones.
    for (int question = 1; question <= 3; ++question) {
        files.full = true;
        store->setBoolForKey("CuotTi_" + std::to_string(question), true);
        store->flush();
        files.full = false;
        store->setIntegerForKey("TotalScore", 5 + question);
        store->flush();
    }
    // Three failures and three successful commits in between still count as one problem.
    EXPECT_EQ(engine::log::problemCount(), problems + 1);
    for (int question = 1; question <= 3; ++question) store->setBoolForKey("CuotTi_" + std::to_string(question), true);
    // Writing the three failed keys again stores all of them.
    store->flush();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::log::problemCount(), problems + 1);
    const auto recovered = said.find("is being written again");
    EXPECT_NE(recovered, std::string::npos) << said;
    // The recovery message appears exactly once in all the output, and it is not counted as a
    // problem.
    EXPECT_EQ(said.find("is being written again", recovered + 1), std::string::npos) << "once, at the end\n" << said;
    EXPECT_EQ(readRaw("CuotTi_2"), "1");
}
