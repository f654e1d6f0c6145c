#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvex {

// The headset a score was made on, as the boards file it (one bit each).
struct HMD {
    static constexpr std::int32_t Unknown = 0;
    static constexpr std::int32_t CV1 = 1;
    static constexpr std::int32_t Vive = 2;
    static constexpr std::int32_t VivePro = 4;
    static constexpr std::int32_t Windows = 8;
    static constexpr std::int32_t RiftS = 16;
    static constexpr std::int32_t Quest = 32;
    static constexpr std::int32_t Index = 64;
    static constexpr std::int32_t Cosmos = 128;
    static constexpr std::int32_t Quest2 = 256;
    static constexpr std::int32_t Pico = 512;
    static constexpr std::int32_t Nolo = 1024;
    static constexpr std::int32_t XRSpace = 2048;
    static constexpr std::int32_t PSVR = 4096;
    // Makers of Windows mixed-reality headsets, as their model names carry them.
    static constexpr std::array<const char*, 8> WMRBrands = {"lenovo", "microsoft", "acer", "dell",
                                                             "wmr",    "samsung",   "asus", "reverb"};

    // The current headset: Index when a connected input device is a
    // "knuckles" controller, else by the runtime's model name.
    static std::int32_t Get();
    // By a headset model name (any case).
    static std::int32_t Get(const std::string& hmdName);
};

}  // namespace orvex
