#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"

namespace vrtest {

constexpr double kFrame = 1.0 / 90.0;

// A fresh engine around each test, with a simulator rig at the origin.
class VrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        // One physics step per frame keeps contacts in step with the poses.
        engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame));
        rig = engine::XRRig::Create("Simulator");
    }
    void TearDown() override { engine::ResetEngine(); }

    static void Frame(int frames = 1) { engine::Runtime::StepFrames(frames, kFrame); }
    static engine::ControllerInput& Hand(engine::HandSide side) { return engine::XR::device().input(side); }
    static engine::ControllerInput& Right() { return Hand(engine::HandSide::Right); }
    static engine::ControllerInput& Left() { return Hand(engine::HandSide::Left); }
    engine::VRControllerEvents* Events(engine::HandSide side) const
    {
        return rig->controller(side)->GetComponent<engine::VRControllerEvents>();
    }

    engine::XRRig* rig = nullptr;
};

}  // namespace vrtest
