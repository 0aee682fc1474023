#pragma once
// Mounts that only this test process and the programs it starts can see: a small tmpfs for a
// full disk, a read-only view of a folder. They need the right to mount (root on the test
// machines); without it each call says why it could not.

#include <cstddef>
#include <filesystem>
#include <string>

namespace testing_support {

class PrivateMounts {
public:
    /// Puts an empty tmpfs of `bytes` over `folder`. Returns "" or why it could not.
    static std::string mountTmpfs(const std::filesystem::path& folder, std::size_t bytes);
    /// Makes `folder` read-only (EROFS) for everyone, root included. Returns "" or why not.
    static std::string makeReadOnly(const std::filesystem::path& folder);
    static void unmount(const std::filesystem::path& folder);

private:
    static std::string ownMountTable();
};

}  // namespace testing_support
