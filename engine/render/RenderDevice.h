#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ComputeShader.h"

namespace engine {

class Material;

// One entry of the device's log: a bind (a value, texture or buffer set on a
// shader or kernel), a dispatch (with the bindings the kernel ran with) or a
// material blit (with a copy of the material's values).
struct DeviceCommand {
    enum class Kind { Bind, Dispatch, Blit };
    Kind kind = Kind::Bind;
    std::string shader;    // the compute shader's asset name, or the material's shader
    std::string kernel;    // dispatches and per-kernel binds
    std::string property;  // binds
    std::array<int, 3> groups{0, 0, 0};
    std::shared_ptr<const ShaderBindings> bindings;  // dispatches
    std::shared_ptr<const Material> material;        // blits
    std::string source, destination;                 // blits: the textures' names
};

// The render device: there is no GPU here, so its back-end runs kernels and
// image programs as C++ on a pool of worker threads. It logs what the game
// binds and dispatches so tests can read the work a frame asked for.
class RenderDevice {
public:
    static constexpr int MAX_THREADS = 6;

    // Threads a dispatch spreads over (1 to 6; the machine's cores, at most 6, by default).
    static int threadCount();
    static void SetThreadCount(int count);

    // Runs fn(begin, end) over [0, count) in chunks on the pool and waits. The
    // chunks' split does not depend on the thread count, so work that writes
    // by index gives the same result on 1 or 6 threads.
    static void ParallelFor(int count, const std::function<void(int begin, int end)>& fn);

    static void Record(DeviceCommand command);
    static const std::vector<DeviceCommand>& log();
    static void ClearLog();
    // Logging is on by default; benchmarks turn it off. The log also stops
    // growing past 65536 entries until it is cleared.
    static void SetLogging(bool on);
    static bool logging();

    // Dispatches only, in order, for one kernel name (empty: all).
    static std::vector<const DeviceCommand*> Dispatches(const std::string& kernel = {});

    // Log, thread count and kernel registry back to their start (engine reset).
    static void Reset();
};

}  // namespace engine
