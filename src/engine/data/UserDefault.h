#pragma once
// The persistent key-value store, one SQLite database in the data directory. Writes are
// gathered until `flush`, which commits them as one transaction: a flushed write survives a
// crash. A commit waits for the disk (tens of milliseconds with full sync), so the program has
// it done on a thread of its own (`setCommitsInBackground`): `flush` then only hands the writes
// over, and reads see them at once, committed or not.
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

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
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
    /// Commits the writes made so far, or rolls them all back when any of them failed. In the
    /// background, the commit is done after the writes made before it, in order.
    void flush();
    /// Number of commits made (the crash-safety test compares it with what survived).
    long long commitCount() const { return _commits; }

    /// Has commits done on a thread of the store's own from now on, or (false) waits for those
    /// handed over and commits on the caller's thread again. In the background the program
    /// takes the store as its own: what the file holds is read once as it opens, and writes
    /// by another program meanwhile are not seen.
    void setCommitsInBackground(bool background);
    /// Blocks until every write flushed so far has been committed or rolled back.
    void waitForCommits();

    /// Writes made while a Batch lives are committed together when the outermost one ends,
    /// whatever flushes come in between: the writes of one answer or one finished lesson are
    /// kept all together or not at all.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    /// Where writes go. Before any `open` the store lives in memory, for programs and tests
    /// that keep nothing.
    enum class Mode { Memory, File, ReadOnly };
    enum class OpenResult { Opened, NotADatabase, Unwritable };
    /// A value as read, copied out so that the read statement is reset (and its lock dropped)
    /// before the caller looks at it. `type` is an SQLite type code; 5 is SQLITE_NULL.
    struct Stored {
        int type = 5;
        long long integer = 0;
        double real = 0.0;
        std::string text;
    };
    struct Write {
        std::string key;
        long long value = 0;
        std::uint64_t number = 0;  // order of the write, so that a later one of the key wins
    };
    using Writes = std::vector<Write>;

    UserDefault() = default;
    ~UserDefault();

    bool openIn(const std::string& directory);
    OpenResult openFile(const std::string& path, std::string& reason);
    bool openReadOnly(const std::string& path);
    void openInMemory();
    /// The store's settings, table and integrity check; `damage` says what the check found.
    int prepareSchema(std::string& damage);
    bool prepareStatements();
    bool moveAside(const std::string& path, std::string& aside);
    void finalizeStatements();
    void closeConnection();
    Stored readValue(const std::string& key);
    /// The value of `key` as this program sees it: its latest write not yet settled, or what
    /// the file (or, in the background, the copy read at open) holds.
    Stored lookUp(const std::string& key);
    void loadSnapshot();
    void writeValue(const std::string& key, long long value);
    void commitWrites(const Writes& writes);
    bool applyWrites(const Writes& writes);
    void settle(const Writes& writes, bool committed);
    void rollback();
    void recordWrites(const char* event, const Writes& writes) const;
    void reportFault(const std::string& what);
    void startCommitter();
    void stopCommitter();
    void runCommitter();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    Mode _mode = Mode::Memory;
    std::set<int> _reportedFaults;  // SQLite codes, logged once each; by the committing thread
    std::set<std::string> _failedKeys;  // written in a failed commit, not kept since; likewise
    std::string _path;
    std::atomic<long long> _commits = 0;
    int _batchDepth = 0;
    bool _flushAfterBatch = false;

    // Writes not flushed yet, on the main thread's side.
    Writes _pending;
    std::uint64_t _writeNumber = 0;

    // Shared with the committing thread, under _lock.
    std::mutex _lock;
    std::condition_variable _changed;
    struct Unsettled {
        long long value = 0;
        std::uint64_t number = 0;
    };
    std::unordered_map<std::string, Unsettled> _unsettled;  // written, not yet committed or dropped
    std::unordered_map<std::string, Stored> _snapshot;  // in the background: the file's rows
    std::deque<Writes> _queue;  // flushed, for the committing thread
    bool _committing = false;   // the committing thread is at work on a transaction
    bool _stopping = false;
    bool _background = false;
    std::thread _committer;
};

}  // namespace engine
