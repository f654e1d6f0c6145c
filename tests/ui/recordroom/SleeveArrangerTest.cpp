/*
 * Checks the two sliders of the record room, songs first and then stages, together with the song
 * panel, the difficulty keys, the option keys and the audio preview. A test builds a room with a
 * number of songs and stages, opens the sliders, steps or confirms, and then compares labels,
 * stored settings, the last sound and the starts counted by the room. Confirming a song needs its
 * audio, which the fixture's tracks lack until MakeAudioReady is called. Preview and cover timing
 * run on physics time, so those tests advance it with Physics.
 */
#include "RecordRoomFixture.h"

#include "engine/render/Renderer.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexSettings.h"

#include <gtest/gtest.h>

namespace {

using orvex::TrackDifficulty;
using recordroomtest::MakeChart;
using recordroomtest::RecordRoomTest;
using recordroomtest::Songs;
using Slider = orvex::Room_SleeveArranger::CurrentSlider;

class SleeveArrangerTest : public RecordRoomTest {
protected:
    // Past the song slider onto the stages (the shown song's audio must be ready).
    void ToStages()
    {
        // The cast relies on the fixture filling the arranger with TestTrack objects. The argument
        // is the clip's length in seconds. A failed ASSERT below ends just this helper, not the
        // test that called it.
        static_cast<recordroomtest::TestTrack*>(arranger->CurrentTrack())->MakeAudioReady(4.0f);
        arranger->ShowStagesSelection();
        ASSERT_EQ(arranger->CurrentSlider1(), Slider::Stages);
    }
};

TEST_F(SleeveArrangerTest, TheSongSliderWrapsAtBothEnds)
{
    Build(Songs(5), 2);
    Open();
    arranger->SetSelectedSongSimple(4);
    // The index runs from 0 to 4 and the label from 1 to 5. From 4 a positive axis wraps to 0, and
    // -0.5 then goes back to 4: the sign gives the direction, and half a deflection still moves a
    // whole song.
    arranger->OnAxisChange(1.0f);
    EXPECT_EQ(arranger->currentVinyl, 0);
    EXPECT_EQ(arranger->m_SongNumberField->text(), "1/5");
    arranger->OnAxisChange(-0.5f);
    EXPECT_EQ(arranger->currentVinyl, 4);
    EXPECT_EQ(arranger->m_SongNumberField->text(), "5/5");
    EXPECT_EQ(info->orvexSettings->CurrentSong, 4) << "the choice is stored";
    EXPECT_EQ(panel->m_song->text(), "Song 4");
}

TEST_F(SleeveArrangerTest, WithOneSongNeitherSliderSteps)
{
    Build(Songs(1), 4);
    Open();
    ToStages();
    // Four stages are there to step through, yet a list of one song blocks the stage slider too.
    // The last sound is therefore still the one played before this call.
    arranger->OnAxisChange(1.0f);
    EXPECT_EQ(arranger->currentStageIndex, 0);
    EXPECT_EQ(LastSound(), "confirm") << "no step sound either";
}

TEST_F(SleeveArrangerTest, TheStageCounterLeavesTheRandomItemOut)
{
    Build(Songs(3), 4);
    Open();
    ToStages();
    std::vector<std::string> counters, random;
    // Four stages make five items, the random one at index 4. The labels are read before each
    // step, so the fifth pass records the random item and its step then wraps to 0.
    for (int i = 0; i < 5; ++i) {
        counters.push_back(arranger->m_StageNumberField->text());
        random.push_back(arranger->randomStageLabel->text());
        arranger->OnAxisChange(1.0f);
    }
    EXPECT_EQ(counters, (std::vector<std::string>{"1/4", "2/4", "3/4", "4/4", ""}));
    EXPECT_EQ(random, (std::vector<std::string>{"OFF", "OFF", "OFF", "OFF", "ON"}));
    EXPECT_EQ(arranger->currentStageIndex, 0) << "past the random item comes the first stage";
    EXPECT_TRUE(stages->GetStageByIndex(0)->gameObject()->activeSelf());
    EXPECT_FALSE(stages->GetStageByIndex(4)->gameObject()->activeSelf());
}

TEST_F(SleeveArrangerTest, AnAxisOfZeroStepsNothingButSoundsAndStoresTheStage)
{
    Build(Songs(3), 2);
    Open();
    arranger->SetSelectedSongSimple(1);
    // The 7 lies outside the two stages and the clip is cleared, so both the stored stage and the
    // sound found afterwards must come from this very call.
    info->orvexSettings->CurrentStage = 7;
    arranger->m_sfxSource->setClip(nullptr);
    arranger->OnAxisChange(0.0f);
    EXPECT_EQ(arranger->currentVinyl, 1);
    EXPECT_EQ(LastSound(), "step");
    EXPECT_EQ(info->orvexSettings->CurrentStage, arranger->currentStageIndex);
}

TEST_F(SleeveArrangerTest, EvenAndOddSongsUseTheTwoRecordsByTurns)
{
    Build(Songs(8), 2);
    Open();
    // The parity of the song index picks the record: 6 goes to record 0 and 7 to record 1. The
    // record not in use must be hidden, or two would show at once.
    arranger->SetSelectedSongSimple(6);
    EXPECT_EQ(arranger->CurrentTrack(), tracks[0]);
    EXPECT_TRUE(vinyls[0]->activeSelf());
    EXPECT_FALSE(vinyls[1]->activeSelf());
    arranger->OnAxisChange(1.0f);
    EXPECT_EQ(arranger->CurrentTrack(), tracks[1]);
    EXPECT_EQ(tracks[1]->m_name, "Song 7");
    EXPECT_FALSE(vinyls[0]->activeSelf());
    EXPECT_TRUE(vinyls[1]->activeSelf());
}

TEST_F(SleeveArrangerTest, BuiltInSongsPastTheirIndexRangeCountAsCustomAndEmptyMappersRead)
{
    auto charts = Songs(33);
    // Both songs are marked as built-in, but 30 is the last index that counts as such; 31 is
    // treated as custom in spite of its mark.
    for (int i : {30, 31}) charts[static_cast<std::size_t>(i)] = MakeChart("Built-in " + std::to_string(i), true);
    charts[32]->Beatmapper = "";
    Build(charts, 2);
    Open();
    struct Case {
        int index;
        bool custom;
        const char* mapper;
    };
    // An empty mapper reads as N/A, while the two songs whose mapper the test leaves alone read as
    // zzzz. Index 32 comes last so that the panel still shows it for the check after the loop.
    for (const Case& c : {Case{30, false, "zzzz"}, Case{31, true, "zzzz"}, Case{32, true, "N/A"}}) {
        arranger->SetSelectedSongSimple(c.index);
        EXPECT_EQ(arranger->CurrentTrack()->IsCustomSong, c.custom) << c.index;
        EXPECT_EQ(arranger->CurrentTrack()->Beatmapper, c.mapper) << c.index;
        EXPECT_EQ(panel->m_mapperWrapper->activeSelf(), c.custom) << "the mapper line of user songs, " << c.index;
    }
    EXPECT_EQ(panel->m_beatMapper->text(), "N/A");
}

TEST_F(SleeveArrangerTest, TheDifficultyMovesToTheOnlyOneWithNotes)
{
    Build({MakeChart("Hard only", false, {TrackDifficulty::Hard}), MakeChart("All")}, 2);
    orvex::Util_DifficultySelector::selectedDifficulty = TrackDifficulty::Easy;
    Open();
    // The detour over song 1 makes the choice of song 0 a real change of song, which then has to
    // leave Easy, where song 0 has no notes.
    arranger->SetSelectedSongSimple(1);
    arranger->SetSelectedSongSimple(0);
    EXPECT_EQ(orvex::Util_DifficultySelector::SelectedDifficulty(), TrackDifficulty::Hard);
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Hard);
    EXPECT_TRUE(selector->m_HardButton->activeSelf());
    for (auto* key : {selector->m_EasyButton, selector->m_NormalButton, selector->m_ExpertButton,
                      selector->m_HyperButton, selector->m_CustomButton})
        EXPECT_FALSE(key->activeSelf()) << key->name();
    EXPECT_TRUE(selector->hardInteractable->isInactive) << "the selected key shows as chosen";

