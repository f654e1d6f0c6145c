/*
 * Converts JSON values to and from MessagePack and builds and reads the room's binary frames,
 * which are one kind byte followed by packed values. Outgoing data goes from DataFrame through
 * Pack to the recursive PackValue. Incoming bytes go from ReadFrame through UnpackAt, which
 * unpacks under size limits and hands the result to ToJson. An offset passed along by reference
 * marks where the next value starts. Malformed input comes back as an empty optional with a
 * reason, not as an exception. No state is kept between calls.
 */
#include "engine/services/RoomWire.h"

#include <msgpack.hpp>

#include <limits>

namespace engine::roomwire {

namespace {

using Json = nlohmann::json;
using Packer = msgpack::packer<msgpack::sbuffer>;

// Deep enough for any payload the game sends; deeper input is refused
// rather than walked on the stack.
constexpr int kMaxDepth = 64;

// Arrays and maps are written as a count followed by their elements, so the recursion has to emit
// exactly as many items as the header announced.
void PackValue(Packer& out, const Json& v)
{
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: out.pack_nil(); break;
    case Json::value_t::boolean: v.get<bool>() ? out.pack_true() : out.pack_false(); break;
    case Json::value_t::number_integer: out.pack(v.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: out.pack(v.get<std::uint64_t>()); break;
    case Json::value_t::number_float: out.pack_double(v.get<double>()); break;
    case Json::value_t::string: {
        const auto& s = v.get_ref<const std::string&>();
        out.pack_str(static_cast<std::uint32_t>(s.size()));
        out.pack_str_body(s.data(), static_cast<std::uint32_t>(s.size()));
        break;
    }
    case Json::value_t::array:
        out.pack_array(static_cast<std::uint32_t>(v.size()));
        for (const auto& item : v) PackValue(out, item);
        break;
    case Json::value_t::object:
        out.pack_map(static_cast<std::uint32_t>(v.size()));
        for (const auto& [key, item] : v.items()) {
            out.pack_str(static_cast<std::uint32_t>(key.size()));
            out.pack_str_body(key.data(), static_cast<std::uint32_t>(key.size()));
            PackValue(out, item);
        }
        break;
    case Json::value_t::binary: {
        const auto& b = v.get_binary();
        const auto size = static_cast<std::uint32_t>(b.size());
        // A subtype becomes the MessagePack extension type, and ToJson turns it back. Subtype 255
        // travels as -1 and is read as 255 again.
        if (b.has_subtype()) {
            out.pack_ext(size, static_cast<std::int8_t>(b.subtype()));
            out.pack_ext_body(reinterpret_cast<const char*>(b.data()), size);
        } else {
            out.pack_bin(size);
            out.pack_bin_body(reinterpret_cast<const char*>(b.data()), size);
        }
        break;
    }
    }
}

// Copies everything out of the unpacked object, so the result does not depend on the handle's
// lifetime. On false, `error` is set and `out` may be partly filled.
bool ToJson(const msgpack::object& o, Json& out, int depth, std::string& error)
{
    // The outermost value has depth 0, so depth 64 is still converted and depth 65 is refused.
    if (depth > kMaxDepth) {
        error = "nested too deep";
        return false;
    }
    switch (o.type) {
    case msgpack::type::NIL: out = nullptr; return true;
    case msgpack::type::BOOLEAN: out = o.via.boolean; return true;
    // Stored as unsigned, which still passes is_number_integer, the check ReadFrame makes on an
    // error code.
    case msgpack::type::POSITIVE_INTEGER: out = o.via.u64; return true;
    case msgpack::type::NEGATIVE_INTEGER: out = o.via.i64; return true;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: out = o.via.f64; return true;
    case msgpack::type::STR: out = std::string(o.via.str.ptr, o.via.str.size); return true;
    case msgpack::type::BIN: {
        Json::binary_t::container_type bytes(o.via.bin.ptr, o.via.bin.ptr + o.via.bin.size);
        out = Json::binary(std::move(bytes));
        return true;
    }
    case msgpack::type::EXT: {
        const auto* body = reinterpret_cast<const std::uint8_t*>(o.via.ext.data());
        Json::binary_t::container_type bytes(body, body + o.via.ext.size);
        out = Json::binary(std::move(bytes), static_cast<std::uint8_t>(o.via.ext.type()));
        return true;
    }
    case msgpack::type::ARRAY:
        out = Json::array();
        for (std::uint32_t i = 0; i < o.via.array.size; ++i) {
            Json item;
            if (!ToJson(o.via.array.ptr[i], item, depth + 1, error)) return false;
            out.push_back(std::move(item));
        }
        return true;
    case msgpack::type::MAP:
        out = Json::object();
        for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
            const auto& kv = o.via.map.ptr[i];
            std::string key;
            // JSON keys are text, so the number 7 becomes the key "7". Other key types fail the
            // whole value.
            if (kv.key.type == msgpack::type::STR) {
                key.assign(kv.key.via.str.ptr, kv.key.via.str.size);
            } else if (kv.key.type == msgpack::type::POSITIVE_INTEGER) {
                key = std::to_string(kv.key.via.u64);
            } else if (kv.key.type == msgpack::type::NEGATIVE_INTEGER) {
                key = std::to_string(kv.key.via.i64);
            } else {
                error = "a map key is neither text nor a number";
                return false;
            }
            Json item;
            if (!ToJson(kv.val, item, depth + 1, error)) return false;
            // A repeated key keeps its last value; the number 7 and the text "7" count as the same
            // key.
            out[key] = std::move(item);
        }
        return true;
    }
    error = "unknown msgpack type";
    return false;
}

// Unpacks one value at `offset`, moving it past the value.
bool UnpackAt(const std::uint8_t* data, std::size_t size, std::size_t& offset, Json& out, std::string& error)
{
    try {
        // Limits keep a hostile length header from allocating gigabytes.
        msgpack::unpack_limit limit(1 << 16, 1 << 16, 1 << 20, 1 << 20, 1 << 20, kMaxDepth);
        // Throws on truncated or malformed bytes and on a broken limit: 65536 entries for an array
        // or map, 1048576 bytes for a string, binary or extension. `handle` owns the unpacked
        // objects and must outlive the ToJson call.
        auto handle = msgpack::unpack(reinterpret_cast<const char*>(data), size, offset, nullptr, nullptr, limit);
        return ToJson(handle.get(), out, 0, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Lets callers pass a null `error` when they do not need the reason.
void Fail(std::string* error, std::string why)
{
    if (error) *error = std::move(why);
}

}  // namespace

std::vector<std::uint8_t> Pack(const Json& value)
{
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    PackValue(packer, value);
    return {reinterpret_cast<const std::uint8_t*>(buffer.data()),
            reinterpret_cast<const std::uint8_t*>(buffer.data()) + buffer.size()};
}

// Accepts exactly one value that fills the whole input.
std::optional<Json> Unpack(const std::uint8_t* data, std::size_t size, std::string* error)
{
    std::size_t offset = 0;
    Json out;
    std::string why;
    if (size == 0) {
        Fail(error, "no bytes");
        return std::nullopt;
    }
    if (!UnpackAt(data, size, offset, out, why)) {
        Fail(error, why);
        return std::nullopt;
    }
    // The bytes 01 02 hold the value 1 and end at offset 1 of 2, so they are refused.
    if (offset != size) {
        Fail(error, "bytes after the value");
        return std::nullopt;
    }
    return out;
}

// The type and body stand back to back with no array around them. Type "hi" with body 5 gives the
// kind byte, then A2 68 69, then 05.
std::vector<std::uint8_t> DataFrame(const std::string& type, const Json& body)
{
    std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(FrameKind::DataBytes)};
    auto typeBytes = Pack(Json(type));
    auto bodyBytes = Pack(body);
    frame.insert(frame.end(), typeBytes.begin(), typeBytes.end());
    frame.insert(frame.end(), bodyBytes.begin(), bodyBytes.end());
    return frame;
}

std::optional<Frame> ReadFrame(const std::uint8_t* data, std::size_t size, std::string* error)
{
    if (size == 0) {
        Fail(error, "empty frame");
        return std::nullopt;
    }
    Frame frame;
    // The byte may match no enumerator; the switch then falls through to the error at the end.
    frame.kind = static_cast<FrameKind>(data[0]);
    std::size_t offset = 1;
    std::string why;
    switch (frame.kind) {
    // Bytes after the kind are ignored for these two.
    case FrameKind::JoinRoom:
    case FrameKind::LeaveRoom: return frame;
    case FrameKind::Error: {
        Json code, message;
        // The code is required, but a missing or unreadable message still yields a frame, with
        // errorMessage left as it was.
        if (!UnpackAt(data, size, offset, code, why) || !code.is_number_integer()) {
            Fail(error, "error frame without a code");
            return std::nullopt;
        }
        frame.errorCode = code.get<int>();
        if (offset < size && UnpackAt(data, size, offset, message, why) && message.is_string()) {
            frame.errorMessage = message.get<std::string>();
        }
        return frame;
    }
    case FrameKind::Data:
    case FrameKind::DataBytes: {
        Json type;
        if (!UnpackAt(data, size, offset, type, why) || !type.is_string()) {
            Fail(error, "data frame without a message type");
            return std::nullopt;
        }
        frame.type = type.get<std::string>();
        // A frame that ends after its type is valid and reads as a null body, the same as one with
        // a packed nil.
        if (offset == size) {
            frame.body = nullptr;
            return frame;
        }
        // Unpack rather than UnpackAt, so that bytes left over after the body make the frame
        // invalid.
        auto body = Unpack(data + offset, size - offset, &why);
        if (!body) {
            Fail(error, "message \"" + frame.type + "\": " + why);
            return std::nullopt;
        }
        frame.body = std::move(*body);
        return frame;
    }
    }
    Fail(error, "unknown frame kind " + std::to_string(data[0]));
    return std::nullopt;
}

}  // namespace engine::roomwire
