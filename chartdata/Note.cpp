#include "chartdata/Note.h"

namespace orvex {

namespace {

constexpr std::string_view ID_PREFIX = "Note_";

}  // namespace

Note::Note(float x, float y, float z, std::optional<std::string_view> idRoot, int comboId, NoteType type,
           NoteDirection direction)
{
    if (idRoot) SetId(*idRoot);
    ComboId = comboId;
    Type = type;
    Position = {x, y, z};
    Direction = direction;
}

void Note::SetId(std::string_view id)
{
    // Removing "Note_" can join the text around it into a new "Note_"
    // ("NoNote_te_1"), so strip until none is left: the id must start with
    // the prefix exactly once.
    std::string root(id);
    for (auto at = root.find(ID_PREFIX); at != std::string::npos; at = root.find(ID_PREFIX)) {
        root.erase(at, ID_PREFIX.size());
    }
    m_id = std::string(ID_PREFIX) + root;
}

const char* NoteTypeName(Note::NoteType type)
{
    switch (type) {
    case Note::NoteType::RightHanded: return "RightHanded";
    case Note::NoteType::LeftHanded: return "LeftHanded";
    case Note::NoteType::OneHandSpecial: return "OneHandSpecial";
    case Note::NoteType::BothHandsSpecial: return "BothHandsSpecial";
    case Note::NoteType::SeparateHandSpecial: return "SeparateHandSpecial";
    case Note::NoteType::NoHand: return "NoHand";
    case Note::NoteType::SquareObstacle: return "SquareObstacle";
    case Note::NoteType::TriangleObstacle: return "TriangleObstacle";
    }
    return "";
}

}  // namespace orvex

void engine::json::Adapter<orvex::Note>::write(engine::json::Writer& w, const orvex::Note& note)
{
    w.beginObject();
    w.key("Id");
    w.writeString(note.Id());
    w.key("ComboId");
    writeValue(w, note.ComboId);
    w.key("Position");
    writeValue(w, note.Position);
    w.key("Segments");
    writeValue(w, note.Segments);
    w.key("Type");
    writeValue(w, note.Type);
    w.key("Direction");
    writeValue(w, note.Direction);
    w.endObject();
}

bool engine::json::Adapter<orvex::Note>::read(const nlohmann::json& j, orvex::Note& note,
                                              engine::json::ReadContext& ctx)
{
    if (!j.is_object()) return false;
    auto field = [&](std::string_view key, auto& value) {
        const nlohmann::json* member = findMember(j, key);
        if (!member) return;
        ctx.push(key);
        readValue(*member, value, ctx);
        ctx.pop();
    };
    // Every note read has an id under the prefix rule: one without "Id" (or
    // with null) reads as one with an empty id, "Note_", which is also what
    // its saved "" reads back as.
    const nlohmann::json* id = findMember(j, "Id");
    if (!id || id->is_null()) {
        note.SetId("");
    } else if (id->is_string()) {
        note.SetId(id->get_ref<const std::string&>());
    } else {
        ctx.push("Id");
        ctx.problem("wrong kind of value");
        ctx.pop();
    }
    field("ComboId", note.ComboId);
    field("Position", note.Position);
    field("Segments", note.Segments);
    field("Type", note.Type);
    field("Direction", note.Direction);
    return true;
}
