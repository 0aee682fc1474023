#include "engine/data/UserDefault.h"

#include <sqlite3.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS defaults (key TEXT PRIMARY KEY NOT NULL, value)";

// A rollback journal with full sync: COMMIT returns only once the journal and the database
// are on disk, and a commit cut short by a kill or a power loss is rolled back on the next
// open. Unlike WAL it needs no side files to read a store, so a store in a read-only folder
// can still be read, and a store moved aside is a single file (plus a journal left by a crash).
constexpr const char* kCrashSafeSettings[] = {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"};
// Files beside the database that belong to it: the rollback journal, and the WAL files of
// stores written by earlier versions.
constexpr const char* kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool isNotADatabase(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

int clampToInt(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

/// The first problem an integrity check names, past its "*** in database main ***" heading.
std::string firstFinding(const std::string& verdict) {
    std::size_t start = 0;
    while (verdict.compare(start, 3, "***") == 0 && verdict.find('\n', start) != std::string::npos)
        start = verdict.find('\n', start) + 1;
    return verdict.substr(start, verdict.find('\n', start) - start);
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

static_assert(SQLITE_NULL == 5, "Stored's default type");

UserDefault* UserDefault::getInstance() {
    // Never destroyed: a store closed at exit commits what the program wrote last.
    static UserDefault* instance = new UserDefault();
    return instance;
}

UserDefault::~UserDefault() { close(); }

bool UserDefault::open(const std::string& directory) {
    close();
    const bool opened = openIn(directory);
    if (_background) loadSnapshot();
    return opened;
}

bool UserDefault::openIn(const std::string& directory) {
    _reportedFaults.clear();
    std::error_code ec;
    fs::create_directories(directory, ec);
    const std::string path = (fs::path(directory) / kFileName).string();
    std::string reason;
    OpenResult result = openFile(path, reason);
    if (result == OpenResult::NotADatabase) {
        std::string aside;
        if (!moveAside(path, aside)) {
            log::error("the progress store " + path + " could not be read (" + reason +
                       ") and cannot be moved aside; it is left as it is and progress will not be kept this time");
            openInMemory();
            _mode = Mode::ReadOnly;
            return false;
        }
        log::error("the progress store " + path + " could not be read (" + reason + "); it was kept as " + aside +
                   " and a new store was started");
        result = openFile(path, reason);
    }
    if (result == OpenResult::Opened) return true;
    if (fs::exists(path, ec) && openReadOnly(path)) {
        log::error("the progress store " + path + " cannot be written (" + reason +
                   "); the progress in it is shown, but progress will not be kept this time");
    } else {
        log::error("no progress store can be made in " + directory + " (" + reason +
                   "); progress will not be kept this time");
        openInMemory();
    }
    _mode = Mode::ReadOnly;
    return false;
}

UserDefault::OpenResult UserDefault::openFile(const std::string& path, std::string& reason) {
    int code = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite opens a file it may not write read-only without saying so.
    if (code == SQLITE_OK && sqlite3_db_readonly(_db, "main") == 1) code = SQLITE_READONLY;
    std::string damage;
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(_db, 2000);
        code = prepareSchema(damage);
    }
    if (code == SQLITE_OK && prepareStatements()) {
        _path = path;
        _mode = Mode::File;
        return OpenResult::Opened;
    }
    reason = !damage.empty()             ? damage
             : code == SQLITE_READONLY ? sqlite3_errstr(code)
             : _db                     ? sqlite3_errmsg(_db)
                                       : sqlite3_errstr(code);
    closeConnection();
    return isNotADatabase(code) ? OpenResult::NotADatabase : OpenResult::Unwritable;
}

bool UserDefault::openReadOnly(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && prepareStatements()) {
        _path = path;
        return true;
    }
    closeConnection();
    return false;
}

void UserDefault::openInMemory() {
    sqlite3_open(":memory:", &_db);
    exec(_db, kSchema);
    prepareStatements();
    _path.clear();
    _mode = Mode::Memory;
}

int UserDefault::prepareSchema(std::string& damage) {
    for (const char* setting : kCrashSafeSettings)
        if (const int code = exec(_db, setting); code != SQLITE_OK) return code;
    if (const int code = exec(_db, kSchema); code != SQLITE_OK) return code;
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) {
            const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            code = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
            // SQLite itself saw no error: the check's own words say what is damaged.
            if (code != SQLITE_OK) damage = "the database is damaged: " + firstFinding(verdict);
        }
    }
    sqlite3_finalize(check);
    return code;
}

