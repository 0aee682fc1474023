// The automation script parser.

#include <cmath>

#include "FuzzSupport.h"
#include "engine/headless/AutomationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string error;
    const auto commands = engine::parseAutomationScript(fuzz::bytesOf(data, size), &error);
    if (!commands) {
        fuzz::require(error.rfind("line ", 0) == 0, "a rejected script names the line");
        return 0;
    }
    // A rejected script's error must begin with "line ", tested with rfind at position 0 as a
    // prefix check.
    for (const engine::ScriptCommand& command : *commands)
        for (const double number : command.numbers) fuzz::require(std::isfinite(number), "numbers are finite");
    return 0;
}
