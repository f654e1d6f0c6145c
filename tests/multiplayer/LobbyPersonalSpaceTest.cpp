// Personal space in the lobby: the distance test of other players, the local
// body colliders against the player's volumes, the low-pass filter's ramps
// and the pooled particles.
#include "LobbySpaceFixture.h"

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "state/Game_InfoProvider.h"

#include <algorithm>

namespace {

using namespace lobbyfixture;
using orvex::TonemappingHelper;

class LobbyPersonalSpaceTest : public LobbyTest {
protected:
    void ExtraLobbyParts(engine::GameObject* root) override
    {
        engine::GameObject* listener = engine::GameObject::Create("Simulator Listener");
        filter = listener->AddComponent<engine::AudioLowPassFilter>();
        // Open and switched off is the state of rest. The ramp tests expect the filter to come
        // back to exactly this.
        filter->setCutoffFrequency(TonemappingHelper::OPEN_CUTOFF);
        filter->SetEnabled(false);
        engine::GameObject* tone = engine::GameObject::Create("Tone Mapper");
        tone->SetActive(false);
        toneMapper = tone->AddComponent<TonemappingHelper>();
        // Assigned while the object is inactive, so the helper has its filter when it starts up
        // and decides whether it can be used.
        toneMapper->lowPassFilterSimulator = filter;
        tone->SetActive(true);
        lobby->toneMapper = toneMapper;
        noGoZone = engine::GameObject::Create("No-Go Particles")->AddComponent<engine::ParticleSystem>();
        // Emission starts off, so that finding it on later shows that the zone was entered.
        noGoZone->emission.enabled = false;
        lobby->noGoZonePS = noGoZone;
        // The rig's head and hands, each a small body collider.
        for (const char* name : {"Head Collider", "Left Collider", "Right Collider"}) {
            engine::GameObject* body = engine::GameObject::Create(name);
            body->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
            // Kinematic, so a collider stays where PlaceBody() puts it.
            body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            body->SetActive(false);
            auto* part = body->AddComponent<orvex::MultiplayerAvatarCollider>();
            part->colliderSet = colliders;
            body->SetActive(true);
            // The order head, left, right matters, because PlaceBody() addresses the three by
            // index.
            bodies.push_back(body->transform());
        }
        (void)root;
    }

    // Head and hands this far from the local platform's spot.
    void PlaceBody(const engine::Vector3& head, const engine::Vector3& left, const engine::Vector3& right)
    {
        // The offsets are measured from the platform the local player stands on, so the player
        // must have been placed before this is called.
        const engine::Vector3 spot = P(me->avatarPositionIndex)->GetPositionNoAdjust();
        bodies[0]->SetPosition(spot + head);
        bodies[1]->SetPosition(spot + left);
        bodies[2]->SetPosition(spot + right);
        // The colliders have only been moved so far. The frames let the overlaps with the volumes
        // be worked out again before a test looks at the zone.
        Frames(2);
    }

    engine::AudioLowPassFilter* filter = nullptr;
    TonemappingHelper* toneMapper = nullptr;
    engine::ParticleSystem* noGoZone = nullptr;
    std::vector<engine::Transform*> bodies;