bool UserDefault::prepareStatements() {
    return sqlite3_prepare_v2(_db, "SELECT value FROM defaults WHERE key = ?1", -1, &_select, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(_db,
                              "INSERT INTO defaults (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &_upsert, nullptr) == SQLITE_OK;
}

bool UserDefault::moveAside(const std::string& path, std::string& aside) {
    // A name not taken yet: a rename would replace a store kept aside earlier in the same second.
    const std::string stem = path + ".unreadable-" + timestamp();
    aside = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-journal", ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = stem + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) return false;
    // A journal left beside the file belongs to it; the new store must not roll it back.
    for (const char* suffix : kSideFileSuffixes) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    return true;
}

void UserDefault::finalizeStatements() {
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    _select = _upsert = nullptr;
}

void UserDefault::closeConnection() {
    finalizeStatements();
    sqlite3_close(_db);
    _db = nullptr;
    _path.clear();
    _pending.clear();
    _failedKeys.clear();
    _mode = Mode::Memory;
    const std::lock_guard<std::mutex> hold(_lock);
    _unsettled.clear();
    _snapshot.clear();
}

void UserDefault::close() {
    if (!_db) return;
    _batchDepth = 0;  // a batch cut short by the end still keeps its writes
    flush();
    stopCommitter();
    closeConnection();
}

UserDefault::Stored UserDefault::readValue(const std::string& key) {
    if (!_db) openInMemory();
    Stored stored;
    sqlite3_reset(_select);
    sqlite3_bind_text(_select, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(_select);
    if (code == SQLITE_ROW) {
        stored.type = sqlite3_column_type(_select, 0);
        stored.integer = sqlite3_column_int64(_select, 0);
        stored.real = sqlite3_column_double(_select, 0);
        if (stored.type == SQLITE_TEXT) stored.text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 0));
    } else if (code != SQLITE_DONE) {
        reportFault(std::string("cannot read (") + sqlite3_errmsg(_db) + ")");
    }
    // A statement left on its row would hold a read lock that keeps every writer out.
    sqlite3_reset(_select);
    return stored;
}

UserDefault::Stored UserDefault::lookUp(const std::string& key) {
    {
        const std::lock_guard<std::mutex> hold(_lock);
        if (const auto unsettled = _unsettled.find(key); unsettled != _unsettled.end())
            return Stored{SQLITE_INTEGER, unsettled->second.value, 0.0, {}};
        if (_background) {
            const auto stored = _snapshot.find(key);
            return stored == _snapshot.end() ? Stored{} : stored->second;
        }
    }
    // Only the committing thread touches the connection while it runs.
    return readValue(key);
}

void UserDefault::loadSnapshot() {
    if (!_db) openInMemory();
    std::unordered_map<std::string, Stored> rows;
    sqlite3_stmt* all = nullptr;
    int code = sqlite3_prepare_v2(_db, "SELECT key, value FROM defaults", -1, &all, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(all)) == SQLITE_ROW) {
        Stored& stored = rows[reinterpret_cast<const char*>(sqlite3_column_text(all, 0))];
        stored.type = sqlite3_column_type(all, 1);
        stored.integer = sqlite3_column_int64(all, 1);
        stored.real = sqlite3_column_double(all, 1);
        if (stored.type == SQLITE_TEXT) stored.text = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
        code = SQLITE_OK;
    }
    if (code != SQLITE_DONE) reportFault(std::string("cannot read (") + sqlite3_errmsg(_db) + ")");
    sqlite3_finalize(all);
    const std::lock_guard<std::mutex> hold(_lock);
    _snapshot = std::move(rows);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Stored stored = lookUp(key);
    switch (stored.type) {
        case SQLITE_NULL: return defaultValue;
        case SQLITE_INTEGER: return clampToInt(stored.integer);
        case SQLITE_FLOAT: return clampToInt(static_cast<long long>(stored.real));
        case SQLITE_TEXT: {
            const std::string& text = stored.text;
            long long v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc() && end == text.data() + text.size()) return clampToInt(v);
            break;
        }
        default: break;
    }
    log::warning("stored value of \"" + key + "\" is not an integer; using " + std::to_string(defaultValue));
    return defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Stored stored = lookUp(key);
    switch (stored.type) {
        case SQLITE_NULL: return defaultValue;
        case SQLITE_INTEGER: return stored.integer != 0;
        case SQLITE_FLOAT: return stored.real != 0.0;
        case SQLITE_TEXT:
            if (stored.text == "true" || stored.text == "1") return true;
            if (stored.text == "false" || stored.text == "0") return false;
            break;
        default: break;
    }
    log::warning(std::string("stored value of \"") + key + "\" is not a boolean; using " +
                 (defaultValue ? "true" : "false"));
    return defaultValue;
}

