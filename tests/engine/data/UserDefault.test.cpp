// The persistent store, each test in a fresh directory.

#include "engine/data/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace fs = std::filesystem;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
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

    static std::string contentOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Writes a row the way another program (or an older version) might have.
    void writeRaw(const std::string& key, const std::string& sqlValue) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
        const std::string sql = "INSERT OR REPLACE INTO defaults (key, value) VALUES ('" + key + "', " + sqlValue + ")";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    /// The stored value as another connection reads it, or "missing".
    std::string readRaw(const std::string& key) {
        sqlite3* db = nullptr;
        std::string result = "missing";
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
    EXPECT_EQ(readRaw("score"), "missing");  // not written through yet
    store->flush();
    EXPECT_EQ(readRaw("score"), "45");
    const long long commits = store->commitCount();
    store->flush();  // nothing new to commit
    EXPECT_EQ(store->commitCount(), commits);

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

    ASSERT_TRUE(store->open(dir.string()));
    EXPECT_GT(engine::log::problemCount(), problems);
    EXPECT_EQ(store->getIntegerForKey("score", 7), 7);
    store->setIntegerForKey("score", 5);
    store->flush();

    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(std::string(UserDefault::kFileName) + ".", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            ++kept;
            EXPECT_EQ(contentOf(entry.path()), garbage) << name;
        }
    }
    EXPECT_EQ(kept, 1);
    store->close();
    ASSERT_TRUE(store->open(dir.string()));
    EXPECT_EQ(store->getIntegerForKey("score"), 5);
}

TEST_F(UserDefaultTest, StoredValuesOfAnotherTypeReadAsTheDefaultWithAWarning) {
    ASSERT_TRUE(store->open(dir.string()));
    store->close();
    struct Case {
        const char* sqlValue;
        int asInt;       // read with default 9
        bool asBool;     // read with default true
        bool warnsInt, warnsBool;
    };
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
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad store", "second bad store"}));
}
