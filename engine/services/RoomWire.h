#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::roomwire {

// The room server's frames: a kind byte, then for data frames the message
// type as a msgpack string and one msgpack body. Bodies map onto JSON
// values; a msgpack extension value (a custom type) is a JSON binary whose
// subtype is the extension's code.
enum class FrameKind : std::uint8_t { JoinRoom = 10, Error = 11, LeaveRoom = 12, Data = 13, DataBytes = 17 };

std::vector<std::uint8_t> Pack(const nlohmann::json& value);
// The one value of [data, data + size); nothing when the bytes are not
// exactly one msgpack value. `error` says why.
std::optional<nlohmann::json> Unpack(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

std::vector<std::uint8_t> DataFrame(const std::string& type, const nlohmann::json& body);

struct Frame {
    FrameKind kind = FrameKind::Data;
    std::string type;          // data frames
    nlohmann::json body;       // data frames
    int errorCode = 0;         // error frames
    std::string errorMessage;  // error frames
};

// A frame from the server, or nothing (with `error`) when it is not one.
std::optional<Frame> ReadFrame(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace engine::roomwire
