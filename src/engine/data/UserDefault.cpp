#include "engine/data/UserDefault.h"

#include <sqlite3.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS defaults (key TEXT PRIMARY KEY NOT NULL, value)";

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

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

UserDefault* UserDefault::getInstance() {
    // Never destroyed: a store closed at exit commits what the program wrote last.
    static UserDefault* instance = new UserDefault();
    return instance;
}

UserDefault::~UserDefault() { close(); }

bool UserDefault::open(const std::string& directory) {
    close();
    std::error_code ec;
    fs::create_directories(directory, ec);
    const std::string path = (fs::path(directory) / kFileName).string();
    if (openFile(path)) return true;
    // The file exists but is no database we can read: keep it under a new name.
    if (fs::exists(path, ec)) {
        moveAside(path);
        if (openFile(path)) return true;
    }
    log::error("cannot open the progress store in " + directory + "; progress will not be kept this time");
    openInMemory();
    return false;
}

bool UserDefault::openFile(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        log::warning("progress store " + path + ": " + sqlite3_errmsg(_db));
        close();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    if (!prepareSchema()) {
        log::warning("progress store " + path + " is unreadable: " + sqlite3_errmsg(_db));
        close();
        return false;
    }
    _path = path;
    return true;
}

void UserDefault::openInMemory() {
    sqlite3_open(":memory:", &_db);
    prepareSchema();
    _path.clear();
}

bool UserDefault::prepareSchema() {
    // WAL with full sync: a commit is on disk when flush returns.
    if (!exec(_db, "PRAGMA journal_mode=WAL") || !exec(_db, "PRAGMA synchronous=FULL") || !exec(_db, kSchema))
        return false;
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) return false;
    return sqlite3_prepare_v2(_db, "SELECT value FROM defaults WHERE key = ?1", -1, &_select, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(_db,
                              "INSERT INTO defaults (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &_upsert, nullptr) == SQLITE_OK;
}

void UserDefault::moveAside(const std::string& path) {
    // A name not taken yet: a rename would replace a store kept aside earlier in the same second.
    const std::string stem = path + ".unreadable-" + timestamp();
    std::string aside = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = stem + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    if (ec)
        log::error("cannot move the unreadable progress store " + path + " aside: " + ec.message());
    else
        log::error("the progress store " + path + " could not be read; it was kept as " + aside +
                   " and a new store was started");
}

void UserDefault::finalizeStatements() {
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    _select = _upsert = nullptr;
}

void UserDefault::close() {
    if (!_db) return;
    flush();
    finalizeStatements();
    sqlite3_close(_db);
    _db = nullptr;
    _path.clear();
}

bool UserDefault::readValue(const std::string& key, sqlite3_stmt*& row) {
    if (!_db) openInMemory();
    sqlite3_reset(_select);
    sqlite3_bind_text(_select, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    row = _select;
    return sqlite3_step(_select) == SQLITE_ROW && sqlite3_column_type(_select, 0) != SQLITE_NULL;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    sqlite3_stmt* row = nullptr;
    if (!readValue(key, row)) return defaultValue;
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_INTEGER: return clampToInt(sqlite3_column_int64(row, 0));
        case SQLITE_FLOAT: return clampToInt(static_cast<long long>(sqlite3_column_double(row, 0)));
        case SQLITE_TEXT: {
            const std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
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
    sqlite3_stmt* row = nullptr;
    if (!readValue(key, row)) return defaultValue;
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(row, 0) != 0;
        case SQLITE_FLOAT: return sqlite3_column_double(row, 0) != 0.0;
        case SQLITE_TEXT: {
            const std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            if (text == "true" || text == "1") return true;
            if (text == "false" || text == "0") return false;
            break;
        }
        default: break;
    }
    log::warning(std::string("stored value of \"") + key + "\" is not a boolean; using " +
                 (defaultValue ? "true" : "false"));
    return defaultValue;
}

bool UserDefault::beginIfNeeded() {
    if (!_db) openInMemory();
    if (_inTransaction) return true;
    _inTransaction = exec(_db, "BEGIN IMMEDIATE");
    if (!_inTransaction) log::error(std::string("progress store: cannot start a write: ") + sqlite3_errmsg(_db));
    return _inTransaction;
}

void UserDefault::writeValue(const std::string& key, long long value) {
    beginIfNeeded();
    sqlite3_reset(_upsert);
    sqlite3_bind_text(_upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(_upsert, 2, value);
    if (sqlite3_step(_upsert) != SQLITE_DONE)
        log::error("progress store: cannot write \"" + key + "\": " + sqlite3_errmsg(_db));
    sqlite3_reset(_upsert);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { writeValue(key, value); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { writeValue(key, value ? 1 : 0); }

void UserDefault::flush() {
    if (!_db || !_inTransaction) return;
    sqlite3_reset(_select);  // an open read would hold the transaction
    if (exec(_db, "COMMIT")) {
        ++_commits;
    } else {
        log::error(std::string("progress store: the last changes could not be saved: ") + sqlite3_errmsg(_db));
        exec(_db, "ROLLBACK");
    }
    _inTransaction = false;
}

}  // namespace engine
