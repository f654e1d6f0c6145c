#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Json.h"

namespace orvex {

// One note of a chart: its id, combo id, position, the control points of a
// rail (absent for a plain note), which hands may hit it and the swing
// direction it asks for.
//
// The id always begins with "Note_" exactly once: SetId strips every "Note_"
// from the text and puts one in front, so "12" and "Note_12" name one note.
class Note {
public:
    enum class NoteType {
        RightHanded = 0,
        LeftHanded = 1,
        OneHandSpecial = 2,
        BothHandsSpecial = 3,
        SeparateHandSpecial = 4,
        NoHand = 5,
        SquareObstacle = 6,
        TriangleObstacle = 7,
    };

    enum class NoteDirection {
        None = 0,
        Right = 1,
        RightBottom = 2,
        Bottom = 3,
        LeftBottom = 4,
        Left = 5,
        LeftTop = 6,
        Top = 7,
        RightTop = 8,
    };

    using Point = std::array<float, 3>;

    // A note whose fields are all at their defaults (empty id), as the chart
    // reader starts each note before applying the keys it finds.
    Note() = default;
    // The id goes through the prefix rule unless `idRoot` is null; an empty
    // root gives "Note_".
    Note(float x, float y, float z, std::optional<std::string_view> idRoot = std::string_view{}, int comboId = -1,
         NoteType type = NoteType::OneHandSpecial, NoteDirection direction = NoteDirection::None);

    const std::string& Id() const { return m_id; }
    void SetId(std::string_view id);

    int ComboId = 0;
    Point Position{};
    // Rows of x, y, z; null for a plain note, possibly empty for a rail.
    std::optional<std::vector<Point>> Segments;
    NoteType Type = NoteType::RightHanded;
    NoteDirection Direction = NoteDirection::None;

    bool operator==(const Note&) const = default;

private:
    std::string m_id;
};

// The type's name as notes and their objects are named by it ("RightHanded");
// empty for a value outside the enumeration.
const char* NoteTypeName(Note::NoteType type);

}  // namespace orvex

// Written with all six keys; read key by key, the id through its prefix rule.
template <>
struct engine::json::Adapter<orvex::Note> {
    static void write(engine::json::Writer& w, const orvex::Note& note);
    static bool read(const nlohmann::json& j, orvex::Note& note, engine::json::ReadContext& ctx);
};
