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

// Only the library's exceptions are converted here; the type checks in FromDocument run later and
// throw BSONError themselves. Empty input, a document cut short and extra bytes after its end all
// fail, since from_bson is strict by default.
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

// Has no reading counterpart: a room's colour is computed from its owner id and name, so ReadRoom
// ignores the element.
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
    // Keeps a reference, so the document must outlive the reader. The check covers nested records
    // too: a client list holding an integer fails here.
    Reader(const BSONDocument& d, const char* record) : m_d(d), m_record(record)
    {
        if (!d.is_object()) Fail("", "a document");
    }

    // The element, or null when it is missing or BSON null.
    const BSONDocument* Find(const char* name) const
    {
        // The returned pointer leads into the document, so it holds only while that document lives
        // unchanged.
        auto it = m_d.find(name);
        if (it == m_d.end() || it->is_null()) return nullptr;
        return &*it;
    }

    // An absent text clears the target, while Int, Bool and Float keep what it held. This matters
    // when reading into an object that is already filled.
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
        // Integers pass as well, so 12 is read as 12.0; a double is narrowed to float.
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
        // The subtype is not checked; only the bytes are kept.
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

    // For record BaseRoom, element State and "a room state" the text is: Not a BSON document of
    // BaseRoom: "State" is not a room state.
    [[noreturn]] void Fail(const std::string& element, const char* wanted) const
    {
        std::string what = std::string("Not a BSON document of ") + m_record;
        if (!element.empty()) what += ": \"" + element + "\"";
        throw BSONError(what + " is not " + wanted);
    }

private:
    std::int32_t IntOf(const BSONDocument& e, const char* name) const
    {
        // Unsigned values go first because is_number_integer is true for them too, and the largest
        // 64-bit one would become -1 as a signed value and pass the range check.
        if (e.is_number_unsigned()) {
            const auto v = e.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                Fail(name, "a 32-bit integer");
            return static_cast<std::int32_t>(v);
        }
        // A floating-point value is refused even when it is whole, so 3.0 is not read as 3.
        if (!e.is_number_integer()) Fail(name, "an integer");
        const auto v = e.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            Fail(name, "a 32-bit integer");
        return static_cast<std::int32_t>(v);
    }

    const BSONDocument& m_d;
    const char* m_record;
};

// Writes each listed field as its element.
struct WriteFields {
    BSONDocument& d;

    void operator()(const char* name, const std::optional<std::string>& v) { d[name] = Text(v); }
    void operator()(const char* name, const std::optional<std::int32_t>& v) { d[name] = OptionalInt(v); }
    void operator()(const char* name, const std::int32_t& v) { d[name] = v; }
    void operator()(const char* name, const bool& v) { d[name] = v; }
    void operator()(const char* name, const float& v) { d[name] = static_cast<double>(v); }
    void operator()(const char* name, const engine::Bytes& v) { d[name] = BSONDocument::binary(v, 0x00); }
    template <class R>
    void operator()(const char* name, const std::optional<R>& v)
    {
        d[name] = v ? ToDocument(*v) : BSONDocument(nullptr);
    }
    template <class R>
    void operator()(const char* name, const R& v)
    {
        d[name] = ToDocument(v);
    }
};

// Reads each listed field from its element.
struct ReadFields {
    const Reader& r;

    void operator()(const char* name, std::optional<std::string>& v) { r.Text(name, v); }
    void operator()(const char* name, std::optional<std::int32_t>& v) { r.OptionalInt(name, v); }
    void operator()(const char* name, std::int32_t& v) { r.Int(name, v); }
    void operator()(const char* name, bool& v) { r.Bool(name, v); }
    void operator()(const char* name, float& v) { r.Float(name, v); }
    void operator()(const char* name, engine::Bytes& v) { r.Binary(name, v); }
    template <class R>
    void operator()(const char* name, std::optional<R>& v)
    {
        if (const BSONDocument* e = r.Document(name)) {
            // Filled aside and moved in once complete, so an error inside the nested document
            // leaves the field as it was, and old values cannot stand in for missing elements.
            R record{};
            FromDocument(*e, record);
            v = std::move(record);
        } else {
            v.reset();
        }
    }
    template <class R>
    void operator()(const char* name, R& v)
    {
        // Read in place: without the element the record stays untouched, and a number or flag
        // missing inside it keeps its present value.
        if (const BSONDocument* e = r.Document(name)) FromDocument(*e, v);
    }
};

