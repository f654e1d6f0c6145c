#include "versus/MasterServerReply.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <limits>

namespace orvex::Versus::MasterServerReply {
namespace {

using nlohmann::json;

bool SameKey(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return i == a.size() && !b[i];
}

class Fields {
public:
    Fields(const json& j, const char* record) : m_j(j), m_record(record)
    {
        if (!j.is_object()) Fail("", "an object");
    }

    const json* Find(const char* name) const
    {
        for (auto it = m_j.begin(); it != m_j.end(); ++it)
            if (SameKey(it.key(), name)) return it->is_null() ? nullptr : &*it;
        return nullptr;
    }

    void Text(const char* name, std::string& out) const
    {
        if (const json* v = Find(name)) {
            if (!v->is_string()) Fail(name, "a string");
            out = v->get<std::string>();
        }
    }
    void Bool(const char* name, bool& out) const
    {
        if (const json* v = Find(name)) {
            if (!v->is_boolean()) Fail(name, "a boolean");
            out = v->get<bool>();
        }
    }
    void Int(const char* name, std::int32_t& out) const
    {
        if (const json* v = Find(name)) {
            const std::int64_t x = Whole(*v, name);
            if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max())
                Fail(name, "a 32-bit integer");
            out = static_cast<std::int32_t>(x);
        }
    }
    void Unsigned(const char* name, std::uint32_t& out) const
    {
        if (const json* v = Find(name)) {
            const std::int64_t x = Whole(*v, name);
            if (x < 0 || x > std::numeric_limits<std::uint32_t>::max()) Fail(name, "an unsigned 32-bit integer");
            out = static_cast<std::uint32_t>(x);
        }
    }

    [[noreturn]] void Fail(const std::string& name, const char* wanted) const
    {
        throw MasterServerReplyError(std::string(m_record) + (name.empty() ? "" : " \"" + name + "\"") + " is not " +
                                     wanted);
    }

private:
    std::int64_t Whole(const json& v, const char* name) const
    {
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                Fail(name, "an integer in range");
            return static_cast<std::int64_t>(v.get<std::uint64_t>());
        }
        if (!v.is_number_integer()) Fail(name, "an integer");
        return v.get<std::int64_t>();
    }

    const json& m_j;
    const char* m_record;
};

Types::ServerModel ServerOf(const json& j)
{
    const Fields f(j, "ServerModel");
    Types::ServerModel s;
    f.Text("Hostname", s.Hostname);
    f.Unsigned("Port", s.Port);
    f.Bool("Secure", s.Secure);
    f.Text("Path", s.Path);
    f.Unsigned("Rooms", s.Rooms);
    return s;
}

Types::RoomModel RoomOf(const json& j)
{
    const Fields f(j, "RoomModel");
    Types::RoomModel r;
    f.Int("ID", r.ID);
    f.Text("Name", r.Name);
    f.Bool("Secure", r.Secure);
    f.Int("Players", r.Players);
    f.Int("MaxPlayers", r.MaxPlayers);
    if (const json* owner = f.Find("Owner")) {
        const Fields o(*owner, "ClientModel");
        o.Text("ID", r.Owner.ID);
        o.Text("Username", r.Owner.Username);
    }
    if (const json* server = f.Find("Server")) r.Server = ServerOf(*server);
    return r;
}

json ArrayOf(const std::string& body, const char* what)
{
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_array()) throw MasterServerReplyError(std::string("The ") + what + " list is not a JSON array");
    return j;
}

}  // namespace

std::vector<Types::RoomModel> ReadRooms(const std::string& body)
{
    std::vector<Types::RoomModel> rooms;
    for (const json& j : ArrayOf(body, "room")) rooms.push_back(RoomOf(j));
    return rooms;
}

std::vector<Types::ServerModel> ReadServers(const std::string& body)
{
    std::vector<Types::ServerModel> servers;
    for (const json& j : ArrayOf(body, "server")) servers.push_back(ServerOf(j));
    return servers;
}

}  // namespace orvex::Versus::MasterServerReply
