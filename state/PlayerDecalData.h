#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// One layer of a player badge: a sprite of a season, placed, flipped and tinted.
struct PlayerDecalElement {
    bool enabled = false;
    std::int32_t type = 0;
    std::int32_t season = 0;
    engine::Vector3 position;
    engine::Vector3 scale;
    engine::Vector3 rotation;  // Euler angles in degrees
    bool flipX = false;
    bool flipY = false;
    engine::Color color;
    // Where on the editor's picker the colour was chosen; drawing ignores it.
    engine::Vector3 colorPosition;

    PlayerDecalElement() = default;
    PlayerDecalElement(bool enable, std::int32_t type, std::int32_t season, engine::Vector3 position,
                       engine::Vector3 scale, engine::Vector3 rotation, bool flipX, bool flipY, engine::Color color,
                       engine::Vector3 colorPosition = {});

    // Ten lines to the debug log, one a field, "Enabled: " … "ColorPosition: ".
    void Report() const;
};

// A player's badge: background, back icon, front icon and rim, and whether it
// is shown at all. The all-zero record is what a player without a stored badge
// has until the settings object replaces it with a preset. Stored as indented
// JSON in "decal.bin".
struct PlayerDecalData {
    PlayerDecalElement background;
    PlayerDecalElement backIcon;
    PlayerDecalElement frontIcon;
    PlayerDecalElement rim;
    bool enabled = false;

    PlayerDecalData() = default;
    PlayerDecalData(bool enable, PlayerDecalElement bg, PlayerDecalElement back, PlayerDecalElement front,
                    PlayerDecalElement rim);

    // One of the four built-in badges, chosen with the engine's generator.
    static PlayerDecalData DefaultDecalData();
    // The preset `n` (0 to 3).
    static PlayerDecalData Preset(int n);

    // Keys "Background", "BackIcon", "FrontIcon", "Rim", "Enabled"; each layer
    // "Enabled", "Type", "Season", "FlipX", "FlipY", "PositionSer", "ScaleSer",
    // "RotationSer", "ColorSer", "ColorPositionSer".
    std::string SerializeToJSON() const;
    // Reads the JSON form. Missing keys leave their zero values; anything else
    // that does not fit (a value of the wrong kind, a vector of fewer than
    // three numbers or a colour of fewer than four) fails the whole text and
    // leaves `out` as it was, with the reason in `error`.
    static bool FromJSON(const std::string& text, PlayerDecalData& out, std::string& error);

    // --- the room's binary form (custom type 0): 314 bytes, big-endian ---
    static constexpr std::size_t BINARY_SIZE = 314;
    // Appends the 314 bytes to `out` and returns 314. One shared buffer,
    // held under its lock, serves every write and read.
    static std::int16_t SerializeToStream(std::vector<std::uint8_t>& out, const PlayerDecalData& decal);
    // The record of a 314-byte body; a body of any other length is refused
    // (nothing, one log line, no byte read).
    static std::optional<PlayerDecalData> DeserializeFromStream(const std::uint8_t* in, std::size_t length);
    // The form room events and streams carry in the game (the JSON form as a
    // value), wrapped as custom type 0.
    nlohmann::json ToRoomValue() const;
    static std::optional<PlayerDecalData> FromRoomValue(const nlohmann::json& value);
    // Registers the binary writer and reader with the room service as custom
    // type 0 (each time the master connection is made).
    static bool RegisterRoomType();
};

}  // namespace orvex
