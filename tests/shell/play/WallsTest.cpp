// The wall pool of the stage and the head's contact with its walls.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/SpinWallHelper.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "rig/Util_HitSFXSource.h"
#include "shell/play/StageFixture.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"
#include "state/PauseMenuView.h"

namespace orvex::testing {
namespace {

using Kind = Game_ObstacleEmiter::ObstacleType;
// The eight kinds the pool keeps in stock; at 40 walls each they give the 320 checked below. JUMP
// is left out because its free queue is expected to be empty, and a loop that takes
// free(kind).front() over this list needs a wall there.
constexpr Kind KINDS[] = {Kind::CROUCH,         Kind::WALL_LEFT,       Kind::WALL_RIGHT, Kind::WALL_CENTER,
                          Kind::WALL_DIAG_LEFT, Kind::WALL_DIAG_RIGHT, Kind::SQUARE,     Kind::TRIANGLE};

class WallsTest : public StageTest {
protected:
    // Looked up on each call, so a test has to load the stage before it asks for the pool.
    Game_ObstacleEmiter* pool() { return Game_ObstacleEmiter::s_instance; }
    static PauseMenuView* Menu() { return PauseMenuView::Current(); }
    // Counts the pool's direct children that are switched on, adding each bool as 0 or 1. Lent
    // walls count, and so does a returned wall that has not been hidden, so the result can be
    // larger than the sum of the lent queues.
    static int ActiveWalls(Game_ObstacleEmiter* pool)
    {
        int active = 0;
        engine::Transform* t = pool->transform();
        for (int i = 0; i < static_cast<int>(t->childCount()); ++i)
            active += t->GetChild(i)->gameObject()->activeSelf();
        return active;
    }
};

TEST_F(WallsTest, ThePoolMakesFortyWallsOfEachKindOnceAndLendsNoMore)
{
    LoadStage();
    Game_ObstacleEmiter* p = pool();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->madeCount(), 320);
    EXPECT_EQ(static_cast<int>(p->transform()->childCount()), 320);
    EXPECT_EQ(ActiveWalls(p), 0) << "every wall waits switched off";
    for (Kind kind : KINDS) {
        EXPECT_EQ(p->free(kind).size(), 40u);
        EXPECT_TRUE(p->lent(kind).empty());
    }
    EXPECT_TRUE(p->free(Kind::JUMP).empty()) << "no jump walls";

