/*
 * Drives the hit-sound player over a built track and checks when a queued record is taken, which
 * clip starts, on which source and how loud, and whether the stage flashes. The fixture builds the
 * track, empties the shared queue and call log, and picks one note for each hand. Tests then queue
 * records and pass in the song time by hand, or call the play functions directly. Sound state is
 * read straight after a call, but lights and tiles need some frames stepped first.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/Renderer.h"
#include "notes/Game_Note.h"
#include "rig/Util_HitSFXSource.h"
#include "shell/play/StageFixture.h"
#include "stages/Game_TileManager.h"
#include "stages/StageTileLightInteractions.h"
#include "stages/Util_StageInteractions.h"
#include "state/Game_InfoProvider.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;
using S = Util_HitSFXSource;

// The third argument is the time in seconds times 20, so 3000 ms gives 60 and 4000 ms gives 80.
Note At(float ms, NT type = NT::RightHanded) { return Note(0, 0, ms / 1000 * 20, "n", -1, type); }

void Frames(int n)
{
    for (int i = 0; i < n; ++i) engine::Runtime::Step(FRAME);
}

// The stage's hit-sound player over a built track, with records of our own
// far ahead of the song, so only the test's calls take them.
class HitSoundsTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // Both records stand before BuildTrack so that the track is built with a note for either
        // hand; the loop below looks for both.
        normalNotes()[3000] = {At(3000)};
        normalNotes()[4000] = {At(4000, NT::LeftHanded)};
        driver = BuildTrack();
        sounds = S::s_instance;
        ASSERT_NE(sounds, nullptr);
        for (Game_Note* note : driver->notesPool) (note->NoteRef.Type == NT::RightHanded ? right : left) = note;
        ASSERT_TRUE(right && left);
        // The queue and the call log are static and outlive a single test, so they are emptied
        // once the track is built.
        S::SoundToBeatStack().clear();
        S::calls = {};
        driver->sfxType = 1;
        // The four kinds differ in volume, so a source's full volume tells which setting it came
        // from; a master volume of 1 leaves them unscaled.
        Game_InfoProvider::SetSFXMasterVol(1);
        Game_InfoProvider::SetNoteHitVol(0.8f);
        Game_InfoProvider::SetRailHitVol(0.6f);
        Game_InfoProvider::SetNoteFailVol(0.4f);
        Game_InfoProvider::SetWallHitVol(0.2f);
        Game_InfoProvider::SetLatencyOffset(0);
        driver->m_defaultIndicatorColorLeft = engine::Color(1, 0, 0, 1);
        driver->m_defaultIndicatorColorRight = engine::Color(0, 0, 1, 1);
        Game_TileManager::s_instance->Stop();
        sounds->coolTime = 1;  // no sound before the test's
    }
    static void Queue(float ms, Game_Note* note, bool endPoint = false)
    {
        S::SoundToBeatStack().emplace_back(ms, note, endPoint, false, false);
    }
    bool AnyLightLit() const
    {
        // A light counts as lit as soon as its colour is not exactly black, so a flash that is
        // still fading counts too.
        const Util_StageInteractions* lights = Util_StageInteractions::s_instance;
        for (const auto* group :
             {&lights->rendererLevel1Sky, &lights->rendererLevel1Floor, &lights->rendererLevel2Sky,
              &lights->rendererLevel2Floor, &lights->rendererLevel3Sky, &lights->rendererLevel3Floor})
            for (const engine::Renderer* light : *group)
                if (light->sharedMaterial()->GetColor("_Color") != engine::Color::black) return true;
        return false;
    }
    GameControlManager* driver = nullptr;
    S* sounds = nullptr;
    Game_Note* right = nullptr;
    Game_Note* left = nullptr;
};

TEST_F(HitSoundsTest, ARecordIsDueItsLatencyEarlierAndSoundsOnTheLeftSourceAtTheHitVolume)
{
    // With a latency of 40 the record at 30000 falls due at 29960: the call at 29959 leaves it
    // queued, the one at 29960 takes it.
    Game_InfoProvider::SetLatencyOffset(40);
    Queue(30000, right);
    S::CheckSFXBeatQueue(30000 - 41);
    EXPECT_EQ(S::SoundToBeatStack().size(), 1u) << "not due yet";
    S::CheckSFXBeatQueue(30000 - 40);
    EXPECT_TRUE(S::SoundToBeatStack().empty());
    EXPECT_EQ(S::calls.played, std::vector<int>{S::HIT});
    EXPECT_EQ(sounds->LeftSFXSource->clip(), sounds->m_hitClip[0]);
    EXPECT_TRUE(sounds->LeftSFXSource->isPlaying());
    EXPECT_FLOAT_EQ(sounds->LeftSFXSource->volume(), 0.8f);
    EXPECT_FALSE(sounds->RightSFXSource->isPlaying());
}

TEST_F(HitSoundsTest, ARecordMoreThanFiftyMillisecondsLateIsSilentButStillFlashes)
{
    Queue(30000, right);
    Queue(31000, right);
    // The limit is inclusive: 30050 is 50 ms late and sounds, while 31050.5 below is 50.5 ms late
    // and does not.
    S::CheckSFXBeatQueue(30050);
    EXPECT_EQ(S::calls.played.size(), 1u) << "50 ms late still sounds";
    // The first flash has to die away here, or the light seen at the end could be left over from
    // it.
    Frames(40);
    ASSERT_FALSE(AnyLightLit());
    sounds->coolTime = 1;
    S::CheckSFXBeatQueue(31050.5f);
    EXPECT_EQ(S::calls.played.size(), 1u) << "later is silent";
    Frames(2);
    EXPECT_TRUE(AnyLightLit()) << "the stage still flashes";
}

TEST_F(HitSoundsTest, OneRecordAFrame)
{
    Queue(30000, right);
    Queue(30000, left);
    S::CheckSFXBeatQueue(30010);
    EXPECT_EQ(S::SoundToBeatStack().size(), 1u);
    S::CheckSFXBeatQueue(30010);
    EXPECT_TRUE(S::SoundToBeatStack().empty());
}

TEST_F(HitSoundsTest, SoundSetZeroAndAnExperienceStagePlayNothingButTheLightsStillFlash)
{
    driver->sfxType = 0;
    Queue(30000, left);
    S::CheckSFXBeatQueue(30000);
    EXPECT_TRUE(S::calls.played.empty());
    EXPECT_FALSE(sounds->LeftSFXSource->isPlaying());
    Frames(2);
    EXPECT_TRUE(AnyLightLit());

    Frames(40);
    // The sound set goes back to 1 so that the silence below comes from the stage timeline alone.
    // The log is not cleared in between, so it covers both halves.
    driver->sfxType = 1;
    driver->SetCustomStageTimeline(engine::GameObject::Create("Show")->AddComponent<engine::PlayableDirector>());
    ASSERT_TRUE(driver->IsExperienceStage());
    Queue(31000, left);
    S::CheckSFXBeatQueue(31000);
    EXPECT_TRUE(S::calls.played.empty());
    Frames(2);
    EXPECT_TRUE(AnyLightLit());
}

TEST_F(HitSoundsTest, SoundsWithinAFifthOfASecondPlayAtHalfVolumeAndASilentKindKeepsTheWindowShut)
{
    sounds->PlaySFX(S::HIT);
    EXPECT_FLOAT_EQ(sounds->LeftSFXSource->volume(), 0.8f);
    // Seven frames are shorter than the 0.2 s window, so each sound falls inside the one before.
    // All four read 0.4, not 0.2 or 0.1: the half is taken from the 0.8 setting, not from the
    // source's last volume. The run outlasts 0.2 s, so halved sounds restart the clock too.
    for (int i = 0; i < 4; ++i) {
        Frames(7);  // about 0.1 s
        sounds->PlaySFX(S::HIT);
        EXPECT_FLOAT_EQ(sounds->LeftSFXSource->volume(), 0.4f) << "a steady run stays at half volume, sound " << i;
    }
    Frames(18);  // 0.25 s
    sounds->PlaySFX(S::HIT);
    EXPECT_FLOAT_EQ(sounds->LeftSFXSource->volume(), 0.8f);

    // A kind whose volume is 0 starts nothing and leaves the clock running.
    Game_InfoProvider::SetWallHitVol(0);
    Frames(18);
    // About 0.25 s have passed by now. Had the silent wall sound reset the clock, the hit right
    // after it would play at 0.4.
    sounds->PlaySFX(S::FAIL_WALL);
    EXPECT_FALSE(sounds->RightSFXSource->isPlaying());
    EXPECT_GT(sounds->coolTime, S::COOL_MAXTIME);
    sounds->PlaySFX(S::HIT);
    EXPECT_FLOAT_EQ(sounds->LeftSFXSource->volume(), 0.8f);
}

TEST_F(HitSoundsTest, EachKindTakesItsSetsClipAndASetBeyondAnArrayFallsBackToTheFirstHitClip)
{
    driver->sfxType = 2;
    struct Case {
        int kind;
        const std::vector<S::ClipPtr>* clips;
    };
    for (const Case& c : {Case{S::HIT, &sounds->m_hitClip}, Case{S::LINE_START, &sounds->m_lineStartClip},
                          Case{S::LINE, &sounds->m_lineClip}, Case{S::LINE_END, &sounds->m_lineEndClip},
                          Case{S::HIT_BAD, &sounds->m_hitBadClip}, Case{S::HIT_PERFECT, &sounds->m_hitPerfectClip},
                          Case{7, &sounds->m_hitClip}})
        EXPECT_EQ(sounds->GetTargetClip(c.kind), (*c.clips)[1]) << "kind " << c.kind;
    // Set 3 needs index 2. With two clips left, bad hits and plain hits both fall back to
    // m_hitClip[0], while line ends still have a third clip and use it.
    sounds->m_hitBadClip.resize(2);
    driver->sfxType = 3;
    sounds->m_hitClip.resize(2);
    EXPECT_EQ(sounds->GetTargetClip(S::HIT_BAD), sounds->m_hitClip[0]);
    EXPECT_EQ(sounds->GetTargetClip(S::HIT), sounds->m_hitClip[0]);
    EXPECT_EQ(sounds->GetTargetClip(S::LINE_END), sounds->m_lineEndClip[2]);
}

TEST_F(HitSoundsTest, ARailEndPlaysTheLineEndClipOnTheRightSourceAndItsTileFlashIsShort)
{
    auto* tilesObject = engine::GameObject::Create("Menu Tiles");
    // The object stays inactive until its tile lists are filled, so the component starts up with
    // the tile already in them.
    tilesObject->SetActive(false);
    auto* tiles = tilesObject->AddComponent<Util::Effects::StageTileLightInteractions>();
    auto* tile = engine::GameObject::CreateChild(tilesObject, "Tile")->AddComponent<engine::MeshRenderer>();
    tile->setSharedMaterial(std::make_shared<engine::Material>("Tile"));
    tiles->TilesLevel01 = tiles->TilesLevel02 = tiles->TilesLevel03 = {tile};
    tilesObject->SetActive(true);
    Frames(1);
    ASSERT_TRUE(tiles->initialized);

    // Both records use this 4 s note and differ in the end-point flag. The end's flash takes two
    // loops of 0.2 s, 0.4 s in all, and is black after 0.5 s; the plain record's flash is still
    // lit after the same wait.
    right->_durationOnSeconds = 4;
    Queue(30000, right, true);
    S::CheckSFXBeatQueue(30000);
    EXPECT_EQ(S::calls.played, std::vector<int>{S::LINE_END});
    EXPECT_EQ(sounds->RightSFXSource->clip(), sounds->m_lineEndClip[0]);
    EXPECT_TRUE(sounds->RightSFXSource->isPlaying());
    EXPECT_FLOAT_EQ(sounds->RightSFXSource->volume(), 0.6f);
    Frames(36);  // 0.5 s: past the two loops of 0.2 s, well inside those of a 4 s rail
    EXPECT_EQ(tile->sharedMaterial()->GetColor("_Color"), engine::Color::black);

    Queue(31000, right);
    S::CheckSFXBeatQueue(31000);
    Frames(36);
    EXPECT_NE(tile->sharedMaterial()->GetColor("_Color"), engine::Color::black) << "a rail's flash lasts with the rail";
}

TEST_F(HitSoundsTest, MissesAndWallsSoundOnTheRightSourceAndFlashInTheirColours)
{
    S::PlayFailSFX(static_cast<int>(NT::LeftHanded));
    EXPECT_EQ(sounds->RightSFXSource->clip(), sounds->m_failClip);
    EXPECT_FLOAT_EQ(sounds->RightSFXSource->volume(), 0.4f);
    Frames(3);
    bool red = false;
    const Util_StageInteractions* lights = Util_StageInteractions::s_instance;
    for (const auto* group : {&lights->rendererLevel1Sky, &lights->rendererLevel1Floor, &lights->rendererLevel2Sky,
                              &lights->rendererLevel2Floor, &lights->rendererLevel3Sky, &lights->rendererLevel3Floor})
        for (const engine::Renderer* light : *group) red |= light->sharedMaterial()->GetColor("_Color").r > 0;
    EXPECT_TRUE(red) << "a left-hand miss flashes in the left-hand colour";

    // With the three frames above, about 0.32 s pass, beyond the 0.2 s window; any sooner than
    // that window, the wall sound would play at 0.1.
    Frames(20);
    S::PlayFailWallSFX();
    EXPECT_EQ(sounds->RightSFXSource->clip(), sounds->m_failClipWall);
    EXPECT_FLOAT_EQ(sounds->RightSFXSource->volume(), 0.2f);
    EXPECT_EQ(S::calls.played, (std::vector<int>{S::FAIL, S::FAIL_WALL}));
    EXPECT_EQ(S::NoteFailClip(), sounds->m_failClip);
}

TEST_F(HitSoundsTest, AUserSoundLoadsIntoItsSlotAndAnUnreadableOneIsLogged)
{
    const auto file = dir / "Hit.Good.wav";
    WriteSilentWav(file, 0.1f);
    std::vector<S::ClipPtr> slots(2);
    sounds->StartCoroutine(sounds->GetAudioClip(file.string(), &slots, 1));
    ASSERT_TRUE(StepUntil([&] { return slots[1] != nullptr; }, 72));
    EXPECT_EQ(slots[0], nullptr);

    sounds->StartCoroutine(sounds->GetAudioClip((dir / "missing.wav").string(), &slots, 0));
    // The first frames let the coroutine send its request, the wait lets the request finish, and
    // the last frames let the coroutine resume and write the log line read below.
    Frames(5);
    engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(10));
    Frames(2);
    EXPECT_EQ(slots[0], nullptr);
    std::ifstream in(Game_InfoProvider::s_instance->logFilePath());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("GetAudioClip Error "), std::string::npos) << text.str();
}

}  // namespace
}  // namespace orvex::testing
