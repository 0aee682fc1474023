#pragma once
// The real program started in the background, so that a test can kill it at a moment of its
// choosing, or run it under a wrapper (reduced privileges, limits).

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"

namespace testing_support {

/// `velocade` headless in `folder` with "script.txt", writing "events.jsonl" there, with the
/// resources of `resources` and the store in `dataDir`, then `extraArgs`.
std::vector<std::string> programCommand(const std::filesystem::path& resources, const std::filesystem::path& dataDir,
                                        const std::vector<std::string>& extraArgs = {});

/// The lines of an events log that are whole JSON objects. A last line cut short (the program
/// was killed while writing it) is left out; `tornLines` counts every line left out.
std::vector<nlohmann::json> completeEvents(const std::filesystem::path& file, int* tornLines = nullptr);

class ProgramProcess {
public:
    /// Starts `command` (a program and its arguments, found on PATH) in `folder`, with its
    /// output in "output.txt" there.
    ProgramProcess(const std::filesystem::path& folder, const std::vector<std::string>& command);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    /// Sends SIGKILL (to a program that may have ended already) and waits for it.
    void kill();
    /// Waits for the end. `status` is the exit status, or -1 when the program was killed.
    ProgramRun finish();
    /// True once `finish` found the program ended by SIGKILL.
    bool wasKilled() const { return _killed; }

private:
    std::filesystem::path _folder;
    pid_t _pid = -1;
    bool _killed = false;
};

}  // namespace testing_support
