#pragma once

// The lobby space of the menu scene on the real room server: the game's
// controller with its platforms, rig, particles and volumes; the other
// players are bare clients of the test that stream their session players
// and raise room events 10 and 13.
#include "RoomFixture.h"

#include "engine/core/SceneSingletons.h"
#include "engine/math/Random.h"
#include "engine/vr/Teleporter.h"
#include "engine/vr/XRRig.h"
#include "multiplayer/LobbyParticles.h"
#include "multiplayer/MultiplayerAvatarColliders.h"
#include "multiplayer/MultiplayerAvatarPlatform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/PlayerDecal.h"
#include "multiplayer/TonemappingHelper.h"
#include "state/RoomGlue.h"

#include <nlohmann/json.hpp>

namespace lobbyfixture {

using namespace roomfixture;
using orvex::MultiplayerAvatarPlatform;
using orvex::MultiplayerAvatarPositionController;
using orvex::OrvexSessionPlayer;

constexpr int kPlatforms = 8;
constexpr float kSpacing = 3.0f;

// A pool of `n` particle objects, all at rest (inactive).
inline orvex::ParticlePool Pool(const std::string& name, int n)
{
    orvex::ParticlePool pool;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* particle = engine::GameObject::Create(name + " " + std::to_string(i));
        particle->SetActive(false);
        pool.objects.emplace_back(particle);
    }
    return pool;
}

inline int Active(const orvex::ParticlePool& pool)
{
    int n = 0;
    for (const auto& o : pool.objects) n += o && o->activeSelf();
    return n;
}

// Ends every running particle, as the particle objects do by themselves.
inline void Settle(const orvex::ParticlePool& pool)
{
    for (const auto& o : pool.objects) {
        if (o) o->SetActive(false);
    }
}

// The room panel's part, found as the scene's: it is shown, so the room
// events reach the lobby.
struct ShownRoomPanel : orvex::RoomPanelView {
    bool RoomPanelActive() const override { return true; }
    void FillSelectedTrackData(const nlohmann::json&) override {}
    void HandleSelectedPowerupsData(const nlohmann::json&) override {}
};
inline ShownRoomPanel* s_shownRoomPanel = nullptr;

class LobbyTest : public RoomTest {
protected:
    void SetUp() override
    {
        RoomTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Random::InitState(39);
        s_shownRoomPanel = &shownPanel;
        engine::SceneSingletons::Register<ShownRoomPanel, orvex::RoomPanelView>(&s_shownRoomPanel);
        rig = engine::XRRig::Create("Simulator");
        me = MakeOwnPlayer();
        ASSERT_NE(me, nullptr);
        BuildLobby();
    }

    void TearDown() override
    {
        // The hooks outlive the engine's reset; the next test sets its own.
        orvex::RoomEventHooks::Reset();
        s_shownRoomPanel = nullptr;
        RoomTest::TearDown();
    }

    void BuildLobby()
    {
        engine::GameObject* root = engine::GameObject::Create("[Lobby]");
        root->SetActive(false);
        lobby = root->AddComponent<MultiplayerAvatarPositionController>();
        auto* teleporter = root->AddComponent<engine::Teleporter>();
        teleporter->rig = rig;
        teleporter->headsetPositionCompensation = false;
        lobby->teleporter = teleporter;
        for (int i = 0; i < kPlatforms; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Platform " + std::to_string(i));
            object->transform()->SetParent(root->transform(), false);
            auto* platform = object->AddComponent<MultiplayerAvatarPlatform>();
            engine::GameObject* wrap = engine::GameObject::Create("Wrap");
            wrap->transform()->SetParent(object->transform(), false);
            wrap->transform()->SetLocalPosition(engine::Vector3(kSpacing * i, 0, 4));
            platform->wrap = wrap;
            platform->decal = orvex::PlayerDecal::Create(wrap->transform());
            lobby->platforms.emplace_back(platform);
        }
        teleportParticles = root->AddComponent<orvex::TeleportParticleManager>();
        teleportParticles->toParticlePool = Pool("To", 2);
        teleportParticles->fromParticlePool = Pool("From", 2);
        lobby->teleportParticleManager = teleportParticles;
        zoneParticles = root->AddComponent<orvex::NoGoZoneDisintegrationParticleManager>();
        zoneParticles->integrateParticlePool = Pool("Integrate", 2);
        zoneParticles->disintegrateParticlePool = Pool("Disintegrate", 2);
        lobby->noGoZoneDisintegrationParticleManager = zoneParticles;
        lobby->clockAndExitWrap = engine::GameObject::Create("Clock And Exit")->transform();
        lobby->spClock = engine::GameObject::Create("SP Clock");
        lobby->spExit = engine::GameObject::Create("SP Exit");
        lobby->spPlatform = engine::GameObject::Create("SP Platform");
        lobby->lowerPlatforms = engine::GameObject::Create("Lower Platforms");
        lobby->showLowerPlatforms = true;
        colliders = engine::GameObject::Create("Body Colliders")->AddComponent<orvex::MultiplayerAvatarColliders>();
        lobby->localPlayerColliderSet = colliders;
        ExtraLobbyParts(root);
        root->SetActive(true);
    }
    // Fixtures that need more of the scene (filters, volumes) add it here.
    virtual void ExtraLobbyParts(engine::GameObject*) {}

