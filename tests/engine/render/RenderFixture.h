#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace rendertest {

// A fresh engine for every test, and frames of a chosen length.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override { engine::ResetEngine(); }
    static void Frame(double dt = 0.1) { engine::Runtime::Step(dt); }
    static void Frames(int n, double dt = 0.1) { engine::Runtime::StepFrames(n, dt); }
};

}  // namespace rendertest