    // The number 7 ends at Easy, even though the shown song has notes for Hard alone: a difficulty
    // set this way is not matched against the song.
    selector->SetTrackDifficulty(7);
    EXPECT_EQ(orvex::Util_DifficultySelector::SelectedDifficulty(), TrackDifficulty::Easy);
}

TEST_F(SleeveArrangerTest, ThePreviewRunsOnPhysicsTimeFromAQuarterOfTheClip)
{
    Build(Songs(3), 2);
    auto* track = static_cast<recordroomtest::TestTrack*>(arranger->CurrentTrack());
    Physics(1.0);
    EXPECT_EQ(track->audioAsks, 0) << "closed: nothing plays";
    Open();
    Physics(0.2);
    EXPECT_EQ(track->audioAsks, 1);
    // Three more intervals of 0.2 s bring the count of requests from 1 to 4.
    Physics(0.6);
    EXPECT_EQ(track->audioAsks, 4) << "asked again every 0.2 s while the audio loads";

    // For a clip of 2 s a quarter is 0.5 s, so the preview starts there and has 1.5 s left to
    // play. Once the audio is ready the count of requests stays at 4.
    track->MakeAudioReady(2.0f);
    Physics(0.2);
    engine::AudioSource* preview = arranger->m_tracksAudioSource;
    ASSERT_TRUE(preview->isPlaying());
    EXPECT_NEAR(preview->time(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(preview->volume(), info->orvexSettings->AudioPreviewVolume);
    EXPECT_EQ(panel->m_time->text(), "00:02");
    EXPECT_EQ(track->audioAsks, 4);

    // The remaining 1.5 s take about 75 steps of 0.02 s, and the pause of 0.2 s about 10. The
    // limit of 200 steps ends either loop if the preview never changes its state.
    int steps = 0;
    while (preview->isPlaying() && steps < 200) Physics(0.02), ++steps;
    ASSERT_FALSE(preview->isPlaying()) << "the clip ends";
    EXPECT_NEAR(steps * 0.02, 1.5, 0.05);
    steps = 0;
    while (!preview->isPlaying() && steps < 200) Physics(0.02), ++steps;
    EXPECT_NEAR(steps, 10, 1) << "again 0.2 s after it ended";
    EXPECT_NEAR(preview->time(), 0.5f, 0.05f);
}

TEST_F(SleeveArrangerTest, ThePreviewVolumeStepsWithinItsBounds)
{
    Build(Songs(2), 2);
    struct Case {
        float start;
        bool up;
        const char* shown;
    };
    // One step is 0.05. At 1.0 a step up stays at 100%, from 0.05 a step down reaches 0%, and 0.3
    // becomes 0.35. This case comes last because the stored value is compared after the loop.
    for (const Case& c : {Case{1.0f, true, "100%"}, Case{0.05f, false, "0%"}, Case{0.3f, true, "35%"}}) {
        info->orvexSettings->AudioPreviewVolume = c.start;
        arranger->SetAudioPreviewVolume(c.up);
        EXPECT_EQ(arranger->previewLabel->text(), c.shown) << c.start;
    }
    EXPECT_FLOAT_EQ(info->orvexSettings->AudioPreviewVolume, 0.35f);
}

TEST_F(SleeveArrangerTest, AConfirmOnTheSongSliderStartsWithTheStageShown)
{
    Build(Songs(3), 3);
    info->orvexSettings->CurrentStage = 2;
    // Build has already set up the arranger, so it is initialised again to take up the stage
    // stored just above.
    arranger->InitArranger();
    Open();
    arranger->OnSelectionFromRoomMenu();
    EXPECT_EQ(room.starts, 0) << "the audio is not ready: nothing, silently";
    EXPECT_EQ(LastSound(), "");

    static_cast<recordroomtest::TestTrack*>(arranger->CurrentTrack())->MakeAudioReady(3.0f);
    // A single confirm is enough: from the song slider it starts the game with stage 2, taken from
    // the settings.
    arranger->OnSelectionFromRoomMenu();
    EXPECT_EQ(room.starts, 1);
    EXPECT_EQ(room.track, arranger->CurrentTrack());
    EXPECT_EQ(room.stage, stages->GetStageByIndex(2)) << "the stage slider was never opened";
    EXPECT_EQ(LastSound(), "confirm");
}

TEST_F(SleeveArrangerTest, ARefusedConfirmPlaysTheRefusedSound)
{
    Build(Songs(3), 3);
    Open();
    // The audio is not ready here either, which by itself would give silence. Hearing the refused
    // sound shows that the track's active flag is looked at before its audio.
    arranger->CurrentTrack()->m_trackIsActive = false;
    arranger->OnSelectionFromRoomMenu();
    EXPECT_EQ(LastSound(), "refused");
    // The track has to be active again before ToStages, since an inactive one is refused on the
    // song slider.
    arranger->CurrentTrack()->m_trackIsActive = true;
    ToStages();
    stages->GetStageByIndex(0)->m_stageIsActive = false;
    arranger->OnSelectionFromRoomMenu();
    EXPECT_EQ(LastSound(), "refused");
    EXPECT_EQ(room.starts, 0);

    room.playing = false;  // paused: no confirm at all
    // With the stage active again, the pause is the one thing left that can hold the start back.
    stages->GetStageByIndex(0)->m_stageIsActive = true;
    arranger->OnSelectionFromRoomMenu();
    EXPECT_EQ(room.starts, 0);
}

TEST_F(SleeveArrangerTest, TheTitleOverTheKeysNamesTheSongsGroup)
{
    auto charts = std::vector<std::shared_ptr<orvex::Chart>>{MakeChart("Ost", true), MakeChart("Neon", true),
                                                             MakeChart("Tide", true), MakeChart("Mine")};
    // The group comes from the built-in mark and the tag: song 0 is built-in without a pack tag,
    // songs 1 and 2 carry one each, and song 3 is a user song. The titles below stand in the same
    // order, so title t belongs to song t.
    charts[1]->Tags = std::vector<std::string>{orvex::Util_DifficultySelector::PACK1_TAG};
    charts[2]->Tags = std::vector<std::string>{orvex::Util_DifficultySelector::PACK2_TAG};
    Build(charts, 1);
    engine::GameObject* titles[] = {engine::GameObject::Create("Ost"), engine::GameObject::Create("Pack1"),
                                    engine::GameObject::Create("Pack2"), engine::GameObject::Create("Custom")};
    selector->m_OSTTitleWrap = titles[0];
    selector->m_Pack1TitleWrap = titles[1];
    selector->m_Pack2TitleWrap = titles[2];
    selector->m_CustomTitleWrap = titles[3];
    for (auto* title : titles) title->SetActive(false);
    Open();
    for (int song : {0, 1, 2, 3, 0}) {
        // The second call must be a real change of song at the start, when song 0 is already
        // shown: the first call then goes to (0 + 1) % 4 = 1 and the second comes back to 0. The
        // final 0 in the list checks the way back from the user song.
        arranger->SetSelectedSongSimple(song == arranger->currentVinyl ? (song + 1) % 4 : song);
        arranger->SetSelectedSongSimple(song);
        for (int t = 0; t < 4; ++t) EXPECT_EQ(titles[t]->activeSelf(), t == song) << "song " << song << ", title " << t;
    }
}

TEST_F(SleeveArrangerTest, TheOptionKeysFlipTheirSettingsAndTheRandomStageKeyShowsTheRandomItem)
{
    Build(Songs(3), 3);
    Open();
    // The setting is given a known value first, so that one toggle must end at off.
    info->orvexSettings->AudioPreview = true;
    arranger->ToggleAudioPreview();
    EXPECT_FALSE(info->orvexSettings->AudioPreview);
    EXPECT_EQ(arranger->previewLabel->text(), "OFF");
    EXPECT_TRUE(arranger->IsActive()) << "the sliders stay open";
    arranger->TogglePartyMode();
    EXPECT_TRUE(info->orvexSettings->OnPartyMode);
    EXPECT_EQ(arranger->partyModeLabel->text(), "ON");
    arranger->ToggleStaticBackground();
    // The static background is read from the room, whereas party mode and the preview are read
    // from the settings.
    EXPECT_TRUE(room.staticBackground);
    EXPECT_EQ(arranger->staticBackLabel->text(), "ON");

    // The stages have the indices 0 to 2, so the random item is 3. The song slider is still the
    // open one, and the stage is changed and stored all the same.
    arranger->SetRamdomStage();
    EXPECT_EQ(arranger->currentStageIndex, 3);
    EXPECT_EQ(info->orvexSettings->CurrentStage, 3);
    EXPECT_EQ(arranger->m_StageNumberField->text(), "");
    EXPECT_EQ(arranger->randomStageLabel->text(), "ON");
}

TEST_F(SleeveArrangerTest, ABoardsScoreReachesThePanelOnlyForTheShownSong)
{
    Build(Songs(2), 1);
    Open();
    EXPECT_EQ(panel->m_bestScore->text(), "0") << "no best score yet";
    // Song1 is the board of the other song, as when an answer arrives after the slider has moved
    // on. Its score must not appear under song 0.
    arranger->RefreshBestScoreFromLeaderboard(1234567, "Song1");
    EXPECT_EQ(panel->m_bestScore->text(), "0");
    arranger->RefreshBestScoreFromLeaderboard(1234567, arranger->CurrentTrack()->m_LeaderboardName);
    // The board's name is the song's name without the space: Song 0 becomes Song0.
    EXPECT_EQ(arranger->CurrentTrack()->m_LeaderboardName, "Song0");
    EXPECT_EQ(panel->m_bestScore->text(), "1,234,567");
}

TEST_F(SleeveArrangerTest, TheCoverShowsAfterPointEightSecondsOfPhysicsTime)
{
    Build(Songs(3), 1);
    auto* cover = engine::GameObject::CreateChild(vinyls[0], "Cover")->AddComponent<engine::MeshRenderer>();
    tracks[0]->CoverRenderer = cover;
    cover->gameObject()->SetActive(false);
    Open();
    arranger->SetSelectedSongSimple(2);  // the even record again, its timer anew
    // 0.76 s lies just short of the 0.8 s, and the further 0.06 s bring the total to 0.82. Had the
    // timer not begun again with the song, the time spent on song 0 would count as well.
    Physics(0.76);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    Physics(0.06);
    EXPECT_TRUE(cover->gameObject()->activeSelf());
}

}  // namespace
