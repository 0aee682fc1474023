/*
 * Builds the headless program's command line and starts it in a child process, with stdout and
 * stderr both going to "output.txt" in the run folder. `finish` then collects the exit status, the
 * output and the whole lines of the events log. The destructor kills and reaps a child that
 * `finish` has not waited for.
 */
#include "app/hardening/ProgramProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

std::vector<std::string> programCommand(const fs::path& resources, const fs::path& dataDir,
                                        const std::vector<std::string>& extraArgs) {
    std::vector<std::string> command = {VELOCADE_BINARY, "--headless",      "--resources", resources.string(),
                                        "--data-dir",    dataDir.string(), "--events",    "events.jsonl",
                                        "--script",      "script.txt"};
    // `extraArgs` come after the fixed arguments, so an option they repeat, such as --script,
    // appears later on the command line.
    command.insert(command.end(), extraArgs.begin(), extraArgs.end());
    return command;
}

std::vector<nlohmann::json> completeEvents(const fs::path& file, int* tornLines) {
    std::vector<nlohmann::json> events;
    int torn = 0;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions turns a line cut short into a discarded value. A line that is
        // valid JSON but not an object, such as a bare number, is counted as torn too.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (event.is_discarded() || !event.is_object())
            ++torn;
        else
            events.push_back(std::move(event));
    }
    if (tornLines) *tornLines = torn;
    return events;
}

ProgramProcess::ProgramProcess(const fs::path& folder, const std::vector<std::string>& command) : _folder(folder) {
    std::vector<char*> argv;
    // The pointers point into `command`'s strings, which outlive the exec. Building them, and the
    // output path, before the fork keeps allocation out of the child.
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const std::string output = (folder / "output.txt").string();
    _pid = fork();
    if (_pid < 0) throw std::runtime_error("cannot start the program");
    if (_pid == 0) {
        // In the child only async-signal-safe calls until exec.
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Exit 126 means the output could not be opened or the folder not entered; 127 means exec
        // failed. Either one reaches the test as `run.status`.
        if (out < 0 || chdir(folder.c_str()) != 0) _exit(126);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
}

ProgramProcess::~ProgramProcess() {
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
}

void ProgramProcess::kill() {
    // Only sends the signal; `finish` or the destructor reaps the child.
    if (_pid > 0) ::kill(_pid, SIGKILL);
}

ProgramRun ProgramProcess::finish() {
    ProgramRun run;
    run.folder = _folder;
    int raw = 0;
    // Once the child is reaped, `_pid` becomes -1, so a later `kill` or the destructor never
    // signals a reused pid.
    if (_pid > 0 && waitpid(_pid, &raw, 0) == _pid) {
        // Only SIGKILL sets `_killed`. Any other signal still gives a status of -1 with `_killed`
        // false.
        _killed = WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    _pid = -1;
    std::ifstream in(_folder / "output.txt");
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    run.events = completeEvents(_folder / "events.jsonl");
    return run;
}

}  // namespace testing_support
