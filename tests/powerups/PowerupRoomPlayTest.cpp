// Three players of one room on the real room server, each with its own
// power-up manager: what one fires reaches whom the placement says.
#include "RoomServerProcess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/NetworkRoomClient.h"
#include "powerups/PowerupManager.h"
#include "powerups/PowerupRandom.h"
#include "powerups/PowerupRoom.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using orvex::PType;

// The scores and play flags every client sees, by player index.
struct Scoreboard {
    // Indexed by position in the fixture's view, not by actor number. Every player points at the
    // same board, so one change alters the standings for all clients together.
    std::vector<int> scores;
    std::vector<bool> playing;
};

// One player: a bare client of the server under its manager, which hears
// event 7 as the game's receiver hands it on.
struct Player : orvex::PowerupRoom, engine::RoomCallbacks {
    std::unique_ptr<engine::NetworkRoomClient> client;
    const Scoreboard* board = nullptr;
    const std::vector<Player*>* all = nullptr;
    // Set only once all three have joined. OnEvent uses it unchecked, so no event 7 may be raised
    // before then.
    orvex::PowerupManager* manager = nullptr;
    int heard = 0;
    std::string name;

    Player(const std::string& address, const std::string& id)
        : client(std::make_unique<engine::NetworkRoomClient>(address)),
          name(id)
    {
        client->SetUserId(id);
        client->SetNickName(id);
        // The client is given this object's address, so a Player must stay where it was built,
        // which is why the fixture holds them by unique_ptr. The destructor takes the address off
        // again while the client member is still alive.
        client->AddCallbackTarget(this);
    }
    ~Player() override { client->RemoveCallbackTarget(this); }

    int actor() const { return client->localPlayer().actorNumber; }
    bool ConnectedAndInRoom() const override { return client->isConnected() && client->inRoom(); }
    int LocalActor() const override { return actor(); }
    bool HasLocalPlayer() const override { return true; }
    bool LocalCurrentlyPlaying() const override { return true; }
    std::vector<orvex::PowerupRoomPlayer> Players() const override
    {
        // The room's order is the order of its actors.
        std::vector<orvex::PowerupRoomPlayer> out;
        // The outer loop fixes the order of the result, which decides ties between equal scores.
        // The inner one only finds the board index for an actor number, and a room member without
        // a Player is left out.
        for (const auto& [number, p] : client->currentRoom()->players)
            for (std::size_t i = 0; i < all->size(); ++i)
                if ((*all)[i]->actor() == number)
                    out.push_back({number, p.nickName, board->scores[i], board->playing[i]});
        return out;
    }
    bool RaisePowerupEvent(const json& items) override
    {
        // The group All includes the sender, so whoever fires also hears the event; Fire relies on
        // this echo.
        return client->RaiseEvent(7, items, engine::ReceiverGroup::All, true);
    }
    void OnEvent(const engine::RoomEvent& e) override
    {
        if (e.code != 7) return;
        ++heard;
        // The sender comes with the event from the room and is separate from the actor named
        // inside it, so the manager can compare the two.
        manager->ReceivePowerupEvent(e.content, e.sender);
    }
};

class PowerupRoomPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        orvex::PowerupRandom::fixedSeed = 3;
        server = std::make_unique<roomtest::RoomServerProcess>();
        ASSERT_TRUE(server->running()) << server->output();
        for (const char* id : {"ann", "ben", "cat"}) {
            players.push_back(std::make_unique<Player>(server->address(), id));
            Player* p = players.back().get();
            p->board = &board;
            p->all = &view;
            ASSERT_TRUE(p->client->ConnectUsingSettings());
            // Each player is fully in the room before the next one connects, so the joining order,
            // and with it the room's order, is ann, ben, cat, the same as the view.
            ASSERT_TRUE(Wait([&] { return p->client->isConnected(); }));
            ASSERT_TRUE(p->client->JoinOrCreateRoom("powerups", {}));
            ASSERT_TRUE(Wait([&] { return p->client->inRoom(); }));
            view.push_back(p);
        }
        // A client learns of later arrivals through its callbacks. Until all three see three
        // players, their placements could differ.
        ASSERT_TRUE(Wait([&] {
            for (auto* p : view)
                if (p->client->currentRoom()->playerCount() != 3) return false;
            return true;
        }));
        for (auto* p : view) {
            // The deleter does nothing because the fixture's players vector owns the object; the
            // manager only borrows it, so the players must outlive any frame in which it runs.
            auto shared = std::shared_ptr<orvex::PowerupRoom>(p, [](orvex::PowerupRoom*) {});
            p->manager = engine::GameObject::Create("PowerupManager " + p->name)->AddComponent<orvex::PowerupManager>();
            p->manager->SetRoom(shared);
            p->manager->Init(nullptr, nullptr, nullptr, nullptr, nullptr);
        }
    }
    void TearDown() override
    {
        // The clients go before the server they are connected to, and the engine with its managers
        // is reset last.
        players.clear();
        server.reset();
        orvex::PowerupRandom::fixedSeed.reset();
        engine::ResetEngine();
    }
    bool Wait(const std::function<bool()>& done)
    {
        // Polls every client on each try, not just the one waited for, since callbacks run only
        // when dispatched and an event has to reach all three.
        return roomtest::WaitFor({}, [&] {
            for (auto& p : players) p->client->DispatchCallbacks();
            return done();
        });
    }
    // `from` fires a fresh power-up of `type`; every player hears its echo.
    void Fire(int from, PType type)
    {
        std::vector<int> before;
        // Counted before firing, so the wait below needs a new event at each player and is not
        // satisfied by one from an earlier case.
        for (auto* p : view) before.push_back(p->heard);
        view[static_cast<std::size_t>(from)]->manager->ActivateNewPowerup(type);
        // A failed ASSERT here leaves only Fire and not the calling test, which then goes on to
        // its own checks.
        ASSERT_TRUE(Wait([&] {
            for (std::size_t i = 0; i < view.size(); ++i)
                if (view[i]->heard == before[i]) return false;
            return true;
        }));
    }
    // Which players run `type` now, as "ann ben".
    std::string Hit(PType type)
    {
        std::string out;
        // Walks the view in joining order, so the names always come out as ann, ben, cat and can
        // be compared as plain text.
        for (auto* p : view)
            if (p->manager->TimeRemaining(type) > 0) out += (out.empty() ? "" : " ") + p->name;
        return out;
    }

    std::unique_ptr<roomtest::RoomServerProcess> server;
    std::vector<std::unique_ptr<Player>> players;
    std::vector<Player*> view;
    Scoreboard board{{300, 200, 100}, {true, true, true}};
};

