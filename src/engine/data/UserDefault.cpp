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

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

/// A value as read, copied out so that the read statement is reset (and its lock dropped)
/// before the caller looks at it.
struct UserDefault::Stored {
    int type = SQLITE_NULL;
    long long integer = 0;
    double real = 0.0;
    std::string text;
};

UserDefault* UserDefault::getInstance() {
    // Never destroyed: a store closed at exit commits what the program wrote last.
    static UserDefault* instance = new UserDefault();
    return instance;
}

UserDefault::~UserDefault() { close(); }

bool UserDefault::open(const std::string& directory) {
    close();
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
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(_db, 2000);
        code = prepareSchema();
    }
    if (code == SQLITE_OK && prepareStatements()) {
        _path = path;
        _mode = Mode::File;
        return OpenResult::Opened;
    }
    reason = code == SQLITE_READONLY ? sqlite3_errstr(code) : _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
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

int UserDefault::prepareSchema() {
    for (const char* setting : kCrashSafeSettings)
        if (const int code = exec(_db, setting); code != SQLITE_OK) return code;
    if (const int code = exec(_db, kSchema); code != SQLITE_OK) return code;
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW)
            code = std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok" ? SQLITE_OK
                                                                                                      : SQLITE_CORRUPT;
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
    _inTransaction = _writeFailed = false;
    _pending.clear();
    _mode = Mode::Memory;
}

void UserDefault::close() {
    if (!_db) return;
    flush();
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

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Stored stored = readValue(key);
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
    const Stored stored = readValue(key);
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
    if (!_inTransaction) {
        _inTransaction = true;
        if (exec(_db, "BEGIN IMMEDIATE") != SQLITE_OK) {
            _writeFailed = true;
            reportFault(std::string("cannot start a write (") + sqlite3_errmsg(_db) + ")");
        }
    }
    _pending.emplace_back(key, value);
    if (_writeFailed) return;  // the whole transaction is dropped at the flush
    sqlite3_reset(_upsert);
    sqlite3_bind_text(_upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(_upsert, 2, value);
    if (sqlite3_step(_upsert) != SQLITE_DONE) {
        _writeFailed = true;
        reportFault(std::string("cannot write (") + sqlite3_errmsg(_db) + ")");
    }
    sqlite3_reset(_upsert);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { writeValue(key, value); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { writeValue(key, value ? 1 : 0); }

void UserDefault::flush() {
    if (!_db || !_inTransaction) return;
    // A transaction with a failed write is dropped whole: writes flushed together belong
    // together (a tip's count and the total of tips).
    if (_writeFailed)
        rollback();
    else
        commit();
    _inTransaction = _writeFailed = false;
    _pending.clear();
}

void UserDefault::commit() {
    recordWrites("storing");
    if (exec(_db, "COMMIT") != SQLITE_OK) {
        reportFault(std::string("the last changes could not be saved (") + sqlite3_errmsg(_db) + ")");
        rollback();
        return;
    }
    ++_commits;
    recordWrites("stored");
    if (!_reportedFaults.empty()) {
        log::info("the progress store " + _path + " is being written again");
        _reportedFaults.clear();
    }
}

void UserDefault::rollback() {
    // A failed statement or commit may have ended the transaction already.
    if (!sqlite3_get_autocommit(_db)) exec(_db, "ROLLBACK");
}

void UserDefault::recordWrites(const char* event) const {
    if (_mode != Mode::File) return;  // nothing is kept, so nothing is said to be
    for (const auto& [key, value] : _pending) EventLog::instance().record(event, {{"key", key}, {"value", value}});
}

void UserDefault::reportFault(const std::string& what) {
    // One message per kind of fault: a full disk fails every write until space is made.
    if (!_reportedFaults.insert(sqlite3_errcode(_db) & 0xff).second) return;
    const std::string place = _path.empty() ? std::string("in memory") : _path;
    log::error("progress store " + place + ": " + what + "; progress is not being kept");
}

}  // namespace engine
