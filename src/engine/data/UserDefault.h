#pragma once
// The persistent key-value store, one SQLite database in the data directory. Writes are
// gathered in an open transaction; `flush` commits it, so a flushed write survives a crash.
//
// Faults never stop the program, and never make it claim what it did not do:
// - a file that is not a database is moved aside (never overwritten) and a new one started;
// - a store that cannot be written (read-only folder or file, no folder at all) is read as it
//   is and nothing new is kept this time;
// - a commit that fails (full disk, I/O error) is rolled back, so what is read afterwards is
//   what the file holds.
// Each fault is logged once. Every committed write is logged as a "stored" event {key, value};
// a "storing" event with the same fields comes just before the commit is attempted, so after
// a crash the events log tells which writes were committed and which were in flight.

#include <set>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    /// Opens (or creates) the store in `directory`; commits and closes any store open before.
    /// Returns false when nothing written from now on will be kept.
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
    /// Commits the writes made so far, or rolls them all back when any of them failed.
    void flush();
    /// Number of commits made (the crash-safety test compares it with what survived).
    long long commitCount() const { return _commits; }

private:
    /// Where writes go. Before any `open` the store lives in memory, for programs and tests
    /// that keep nothing.
    enum class Mode { Memory, File, ReadOnly };
    enum class OpenResult { Opened, NotADatabase, Unwritable };
    struct Stored;

    UserDefault() = default;
    ~UserDefault();

    OpenResult openFile(const std::string& path, std::string& reason);
    bool openReadOnly(const std::string& path);
    void openInMemory();
    int prepareSchema();
    bool prepareStatements();
    bool moveAside(const std::string& path, std::string& aside);
    void finalizeStatements();
    void closeConnection();
    Stored readValue(const std::string& key);
    void writeValue(const std::string& key, long long value);
    void commit();
    void rollback();
    void recordWrites(const char* event) const;
    void reportFault(const std::string& what);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    Mode _mode = Mode::Memory;
    bool _inTransaction = false;
    bool _writeFailed = false;
    std::vector<std::pair<std::string, long long>> _pending;  // writes of the open transaction
    std::set<int> _reportedFaults;                            // SQLite codes, logged once each
    std::string _path;
    long long _commits = 0;
};

}  // namespace engine
