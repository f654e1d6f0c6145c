// The lobby's beach ball between the game and another player on the room
// server: the id the host allocates, ownership by grabbing, the stream and
// the resets.
#include "RoomFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "multiplayer/BeachBall.h"
#include "state/Game_InfoProvider.h"

namespace {

using namespace roomfixture;
using orvex::BeachBall;

// Counts how often an effect object was (re)started.
class StartCount : public engine::Behaviour {
public:
    int starts = 0;

protected:
    // Runs when the effect object is switched on, so an effect that is to play again has to be
    // switched off and on for the count to rise.
    void OnEnable() override { ++starts; }
};

class BeachBallTest : public RoomTest {
protected:
    void SetUp() override
    {
        RoomTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so a failure in the base set-up
        // has to be looked for here. Going on would use a room that never came up.
        if (HasFatalFailure()) return;
        peer = &AddPeer("p2");
        struct Recorder : engine::RoomCallbacks {
            std::vector<engine::RoomEvent>* events = nullptr;
            void OnEvent(const engine::RoomEvent& e) override { events->push_back(e); }
        };
        recorder = std::make_unique<Recorder>();
        // OnEvent() writes through this pointer without a check, so it is set before the recorder
        // is registered. The cast is needed because the member holds the base type.
        static_cast<Recorder*>(recorder.get())->events = &peerEvents;
        (*peer)->AddCallbackTarget(recorder.get());

        engine::GameObject* object = engine::GameObject::Create("Beach Ball");
        // Collider, body, view and grip are added and wired while the object is inactive, so the
        // ball finds them all in place when it is switched on.
        object->SetActive(false);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        body = object->AddComponent<engine::Rigidbody>();
        // Bodies move by their velocity now, but nothing collides: a ball that took gravity would
        // fall through the floor and reset for ever, so the lobby's ball rides a kinematic body.
        body->SetIsKinematic(true);
        object->AddComponent<engine::NetworkView>();
        grip = object->AddComponent<engine::Interactable>();
        ball = object->AddComponent<BeachBall>();
        ball->interactableObject = grip;
        ball->animator = object->AddComponent<engine::Animator>();
        despawn = Effect("Despawn Effect");
        respawn = Effect("Reset Effect");
        ball->resetDespawnEffect = despawn->gameObject();
        ball->resetEffect = respawn->gameObject();
        // The ball begins at its reset position, well above the height that would set off a reset
        // before a test has done anything.
        object->transform()->SetLocalPosition(ball->resetPosition);
        object->SetActive(true);
    }
    void TearDown() override
    {
        // The client was handed a raw pointer, so the recorder is taken off while it still exists.
        // peer is null when SetUp() returned early.
        if (peer) (*peer)->RemoveCallbackTarget(recorder.get());
        RoomTest::TearDown();
    }

    static StartCount* Effect(const char* name)
    {
        engine::GameObject* effect = engine::GameObject::Create(name);
        // Switched off before the counter is added, so starts is 0 until the ball itself first
        // plays the effect.
        effect->SetActive(false);
        auto* count = effect->AddComponent<StartCount>();
        return count;
    }

    // Stays 0 until an id has been allocated, so the stream and ownership helpers below need
    // Allocate() first.
    int ViewId() const { return ball->GetComponent<engine::NetworkView>()->viewId; }

    // The host's id, bound on both sides.
    void Allocate()
    {
        ball->AllocateID();
        ASSERT_NE(ViewId(), 0);
        // Waits for both clients to know the object. Without this a transfer or a stream could
        // name an id that one side has not heard of yet.
        ASSERT_TRUE(Until([&] { return (*peer)->Object(ViewId()) != nullptr && rooms().network()->Object(ViewId()); }));
    }
    // The peer takes the ball for itself, as a grab on its side does.
    void PeerTakes()
    {
        const int actor = (*peer)->localPlayer().actorNumber;
        ASSERT_TRUE((*peer)->TransferOwnership(ViewId(), actor));
        // The request is only sent above. The wait ends when the game has given up the ball and
        // the peer's own record names the peer as owner, so both sides agree before streaming
        // starts.
        ASSERT_TRUE(Until([&] {
            return !ball->IsOwner() && (*peer)->Object(ViewId()) && (*peer)->Object(ViewId())->owner == actor;
        }));
    }
    void PeerStreams(bool reset, bool held, const engine::Vector3& p)
    {
        // One segment of nine values: reset, held, x, y, z and then 0, 0, 0, 1. Checks on records
        // use the same order, so index 0 is the reset flag, 1 held, 2 x and 3 y.
        ASSERT_TRUE((*peer)->SendStream(ViewId(), {Segment({reset, held, p.x, p.y, p.z, 0.0f, 0.0f, 0.0f, 1.0f})}));
    }

