#pragma once
// A clean engine for each test: a 1334 x 750 view, no scene, virtual time at zero.

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setOpenGLView(std::make_unique<engine::GLView>(engine::Size(1334, 750)));
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    /// Runs `frames` frames of 1/60 s.
    static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0 / 60.0);
    }
    static double now() { return engine::Director::getInstance()->getTotalTime(); }
};

}  // namespace testing_support
