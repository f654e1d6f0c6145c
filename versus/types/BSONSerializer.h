#pragma once

#include "engine/util/Bytes.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace orvex::Versus {
class Room;
}

namespace orvex::Versus::Types {

class BaseClient;
class ClientJoinRequest;
class KickRequest;
struct GameStatsPacket;
struct BaseLevel;
struct Modifiers;
class BaseRoom;
struct VoIPFragment;

// Bytes that are not a BSON document of the record asked for: not BSON at
// all, or an element of the wrong type. One error for every such case, so
// the message handler can drop the packet with one log line.
class BSONError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Elements in declaration order, so a document reads like the record.
using BSONDocument = nlohmann::ordered_json;

// Each record as a document and back. Element names are the property names;
// null texts and missing records are BSON null, optional ints int32 or null,
// floats doubles, byte arrays binary of the generic subtype. Read-only
// properties are written and skipped on reading; a missing or null element
// leaves the field's default.
namespace BSONRecords {
BSONDocument ToDocument(const BaseClient& c);
BSONDocument ToDocument(const ClientJoinRequest& c);
BSONDocument ToDocument(const KickRequest& c);
BSONDocument ToDocument(const GameStatsPacket& s);
BSONDocument ToDocument(const Modifiers& m);
BSONDocument ToDocument(const BaseLevel& l);
BSONDocument ToDocument(const BaseRoom& r);
BSONDocument ToDocument(const Room& r);
BSONDocument ToDocument(const VoIPFragment& f);

void FromDocument(const BSONDocument& d, BaseClient& c);
void FromDocument(const BSONDocument& d, ClientJoinRequest& c);
void FromDocument(const BSONDocument& d, KickRequest& c);
void FromDocument(const BSONDocument& d, GameStatsPacket& s);
void FromDocument(const BSONDocument& d, Modifiers& m);
void FromDocument(const BSONDocument& d, BaseLevel& l);
void FromDocument(const BSONDocument& d, BaseRoom& r);
void FromDocument(const BSONDocument& d, Room& r);
void FromDocument(const BSONDocument& d, VoIPFragment& f);
}  // namespace BSONRecords

class BSONSerializer {
public:
    template <class T>
    static engine::Bytes Serialize(const T& obj)
    {
        return BSONDocument::to_bson(BSONRecords::ToDocument(obj));
    }

    // BSONError when the bytes are not a document of T.
    template <class T>
    static T Deserialize(engine::ByteView bytes)
    {
        const BSONDocument document = Parse(bytes);
        T obj{};
        BSONRecords::FromDocument(document, obj);
        return obj;
    }

private:
    static BSONDocument Parse(engine::ByteView bytes);
};

}  // namespace orvex::Versus::Types
