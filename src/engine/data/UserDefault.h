#pragma once
// The persistent key-value store, one SQLite database in the data directory. Writes are
// gathered in an open transaction; `flush` commits it, so a flushed write survives a crash.
// A database that cannot be read is moved aside (never overwritten) and a new one started.

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    /// Opens (or creates) the store in `directory`; commits and closes any store open before.
    /// Returns false when only a store in memory could be made (nothing will be kept).
    bool open(const std::string& directory);
    void close();
    /// The database file, or "" while the store lives in memory.
    const std::string& getDatabasePath() const { return _path; }
    static constexpr const char* kFileName = "progress.sqlite";

    /// A missing key gives the default; a value of another type too, with a warning.
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    /// Commits the writes made so far.
    void flush();
    /// Number of commits made (the crash-safety test compares it with what survived).
    long long commitCount() const { return _commits; }

private:
    UserDefault() = default;
    ~UserDefault();

    bool openFile(const std::string& path);
    void openInMemory();
    bool prepareSchema();
    void moveAside(const std::string& path);
    void finalizeStatements();
    bool beginIfNeeded();
    bool readValue(const std::string& key, sqlite3_stmt*& row);
    void writeValue(const std::string& key, long long value);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    bool _inTransaction = false;
    std::string _path;
    long long _commits = 0;
};

}  // namespace engine
