// Diagnostics: a fault met on every frame is reported once.

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, AWarningOnceIsWrittenTheFirstTimeOnlyAndOthersStillCount) {
    const int before = engine::log::problemCount();
    engine::log::warningOnce("log test: the same fault");
    engine::log::warningOnce("log test: the same fault");
    EXPECT_EQ(engine::log::problemCount(), before + 1);
    engine::log::warningOnce("log test: another fault");
    EXPECT_EQ(engine::log::problemCount(), before + 2);
}

}  // namespace
