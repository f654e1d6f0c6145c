#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex::Utils {

// The profiler's switches as the game sets them. The headless engine has no
// profiler of its own, so the settings are only recorded.
struct Profiler {
    static inline std::string logFile;
    static inline bool enableBinaryLog = false;
    static inline bool enabled = false;
    static void Reset()
    {
        logFile.clear();
        enableBinaryLog = false;
        enabled = false;
    }
};

// Writes the profiler's binary log to "<persistent data>/ProfilerLog" for as
// long as the component is enabled.
class ProfilerLogHelper : public engine::Behaviour {
public:
    std::string PathToUse;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvex::Utils
