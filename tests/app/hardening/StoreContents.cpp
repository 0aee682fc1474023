#include "app/hardening/StoreContents.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace testing_support {

StoreContents readStore(const std::filesystem::path& database) {
    StoreContents contents;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // sqlite3_close is called even when opening failed, because the handle can still have been
        // allocated and carry the error message read just before.
        contents.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return contents;
    }
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr);
    while (sqlite3_step(row) == SQLITE_ROW) {
        // Each integrity_check row reports one finding, so they are joined with newlines; a sound
        // file yields the single row "ok".
        if (!contents.integrity.empty()) contents.integrity += "\n";
        contents.integrity += reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    }
    sqlite3_finalize(row);
    if (contents.integrity.empty()) contents.integrity = sqlite3_errmsg(db);
    sqlite3_prepare_v2(db, "SELECT key, value FROM defaults", -1, &row, nullptr);
    while (sqlite3_step(row) == SQLITE_ROW)
        contents.values[reinterpret_cast<const char*>(sqlite3_column_text(row, 0))] = sqlite3_column_int64(row, 1);
    sqlite3_finalize(row);
    sqlite3_close(db);
    return contents;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
