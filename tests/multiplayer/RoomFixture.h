/*
 * Starts a room server for each test, connects the game to it and has the game create the room
 * that the peers join. Setup goes from server to user state to network client to room, and the
 * later steps use what the earlier ones left. A test then adds peers, which record the streams and
 * objects that reach them, and compares those records with the game's own objects. The game's
 * frames and the peers' callbacks advance inside one waiting loop, so a result from the network is
 * to be waited for there and not read straight after a request.
 */
#pragma once

// The game under test on the real room server: its RoomService::Instance()
// over the network, the settings object and the session player's template;
// the other players are bare clients of the test.
#include "RoomServerProcess.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/NetworkRoomClient.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/SessionPlayerTemplate.h"
#include "state/InfoProviderSettings.h"
#include "state/PlatformStatus.h"
#include "state/PlayerDecalData.h"
#include "state/RoomEvents.h"
#include "state/UserManager.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace roomfixture {

using nlohmann::json;

// Another player: a bare client that records what reaches it.
struct Peer : engine::RoomCallbacks {
    std::unique_ptr<engine::NetworkRoomClient> client;
    // Holds just the newest stream of a view, since a later one overwrites it; use the full record
    // below when order or number matters.
    std::map<int, json> lastStream;            // by view id
    std::map<int, std::vector<json>> streams;  // every one received, by view id
    std::vector<engine::NetworkObjectInfo> made;

    Peer(const std::string& address, const std::string& userId, const std::string& nick)
        : client(std::make_unique<engine::NetworkRoomClient>(address))
    {
        client->SetUserId(userId);
        client->SetNickName(nick);
        // The client is given this object's address, so a Peer has to stay where it was built.
        // RoomTest holds peers through unique_ptr, and a growing vector then moves only the
        // pointers.
        client->AddCallbackTarget(this);
        // The badge's custom type, as the game registers it.
        client->RegisterType(
            orvex::kDecalTypeCode,
            [](const json& v) {
                std::vector<std::uint8_t> bytes;
                // A value that cannot be read as a decal is written as a default decal, so the
                // writer always has something to send.
                orvex::PlayerDecalData::SerializeToStream(
                    bytes, orvex::PlayerDecalData::FromRoomValue(v).value_or(orvex::PlayerDecalData{}));
                return bytes;
            },
            [](const std::uint8_t* b, std::size_t n) -> std::optional<json> {
                auto d = orvex::PlayerDecalData::DeserializeFromStream(b, n);
                // Bytes that do not decode are reported as no value; good ones pass through the
                // decal's JSON text to become a room value again.
                if (!d) return std::nullopt;
                return json::parse(d->SerializeToJSON());
            });
    }
    // The destructor's body runs before the members are destroyed, so the client still exists when
    // the target is taken off it.
    ~Peer() override { client->RemoveCallbackTarget(this); }
    // Lets p->JoinRoom reach the client, while p.streams and the other records are read with a
    // dot.
    engine::NetworkRoomClient* operator->() { return client.get(); }

    void OnStream(int viewId, int, const json& segments) override
    {
        lastStream[viewId] = segments;
        streams[viewId].push_back(segments);
    }
    void OnInstantiate(const engine::NetworkObjectInfo& info) override { made.push_back(info); }

    // Makes its own "OrvexSessionPlayer" as a game would (the scene layer's
    // wrapping), with four observed components.
    int MakePlayer(json data)
    {
        json wrapped{{"position", {0, 0, 0}}, {"rotation", {0, 0, 0, 1}}, {"data", std::move(data)}};
        return client->Instantiate("OrvexSessionPlayer", wrapped, 4);
    }
};

// One segment written item by item.
inline engine::RoomStream Segment(std::initializer_list<json> items)
{
    // Items are written in the order given, so a reader has to take them in that same order.
    engine::RoomStream s;
    for (const json& item : items) s.SendNext(item);
    return s;
}

class RoomTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        server = std::make_unique<roomtest::RoomServerProcess>();
        ASSERT_TRUE(server->running()) << server->output();
        orvex::PlatformStatus::ResetStatics();
        orvex::UserManager::Reset();
        // The platform id is set before the user id is read for the room service further down.
        orvex::PlatformStatus::SetMyID(501);
        orvex::PlatformStatus::SetInitialized(true);
        info = CreateState();
        logToken = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogType) {
            // The lock lets log lines arrive on another thread while a test counts them.
            std::lock_guard lock(logMutex);
            logged.push_back(m);
        });
        auto& r = rooms();
        r.SetUserId(orvex::UserManager::GetUserID());
        r.SetNickName("me");
        // Has to come before connecting, and before the network scene is used below.
        r.UseNetwork(server->address());
        ASSERT_TRUE(orvex::RegisterSessionPlayerTemplate());
        r.networkScene()->SetSendEveryFrames(1);
        ASSERT_TRUE(r.ConnectUsingSettings());
        ASSERT_TRUE(Until([&] { return r.isConnected(); }));
        ASSERT_TRUE(r.CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true)));
        ASSERT_TRUE(Until([&] { return r.inRoom(); }));
    }
    void TearDown() override
    {
        // The callback captures this fixture and writes to its members, so it is removed before
        // they go.
        engine::Log::RemoveCallback(logToken);
        // The peers' clients are closed while the server still runs; the server is a member and
        // goes only after TearDown.
        peers.clear();
        orvex::PlatformStatus::ResetStatics();
        orvex::UserManager::Reset();
        GameTest::TearDown();
    }

    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }

    // Frames of the game, and the peers' dispatch, until `done`.
    bool Until(const std::function<bool()>& done)
    {
        // One turn steps a frame of 1/60 s, dispatches the peers and only then asks for the
        // condition, so the condition sees that turn's results.
        return roomtest::WaitFor({}, [&] {
            engine::Runtime::StepFrames(1, 1.0 / 60.0);
            for (auto& p : peers) p->client->DispatchCallbacks();
            return done();
        });
    }

    Peer& AddPeer(const std::string& userId, const std::string& nick = "peer")
    {
        // The peer is listed before it connects because Until dispatches listed peers only;
        // otherwise its own connection would never be noticed.
        peers.push_back(std::make_unique<Peer>(server->address(), userId, nick));
        Peer& p = *peers.back();
        EXPECT_TRUE(p->ConnectUsingSettings());
        EXPECT_TRUE(Until([&] { return p->isConnected(); }));
        EXPECT_TRUE(p->JoinRoom("room"));
        // Waits for both sides to agree. The 1 is the game itself, so the second peer waits for 3
        // players; this holds as long as no earlier peer has left.
        EXPECT_TRUE(Until(
            [&] { return p->inRoom() && rooms().currentRoom()->playerCount() == static_cast<int>(peers.size()) + 1; }));
        return p;
    }

    orvex::OrvexSessionPlayer* MakeOwnPlayer()
    {
        engine::GameObject* made = rooms().Instantiate(
            "OrvexSessionPlayer", engine::Vector3(), engine::Quaternion::identity,
            json::array({orvex::UserManager::GetUserID(), orvex::InfoProviderSettings::ShowOculusAvatar()}));
        // Null when the object could not be made, so a test should check it first.
        return made ? made->GetComponent<orvex::OrvexSessionPlayer>() : nullptr;
    }

    // The game's copy of a peer's object.
    orvex::OrvexSessionPlayer* CopyOf(int viewId)
    {
        // Null until the peer's object has reached the game, which makes it usable as a condition
        // for Until.
        engine::NetworkView* view = rooms().networkScene()->Find(viewId);
        return view ? view->gameObject()->GetComponent<orvex::OrvexSessionPlayer>() : nullptr;
    }

    int Logged(const std::string& part)
    {
        std::lock_guard lock(logMutex);
        int n = 0;
        // Counts log lines, not occurrences: a line that contains the text twice adds 1.
        for (const auto& m : logged) n += m.find(part) != std::string::npos;
        return n;
    }

    std::unique_ptr<roomtest::RoomServerProcess> server;
    std::vector<std::unique_ptr<Peer>> peers;
    orvex::Game_InfoProvider* info = nullptr;
    engine::Log::Token logToken = 0;
    std::mutex logMutex;
    std::vector<std::string> logged;
};

}  // namespace roomfixture
