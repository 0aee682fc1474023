#pragma once
// Drives the real program in a desktop window on a virtual X display with real X input
// (xdotool). A driver is a shell script: it starts the program, finds its window, acts on it,
// waits for what the events log says and stops the program, writing what went wrong (and the
// program's exit status) to "$FOLDER/driver.txt".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

/// The start of every driver: the program in the background with `arguments` (for example
/// "--lang zh"), then its window in `$window`; the driver gives up when none shows in 60 s.
std::string startingTheProgram(const std::string& arguments);

/// The end of every driver: the program closed as the desktop closes it, its exit status said.
inline constexpr const char* kStoppingTheProgram = R"sh(kill -TERM $program
wait $program
echo "program exited $?" >> "$FOLDER/driver.txt"
)sh";

/// What a driver left behind.
struct DriverRun {
    std::string said;  // what the driver wrote
    std::vector<nlohmann::json> events;

    /// The names of the scenes that started, in order.
    std::vector<std::string> scenesStarted() const;
};

/// A test of the desktop window: skipped where the virtual display or the X input tool is not
/// installed.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;

    /// Runs `driver` on a virtual X display against the resources in `resources`, in a fresh
    /// temporary folder named after `name`, and expects it to finish with status 0.
    static DriverRun drive(const std::string& driver, const std::string& resources, const std::string& name);
};

}  // namespace testing_support
