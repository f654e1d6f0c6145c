/*
 * Builds the preset badges and turns a badge into JSON text and back. Writing passes one Writer
 * through the four layers in turn; reading looks the same keys up by name, so the names in
 * WriteElement and ReadElement must stay alike. A read helper leaves its target alone when the key
 * is absent and throws BadValue when the value does not fit. FromJSON catches that exception and
 * works on a copy, so the caller's badge changes only after the whole text has been read.
 */
#include "state/PlayerDecalData.h"

#include "engine/math/Random.h"
#include "engine/util/Json.h"

#include <array>
#include <stdexcept>

namespace orvex {

using engine::Color;
using engine::Vector3;

PlayerDecalElement::PlayerDecalElement(bool enable, std::int32_t type_, std::int32_t season_, Vector3 position_,
                                       Vector3 scale_, Vector3 rotation_, bool flipX_, bool flipY_, Color color_,
                                       Vector3 colorPosition_)
    : enabled(enable),
      type(type_),
      season(season_),
      position(position_),
      scale(scale_),
      rotation(rotation_),
      flipX(flipX_),
      flipY(flipY_),
      color(color_),
      colorPosition(colorPosition_)
{
}

// Members are initialised in the order the struct declares them, so enabled stands last here
// although its parameter comes first.
PlayerDecalData::PlayerDecalData(bool enable, PlayerDecalElement bg, PlayerDecalElement back, PlayerDecalElement front,
                                 PlayerDecalElement rim_)
    : background(bg),
      backIcon(back),
      frontIcon(front),
      rim(rim_),
      enabled(enable)
{
}

namespace {

// The channels are given as 0 to 255 and stored as 0 to 1, with full alpha. Rgb(255, 202, 30)
// gives about (1, 0.792, 0.118, 1). The float divisor matters: whole-number division would turn
// every channel below 255 into 0.
Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// A preset layer is always enabled and unflipped and turns about z only; colorPosition takes the
// constructor's default.
PlayerDecalElement Layer(int type, int season, Vector3 position, Vector3 scale, float rotationZ, Color color)
{
    return PlayerDecalElement(true, type, season, position, scale, Vector3(0, 0, rotationZ), false, false, color);
}

// Rims differ in colour alone: type, season and angle are 0, and position and scale are default
// vectors.
PlayerDecalElement Rim(Color color) { return Layer(0, 0, {}, {}, 0, color); }

// --- JSON form ----------------------------------------------------------------

using engine::json::Writer;

void WriteVector(Writer& w, const char* key, std::initializer_list<float> values)
{
    w.key(key);
    w.beginArray();
    for (float v : values) w.writeFloat(v);
    w.endArray();
}

void WriteElement(Writer& w, const PlayerDecalElement& e)
{
    w.beginObject();
    w.key("Enabled");
    w.writeBool(e.enabled);
    w.key("Type");
    w.writeInt(e.type);
    w.key("Season");
    w.writeInt(e.season);
    w.key("FlipX");
    w.writeBool(e.flipX);
    w.key("FlipY");
    w.writeBool(e.flipY);
    WriteVector(w, "PositionSer", {e.position.x, e.position.y, e.position.z});
    WriteVector(w, "ScaleSer", {e.scale.x, e.scale.y, e.scale.z});
    WriteVector(w, "RotationSer", {e.rotation.x, e.rotation.y, e.rotation.z});
    WriteVector(w, "ColorSer", {e.color.r, e.color.g, e.color.b, e.color.a});
    WriteVector(w, "ColorPositionSer", {e.colorPosition.x, e.colorPosition.y, e.colorPosition.z});
    w.endObject();
}

// Carries a refusal from any depth of the readers up to FromJSON, the one place that catches it. A
// reader called from elsewhere would need its own handler.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const nlohmann::json* Member(const nlohmann::json& object, const char* key)
{
    return engine::json::findMember(object, key);
}

// An absent key keeps the current value, but an explicit null is a value of the wrong kind and
// throws. Vectors, colours and whole layers treat null as absent instead.
void ReadBool(const nlohmann::json& object, const char* key, bool& out)
{
    const nlohmann::json* v = Member(object, key);
    if (!v) return;
    if (!v->is_boolean()) throw BadValue(std::string(key) + " is not true or false");
    out = v->get<bool>();
}

void ReadInt(const nlohmann::json& object, const char* key, std::int32_t& out)
{
    const nlohmann::json* v = Member(object, key);
    if (!v) return;
    std::int64_t value = 0;
    // The bounds are those of std::int32_t, the type the result is narrowed to below.
    if (!engine::json::detail::readSigned(*v, INT32_MIN, INT32_MAX, value))
        throw BadValue(std::string(key) + " is not a whole number");
    out = static_cast<std::int32_t>(value);
}

// Returns false for an absent or null key, which tells the caller to keep its value. Numbers past
// the first N are ignored: with N = 3, [1, 2, 3, 4] yields 1, 2, 3, while [1, 2] throws.
template <std::size_t N>
bool ReadFloats(const nlohmann::json& object, const char* key, std::array<float, N>& out)
{
    const nlohmann::json* v = Member(object, key);
    if (!v || v->is_null()) return false;
    if (!v->is_array() || v->size() < N) throw BadValue(std::string(key) + " needs " + std::to_string(N) + " numbers");
    for (std::size_t i = 0; i < N; ++i)
        if (!engine::json::detail::readFloat((*v)[i], out[i])) throw BadValue(std::string(key) + " is not numbers");
    return true;
}

void ReadVector(const nlohmann::json& object, const char* key, Vector3& out)
{
    // ReadFloats fills its array as it goes and may throw halfway, so it gets a temporary and
    // `out` is set only from a complete vector.
    std::array<float, 3> v{};
    if (ReadFloats(object, key, v)) out = Vector3(v[0], v[1], v[2]);
}

void ReadElement(const nlohmann::json& object, const char* key, PlayerDecalElement& out)
{
    const nlohmann::json* j = Member(object, key);
    if (!j || j->is_null()) return;
    if (!j->is_object()) throw BadValue(std::string(key) + " is not an object");
    // Starting from the current layer lets a partial object change just the fields it names. The
    // copy is stored back once every field has been read.
    PlayerDecalElement e = out;
    ReadBool(*j, "Enabled", e.enabled);
    ReadInt(*j, "Type", e.type);
    ReadInt(*j, "Season", e.season);
    ReadBool(*j, "FlipX", e.flipX);
    ReadBool(*j, "FlipY", e.flipY);
    ReadVector(*j, "PositionSer", e.position);
    ReadVector(*j, "ScaleSer", e.scale);
    ReadVector(*j, "RotationSer", e.rotation);
    std::array<float, 4> c{};
    if (ReadFloats(*j, "ColorSer", c)) e.color = Color(c[0], c[1], c[2], c[3]);
    ReadVector(*j, "ColorPositionSer", e.colorPosition);
    out = e;
}

}  // namespace

PlayerDecalData PlayerDecalData::Preset(int n)
{
    // Cases 0 to 2 are named; 3 and every other number, negative ones included, get the last
    // preset.
    switch (n) {
    case 0:
        return PlayerDecalData(
            true,
            Layer(5, 4, {0.27724436f, 2.2336895f, -0.050001036f}, {0.5999999f, 0.5999999f, 1}, 15, Rgb(52, 0, 63)),
            Layer(6, 0, {0.6844757f, 0.6446203f, -0.049999636f}, {0.79999995f, 0.79999995f, 1}, 360, Rgb(255, 202, 30)),
            Layer(0, 4, {-0.7944658f, -0.17089495f, -0.050000336f}, {1, 1, 1}, 15, Rgb(82, 0, 124)),
            Rim(Rgb(64, 0, 127)));
    case 1:
        return PlayerDecalData(
            true, Layer(5, 4, {0, 0, 0}, {0.35000002f, 0.35000002f, 1}, 30, Rgb(114, 51, 0)),
            Layer(6, 4, {-1.7849386f, 0.99702f, -0.049999636f}, {0.9f, 0.9f, 1}, 0, Rgb(0, 135, 238)),
            Layer(3, 4, {0.6816172f, -0.31784067f, -0.04999992f}, {1, 1, 1}, 15, Rgb(187, 255, 249)),
            Rim(Rgb(120, 45, 0)));
    case 2:
        return PlayerDecalData(
            true, Layer(10, 4, {0.07275119f, 1.8991228f, -0.049997125f}, {1, 1, 1}, 30, Rgb(199, 91, 0)),
            Layer(8, 4, {-0.9590423f, 0.4809534f, -0.050001595f}, {0.6999999f, 0.6999999f, 1}, 30, Rgb(0, 8, 7)),
            Layer(4, 4, {0.78919846f, 0.33119735f, -0.049997684f}, {1, 1, 1}, 345, Rgb(0, 6, 30)),
            Rim(Rgb(120, 45, 0)));
    default:
        return PlayerDecalData(
            true,
            Layer(9, 4, {0.07275119f, 1.8991228f, -0.049997125f}, {0.34999985f, 0.34999985f, 1}, 0, Rgb(0, 49, 0)),
            Layer(1, 4, {0.017122164f, -0.2956539f, -0.04999922f}, {0.9f, 0.9f, 1}, 360, Rgb(204, 41, 0)),
            Layer(5, 5, {0.11621268f, 0.9665724f, -0.05000006f}, {1, 1, 1}, 0, Rgb(5, 0, 0)), Rim(Rgb(31, 49, 0)));
    }
}

// A draw of 3 has no label of its own and lands in Preset's default case.
PlayerDecalData PlayerDecalData::DefaultDecalData() { return Preset(engine::Random::Range(0, 4)); }

std::string PlayerDecalData::SerializeToJSON() const
{
    // Each key must be followed by its value before the next key, and the outer object closed
    // before the text is taken.
    Writer w(engine::json::Indent::Two);
    w.beginObject();
    w.key("Background");
    WriteElement(w, background);
    w.key("BackIcon");
    WriteElement(w, backIcon);
    w.key("FrontIcon");
    WriteElement(w, frontIcon);
    w.key("Rim");
    WriteElement(w, rim);
    w.key("Enabled");
    w.writeBool(enabled);
    w.endObject();
    return w.take();
}

bool PlayerDecalData::FromJSON(const std::string& text, PlayerDecalData& out, std::string& error)
{
    auto parsed = engine::json::parse(text);
    if (!parsed) {
        error = "the badge is not JSON";
        return false;
    }
    if (!parsed->is_object()) {
        error = "the badge is not a JSON object";
        return false;
    }
    try {
        // A copy of the caller's badge, not a blank one: keys absent from the text keep what `out`
        // held. Only a default-constructed `out` makes them zero.
        PlayerDecalData badge = out;
        ReadElement(*parsed, "Background", badge.background);
        ReadElement(*parsed, "BackIcon", badge.backIcon);
        ReadElement(*parsed, "FrontIcon", badge.frontIcon);
        ReadElement(*parsed, "Rim", badge.rim);
        ReadBool(*parsed, "Enabled", badge.enabled);
        // Reached only when all five reads have succeeded; a throw from any of them skips this
        // assignment.
        out = badge;
        return true;
    } catch (const BadValue& e) {
        // The reason names the key at fault, for example "ColorSer needs 4 numbers".
        error = e.what();
        return false;
    }
}

}  // namespace orvex