void UserDefault::writeValue(const std::string& key, long long value) {
    if (!_db) openInMemory();
    if (_mode == Mode::ReadOnly) return;  // said once when the store was opened
    const Write write{key, value, ++_writeNumber};
    {
        const std::lock_guard<std::mutex> hold(_lock);
        _unsettled[key] = Unsettled{value, write.number};
    }
    _pending.push_back(write);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { writeValue(key, value); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { writeValue(key, value ? 1 : 0); }

void UserDefault::flush() {
    if (_batchDepth > 0) {
        _flushAfterBatch = true;
        return;
    }
    if (!_db || _pending.empty()) return;
    Writes writes = std::move(_pending);
    _pending.clear();
    if (!_background) {
        commitWrites(writes);
        return;
    }
    startCommitter();
    {
        const std::lock_guard<std::mutex> hold(_lock);
        _queue.push_back(std::move(writes));
    }
    _changed.notify_all();
}

UserDefault::Batch::Batch() { ++getInstance()->_batchDepth; }

UserDefault::Batch::~Batch() {
    UserDefault* store = getInstance();
    if (store->_batchDepth == 0 || --store->_batchDepth > 0 || !store->_flushAfterBatch) return;
    store->_flushAfterBatch = false;
    store->flush();
}

void UserDefault::commitWrites(const Writes& writes) {
    // Writes flushed together belong together (a tip's count and the total of tips): one that
    // fails drops them all.
    recordWrites("storing", writes);
    const bool committed = applyWrites(writes);
    if (committed) {
        ++_commits;
        recordWrites("stored", writes);
        for (const Write& write : writes) _failedKeys.erase(write.key);
        // Only once all that failed has been kept: on a full disk, changes of existing values
        // go through while new ones fail, and the store would seem to recover at every other
        // answer.
        if (!_reportedFaults.empty() && _failedKeys.empty()) {
            log::info("the progress store " + _path + " is being written again");
            _reportedFaults.clear();
        }
    } else {
        for (const Write& write : writes) _failedKeys.insert(write.key);
        rollback();
    }
    settle(writes, committed);
}

bool UserDefault::applyWrites(const Writes& writes) {
    if (exec(_db, "BEGIN IMMEDIATE") != SQLITE_OK) {
        reportFault(std::string("cannot start a write (") + sqlite3_errmsg(_db) + ")");
        return false;
    }
    for (const Write& write : writes) {
        sqlite3_reset(_upsert);
        sqlite3_bind_text(_upsert, 1, write.key.c_str(), static_cast<int>(write.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(_upsert, 2, write.value);
        const int code = sqlite3_step(_upsert);
        sqlite3_reset(_upsert);
        if (code != SQLITE_DONE) {
            reportFault(std::string("cannot write (") + sqlite3_errmsg(_db) + ")");
            return false;
        }
    }
    if (exec(_db, "COMMIT") != SQLITE_OK) {
        reportFault(std::string("the last changes could not be saved (") + sqlite3_errmsg(_db) + ")");
        return false;
    }
    return true;
}

void UserDefault::settle(const Writes& writes, bool committed) {
    // After a rollback, what is read is what the file holds again. Read here, on the thread
    // that owns the connection, before the lock is taken.
    std::vector<Stored> fileValues;
    if (!committed && _background)
        for (const Write& write : writes) fileValues.push_back(readValue(write.key));
    const std::lock_guard<std::mutex> hold(_lock);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Write& write = writes[i];
        if (_background)
            _snapshot[write.key] = committed ? Stored{SQLITE_INTEGER, write.value, 0.0, {}} : fileValues[i];
        // A later write of the key, still on its way, stays what is read.
        if (const auto unsettled = _unsettled.find(write.key);
            unsettled != _unsettled.end() && unsettled->second.number == write.number)
            _unsettled.erase(unsettled);
    }
}

void UserDefault::setCommitsInBackground(bool background) {
    if (background == _background) return;
    if (!background) stopCommitter();
    _background = background;
    if (background && _db) loadSnapshot();
}

void UserDefault::startCommitter() {
    if (_committer.joinable()) return;
    _stopping = false;
    _committer = std::thread([this] { runCommitter(); });
}

void UserDefault::waitForCommits() {
    std::unique_lock<std::mutex> hold(_lock);
    _changed.wait(hold, [this] { return _queue.empty() && !_committing; });
}

void UserDefault::stopCommitter() {
    if (!_committer.joinable()) return;
    {
        const std::lock_guard<std::mutex> hold(_lock);
        _stopping = true;  // after what is queued: nothing flushed is left behind
    }
    _changed.notify_all();
    _committer.join();
}

void UserDefault::runCommitter() {
    std::unique_lock<std::mutex> hold(_lock);
    for (;;) {
        _changed.wait(hold, [this] { return !_queue.empty() || _stopping; });
        if (_queue.empty()) return;
        Writes writes = std::move(_queue.front());
        _queue.pop_front();
        _committing = true;
        hold.unlock();
        commitWrites(writes);
        hold.lock();
        _committing = false;
        _changed.notify_all();
    }
}

void UserDefault::rollback() {
    // A failed statement or commit may have ended the transaction already.
    if (!sqlite3_get_autocommit(_db)) exec(_db, "ROLLBACK");
}

void UserDefault::recordWrites(const char* event, const Writes& writes) const {
    if (_mode != Mode::File) return;  // nothing is kept, so nothing is said to be
    for (const Write& write : writes) EventLog::instance().record(event, {{"key", write.key}, {"value", write.value}});
}

void UserDefault::reportFault(const std::string& what) {
    // One message per kind of fault: a full disk fails every write until space is made.
    if (!_reportedFaults.insert(sqlite3_errcode(_db) & 0xff).second) return;
    const std::string place = _path.empty() ? std::string("in memory") : _path;
    log::error("progress store " + place + ": " + what + "; progress is not being kept");
}

}  // namespace engine