    // Forty loans use up the whole stock of squares, which makes the next request the first that
    // cannot be met. The pool answers it with null, so a caller has to be ready for a missing
    // wall.
    for (int i = 0; i < 40; ++i)
        ASSERT_NE(Game_ObstacleEmiter::GetNext(Kind::SQUARE, engine::Vector3(0, 1, i), 0, 0), nullptr);
    EXPECT_EQ(Game_ObstacleEmiter::GetNext(Kind::SQUARE, engine::Vector3(0, 1, 99), 0, 0), nullptr) << "the 41st";
    EXPECT_EQ(p->lent(Kind::SQUARE).size(), 40u);
    EXPECT_EQ(ActiveWalls(p), 40);
    // Its return later takes the oldest lent wall.
    engine::Transform* oldest = p->lent(Kind::SQUARE).front();
    // The return names a kind and no wall, so the order of lending decides which one comes back.
    // The free queue was empty after forty loans, which puts the returned wall at its front.
    Game_ObstacleEmiter::DoRecicle(Kind::SQUARE, false);
    EXPECT_EQ(p->free(Kind::SQUARE).front(), oldest);
    EXPECT_EQ(p->madeCount(), 320) << "nothing is made during play";
}

TEST_F(WallsTest, DiagonalKindsTakeEachOthersTemplateAndTurn)
{
    LoadStage();
    engine::Transform* right =
        Game_ObstacleEmiter::GetNext(Kind::WALL_DIAG_RIGHT, engine::Vector3(0.2f, 1, 5), 100, 30);
    engine::Transform* left = Game_ObstacleEmiter::GetNext(Kind::WALL_DIAG_LEFT, engine::Vector3(0, 1, 5), 100, 30);
    engine::Transform* crouch = Game_ObstacleEmiter::GetNext(Kind::CROUCH, engine::Vector3(0, 1, 5), 100, 30);
    ASSERT_TRUE(right && left && crouch);
    // The names are crossed on purpose: the right kind is a clone of the left template and the
    // left kind of the right one. Swapping them to match would break the box check further down.
    EXPECT_EQ(right->name(), "Wall Diagonal Left(Clone)");
    EXPECT_EQ(left->name(), "Wall Diagonal Right(Clone)");
    EXPECT_EQ(right->localPosition(), engine::Vector3(0.2f, 1, 5));
    // The right kind gets a half turn about y, which mirrors the left template, and its angle
    // changes sign: 30 becomes -30. The left kind keeps 30. The turn is on the first child, while
    // the root carries the position.
    const engine::Quaternion expected = engine::Quaternion::Euler(0, -180, -30);
    // Compared as the angle between two rotations, because a half turn about y can be read back as
    // different Euler angles for the same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(right->GetChild(0)->localRotation(), expected), 0, 0.01f);
    EXPECT_NEAR(left->GetChild(0)->localEulerAngles().z, 30, 1e-3f);
    EXPECT_EQ(crouch->GetChild(0)->localRotation(), engine::Quaternion::identity) << "crouches are never turned";
    EXPECT_EQ(right->GetComponentInChildren<engine::BoxCollider>(true)->gameObject()->tag(), "WallObstacles");

    // Unturned, each diagonal wall's box covers its slide's outline about
    // its place: the mirrored left template, turned half round, the one-hand
    // slide's; the right template the separate-hands slide's.
    for (auto [kind, type] : {std::pair{Kind::WALL_DIAG_RIGHT, Note::NoteType::OneHandSpecial},
                              std::pair{Kind::WALL_DIAG_LEFT, Note::NoteType::SeparateHandSpecial}}) {
        // With angle 0 just the template and its half turn shape the box. The place has the same x
        // and y as the slide below; z differs, but it takes no part in the comparison.
        engine::Transform* wall = Game_ObstacleEmiter::GetNext(kind, engine::Vector3(0.2f, 1, 5), 100, 0);
        const auto shape =
            std::get<engine::BoxShape>(wall->GetComponentInChildren<engine::BoxCollider>()->worldShape());
        Slide slide;
        slide.slideType = type;
        slide.position = Point3{0.2f, 1, 0};
        const SpinControl::WallRect outline = SpinControl::SpinWallHelper::GetWallVertices(slide);
        for (const engine::Vector2& v : {outline.va, outline.vb, outline.vc, outline.vd}) {
            // The box and the outline need not list their corners in the same order, so each
            // outline corner is measured against the box's four corners and the smallest distance
            // is kept.
            float nearest = 1e9f;
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    // The half extents lie along the box's own axes, so a corner is turned by the
                    // box's rotation before the centre is added. Depth stays 0 because the outline
                    // is flat.
                    const engine::Vector3 c =
                        shape.center +
                        shape.rotation * engine::Vector3(sx * shape.halfExtents.x, sy * shape.halfExtents.y, 0);
                    nearest = std::min(nearest, std::hypot(c.x - v.x, c.y - v.y));
                }
            EXPECT_LT(nearest, 0.02f) << static_cast<int>(kind) << " corner " << v.x << ", " << v.y;
        }
    }
}

TEST_F(WallsTest, AReturnedWallStaysOutsideSpinAndAPracticeJumpHidesEveryWall)
{
    LoadStage();
    engine::Transform* wall = Game_ObstacleEmiter::GetNext(Kind::WALL_LEFT, engine::Vector3(0, 1, 5), 0, 0);
    Game_ObstacleEmiter::DoRecicle(Kind::WALL_LEFT, false);
    EXPECT_TRUE(wall->gameObject()->activeSelf()) << "stays where it was until lent again";

    // Spin is switched on before the loan and the return, so the same two calls as above now end
    // with a hidden wall.
    ModifierSelection::SetRotationModeEnabled(RotationMode::HALF);
    engine::Transform* spun = Game_ObstacleEmiter::GetNext(Kind::SQUARE, engine::Vector3(0, 1, 5), 0, 0);
    Game_ObstacleEmiter::DoRecicle(Kind::SQUARE, false);
    EXPECT_FALSE(spun->gameObject()->activeSelf()) << "spin play hides it at once";
    // Back to no rotation, so that the walls lent next are handled as in ordinary play.
    ModifierSelection::SetRotationModeEnabled(RotationMode::NONE);

    for (Kind kind : {Kind::SQUARE, Kind::TRIANGLE, Kind::CROUCH})
        Game_ObstacleEmiter::GetNext(kind, engine::Vector3::zero, 0, 0);
    // Makes sure that walls are showing before the jump; otherwise the zero after it would prove
    // nothing.
    ASSERT_GT(ActiveWalls(pool()), 0);
    // A practice jump refills the queues and hides every wall on the way.
    inputs().PracticeMode = true;
    GameControlManager::s_instance->RefreshQueues(0, 1000);
    EXPECT_EQ(ActiveWalls(pool()), 0);
    // Hiding is separate from returning: the triangle is switched off but still lent, so the
    // length of a lent queue does not tell how many walls are visible.
    EXPECT_EQ(pool()->lent(Kind::TRIANGLE).size(), 1u) << "the queues stay as they are";
}