    MultiplayerAvatarPlatform* P(int i) const { return lobby->platforms[static_cast<std::size_t>(i)].get(); }
    engine::Vector3 RigAt() const { return rig->transform()->position(); }

    // Game frames of 1/60 s, with the peers dispatching.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            engine::Runtime::StepFrames(1, 1.0 / 60.0);
            for (auto& p : peers) p->client->DispatchCallbacks();
        }
    }
    // Seconds of game time.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Joins the lobby and waits out the placement.
    void JoinAndPlace()
    {
        lobby->JoinRoom();
        Seconds(0.6);
    }

    // A peer's session player, made and streamed until the game's copy reads it.
    struct Seated {
        Peer* peer = nullptr;
        int view = 0;
        OrvexSessionPlayer* copy = nullptr;
    };
    Seated AddSeated(const std::string& userId)
    {
        Seated s;
        s.peer = &AddPeer(userId);
        s.view = s.peer->MakePlayer(json::array({userId, false}));
        EXPECT_TRUE(Until([&] { return CopyOf(s.view) != nullptr && (*s.peer)->Object(s.view) != nullptr; }));
        s.copy = CopyOf(s.view);
        return s;
    }
    // The peer's state with this platform index, its badge and its head and
    // hands at these points.
    void Stream(const Seated& s, int index, const engine::Vector3& head = {}, const engine::Vector3& left = {},
                const engine::Vector3& right = {},
                const orvex::PlayerDecalData& badge = orvex::PlayerDecalData::Preset(1))
    {
        const std::string id = (*s.peer)->localPlayer().userId;
        engine::RoomStream state =
            Segment({false, false, 0, true, id, false, false, false, false, false, false, false, index});
        engine::RoomStream stats = Segment({0, 0, 0, 0, 0, 0.0, 0, 0, 0, 0, 0, 0, 0, false});
        engine::RoomStream poses;
        for (const engine::Vector3& p : {head, left, right}) {
            for (float v : {p.x, p.y, p.z, 0.0f, 0.0f, 0.0f, 1.0f}) poses.SendNext(v);
        }
        engine::RoomStream decal =
            Segment({engine::NetworkRoomClient::CustomValue(0, json::parse(badge.SerializeToJSON()))});
        ASSERT_TRUE((*s.peer)->SendStream(s.view, {state, stats, poses, decal}));
    }
    void Seat(const Seated& s, int index)
    {
        Stream(s, index, P(std::max(index, 0))->GetPositionNoAdjust());
        ASSERT_TRUE(Until(
            [&] { return s.copy->avatarPositionIndex == index && s.copy->id == (*s.peer)->localPlayer().userId; }));
    }

    ShownRoomPanel shownPanel;
    engine::XRRig* rig = nullptr;
    OrvexSessionPlayer* me = nullptr;
    MultiplayerAvatarPositionController* lobby = nullptr;
    orvex::TeleportParticleManager* teleportParticles = nullptr;
    orvex::NoGoZoneDisintegrationParticleManager* zoneParticles = nullptr;
    orvex::MultiplayerAvatarColliders* colliders = nullptr;
};

}  // namespace lobbyfixture
