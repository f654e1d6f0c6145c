#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A set of the 32 object layers as bits (bit n = layer n), with the layer names.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t v) : value(v) {}
    constexpr operator std::uint32_t() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    static constexpr int LAYER_COUNT = 32;

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(const std::vector<std::string>& names);
    // The game's own layers are named by its content; the first few are built in
    // ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
    static void SetLayerName(int layer, const std::string& name);
    static void ResetNames();
};

}  // namespace engine