    Peer* peer = nullptr;
    std::unique_ptr<engine::RoomCallbacks> recorder;
    std::vector<engine::RoomEvent> peerEvents;
    BeachBall* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Interactable* grip = nullptr;
    StartCount* despawn = nullptr;
    StartCount* respawn = nullptr;
};

TEST_F(BeachBallTest, TheHostAllocatesTheBallsIdAndAnnouncesItToLaterPlayersToo)
{
    ball->AllocateID();
    const int id = ViewId();
    ASSERT_NE(id, 0);
    EXPECT_LT(id, 1000) << "a scene object's id";
    EXPECT_TRUE(ball->IsOwner());
    ASSERT_TRUE(Until([&] {
        for (const auto& e : peerEvents) {
            if (e.code == orvex::Game_InfoProvider::AllocateBallID) return true;
        }
        return false;
    }));
    // Joins after the announcement went out to those present, so it has to learn of the ball from
    // what the room keeps for newcomers.
    Peer& late = AddPeer("p3");
    ASSERT_TRUE(Until([&] { return late->Object(id) != nullptr; }));
    EXPECT_EQ(late->Object(id)->prefab, BeachBall::SceneViewName);
}

TEST_F(BeachBallTest, TheOwnerDroppingItBelowHalfAMetreResetsItHereAndOnEveryOtherClient)
{
    Allocate();
    // Shifts the room so that world and shared coordinates differ. A ball at x = 2 must go out as
    // 2 - 1 = 1, and a missing conversion would show as 2.
    info->RoomAdjustX = 1.0f;
    // Only 0.1 m under the owner's limit of -0.5, and far above the -5 at which a non-owner
    // resets, so it is the owner's rule that fires.
    ball->transform()->SetPosition(engine::Vector3(2, -0.6f, 1));
    ASSERT_TRUE(Until([&] { return respawn->starts > 0; }));
    EXPECT_EQ(respawn->starts, 1);
    EXPECT_EQ(despawn->starts, 1);
    EXPECT_EQ(despawn->transform()->position(), engine::Vector3(2, -0.6f, 1)) << "where the ball vanished";
    EXPECT_EQ(ball->transform()->localPosition(), ball->resetPosition);
    EXPECT_EQ(body->velocity(), engine::Vector3());
    const engine::Vector3 spin = body->angularVelocity();
    // The spin after a reset is not a fixed value, so only its range of 0 to 1 on each axis is
    // checked.
    for (float v : {spin.x, spin.y, spin.z}) EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << v;

    // The next record carries the reset, in the shared room frame; the one after no longer does.
    auto resets = [&] {
        // Counts over all records the peer has received so far, so a second record carrying the
        // flag would still be found at the end.
        int n = 0;
        for (const json& s : peer->streams[ViewId()]) n += s[0][0] == true;
        return n;
    };
    ASSERT_TRUE(Until([&] { return resets() > 0; }));
    json record;
    for (const json& s : peer->streams[ViewId()]) {
        if (s[0][0] == true) record = s[0];
    }
    ASSERT_EQ(record.size(), 9u) << record.dump();
    EXPECT_FLOAT_EQ(record[2].get<float>(), 2.0f - 1.0f);
    // A record without the flag must arrive before the count is checked, otherwise a repeated
    // reset might simply not have been sent yet.
    ASSERT_TRUE(Until([&] { return peer->lastStream[ViewId()][0][0] == false; }));
    EXPECT_EQ(resets(), 1) << "one record carries it";
    EXPECT_FLOAT_EQ(peer->lastStream[ViewId()][0][3].get<float>(), 2.5f);
}

TEST_F(BeachBallTest, ANonOwnerFollowsTheOwnerAndResetsOnItsOwnOnlyBelowFiveMetres)
{
    Allocate();
    PeerTakes();
    const struct {
        float ownerHeight;
        bool resets;
    } cases[] = {{-3.0f, false}, {-6.0f, true}};
    // -3 is far below the owner's limit of -0.5 yet above -5, so a non-owner follows without
    // resetting. -6 passes its own limit too.
    for (const auto& c : cases) {
        respawn->starts = 0;
        // Each case starts from the reset position, so the ball must travel down towards the
        // owner's height and does not begin where the last case left it.
        ball->transform()->SetLocalPosition(ball->resetPosition);
        PeerStreams(false, false, engine::Vector3(0, c.ownerHeight, 0));
        ASSERT_TRUE(Until([&] { return ball->ownersPosition.y == c.ownerHeight; }));
        // It closes in at frame time × 5 each frame.
        for (int i = 0; i < 240 && respawn->starts == 0; ++i) Until([] { return true; });
        EXPECT_EQ(respawn->starts > 0, c.resets) << c.ownerHeight;
        if (!c.resets) {
            // Each step closes a share of the gap, so the ball nears the height without landing on
            // it exactly. At 1/60 s a frame the share is 1/12, and a gap of 5.5 m falls below 0.05
            // m after about 55 frames.
            EXPECT_NEAR(ball->transform()->position().y, c.ownerHeight, 0.05f);
        }
    }
}

TEST_F(BeachBallTest, AReceivedResetRunsExactlyOnce)
{
    Allocate();
    PeerTakes();
    PeerStreams(true, false, engine::Vector3(0, 2.5f, 0));
    PeerStreams(false, false, engine::Vector3(0, 2.5f, 0));
    // The different height marks the last record. Once 2.6 has arrived, the reset and the record
    // after it have been handled as well, so the counts are final.
    PeerStreams(false, false, engine::Vector3(0, 2.6f, 0));
    ASSERT_TRUE(Until([&] { return ball->ownersPosition.y == 2.6f; }));
    EXPECT_EQ(respawn->starts, 1);
    EXPECT_EQ(despawn->starts, 1);
    EXPECT_FALSE(ball->doReset);
}

TEST_F(BeachBallTest, AGrabTakesOwnershipFirstAndTheOldOwnerThenFollowsTheNewOne)
{
    Allocate();
    // The peer owns the ball first, so the grab further down has an ownership to take over.
    PeerTakes();
    PeerStreams(false, true, engine::Vector3(0, 2.5f, 0));
    ASSERT_TRUE(Until([&] { return ball->Grabbed(); }));
    EXPECT_FALSE(grip->isGrabbable) << "held by the other player";
    EXPECT_FALSE(body->useGravity());
    PeerStreams(false, false, engine::Vector3(0, 2.5f, 0));
    ASSERT_TRUE(Until([&] { return !ball->Grabbed(); }));
    EXPECT_TRUE(grip->isGrabbable);

    // The grab counts here at once, while the change of owner still has to go through the room.
    // That is why the wait for IsOwner() comes after it.
    ball->Grab();
    EXPECT_TRUE(ball->Grabbed());
    const int me = rooms().localPlayer().actorNumber;
    ASSERT_TRUE(Until([&] { return ball->IsOwner() && (*peer)->Object(ViewId())->owner == me; }));
    // The ball is moved only after the peer has accepted the new owner, so the peer takes the
    // streamed pose as the owner's.
    ball->transform()->SetPosition(engine::Vector3(1, 1.5f, 2));
    const bool followed = Until([&] {
        // Looks the entry up instead of indexing, since indexing would create an empty one that
        // the test of element 3 would then read.
        auto it = peer->lastStream.find(ViewId());
        return it != peer->lastStream.end() && it->second[0][3] == 1.5f;
    });
    ASSERT_TRUE(followed) << peer->lastStream[ViewId()].dump() << " at " << ball->transform()->position().y;
    EXPECT_EQ(peer->lastStream[ViewId()][0][1], true) << "the new owner holds it";

    // And back: the peer grabs, the game follows its pose.
    PeerTakes();
    PeerStreams(false, true, engine::Vector3(3, 1.0f, 0));
    ASSERT_TRUE(
        Until([&] { return (ball->transform()->position() - engine::Vector3(3, 1.0f, 0)).magnitude() < 0.01f; }));
}

TEST_F(BeachBallTest, TheLastOwnersStreamsInFlightAfterAHandOverAreDroppedWithoutCountingAgainstIt)
{
    Allocate();
    const int actor = (*peer)->localPlayer().actorNumber;
    ASSERT_TRUE((*peer)->TransferOwnership(ViewId(), actor));
    // Only the peer hears of it; the game still thinks it owns the ball.
    ASSERT_TRUE(roomtest::WaitFor({peer->client.get()}, [&] { return (*peer)->Object(ViewId())->owner == actor; }));
    engine::NetworkRoomClient* game = rooms().network();
    // Taken before the streams go out, so that only errors caused by them would show as a
    // difference.
    const std::size_t errors = game->serverErrors().size();
    // The game has not yet handled the hand-over and still believes it is the owner, so these
    // twelve streams reach the room after the peer has become the owner.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(game->SendStream(ViewId(), {Segment({false, false, 0, 2.5f, 0, 0, 0, 0, 1})}));
    ASSERT_TRUE(Until([&] { return !ball->IsOwner(); }));
    // A message sent after them all comes back: the room has dealt with every stream.
    const int probe = peer->streams[ViewId()].size();
    PeerStreams(false, false, engine::Vector3(0, 2.0f, 0));
    ASSERT_TRUE(Until([&] { return ball->ownersPosition.y == 2.0f; }));
    // The room drops the late streams without reporting an error for any of them, and the sender
    // keeps its place in the room.
    EXPECT_EQ(game->serverErrors().size(), errors);
    EXPECT_TRUE(rooms().inRoom());
    EXPECT_EQ(static_cast<int>(peer->streams[ViewId()].size()), probe) << "nothing relayed from the last owner";
}

}  // namespace