TEST_F(WallsTest, NotesRideAboutTheEyesAndWallsAboutTheStandingHeight)
{
    // Chart x and y are offsets: from the grid centre for notes, from the
    // standing height (1.7 here) for walls.
    normalNotes()[5000] = {Note(0.15f, 0.3f, 100, "n", -1, Note::NoteType::RightHanded)};
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying && d->PlayTime() > 1.6f; }));
    ASSERT_EQ(d->activeListNotes.size(), 1u);
    // The note's offset of 0.3 ends at 1.7, which puts the grid centre at 1.4 for this player.
    EXPECT_NEAR(d->activeListNotes[0]->transform()->position().y, 1.7f, 0.01f) << "a note 0.3 up is at the eyes";
    // The walls hang from the floor, not from the raised track.
    EXPECT_NEAR(pool()->transform()->position().y, 0, 1e-5f);
    engine::Vector3 placement = d->CalcObstPosition(12000, engine::Vector3::zero);
    // The position is calculated without the player's height, so savedHeight is added here. The
    // pool's root is at height 0, as checked above, and so this local height is also the world
    // height.
    placement.y += d->savedHeight;
    engine::Transform* wall = Game_ObstacleEmiter::GetNext(Kind::WALL_RIGHT, placement, 12000, 0);
    const engine::Bounds box = wall->GetComponentInChildren<engine::BoxCollider>()->bounds();
    EXPECT_NEAR(box.min().x, -0.01f, 1e-4f) << "just past the axis: it crosses a standing head";
    // The box reaches from 1.7 - 1.324 = 0.376 to 1.7 + 0.91 = 2.61. Both ends are measured from
    // the standing height and move with it.
    EXPECT_NEAR(box.min().y, 1.7f - 1.324f, 1e-4f);
    EXPECT_NEAR(box.max().y, 1.7f + 0.91f, 1e-4f);
}

TEST_F(WallsTest, WallsTakeTheWallColoursWithTheOpacityAtMostHalf)
{
    InfoProviderSettings::SetObstaclesOpacity(0.8f);
    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->stageInitializationComplete; }));
    for (Kind kind : KINDS) {
        // Nothing has been lent yet, so each free queue has a front wall, and that one stands for
        // its kind.
        auto* cache = pool()->free(kind).front()->gameObject()->GetComponent<WallCacheItem>();
        ASSERT_NE(cache, nullptr);
        // The chosen opacity of 0.8 is cut to 0.5 on the body, so alpha is checked apart from the
        // colour. The border is compared whole, its alpha included.
        const engine::Color body = cache->WallRenderer->sharedMaterial()->GetColor("_Color");
        EXPECT_FLOAT_EQ(body.a, 0.5f) << static_cast<int>(kind);
        EXPECT_FLOAT_EQ(body.r, driver->m_obstaclesColor.r);
        EXPECT_EQ(cache->BorderRenderer->sharedMaterial()->GetColor("_TintColor"), driver->m_obstaclesRimColor);
    }
}

// The head at the standing height meets a wall that the driver released at
// its chart place; the player does not move.
class HeadContactTest : public WallsTest {
protected:
    // Starts a song with one crouch wall and a single note at 50 s. The tests stop checking long
    // before that note is due, so a failed note cannot blur the wall counts.
    GameControlManager* PlayWith(Crouch crouch)
    {
        inputs().crouchs = Crouchs{};
        inputs().crouchs->Normal = std::vector<Crouch>{crouch};
        normalNotes()[50000] = {Note(0.45f, 0, 1000, "n", -1, Note::NoteType::RightHanded)};
        GameControlManager* d = LoadStage();
        d->MinObsclesDistFilter = 0;
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        return d;
    }
    // Steps until the song time passes `ms`.
    static void PlayUntil(GameControlManager* d, float ms)
    {
        StepUntil([&] { return d->PlayTimeMS() > ms; }, 72 * 40);
    }
};

