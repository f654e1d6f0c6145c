#pragma once

#include <string>
#include <vector>

#include "engine/vr/XRTypes.h"

namespace engine {

// The play-area boundary the player drew, as data.
struct BoundaryInfo {
    bool configured = false;
    bool visible = false;
    std::vector<Vector3> points;  // outline on the floor, tracking space
    Vector3 dimensions;           // width, height, depth of the play area
};

// Everything the runtime says about the headset apart from its pose. All of it
// is settable so tests and the runner can stand in for any model.
struct HeadsetInfo {
    bool present = true;
    std::string modelName = "Oculus Quest 2";
    HeadsetType type = HeadsetType::Quest2;
    // Names of the connected input devices (controllers report theirs here).
    std::vector<std::string> inputDeviceNames{"Left Touch Controller", "Right Touch Controller"};

    std::vector<float> availableRefreshRates{72.0f, 90.0f, 120.0f};
    float refreshRate = 72.0f;

    // The engine's VR device settings: which device is loaded ("None" when VR
    // is shut down), whether VR rendering is on, and the monitor mirror.
    std::string loadedDeviceName = "Oculus";
    bool vrEnabled = true;
    bool showDeviceView = true;

    int cpuLevel = 2;
    int gpuLevel = 2;
    FoveationLevel foveationLevel = FoveationLevel::Off;
    float eyeTextureScale = 1.0f;

    TrackingOrigin trackingOrigin = TrackingOrigin::FloorLevel;
    TrackingSpace trackingSpace = TrackingSpace::Standing;
    float floorLevel = 0.0f;  // height of the floor in tracking space
    BoundaryInfo boundary;
};

}  // namespace engine