    // Placed, with head and hands on the platform and every effect at rest.
    void JoinAndStand()
    {
        JoinAndPlace();
        PlaceBody({0, 1.7f, 0}, {0.1f, 1.2f, 0}, {-0.1f, 1.2f, 0});
        // Longer than the filter's one-second ramp, so one begun while the body was being placed
        // has finished.
        Seconds(1.2);
        ASSERT_FALSE(me->isInNoGoZone);
        ASSERT_FALSE(toneMapper->Desaturated());
        // Bursts left from joining are allowed to end, so tests can count active particles from
        // zero.
        for (const auto* pool : {&zoneParticles->integrateParticlePool, &zoneParticles->disintegrateParticlePool})
            Settle(*pool);
    }
};

TEST_F(LobbyPersonalSpaceTest, ARemotePlayerVanishesWhenHeadOrHandIsMoreThanAMetreToTheSideAtAnyHeight)
{
    Seated other = AddSeated("p2");
    JoinAndStand();
    Seat(other, 4);
    const engine::Vector3 spot = P(4)->GetPositionNoAdjust();
    // The cases run in order on one player, and each starts from the state the last one left. The
    // flag goes no, yes, yes, yes, no, no, so a burst is expected only at the second and the
    // fifth.
    const struct {
        const char* what;
        engine::Vector3 head, left, right;
        bool vanished;
    } cases[] = {
        {"all on the spot", {0, 1.7f, 0}, {0, 1.2f, 0}, {0, 1.2f, 0}, false},
        {"a hand 1.01 m to the side", {0, 1.7f, 0}, {-1.01f, 1.2f, 0}, {0, 1.2f, 0}, true},
        {"a hand 1.01 m forward, high up", {0, 1.7f, 0}, {0, 1.2f, 0}, {0, 9.0f, 1.01f}, true},
        {"the head 1.01 m away at the floor", {1.01f, 0.0f, 0}, {0, 1.2f, 0}, {0, 1.2f, 0}, true},
        {"exactly 1 m", {1.0f, 1.7f, 0}, {0, 1.2f, -1.0f}, {-1.0f, 3.0f, 0}, false},
        {"far above and below only", {0, 30.0f, 0}, {0, -5.0f, 0}, {0, 12.0f, 0}, false},
    };
    for (const auto& c : cases) {
        // Both pools are emptied first, so a burst counted below belongs to this case.
        Settle(zoneParticles->disintegrateParticlePool);
        Settle(zoneParticles->integrateParticlePool);
        const bool was = other.copy->isInNoGoZone;
        Stream(other, 4, spot + c.head, spot + c.left, spot + c.right);
        // Waits until all three streamed positions have arrived. Judging earlier would mix this
        // case's head with the last case's hands.
        ASSERT_TRUE(Until([&] {
            return other.copy->AvatarHeadPosition() == spot + c.head &&
                   other.copy->AvatarLeftHandPosition() == spot + c.left &&
                   other.copy->AvatarRightHandPosition() == spot + c.right;
        }));
        Seconds(0.3);
        EXPECT_EQ(other.copy->isInNoGoZone, c.vanished) << c.what;
        // Particles play on a change of state only. A player who stays vanished from one case to
        // the next gets no new burst, so nothing is counted then.
        if (c.vanished != was) {
            EXPECT_EQ(
                Active(c.vanished ? zoneParticles->disintegrateParticlePool : zoneParticles->integrateParticlePool), 1)
                << c.what;
        }
    }
    EXPECT_FALSE(toneMapper->Desaturated()) << "another player's zone never muffles the local sound";
}

TEST_F(LobbyPersonalSpaceTest, OneHandOutOfTheOuterVolumeEntersTheZoneAndOnlyThreeInsideTheInnerOneReturn)
{
    JoinAndStand();
    ASSERT_EQ(me->avatarPositionIndex, 0);
    ASSERT_TRUE(colliders->active);
    // Head and both hands touch the volume. The zone rules below work on these three.
    EXPECT_EQ(colliders->activeCollisions.size(), 3u);

    // The left hand alone goes out to 1.2 m, while head and right hand stay as they were.
    PlaceBody({0, 1.7f, 0}, {1.2f, 1.2f, 0}, {-0.1f, 1.2f, 0});
    EXPECT_TRUE(me->isInNoGoZone) << "one collider out is enough";
    EXPECT_TRUE(MultiplayerAvatarPositionController::IsInNoGoZone());
    EXPECT_TRUE(toneMapper->Desaturated());
    EXPECT_TRUE(noGoZone->emission.enabled);
    EXPECT_EQ(Active(zoneParticles->disintegrateParticlePool), 1);

    // 0.95 m lies between the two volumes. The gap keeps a hand resting near the edge from
    // switching the zone on and off.
    PlaceBody({0, 1.7f, 0}, {0.95f, 1.2f, 0}, {-0.1f, 1.2f, 0});
    EXPECT_TRUE(me->isInNoGoZone) << "back in the outer volume but not the inner one";
    PlaceBody({0, 1.7f, 0}, {0.1f, 1.2f, 0}, {-0.1f, 1.2f, 0});
    EXPECT_FALSE(me->isInNoGoZone);
    EXPECT_FALSE(toneMapper->Desaturated());
    EXPECT_FALSE(noGoZone->emission.enabled);
    EXPECT_EQ(Active(zoneParticles->integrateParticlePool), 1);
}

TEST_F(LobbyPersonalSpaceTest, TheFilterClosesOnceAndAReturnMidRampOpensFromTheCutoffReached)
{
    JoinAndStand();
    ASSERT_TRUE(toneMapper->initiated);
    std::vector<float> cutoffs;
    auto run = [&](double seconds) {
        // Works at 60 frames a second. Adding 0.5 before the cut to an integer rounds to the
        // nearest frame, so 1.2 s gives 72 even if the product falls slightly short.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            cutoffs.push_back(filter->cutoffFrequency());
        }
    };
    lobby->ExitGoZone(*me);
    run(0.5);
    // Comes half way through the ramp. A restart would lift the cutoff back up, which the sorted
    // check below would catch.
    lobby->ExitGoZone(*me);  // already in the zone: no second ramp
    run(0.2);
    EXPECT_TRUE(filter->enabled());
    EXPECT_LE(*std::max_element(cutoffs.begin(), cutoffs.end()), TonemappingHelper::OPEN_CUTOFF)
        << "the closing ramp starts where the filter stands";
    // Read backwards the values must rise, so in time order the cutoff never goes up.
    EXPECT_TRUE(std::is_sorted(cutoffs.rbegin(), cutoffs.rend())) << "one falling ramp";
    const float reached = cutoffs.back();
    // After 0.7 s of a one-second ramp the cutoff must lie strictly between its ends, or the
    // return would not start in the middle.
    ASSERT_GT(reached, TonemappingHelper::CLOSED_CUTOFF);
    ASSERT_LT(reached, TonemappingHelper::OPEN_CUTOFF);

