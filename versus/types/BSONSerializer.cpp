#include "versus/types/BSONSerializer.h"

#include "versus/Room.h"
#include "versus/types/BaseClient.h"
#include "versus/types/BaseLevel.h"
#include "versus/types/BaseRoom.h"
#include "versus/types/GameStatsPacket.h"
#include "versus/types/VoIPFragment.h"

#include <limits>
#include <optional>

namespace orvex::Versus::Types {

BSONDocument BSONSerializer::Parse(engine::ByteView bytes)
{
    try {
        return BSONDocument::from_bson(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& e) {
        throw BSONError(std::string("Not a BSON document: ") + e.what());
    }
}

namespace BSONRecords {
namespace {

BSONDocument Text(const std::optional<std::string>& text) { return text ? BSONDocument(*text) : BSONDocument(nullptr); }
BSONDocument OptionalInt(const std::optional<std::int32_t>& value)
{
    return value ? BSONDocument(*value) : BSONDocument(nullptr);
}

BSONDocument ColorDocument(const engine::Color& c)
{
    BSONDocument d = BSONDocument::object();
    d["r"] = static_cast<double>(c.r);
    d["g"] = static_cast<double>(c.g);
    d["b"] = static_cast<double>(c.b);
    d["a"] = static_cast<double>(c.a);
    return d;
}

// Reads the elements of one record, naming it in every error.
class Reader {
public:
    Reader(const BSONDocument& d, const char* record) : m_d(d), m_record(record)
    {
        if (!d.is_object()) Fail("", "a document");
    }

    // The element, or null when it is missing or BSON null.
    const BSONDocument* Find(const char* name) const
    {
        auto it = m_d.find(name);
        if (it == m_d.end() || it->is_null()) return nullptr;
        return &*it;
    }

    void Text(const char* name, std::optional<std::string>& out) const
    {
        const BSONDocument* e = Find(name);
        if (!e) {
            out.reset();
            return;
        }
        if (!e->is_string()) Fail(name, "a string");
        out = e->get<std::string>();
    }

    void Int(const char* name, std::int32_t& out) const
    {
        if (const BSONDocument* e = Find(name)) out = IntOf(*e, name);
    }

    void OptionalInt(const char* name, std::optional<std::int32_t>& out) const
    {
        const BSONDocument* e = Find(name);
        out = e ? std::optional<std::int32_t>(IntOf(*e, name)) : std::nullopt;
    }

    void Bool(const char* name, bool& out) const
    {
        const BSONDocument* e = Find(name);
        if (!e) return;
        if (!e->is_boolean()) Fail(name, "a boolean");
        out = e->get<bool>();
    }

    void Float(const char* name, float& out) const
    {
        const BSONDocument* e = Find(name);
        if (!e) return;
        if (!e->is_number()) Fail(name, "a number");
        out = e->get<float>();
    }

    void Binary(const char* name, engine::Bytes& out) const
    {
        const BSONDocument* e = Find(name);
        if (!e) {
            out.clear();
            return;
        }
        if (!e->is_binary()) Fail(name, "binary data");
        const auto& bin = e->get_binary();
        out.assign(bin.begin(), bin.end());
    }

    const BSONDocument* Document(const char* name) const
    {
        const BSONDocument* e = Find(name);
        if (e && !e->is_object()) Fail(name, "a document");
        return e;
    }

    const BSONDocument* Array(const char* name) const
    {
        const BSONDocument* e = Find(name);
        if (e && !e->is_array()) Fail(name, "an array");
        return e;
    }

    [[noreturn]] void Fail(const std::string& element, const char* wanted) const
    {
        std::string what = std::string("Not a BSON document of ") + m_record;
        if (!element.empty()) what += ": \"" + element + "\"";
        throw BSONError(what + " is not " + wanted);
    }

private:
    std::int32_t IntOf(const BSONDocument& e, const char* name) const
    {
        if (e.is_number_unsigned()) {
            const auto v = e.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) Fail(name, "a 32-bit integer");
            return static_cast<std::int32_t>(v);
        }
        if (!e.is_number_integer()) Fail(name, "an integer");
        const auto v = e.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            Fail(name, "a 32-bit integer");
        return static_cast<std::int32_t>(v);
    }

    const BSONDocument& m_d;
    const char* m_record;
};

void WriteClient(BSONDocument& d, const BaseClient& c)
{
    d["ID"] = Text(c.ID);
    d["Username"] = Text(c.Username);
    d["ConnectionFailure"] = c.ConnectionFailure;
    d["Wins"] = c.Wins;
    d["Score"] = OptionalInt(c.Score);
    d["InGame"] = c.InGame;
    d["Muted"] = c.Muted;
    d["IsSetAsReady"] = c.IsSetAsReady;
    d["LastGameStats"] = c.LastGameStats ? ToDocument(*c.LastGameStats) : BSONDocument(nullptr);
}

void ReadClient(const Reader& r, BaseClient& c)
{
    r.Text("ID", c.ID);
    r.Text("Username", c.Username);
    r.Bool("ConnectionFailure", c.ConnectionFailure);
    r.Int("Wins", c.Wins);
    r.OptionalInt("Score", c.Score);
    r.Bool("InGame", c.InGame);
    r.Bool("Muted", c.Muted);
    r.Bool("IsSetAsReady", c.IsSetAsReady);
    if (const BSONDocument* stats = r.Document("LastGameStats")) {
        GameStatsPacket s;
        FromDocument(*stats, s);
        c.LastGameStats = s;
    } else {
        c.LastGameStats.reset();
    }
}

void WriteRoom(BSONDocument& d, const BaseRoom& room)
{
    d["RoomID"] = room.RoomID;
    d["Name"] = Text(room.Name);
    d["OwnerID"] = Text(room.OwnerID);
    d["Password"] = Text(room.Password);
    d["Secure"] = room.Secure();
    BSONDocument clients = BSONDocument::array();
    for (const BaseClient& c : room.Clients()) clients.push_back(ToDocument(c));
    d["Clients"] = std::move(clients);
    d["PlayerCount"] = room.PlayerCount();
    d["MaxPlayers"] = room.MaxPlayers;
    const BaseClient* owner = room.Owner();
    d["Owner"] = owner ? ToDocument(*owner) : BSONDocument(nullptr);
    d["Level"] = room.Level ? ToDocument(*room.Level) : BSONDocument(nullptr);
    d["State"] = static_cast<std::int32_t>(room.State);
    d["Color"] = ColorDocument(room.Color());
}

void ReadRoom(const Reader& r, BaseRoom& room)
{
    r.Int("RoomID", room.RoomID);
    r.Text("Name", room.Name);
    r.Text("OwnerID", room.OwnerID);
    r.Text("Password", room.Password);
    std::vector<BaseClient> clients;
    if (const BSONDocument* list = r.Array("Clients")) {
        for (const BSONDocument& element : *list) {
            BaseClient c;
            FromDocument(element, c);
            clients.push_back(std::move(c));
        }
    }
    room.SetClients(std::move(clients));
    r.Int("MaxPlayers", room.MaxPlayers);
    if (const BSONDocument* level = r.Document("Level")) {
        BaseLevel l;
        FromDocument(*level, l);
        room.Level = std::move(l);
    } else {
        room.Level.reset();
    }
    std::int32_t state = static_cast<std::int32_t>(room.State);
    r.Int("State", state);
    if (state < 0 || state > static_cast<std::int32_t>(RoomState::Paused)) r.Fail("State", "a room state");
    room.State = static_cast<RoomState>(state);
}

}  // namespace

BSONDocument ToDocument(const BaseClient& c)
{
    BSONDocument d = BSONDocument::object();
    WriteClient(d, c);
    return d;
}

BSONDocument ToDocument(const ClientJoinRequest& c)
{
    BSONDocument d = BSONDocument::object();
    WriteClient(d, c);
    d["RoomID"] = OptionalInt(c.RoomID);
    d["Password"] = Text(c.Password);
    d["RoomName"] = Text(c.RoomName);
    d["MaxPlayers"] = OptionalInt(c.MaxPlayers);
    return d;
}

BSONDocument ToDocument(const KickRequest& c)
{
    BSONDocument d = BSONDocument::object();
    WriteClient(d, c);
    d["Reason"] = Text(c.Reason);
    return d;
}

BSONDocument ToDocument(const GameStatsPacket& s)
{
    BSONDocument d = BSONDocument::object();
    d["PlayID"] = Text(s.PlayID);
    d["Score"] = s.Score;
    d["TotalNotes"] = s.TotalNotes;
    d["PerfectHits"] = s.PerfectHits;
    d["GoodHits"] = s.GoodHits;
    d["PoorHits"] = s.PoorHits;
    d["PuchForceAverage"] = static_cast<double>(s.PuchForceAverage);
    d["MaxMultiplier"] = s.MaxMultiplier;
    d["LongestStreaak"] = s.LongestStreaak;
    d["TotalSpecials"] = s.TotalSpecials;
    d["SpecialsComplete"] = s.SpecialsComplete;
    return d;
}

BSONDocument ToDocument(const Modifiers& m)
{
    BSONDocument d = BSONDocument::object();
    d["ModifierMode"] = m.ModifierMode;
    d["Accuracity"] = m.Accuracity;
    d["Punch"] = m.Punch;
    d["Fail"] = m.Fail;
    d["NoteSize"] = m.NoteSize;
    d["Speed"] = m.Speed;
    d["Obstacles"] = m.Obstacles;
    d["ObstReaction"] = m.ObstReaction;
    d["Directional"] = m.Directional;
    d["Mirror"] = m.Mirror;
    d["Sudden"] = m.Sudden;
    d["Holo"] = m.Holo;
    d["Tamsel"] = m.Tamsel;
    d["Rainbow"] = m.Rainbow;
    d["ColliderSize"] = m.ColliderSize;
    return d;
}

BSONDocument ToDocument(const BaseLevel& l)
{
    BSONDocument d = BSONDocument::object();
    d["TrackName"] = Text(l.TrackName);
    d["StageID"] = l.StageID;
    d["Difficulty"] = l.Difficulty;
    d["Modifiers"] = ToDocument(l.Modifiers);
    return d;
}

BSONDocument ToDocument(const BaseRoom& r)
{
    BSONDocument d = BSONDocument::object();
    WriteRoom(d, r);
    return d;
}

BSONDocument ToDocument(const Room& r)
{
    BSONDocument d = BSONDocument::object();
    WriteRoom(d, r);
    d["IsHost"] = r.IsHost();
    return d;
}

BSONDocument ToDocument(const VoIPFragment& f)
{
    BSONDocument d = BSONDocument::object();
    d["ID"] = Text(f.ID);
    d["Payload"] = BSONDocument::binary(f.Payload, 0x00);
    d["Index"] = f.Index;
    return d;
}

void FromDocument(const BSONDocument& d, BaseClient& c) { ReadClient(Reader(d, "BaseClient"), c); }

void FromDocument(const BSONDocument& d, ClientJoinRequest& c)
{
    const Reader r(d, "ClientJoinRequest");
    ReadClient(r, c);
    r.OptionalInt("RoomID", c.RoomID);
    r.Text("Password", c.Password);
    r.Text("RoomName", c.RoomName);
    r.OptionalInt("MaxPlayers", c.MaxPlayers);
}

void FromDocument(const BSONDocument& d, KickRequest& c)
{
    const Reader r(d, "KickRequest");
    ReadClient(r, c);
    r.Text("Reason", c.Reason);
}

void FromDocument(const BSONDocument& d, GameStatsPacket& s)
{
    const Reader r(d, "GameStatsPacket");
    r.Text("PlayID", s.PlayID);
    r.Int("Score", s.Score);
    r.Int("TotalNotes", s.TotalNotes);
    r.Int("PerfectHits", s.PerfectHits);
    r.Int("GoodHits", s.GoodHits);
    r.Int("PoorHits", s.PoorHits);
    r.Float("PuchForceAverage", s.PuchForceAverage);
    r.Int("MaxMultiplier", s.MaxMultiplier);
    r.Int("LongestStreaak", s.LongestStreaak);
    r.Int("TotalSpecials", s.TotalSpecials);
    r.Int("SpecialsComplete", s.SpecialsComplete);
}

void FromDocument(const BSONDocument& d, Modifiers& m)
{
    const Reader r(d, "Modifiers");
    r.Int("ModifierMode", m.ModifierMode);
    r.Int("Accuracity", m.Accuracity);
    r.Int("Punch", m.Punch);
    r.Int("Fail", m.Fail);
    r.Int("NoteSize", m.NoteSize);
    r.Int("Speed", m.Speed);
    r.Int("Obstacles", m.Obstacles);
    r.Int("ObstReaction", m.ObstReaction);
    r.Int("Directional", m.Directional);
    r.Int("Mirror", m.Mirror);
    r.Int("Sudden", m.Sudden);
    r.Int("Holo", m.Holo);
    r.Int("Tamsel", m.Tamsel);
    r.Int("Rainbow", m.Rainbow);
    r.Int("ColliderSize", m.ColliderSize);
}

void FromDocument(const BSONDocument& d, BaseLevel& l)
{
    const Reader r(d, "BaseLevel");
    r.Text("TrackName", l.TrackName);
    r.Int("StageID", l.StageID);
    r.Int("Difficulty", l.Difficulty);
    if (const BSONDocument* m = r.Document("Modifiers")) FromDocument(*m, l.Modifiers);
}

void FromDocument(const BSONDocument& d, BaseRoom& room) { ReadRoom(Reader(d, "BaseRoom"), room); }

void FromDocument(const BSONDocument& d, Room& room) { ReadRoom(Reader(d, "Room"), room); }

void FromDocument(const BSONDocument& d, VoIPFragment& f)
{
    const Reader r(d, "VoIPFragment");
    r.Text("ID", f.ID);
    r.Binary("Payload", f.Payload);
    r.Int("Index", f.Index);
}

}  // namespace BSONRecords
}  // namespace orvex::Versus::Types
