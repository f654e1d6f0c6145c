// The badge's binary form on the room's wire: 314 bytes, every number
// big-endian, through one shared buffer.
#include "engine/core/Log.h"
#include "engine/services/RoomService.h"
#include "state/PlayerDecalData.h"
#include "state/RoomEvents.h"

#include <array>
#include <bit>
#include <cstring>
#include <mutex>
#include <sstream>

namespace orvex {

namespace {

// Three flags of 2 bytes, two integers of 4, four vectors of 12 and a colour of 16: 6 + 8 + 48 +
// 16 = 78.
constexpr std::size_t kLayerSize = 78;

// The lock covers every use of the bytes, from the first write or copy in until the last byte has
// been read out again.
struct SharedBuffer {
    std::mutex lock;
    std::array<std::uint8_t, PlayerDecalData::BINARY_SIZE> bytes{};
};

// memDecalData: made once, for the program's life.
SharedBuffer& MemDecalData()
{
    // A function-local static is built on the first call, and the language makes that safe when
    // two threads arrive together. The lock inside it then orders their use of the bytes.
    static SharedBuffer buffer;
    return buffer;
}

// A write cursor: each call stores its bytes and moves on, so the order of calls is the layout. It
// checks no bounds; the caller must supply room for everything it writes.
class Out {
public:
    explicit Out(std::uint8_t* at) : m_at(at) {}
    void Flag(bool v) { U16(v ? 1 : 0); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // The bit pattern travels rather than a converted number, so a float comes back exactly. 1.0f
    // is 0x3F800000 and goes out as 3F 80 00 00.
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void Vec(const engine::Vector3& v)
    {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }

private:
    void U16(std::uint16_t v)
    {
        *m_at++ = static_cast<std::uint8_t>(v >> 8);
        *m_at++ = static_cast<std::uint8_t>(v);
    }
    void U32(std::uint32_t v)
    {
        // Shifts of 24, 16, 8 and 0 put the high byte first: 0x01020304 goes out as 01 02 03 04.
        // The counter must be signed, since it ends the loop by reaching -8.
        for (int shift = 24; shift >= 0; shift -= 8) *m_at++ = static_cast<std::uint8_t>(v >> shift);
    }
    std::uint8_t* m_at;
};

class In {
public:
    explicit In(const std::uint8_t* at) : m_at(at) {}
    // Any non-zero 16-bit value is true.
    bool Flag() { return U16() != 0; }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    engine::Vector3 Vec()
    {
        // Separate declarators are evaluated from left to right, which keeps x, y, z in wire
        // order. Calls written as arguments of an ordinary function call would have no fixed
        // order.
        float x = F32(), y = F32(), z = F32();
        return {x, y, z};
    }

private:
    std::uint16_t U16()
    {
        std::uint16_t v = static_cast<std::uint16_t>((m_at[0] << 8) | m_at[1]);
        m_at += 2;
        return v;
    }
    std::uint32_t U32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | m_at[i];
        m_at += 4;
        return v;
    }
    const std::uint8_t* m_at;
};

// Offsets within a layer: enabled 0, type 2, season 6, flipX 10, flipY 12, position 14, scale 26,
// rotation 38, colour 50, colorPosition 66, end 78. ReadLayer must take the fields in this same
// order.
void WriteLayer(Out& o, const PlayerDecalElement& e)
{
    o.Flag(e.enabled);
    o.I32(e.type);
    o.I32(e.season);
    o.Flag(e.flipX);
    o.Flag(e.flipY);
    o.Vec(e.position);
    o.Vec(e.scale);
    o.Vec(e.rotation);
    for (float c : {e.color.r, e.color.g, e.color.b, e.color.a}) o.F32(c);
    o.Vec(e.colorPosition);
}

PlayerDecalElement ReadLayer(In& i)
{
    PlayerDecalElement e;
    e.enabled = i.Flag();
    e.type = i.I32();
    e.season = i.I32();
    e.flipX = i.Flag();
    e.flipY = i.Flag();
    e.position = i.Vec();
    e.scale = i.Vec();
    e.rotation = i.Vec();
    // Read into locals first for the same reason as in Vec: the order of four reads inside the
    // Color call would be unspecified.
    float r = i.F32(), g = i.F32(), b = i.F32(), a = i.F32();
    e.color = engine::Color(r, g, b, a);
    e.colorPosition = i.Vec();
    return e;
}

// This ties the two constants together but does not count what WriteLayer writes. A new field
// needs kLayerSize, BINARY_SIZE, WriteLayer and ReadLayer changed together.
static_assert(2 + 4 * kLayerSize == PlayerDecalData::BINARY_SIZE);

template <typename T>
std::string Text(const T& v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

// Overload resolution prefers this to the template for a vector. Its parts go through a default
// stream, which keeps six significant digits: 0.27724436 prints as 0.277244.
std::string Text(const engine::Vector3& v) { return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")"; }

}  // namespace

std::int16_t PlayerDecalData::SerializeToStream(std::vector<std::uint8_t>& out, const PlayerDecalData& decal)
{
    SharedBuffer& mem = MemDecalData();
    // Held until the return, so that another thread cannot refill the buffer before the insert has
    // copied it out.
    std::lock_guard hold(mem.lock);
    Out o(mem.bytes.data());
    // The badge's own flag takes bytes 0 and 1; the layers then start at 2, 80, 158 and 236.
    o.Flag(decal.enabled);
    WriteLayer(o, decal.background);
    WriteLayer(o, decal.backIcon);
    WriteLayer(o, decal.frontIcon);
    WriteLayer(o, decal.rim);
    out.insert(out.end(), mem.bytes.begin(), mem.bytes.end());
    return static_cast<std::int16_t>(mem.bytes.size());
}

std::optional<PlayerDecalData> PlayerDecalData::DeserializeFromStream(const std::uint8_t* in, std::size_t length)
{
    // A peer's length is not trusted: a short body would leave stale bytes
    // of the last badge in the buffer, a long one would overrun it.
    if (!in || length != BINARY_SIZE) {
        engine::Log::Warning("rooms: a badge of " + std::to_string(length) + " bytes was refused (a badge is " +
                             std::to_string(BINARY_SIZE) + ")");
        return std::nullopt;
    }
    SharedBuffer& mem = MemDecalData();
    std::lock_guard hold(mem.lock);
    std::memcpy(mem.bytes.data(), in, BINARY_SIZE);
    In i(mem.bytes.data());
    PlayerDecalData decal;
    decal.enabled = i.Flag();
    decal.background = ReadLayer(i);
    decal.backIcon = ReadLayer(i);
    decal.frontIcon = ReadLayer(i);
    decal.rim = ReadLayer(i);
    return decal;
}

nlohmann::json PlayerDecalData::ToRoomValue() const
{
    return nlohmann::json{{"$type", kDecalTypeCode}, {"value", nlohmann::json::parse(SerializeToJSON())}};
}

std::optional<PlayerDecalData> PlayerDecalData::FromRoomValue(const nlohmann::json& value)
{
    const nlohmann::json* body = &value;
    // An object with both keys is unwrapped. Any other value is taken as the badge itself, which
    // is the form the reader registered below returns.
    if (value.is_object() && value.contains("$type") && value.contains("value")) body = &value["value"];
    if (!body->is_object()) return std::nullopt;
    PlayerDecalData decal;
    std::string error;
    if (!FromJSON(body->dump(), decal, error)) return std::nullopt;
    return decal;
}

bool PlayerDecalData::RegisterRoomType()
{
    return engine::RoomService::Instance().RegisterType(
        kDecalTypeCode,
        [](const nlohmann::json& value) {
            std::vector<std::uint8_t> bytes;
            // A value that cannot be read is written as a default badge, so the writer still
            // yields a full-length body.
            SerializeToStream(bytes, FromRoomValue(value).value_or(PlayerDecalData{}));
            return bytes;
        },
        [](const std::uint8_t* body, std::size_t length) -> std::optional<nlohmann::json> {
            auto decal = DeserializeFromStream(body, length);
            if (!decal) return std::nullopt;
            return nlohmann::json::parse(decal->SerializeToJSON());
        });
}

void PlayerDecalElement::Report() const
{
    engine::Log::Info("Enabled: " + std::string(enabled ? "True" : "False"));
    engine::Log::Info("Type: " + std::to_string(type));
    engine::Log::Info("Season: " + std::to_string(season));
    engine::Log::Info("Position: " + Text(position));
    engine::Log::Info("Scale: " + Text(scale));
    engine::Log::Info("Rotation: " + Text(rotation));
    engine::Log::Info("FlipX: " + std::string(flipX ? "True" : "False"));
    engine::Log::Info("FlipY: " + std::string(flipY ? "True" : "False"));
    engine::Log::Info("Color: RGBA(" + Text(color.r) + ", " + Text(color.g) + ", " + Text(color.b) + ", " +
                      Text(color.a) + ")");
    engine::Log::Info("ColorPosition: " + Text(colorPosition));
}

}  // namespace orvex
