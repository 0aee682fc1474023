/*
 * Gives the test process a mount table of its own, once, and then puts a sized tmpfs or a
 * read-only view over a folder inside it. Each call returns an empty string on success, or the
 * reason it failed.
 */
#include "app/hardening/PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

std::string PrivateMounts::ownMountTable() {
    // Once per process: a mount table of our own, whose changes never reach the machine's.
    static const std::string reason = [] {
        // The lambda runs on the first call only, so its result is cached. A failure here is
        // returned by every later call, unchanged and without another try.
        if (unshare(CLONE_NEWNS) != 0) return std::string("cannot have a mount table of its own: ") + std::strerror(errno);
        // Recursively marking every mount under "/" private stops mounts made from now on from
        // propagating back to the machine's table through shared mounts.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("cannot make its mounts private: ") + std::strerror(errno);
        return std::string();
    }();
    return reason;
}

std::string PrivateMounts::mountTmpfs(const std::filesystem::path& folder, std::size_t bytes) {
    if (std::string reason = ownMountTable(); !reason.empty()) return reason;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return "";
}

std::string PrivateMounts::makeReadOnly(const std::filesystem::path& folder) {
    if (std::string reason = ownMountTable(); !reason.empty()) return reason;
    // A first bind mount ignores MS_RDONLY, so the folder is bound onto itself first and that bind
    // is then remounted read-only.
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return std::string("cannot bind a folder: ") + std::strerror(errno);
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        const std::string reason = std::string("cannot make a folder read-only: ") + std::strerror(errno);
        // Takes off the bind left by the failed remount, so the folder is seen as it was before
        // the call.
        umount2(folder.c_str(), MNT_DETACH);
        return reason;
    }
    return "";
}

// The lazy detach succeeds even while files in the folder are open. Its result is not checked.
void PrivateMounts::unmount(const std::filesystem::path& folder) { umount2(folder.c_str(), MNT_DETACH); }

}  // namespace testing_support