TEST_F(PowerupRoomPlayTest, AttacksReachTheRivalsThePlacementPicksAndBoostsStayWithTheirSender)
{
    struct Case {
        const char* what;
        std::vector<int> scores;
        std::vector<bool> playing;
        int from;
        PType type;
        const char* hit;
    };
    // The leader aims at the second, the last at everyone else, and others at the player just
    // ahead. Players with score 0 or not playing drop out first: with 300, 0 and 100 ben is
    // skipped, so ann's attack falls on cat. With 100, 100 and 50 ann stands before ben, so each
    // of them hits the other.
    const Case cases[] = {
        {"the leader's colour hits the second", {300, 200, 100}, {true, true, true}, 0, PType::Color, "ben"},
        {"the leader's enlarge hits the second", {300, 200, 100}, {true, true, true}, 0, PType::Enbiggen, "ben"},
        {"the second's shrink hits the leader", {300, 200, 100}, {true, true, true}, 1, PType::Smol, "ann"},
        {"the last-placed attack reaches every other playing player",
         {300, 200, 100},
         {true, true, true},
         2,
         PType::Vanish,
         "ann ben"},
        {"score 0 is never a target", {300, 0, 100}, {true, true, true}, 0, PType::Prismatic, "cat"},
        {"a player not playing is never a target", {300, 200, 100}, {true, false, true}, 0, PType::Smol, "cat"},
        {"equal scores keep the room's order", {100, 100, 50}, {true, true, true}, 0, PType::ZWarp, "ben"},
        {"equal scores keep the room's order, the other way",
         {100, 100, 50},
         {true, true, true},
         1,
         PType::Smol,
         "ann"},
        {"others ignore a boost's event", {300, 200, 100}, {true, true, true}, 1, PType::Multiplier, "ben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board.scores = c.scores;
        board.playing = c.playing;
        for (auto* p : view) p->manager->Init(nullptr, nullptr, nullptr, nullptr, nullptr);
        Fire(c.from, c.type);
        // No frame has been stepped since the event arrived, so the effect still has its full time
        // when it is read.
        EXPECT_EQ(Hit(c.type), c.hit);
        // Let the effects run out before the next case.
        engine::Runtime::StepFrames(800, 0.02);
        // The 800 frames of 0.02 s make 16 s, one more than a 15 s effect lasts. A leftover here
        // would be counted as a hit in a later case.
        EXPECT_EQ(Hit(c.type), "");
    }
}

TEST_F(PowerupRoomPlayTest, TheServerRefusesAnEventInAnotherNameAndLetsADirectTestSendThrough)
{
    Player& ann = *view[0];
    Player& ben = *view[1];
    // Raised on the client itself, since the manager would fill in its own actor. This one names
    // ann though ben sends it, and the next uses -1 without the direct flag.
    ben.client->RaiseEvent(7, json::array({5, ann.actor(), 0, view[2]->actor(), false, "ann"}),
                           engine::ReceiverGroup::All, true);
    ben.client->RaiseEvent(7, json::array({5, -1, -1, view[2]->actor(), false, "x"}), engine::ReceiverGroup::All, true);
    // Both refusals are reported back to ben. Waiting for them first means that the events heard
    // afterwards can only come from the direct send.
    ASSERT_TRUE(Wait([&] { return ben.client->serverErrors().size() == 2; }));
    // The direct send reaches its target only.
    ben.manager->SendArbitraryActivationEvent(PType::Color, 2);
    // Every client hears the direct send, but only its target acts on it. A count of exactly one
    // each also shows that neither refused event was passed on.
    ASSERT_TRUE(Wait([&] { return view[2]->heard == 1 && ann.heard == 1 && ben.heard == 1; }));
    EXPECT_EQ(ann.heard, 1);
    EXPECT_EQ(Hit(PType::Color), "cat");
}

}  // namespace
