/*
 * Pins down the byte and document formats of the versus records and the rules computed from them.
 * Most tests build a record by hand, turn it into bytes through Packet or BSONSerializer, then
 * check those bytes or the nlohmann document read from them, and read them back into a record. A
 * packet is one type byte followed by its body, and for records that body is a BSON document, so
 * framing and content are tested apart and then together with rooms and voice fragments. The rest
 * covers values worked out from fields: room security, owner, colour, printed addresses, level
 * equality and the modifiers gathered from the settings.
 */
#include "versus/Room.h"
#include "versus/types/BaseClient.h"
#include "versus/types/BaseLevel.h"
#include "versus/types/BaseRoom.h"
#include "versus/types/MasterServerModels.h"
#include "versus/types/Packet.h"
#include "versus/types/VoIPFragment.h"

#include "engine/util/Crypto.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/UserManager.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvex::Versus::Types;
using Bytes = engine::Bytes;

class VersusPacketTest : public orvex::testing::GameTest {};

// Bytes as nlohmann reads them, to look at element types.
BSONDocument DocumentOf(const Bytes& bson) { return BSONDocument::from_bson(bson); }

TEST_F(VersusPacketTest, PacketFramesAreTheTypeByteThenTheBody)
{
    // One row gives a packet and the exact bytes it must frame to; the text in what is printed on
    // failure to tell which row broke.
    struct Case {
        const char* what;
        Packet packet;
        Bytes wire;
    };
    // The literal row also checks overload choice: a string literal converts to bool more readily
    // than to std::string, so without a constructor for it "abc" would go out as a flag. Integers
    // are four bytes in two's complement, lowest byte first: 0x01020304 becomes 04 03 02 01, and
    // -2, which is 0xFFFFFFFE, becomes FE FF FF FF. The accented letter counts as its two UTF-8
    // bytes, not as one character.
    const Case cases[] = {
        {"empty", Packet(PacketType::TryStartLevel), {0x08}},
        {"flag on", Packet(PacketType::PauseLevel, true), {0x0B, 0x01}},
        {"flag off", Packet(PacketType::PauseLevel, false), {0x0B, 0x00}},
        {"text, no terminator", Packet(PacketType::StartLevel, "abc"), {0x0A, 'a', 'b', 'c'}},
        {"text from a string", Packet(PacketType::StartLevel, std::string("é")), {0x0A, 0xC3, 0xA9}},
        {"int, little-endian",
         Packet(PacketType::UpdatePlayerScore, std::int32_t{0x01020304}),
         {0x06, 0x04, 0x03, 0x02, 0x01}},
        {"negative int", Packet(PacketType::UpdatePlayerScore, std::int32_t{-2}), {0x06, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"bytes", Packet(PacketType::VoIPData, Bytes{9, 8}), {0x0F, 9, 8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.packet.ToBytes(), c.wire) << c.what;
        // Reading the frame back gives the same packet.
        const Packet read = Packet::FromMessage(c.wire);
        EXPECT_EQ(read.Type, c.packet.Type) << c.what;
        EXPECT_EQ(read.Data, c.packet.Data) << c.what;
    }
}

TEST_F(VersusPacketTest, ReceivedMessagesReadSafelyWhateverTheirLength)
{
    // A message with no bytes has no type to read, so it comes out as PingServer without a body
    // instead of raising an error.
    const Packet empty = Packet::FromMessage({});
    EXPECT_EQ(empty.Type, PacketType::PingServer);
    EXPECT_FALSE(empty.HasData());

    const Bytes exit{0x0D};
    const Packet exitLevel = Packet::FromMessage(exit);
    EXPECT_EQ(exitLevel.Type, PacketType::ExitLevel);
    EXPECT_FALSE(exitLevel.HasData());
    // With no body the requested type decides the answer: an optional string tells absence apart
    // as nullopt, while the plain types fall back to an empty string, false and 0.
    EXPECT_EQ(exitLevel.GetData<std::optional<std::string>>(), std::nullopt);
    EXPECT_EQ(exitLevel.GetData<std::string>(), "");
    EXPECT_FALSE(exitLevel.GetData<bool>());
    EXPECT_EQ(exitLevel.GetData<std::int32_t>(), 0);

    // An int cut short is the default, never a read past the body.
    const Bytes shortInt{0x06, 0x05, 0x01};
    EXPECT_EQ(Packet::FromMessage(shortInt).GetData<std::int32_t>(), 0);
    // Here the body is one byte too long: the first four bytes give 5 and the trailing 0x77 is
    // ignored. The short body above has two of the four bytes and yields 0, not a partial value.
    const Bytes longInt{0x06, 0x05, 0x00, 0x00, 0x00, 0x77};
    EXPECT_EQ(Packet::FromMessage(longInt).GetData<std::int32_t>(), 5);

    // The first body byte decides a flag, and a nonzero value such as 2 counts as true, not just
    // 1.
    const Bytes flag{0x0B, 0x02, 0x00};
    EXPECT_TRUE(Packet::FromMessage(flag).GetData<bool>());
    const Bytes text{0x0A, 'i', 'd'};
    EXPECT_EQ(Packet::FromMessage(text).GetData<std::optional<std::string>>(), std::optional<std::string>("id"));
}

// Both kinds of failure must surface as BSONError: bytes that do not parse, and documents that
// parse but do not fit the record. Callers can then catch one type for a bad body.
TEST_F(VersusPacketTest, BodiesThatAreNoDocumentOfTheRecordRaiseOneError)
{
    BaseClient client;
    client.ID = "u1";
    const Bytes clientBody = BSONSerializer::Serialize(client);
    const Bytes wrongType = BSONDocument::to_bson(BSONDocument{{"Wins", "three"}});
    // 2^40 is a valid BSON int64 but far above the int32 limit of 2147483647. Its low 32 bits are
    // all zero, so a plain narrowing cast would turn it into a believable 0 wins; the range has to
    // be checked.
    const Bytes tooWide = BSONDocument::to_bson(BSONDocument{{"Wins", std::int64_t{1} << 40}});
    const Bytes badClients = BSONDocument::to_bson(BSONDocument{{"Clients", BSONDocument::array({1, 2})}});
    const Bytes badState = BSONDocument::to_bson(BSONDocument{{"State", 7}});
    // BSON opens with a four-byte length, so three bytes end before the length itself is complete.
    const Bytes garbage{0x05, 0x00, 0x00};
    Bytes cut = clientBody;
    // Half the body still carries the length of the whole document, so the reader runs out of
    // bytes before the promised end.
    cut.resize(cut.size() / 2);

    EXPECT_THROW(BSONSerializer::Deserialize<BaseClient>(garbage), BSONError);
    EXPECT_THROW(BSONSerializer::Deserialize<BaseClient>(cut), BSONError);
    EXPECT_THROW(BSONSerializer::Deserialize<BaseClient>(wrongType), BSONError);
    EXPECT_THROW(BSONSerializer::Deserialize<BaseClient>(tooWide), BSONError);
    EXPECT_THROW(BSONSerializer::Deserialize<orvex::Versus::Room>(badClients), BSONError);
    EXPECT_THROW(BSONSerializer::Deserialize<orvex::Versus::Room>(badState), BSONError);
    // Through a packet the same error comes out.
    EXPECT_THROW(Packet(PacketType::RoomState, Bytes{1, 2, 3}).GetData<orvex::Versus::Room>(), BSONError);
    // A document that lacks elements keeps their defaults.
    const Bytes sparse = BSONDocument::to_bson(BSONDocument{{"Wins", 4}});
    const BaseClient read = BSONSerializer::Deserialize<BaseClient>(sparse);
    EXPECT_EQ(read.Wins, 4);
    EXPECT_EQ(read.ID, std::nullopt);
}

TEST_F(VersusPacketTest, ClientRecordsRoundTripWithTheirElementNamesAndTypes)
{
    BaseClient c;
    c.ID = "u1";
    c.Username = std::nullopt;
    c.ConnectionFailure = true;
    c.Wins = 3;
    c.Score = 1200;
    c.InGame = true;
    c.IsSetAsReady = true;
    GameStatsPacket stats;
    stats.PlayID = "play-7";
    stats.Score = 5;
    // 0.25 has an exact binary form. BSON stores floating-point values as doubles, and this one
    // survives the trip to double and back, so the stats can be compared for equality further
    // down.
    stats.PuchForceAverage = 0.25f;
    stats.LongestStreaak = 9;
    c.LastGameStats = stats;

    // The document is const, so operator[] cannot add a missing element and requires the key to
    // exist. The loop over the names uses contains() for that reason: it can report an absent name
    // as a plain failure.
    const BSONDocument d = DocumentOf(BSONSerializer::Serialize(c));
    EXPECT_TRUE(d["ID"].is_string());
    EXPECT_TRUE(d["Username"].is_null());
    EXPECT_TRUE(d["Wins"].is_number_integer());
    EXPECT_TRUE(d["Score"].is_number_integer());
    EXPECT_TRUE(d["Muted"].is_boolean());
    EXPECT_TRUE(d["LastGameStats"].is_object());
    EXPECT_TRUE(d["LastGameStats"]["PuchForceAverage"].is_number_float());
    for (const char* name : {"PlayID", "Score", "TotalNotes", "PerfectHits", "GoodHits", "PoorHits", "MaxMultiplier",
                             "LongestStreaak", "TotalSpecials", "SpecialsComplete"})
        EXPECT_TRUE(d["LastGameStats"].contains(name)) << name;

    const BaseClient back = BSONSerializer::Deserialize<BaseClient>(BSONSerializer::Serialize(c));
    EXPECT_EQ(back.ID, c.ID);
    EXPECT_EQ(back.Username, std::nullopt);
    EXPECT_TRUE(back.ConnectionFailure);
    EXPECT_EQ(back.Wins, 3);
    EXPECT_EQ(back.Score, std::optional<std::int32_t>(1200));
    EXPECT_TRUE(back.InGame);
    EXPECT_TRUE(back.IsSetAsReady);
    EXPECT_EQ(back.LastGameStats, c.LastGameStats);

    // Unset optionals are written as null elements and come back as nullopt, so a client without a
    // score stays distinct from one with a score of 0.
    BaseClient noScore;
    EXPECT_TRUE(DocumentOf(BSONSerializer::Serialize(noScore))["Score"].is_null());
    EXPECT_TRUE(DocumentOf(BSONSerializer::Serialize(noScore))["LastGameStats"].is_null());
    EXPECT_EQ(BSONSerializer::Deserialize<BaseClient>(BSONSerializer::Serialize(noScore)).Score, std::nullopt);

    // An empty password and a missing one must stay different on the wire: "" is sent as a string
    // and read back as "", while the create request below sends none and gets nullopt back.
    ClientJoinRequest join = ClientJoinRequest::Join(12, "");
    join.AssignClient(c);
    const BSONDocument jd = DocumentOf(BSONSerializer::Serialize(join));
    EXPECT_EQ(jd["ID"], "u1");
    EXPECT_EQ(jd["RoomID"], 12);
    EXPECT_EQ(jd["Password"], "");
    EXPECT_TRUE(jd["RoomName"].is_null());
    EXPECT_TRUE(jd["MaxPlayers"].is_null());
    // Passes when Wins is absent as well as when it is an integer; a Wins of some other type is
    // what fails.
    EXPECT_FALSE(jd.contains("Wins") && !jd["Wins"].is_number_integer());
    const ClientJoinRequest jback = BSONSerializer::Deserialize<ClientJoinRequest>(BSONSerializer::Serialize(join));
    EXPECT_EQ(jback.RoomID, std::optional<std::int32_t>(12));
    EXPECT_EQ(jback.Password, std::optional<std::string>(""));
    EXPECT_EQ(jback.RoomName, std::nullopt);

    const ClientJoinRequest create = ClientJoinRequest::Create("Den", std::nullopt);
    const ClientJoinRequest cback = BSONSerializer::Deserialize<ClientJoinRequest>(BSONSerializer::Serialize(create));
    EXPECT_EQ(cback.RoomID, std::nullopt);
    EXPECT_EQ(cback.RoomName, std::optional<std::string>("Den"));
    EXPECT_EQ(cback.Password, std::nullopt);

    // The target has 3 wins, so the 0 expected below shows that its record is not copied whole
    // into the request.
    const KickRequest kick(c, "rude");
    const KickRequest kback = BSONSerializer::Deserialize<KickRequest>(BSONSerializer::Serialize(kick));
    EXPECT_EQ(kback.ID, c.ID);
    EXPECT_EQ(kback.Reason, std::optional<std::string>("rude"));
    EXPECT_EQ(kback.Wins, 0);  // only the id and name are taken from the target
}

TEST_F(VersusPacketTest, RoomsRoundTripAndSkipTheirReadOnlyElements)
{
    orvex::Versus::Room room;
    room.RoomID = 4;
    room.Name = "Den";
    // The owner is the second client and has 2 wins, so a lookup that simply took the first client
    // would be caught by both the ID and the Wins checks.
    room.OwnerID = "u2";
    room.Password = "";
    room.MaxPlayers = 6;
    BaseClient a;
    a.ID = "u1";
    BaseClient b;
    b.ID = "u2";
    b.Wins = 2;
    room.SetClients({a, b});
    BaseLevel level;
    level.TrackName = "Lantern Run";
    level.StageID = 3;
    level.Difficulty = 4;
    level.Modifiers.Speed = 2;
    level.Modifiers.ColliderSize = 1;
    room.Level = level;
    room.State = RoomState::Paused;

    const Bytes bson = BSONSerializer::Serialize(room);
    const BSONDocument d = DocumentOf(bson);
    // Secure, PlayerCount and Owner are computed while writing: the password is set, though empty,
    // two clients are listed, and OwnerID matches the second of them.
    EXPECT_EQ(d["Secure"], true);
    EXPECT_EQ(d["PlayerCount"], 2);
    EXPECT_EQ(d["Owner"]["ID"], "u2");
    EXPECT_TRUE(d["Color"]["r"].is_number_float());
    // The state travels as its number, 2 for Paused, so renumbering RoomState would change what
    // peers read.
    EXPECT_EQ(d["State"], 2);
    EXPECT_TRUE(d["State"].is_number_integer());
    EXPECT_TRUE(d["Level"]["Modifiers"].is_object());
    EXPECT_EQ(d["Level"]["Modifiers"].size(), 15u);
    EXPECT_TRUE(d.contains("IsHost"));

    const auto back = BSONSerializer::Deserialize<orvex::Versus::Room>(bson);
    EXPECT_EQ(back.RoomID, 4);
    EXPECT_EQ(back.Name, room.Name);
    EXPECT_EQ(back.Password, std::optional<std::string>(""));
    EXPECT_EQ(back.PlayerCount(), 2);
    // ASSERT stops the test here, because the next line dereferences the owner, which is null when
    // no client matches OwnerID.
    ASSERT_NE(back.Owner(), nullptr);
    EXPECT_EQ(back.Owner()->Wins, 2);
    ASSERT_TRUE(back.Level.has_value());
    EXPECT_TRUE(back.Level->Equals(level));
    EXPECT_EQ(back.State, RoomState::Paused);

    // Read-only elements that disagree with the record are not taken.
    BSONDocument lying = d;
    // Each forged value contradicts what the other elements imply, and u1 is a real client, so a
    // wrongly accepted owner would still look plausible. Reading must recompute all three from the
    // password, the client list and OwnerID.
    lying["Secure"] = false;
    lying["PlayerCount"] = 40;
    lying["Owner"] = BSONDocument{{"ID", "u1"}};
    const auto kept = BSONSerializer::Deserialize<BaseRoom>(BSONDocument::to_bson(lying));
    EXPECT_TRUE(kept.Secure());
    EXPECT_EQ(kept.PlayerCount(), 2);
    EXPECT_EQ(kept.Owner()->ID, std::optional<std::string>("u2"));
}

TEST_F(VersusPacketTest, SecurityOwnerAndColourOfARoom)
{
    BaseRoom room;
    EXPECT_FALSE(room.Secure());  // only a missing password leaves a room open
    room.Password = "";
    EXPECT_TRUE(room.Secure());

    BaseClient guest;
    guest.ID = "u1";
    room.SetClients({guest});
    room.OwnerID = "u9";
    EXPECT_EQ(room.Owner(), nullptr);
    room.OwnerID = "u1";
    // Comparing addresses shows that Owner() points into the room's own client list and returns no
    // copy. Such a pointer should not be kept across a change of that list.
    EXPECT_EQ(room.Owner(), &room.Clients()[0]);

    room.Name = "Den";
    // The colour is taken from the MD5 of the owner ID directly followed by the room name, with no
    // separator. The first three digest bytes, each divided by 255, become red, green and blue,
    // and alpha is 1. Changing the name or the owner therefore changes the colour.
    const Bytes digest = engine::crypto::md5(engine::asBytes("u1Den"));
    const engine::Color c = room.Color();
    EXPECT_FLOAT_EQ(c.r, digest[0] / 255.0f);
    EXPECT_FLOAT_EQ(c.g, digest[1] / 255.0f);
    EXPECT_FLOAT_EQ(c.b, digest[2] / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);

    // RoomModel must follow the same recipe with Owner.ID in place of OwnerID, so both records of
    // one room show the same colour.
    RoomModel model;
    model.Owner.ID = "u1";
    model.Name = "Den";
    const engine::Color mc = model.Color();
    EXPECT_FLOAT_EQ(mc.r, c.r);
    EXPECT_FLOAT_EQ(mc.g, c.g);
    EXPECT_FLOAT_EQ(mc.b, c.b);
}

TEST_F(VersusPacketTest, MasterServerModelsPrintAsAddresses)
{
    RoomModel room;
    room.ID = 17;
    room.Server.Hostname = "vs.example";
    room.Server.Path = "/play";
    room.Server.Port = 4000;
    room.Owner.ID = "u5";
    // The path is appended straight after the host, so its leading slash has to be part of Path.
    // The room then adds a colon and its own ID to the server's text.
    EXPECT_EQ(room.Server.ToString(), "vs.example/play:4000");
    EXPECT_EQ(room.ToString(), "vs.example/play:4000:17");
    EXPECT_EQ(room.Owner.ToString(), "u5");
}

TEST_F(VersusPacketTest, VoiceFragmentsTravelAsVoicePacketsOfTheLocalUser)
{
    const VoIPFragment f(Bytes{1, 2, 250}, 8);
    // The constructor takes the sender from UserManager, so a fragment is stamped with the local
    // user without the caller passing an ID.
    EXPECT_EQ(f.ID, std::optional<std::string>(orvex::UserManager::GetUserID()));
    const Packet p = f.ToPacket();
    EXPECT_EQ(p.Type, PacketType::VoIPData);
    // Data holds the body without the type byte, which is why it can be parsed as BSON directly.
    const BSONDocument d = DocumentOf(p.Data);
    ASSERT_TRUE(d["Payload"].is_binary());
    EXPECT_EQ(d["Payload"].get_binary().subtype(), 0x00);
    EXPECT_EQ(VoIPFragment::Decode(Packet::FromMessage(p.ToBytes())), f);

    // Decode checks the packet before parsing: the right type without a body and a good body under
    // the wrong type both raise std::invalid_argument, not BSONError.
    EXPECT_THROW(VoIPFragment::Decode(Packet(PacketType::VoIPData)), std::invalid_argument);
    EXPECT_THROW(VoIPFragment::Decode(Packet(PacketType::StartLevel, p.Data)), std::invalid_argument);
}

TEST_F(VersusPacketTest, LevelsCompareByNameStageDifficultyAndEveryModifier)
{
    BaseLevel a;
    a.TrackName = "Lantern Run";
    a.Difficulty = 2;
    BaseLevel b = a;
    EXPECT_TRUE(a.Equals(b));
    b.TrackName = "lantern run";
    EXPECT_FALSE(a.Equals(b));  // ordinal, case counts
    // Resetting b to a before each change leaves one field different at a time, so each check
    // proves that this field alone breaks equality.
    b = a;
    b.StageID = 1;
    EXPECT_FALSE(a.Equals(b));
    b = a;
    b.Modifiers.ColliderSize = 1;  // the last of the fifteen
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Modifiers.Equals(b.Modifiers));
}

TEST_F(VersusPacketTest, ModifiersAreTakenFromTheSettingsWithWallsAndDirectionsInverted)
{
    orvex::InfoProviderStatics::Create();
    using G = orvex::ModifierSelection;
    using S = orvex::InfoProviderSettings;
    G::SetModifiersMode(orvex::OrvexSettings::ModifiersMode::Boxing);
    G::SetAccuracityRadius(2);
    G::SetNotePunchThreshold(3);
    G::SetNotLoseMode(true);
    G::SetNoteSize(1);
    G::SetSpeedLevel(2);
    G::SetObstacles(true);
    S::SetObstaclesReaction(1);
    S::SetDirectionalNotes(true);
    G::SetMirrorMode(true);
    G::SetSuddenDeath(1);
    G::SetHoloMode(false);
    G::SetTamselMode(true);
    G::SetRainbowMode(true);
    G::SetColliderSizeTest(2);

    Modifiers m = Modifiers::Create();
    // The fields are listed in the same order as the expected numbers. Obstacles and Directional
    // are 0 although both settings are on, since these two mark the absence of walls and
    // directions; the other switches, such as Fail and Mirror, keep their sense, with on as 1.
    const std::vector<int> got{m.ModifierMode, m.Accuracity, m.Punch,        m.Fail,        m.NoteSize,
                               m.Speed,        m.Obstacles,  m.ObstReaction, m.Directional, m.Mirror,
                               m.Sudden,       m.Holo,       m.Tamsel,       m.Rainbow,     m.ColliderSize};
    EXPECT_EQ(got, (std::vector<int>{2, 2, 3, 1, 1, 2, 0, 1, 0, 1, 1, 0, 1, 1, 2}));

    // Switching both settings off must give 1, which rules out a field that is merely stuck at 0.
    // Create() runs again because the earlier result holds the values read at that time.
    G::SetObstacles(false);
    S::SetDirectionalNotes(false);
    m = Modifiers::Create();
    EXPECT_EQ(m.Obstacles, 1);
    EXPECT_EQ(m.Directional, 1);
}

}  // namespace
