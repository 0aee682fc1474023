#pragma once
// A progress store read from outside the program, the way its next start would find it.

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

struct StoreContents {
    std::string integrity;                 ///< what PRAGMA integrity_check says ("ok")
    std::map<std::string, long long> values;  ///< every key with its integer value
};

/// Opens `database` for writing, so that a commit cut short is rolled back first.
StoreContents readStore(const std::filesystem::path& database);

/// The bytes of a file ("" when it is missing).
std::string bytesOf(const std::filesystem::path& file);

}  // namespace testing_support