// The document of a record's listed fields; `Layers` are the record's own
// class and its bases, bases first.
template <class... Layers, class T>
BSONDocument Write(const T& obj)
{
    BSONDocument d = BSONDocument::object();
    // The comma fold runs left to right, so for KickRequest the BaseClient elements come first and
    // Reason last.
    WriteFields w{d};
    (Layers::orvexJsonFields(static_cast<const Layers&>(obj), w), ...);
    return d;
}

template <class... Layers, class T>
void Read(const BSONDocument& d, const char* record, T& obj)
{
    // Elements are found by name, so their order in the document does not matter. An error
    // part-way leaves the fields read before it already changed.
    const Reader r(d, record);
    ReadFields v{r};
    (Layers::orvexJsonFields(static_cast<Layers&>(obj), v), ...);
}

// Secure, PlayerCount, Owner and Color are computed from the room, and ReadRoom skips them.
// Clients, PlayerCount and Owner are virtual calls, so an override in a derived room decides what
// is written.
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
    // Repeats the owner's whole client record beside the list; null when no listed client has the
    // owner's id.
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
    // Collected first and handed over after the loop, so a bad client throws before the room's
    // list changes. A missing list empties the room's clients.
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
    // Starts from the present state so that a missing element keeps it. The range check must
    // precede the cast, because RoomState holds one byte: 256 would turn into 0, which is Lobby.
    std::int32_t state = static_cast<std::int32_t>(room.State);
    r.Int("State", state);
    if (state < 0 || state > static_cast<std::int32_t>(RoomState::Paused)) r.Fail("State", "a room state");
    room.State = static_cast<RoomState>(state);
}

}  // namespace

BSONDocument ToDocument(const BaseClient& c) { return Write<BaseClient>(c); }
// Base layers have to be named: leaving BaseClient out would drop its fields from the document
// without an error.
BSONDocument ToDocument(const ClientJoinRequest& c) { return Write<BaseClient, ClientJoinRequest>(c); }
BSONDocument ToDocument(const KickRequest& c) { return Write<BaseClient, KickRequest>(c); }
BSONDocument ToDocument(const GameStatsPacket& s) { return Write<GameStatsPacket>(s); }
BSONDocument ToDocument(const Modifiers& m) { return Write<Modifiers>(m); }
BSONDocument ToDocument(const BaseLevel& l) { return Write<BaseLevel>(l); }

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
    // Comes after the shared elements and is not read back by FromDocument.
    d["IsHost"] = r.IsHost();
    return d;
}

BSONDocument ToDocument(const VoIPFragment& f) { return Write<VoIPFragment>(f); }

void FromDocument(const BSONDocument& d, BaseClient& c) { Read<BaseClient>(d, "BaseClient", c); }
void FromDocument(const BSONDocument& d, ClientJoinRequest& c)
{
    Read<BaseClient, ClientJoinRequest>(d, "ClientJoinRequest", c);
}
void FromDocument(const BSONDocument& d, KickRequest& c) { Read<BaseClient, KickRequest>(d, "KickRequest", c); }
void FromDocument(const BSONDocument& d, GameStatsPacket& s) { Read<GameStatsPacket>(d, "GameStatsPacket", s); }
void FromDocument(const BSONDocument& d, Modifiers& m) { Read<Modifiers>(d, "Modifiers", m); }
void FromDocument(const BSONDocument& d, BaseLevel& l) { Read<BaseLevel>(d, "BaseLevel", l); }
void FromDocument(const BSONDocument& d, VoIPFragment& f) { Read<VoIPFragment>(d, "VoIPFragment", f); }

void FromDocument(const BSONDocument& d, BaseRoom& room) { ReadRoom(Reader(d, "BaseRoom"), room); }

// Reads the same elements as a BaseRoom; only the record name in errors differs.
void FromDocument(const BSONDocument& d, Room& room) { ReadRoom(Reader(d, "Room"), room); }

}  // namespace BSONRecords
}  // namespace orvex::Versus::Types