    cutoffs.clear();
    lobby->EnterGoZone(*me);
    run(1.2);
    // A frame moves an eased one-second ramp by well under 1 kHz.
    float previous = reached;
    for (float c : cutoffs) {
        EXPECT_LE(c - previous, 1000.0f) << "no jump from " << previous;
        EXPECT_GE(c, previous);
        previous = c;
    }
    EXPECT_EQ(filter->cutoffFrequency(), TonemappingHelper::OPEN_CUTOFF);
    EXPECT_FALSE(filter->enabled());

    // Shut for good, then opened from 5 kHz: it rises from there.
    lobby->ExitGoZone(*me);
    run(1.2);
    EXPECT_EQ(filter->cutoffFrequency(), TonemappingHelper::CLOSED_CUTOFF);
    cutoffs.clear();
    lobby->EnterGoZone(*me);
    // Six frames only. Were the opening to start from the open end, the cutoff would already be
    // above the 10 kHz bound.
    run(0.1);
    EXPECT_LT(cutoffs.back(), 10000.0f) << "opening starts at 5 kHz";
}

TEST_F(LobbyPersonalSpaceTest, HidingTheRoomPanelInTheZoneClearsItAndOpensTheFilter)
{
    JoinAndStand();
    lobby->ExitGoZone(*me);
    // Lets the closing ramp run to its end, so the opening caused by hiding the panel begins from
    // a fully closed filter.
    Seconds(1.2);
    ASSERT_EQ(filter->cutoffFrequency(), TonemappingHelper::CLOSED_CUTOFF);
    lobby->OnDisableRoom();
    EXPECT_FALSE(me->isInNoGoZone);
    EXPECT_FALSE(colliders->active);
    // The opening ramp must still run its full second after the panel has been hidden, so the
    // filter does not stay closed.
    Seconds(1.2);
    EXPECT_EQ(filter->cutoffFrequency(), TonemappingHelper::OPEN_CUTOFF);
    EXPECT_FALSE(filter->enabled());
}

TEST_F(LobbyPersonalSpaceTest, ABusyPoolDropsTheBurstAndEvent11PlaysOnlyParticles)
{
    JoinAndStand();
    const engine::Vector3 at(1, 2, 3);
    // The pool holds two effects, so the first two triggers succeed and the third is refused
    // instead of cutting a playing one short.
    EXPECT_TRUE(zoneParticles->TriggerDisintegrate(at));
    EXPECT_TRUE(zoneParticles->TriggerDisintegrate(at));
    EXPECT_FALSE(zoneParticles->TriggerDisintegrate(at)) << "both busy";
    EXPECT_EQ(Active(zoneParticles->integrateParticlePool), 0) << "each trigger has its own pool";
    Settle(zoneParticles->disintegrateParticlePool);

    Seated other = AddSeated("p2");
    ASSERT_TRUE((*other.peer)
                    ->RaiseEvent(orvex::Game_InfoProvider::DisintegrateRoomEvent,
                                 json::array({true, json::array({4.0f, 5.0f, 6.0f})}), engine::ReceiverGroup::Others,
                                 true));
    ASSERT_TRUE(Until([&] { return Active(zoneParticles->integrateParticlePool) == 1; }));
    // The position in the event is used as it was sent, and the first free effect of the pool is
    // the one that plays.
    EXPECT_EQ(zoneParticles->integrateParticlePool.objects[0]->transform()->position(), engine::Vector3(4, 5, 6));
    EXPECT_FALSE(me->isInNoGoZone);
    EXPECT_FALSE(other.copy->isInNoGoZone);
    EXPECT_FALSE(toneMapper->Desaturated());
}

TEST_F(LobbyPersonalSpaceTest, WithoutAUsableFilterTheZoneStillWorksSilently)
{
    // Switched off before the player joins, so the helper cannot use the filter and stays
    // uninitiated.
    filter->gameObject()->SetActive(false);
    JoinAndPlace();
    EXPECT_FALSE(toneMapper->initiated);
    EXPECT_GE(Logged("Could not find TonemappingColorGrading component!"), 1);
    lobby->ExitGoZone(*me);
    EXPECT_TRUE(me->isInNoGoZone);
    // The player is in the zone, yet the sound state stays untouched, because the helper was never
    // initiated.
    EXPECT_FALSE(toneMapper->Desaturated());
}

}  // namespace