TEST_F(HeadContactTest, ACrouchAtTheStandingHeightCountsOneWallFailAndKeepsTheCombo)
{
    // Switches the fail effect on before the stage is loaded; the count at the end of this test
    // depends on it.
    DisplayAndAudioOptions::SetHitObstacleParticle(1);
    GameControlManager* d = PlayWith(Crouch{12000, Point3{0, 0, 0}, true});
    PlayUntil(d, 12500);
    EXPECT_EQ(d->wallContacts, 1);
    EXPECT_FLOAT_EQ(d->TotalFailWalls, 1);
    EXPECT_FLOAT_EQ(d->TotalFailNotes, 0) << "the combo is kept";
    EXPECT_EQ(Util_HitSFXSource::calls.failWallSFX, 1);
    // The hit-effect pool's fail effect shows at the wall.
    int shown = 0;
    // The handle is tested first, so an effect that no longer exists adds 0 and is not
    // dereferenced.
    for (const auto& effect : Util_NoteHitEffectsStack::s_instance->FailEffects)
        shown += effect.get() && effect->activeSelf();
    EXPECT_EQ(shown, 1);
}

TEST_F(HeadContactTest, ACrouchAboveTheHeadIsNeverTouched)
{
    DisplayAndAudioOptions::SetHitObstacleParticle(0);
    // The same time as the crouch that hits in the test above, but 0.3 higher, which is enough to
    // clear the head.
    GameControlManager* d = PlayWith(Crouch{12000, Point3{0, 0.3f, 0}, true});
    PlayUntil(d, 12500);
    EXPECT_EQ(d->wallContacts, 0);
    EXPECT_EQ(Util_HitSFXSource::calls.failWallSFX, 0);
}

TEST_F(HeadContactTest, ContactsCountAtMostEveryFifteenHundredthsWithoutSoundWhenPausedOrFailedOut)
{
    // This wall is 40 s away and 5 up, so the song brings no contact of its own. The contacts
    // below come from direct calls, and the time since the last one is set by hand.
    GameControlManager* d = PlayWith(Crouch{40000, Point3{0, 5, 0}, true});
    engine::Runtime::Step(FRAME);
    // One second is past the window of 0.15 s, so this contact counts. The next is set to 0.1 s
    // and is dropped, which leaves the total at 1.
    d->lastWallHitCheck = 1;
    d->OnMovementCheck(nullptr, true);
    d->lastWallHitCheck = 0.1f;
    d->OnMovementCheck(nullptr, true);
    EXPECT_FLOAT_EQ(d->TotalFailWalls, 1) << "0.1 s after the last one";
    // A contact that does not fail restarts the window too.
    d->lastWallHitCheck = 0.2f;
    // At 0.2 s the window is over, and this call starts it again from 0. Adding 0.1 gives 0.1,
    // still inside, so the next fail is dropped. Without the restart it would stand at 0.3 and the
    // total would become 2.
    d->OnMovementCheck(nullptr, false);
    d->lastWallHitCheck += 0.1f;
    d->OnMovementCheck(nullptr, true);
    EXPECT_FLOAT_EQ(d->TotalFailWalls, 1);
    EXPECT_EQ(Util_HitSFXSource::calls.failWallSFX, 1);

    d->StartGame(false);  // paused
    ASSERT_TRUE(d->IsPaused());
    d->lastWallHitCheck = 1;
    d->OnMovementCheck(nullptr, true);
    EXPECT_FLOAT_EQ(d->TotalFailWalls, 2);
    EXPECT_EQ(Util_HitSFXSource::calls.failWallSFX, 1) << "no wall sound while paused";

    // The pause is lifted before the song is marked as over, so the missing sound below is due to
    // failing out and not to the pause.
    Menu()->UnPause();
    d->isOnGameOver = true;
    d->lastWallHitCheck = 1;
    d->OnMovementCheck(nullptr, true);
    EXPECT_FLOAT_EQ(d->TotalFailWalls, 3) << "walls still count after failing out";
    EXPECT_EQ(Util_HitSFXSource::calls.failWallSFX, 1) << "but make no sound";
}

}  // namespace
}  // namespace orvex::testing
