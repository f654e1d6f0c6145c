/*
 * Builds a complete record-player room for tests, without real loading or a real room controller.
 * The fake room answers the components' questions from plain fields and counts what they ask for,
 * while the test tracks let a test decide when audio is ready. A test calls Build with charts and
 * a stage count, opens the arranger, steps the engine and reads labels, counters and the last
 * sound. SetUp must have run first, since it creates the state object and its words.
 */
#pragma once

#include "chartdata/Chart.h"
#include "charts/Game_Track.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "stages/room/Game_Stage.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/Strings.h"
#include "support/GameTestFixture.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Room_TrackInfoController.h"
#include "ui/recordroom/Util_DifficultySelector.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <memory>
#include <string>
#include <vector>

namespace recordroomtest {

// The room controller as the room's components see it: what they asked for.
class FakeRoom : public orvex::RecordRoomHost {
public:
    // The default is a room that is playing, not loading and not in walking mode; a test changes
    // these fields to pose another situation.
    bool playing = true;
    bool loading = false;
    bool walking = false;
    bool staticBackground = false;
    orvex::Game_Track* track = nullptr;
    orvex::Game_Stage* stage = nullptr;
    int starts = 0, tipResets = 0, arrangerCloses = 0, menuCloses = 0, plays = 0, autoPlays = 0, fades = 0;

    bool RoomIsPlaying() const override { return playing; }
    bool RoomOnLoadOperation() const override { return loading; }
    bool RoomPlayerMovementEnabled() const override { return walking; }
    float RoomMusicVolume() const override { return 0.4f; }
    bool RoomStaticBackground() const override { return staticBackground; }
    // Writes the same field that the getter reads, so a component that toggles the setting sees
    // its own change.
    void SetRoomStaticBackground(bool on) override { staticBackground = on; }
    void SetSelectedTrack(orvex::Game_Track* t) override { track = t; }
    void SetSelectedStage(orvex::Game_Stage* s) override { stage = s; }
    void StartRoomGame() override { ++starts; }
    void ResetRoomToolTips() override { ++tipResets; }
    void DisableArrangerFromMenu() override { ++arrangerCloses; }
    // The argument is ignored, so closings of either kind go into one count.
    void CloseRoomMenuWindows(bool) override { ++menuCloses; }
    void PlayFromRoomMenu() override { ++plays; }
    void AutoPlayAfterRoomInit() override { ++autoPlays; }
    void FadeInRoom() override { ++fades; }
};

// A record whose audio "loads" when the test says so.
class TestTrack : public orvex::Game_Track {
public:
    int audioAsks = 0;
    // Records the request without loading anything. The track stays unready until the test calls
    // MakeAudioReady, which makes the time in between testable.
    void InitAudioClip() override { ++audioAsks; }
    void MakeAudioReady(float seconds)
    {
        m_clip = engine::AudioClip::Create("preview", static_cast<int>(seconds * 1000), 1, 1000, false);
        // The fraction is dropped, so 2.5 s gives a clip of 2500 samples but a duration of 2. The
        // text below has room for one digit: 5 becomes "00:05", so use lengths under ten seconds.
        DurationOnSeconds = static_cast<int>(seconds);
        m_Duration = "00:0" + std::to_string(DurationOnSeconds);
        SongDataIntilialized = true;
    }
};

inline std::shared_ptr<orvex::Chart> MakeChart(const std::string& name, bool builtIn = false,
                                               std::vector<orvex::TrackDifficulty> withNotes = {
                                                   orvex::TrackDifficulty::Easy})
{
    auto chart = std::make_shared<orvex::Chart>();
    chart->Name = name;
    chart->Author = "Band " + name;
    chart->BPM = 120;
    chart->IsAdminOnly = builtIn;
    chart->IsInit = true;
    chart->Track = orvex::Beats{};
    // Each listed difficulty gets two notes, at keys 1 and 2. The map is created only when it is
    // empty, so naming a difficulty twice adds to it and gives four. An empty list leaves a chart
    // without notes.
    for (orvex::TrackDifficulty d : withNotes) {
        auto& member = *chart->Track->member(d);
        if (!member) member.emplace();
        orvex::NoteMap& notes = *member;
        notes[1.0f].push_back({});
        notes[2.0f].push_back({});
    }
    return chart;
}

// The record-player room with `songs` songs and `stages` stage items plus the
// random item: finder, stages, both records, the sliders, panels and selector.
class RecordRoomTest : public orvex::testing::GameTest {
protected:
    // The state object, in English with the two switch words (RecordRoomFixture.cpp).
    void SetUp() override;
    static engine::Text* Label(const std::string& name)
    {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    static engine::GameObject* Key(const std::string& name)
    {
        auto* key = engine::GameObject::Create(name);
        engine::GameObject::CreateChild(key, "Key")->AddComponent<orvex::Utils::VRTKButtonHelper>();
        return key;
    }

    void Build(std::vector<std::shared_ptr<orvex::Chart>> charts, int stageCount)
    {
        auto* finderObject = engine::GameObject::Create("[SongFinder]");
        // Kept inactive until the room pointer is set, so the finder does not start without it.
        finderObject->SetActive(false);
        finder = finderObject->AddComponent<orvex::Util_SongFinder>();
        finder->m_sceneManager = &room;
        finderObject->SetActive(true);
        // Both lists get the same charts, which amounts to a finished load with no filter applied.
        finder->trackList = charts;
        finder->filterList = charts;
        // A repeated name keeps its first entry. "Song 0" maps to "Song 0.orvex".
        for (const auto& chart : charts) finder->tracksVaultPointers.try_emplace(chart->Name, chart->Name + ".orvex");
        finder->loadComplete = true;

        auto* stagesRoot = engine::GameObject::Create("[StagesProvider]");
        stagesRoot->SetActive(false);
        // The loop runs once more than stageCount, and the extra last item is the random one. With
        // 2 stages, items 0 and 1 get scenes "01.Stage" and "02.Stage", and item 2 is random with
        // no scene.
        for (int i = 0; i <= stageCount; ++i) {
            auto* holder = engine::GameObject::CreateChild(stagesRoot, "Item");
            auto* parent = engine::GameObject::CreateChild(holder, "[Stage Parent]");
            auto* stage = engine::GameObject::CreateChild(parent, "[Stage]")->AddComponent<orvex::Game_Stage>();
            stage->IsRandom = i == stageCount;
            stage->m_stageName = stage->IsRandom ? "Random" : "Stage " + std::to_string(i);
            stage->m_scene = stage->IsRandom ? "" : "0" + std::to_string(i + 1) + ".Stage";
        }
        // Added after the items exist, so the provider finds them below it when it is switched on.
        stages = stagesRoot->AddComponent<orvex::Game_StagesProvider>();
        stagesRoot->SetActive(true);
        finder->m_stagesProvider = stages;

        auto* root = engine::GameObject::Create("[Arranger]");
        root->SetActive(false);
        for (std::size_t slot = 0; slot < 2; ++slot) {
            vinyls[slot] = engine::GameObject::Create("Vinyl " + std::to_string(slot));
            // Test tracks stand in both record slots, so the arranger's audio requests are counted
            // instead of loading files.
            tracks[slot] = vinyls[slot]->AddComponent<TestTrack>();
        }
        arranger = root->AddComponent<orvex::Room_SleeveArranger>();
        arranger->m_manager = &room;
        arranger->m_stagesProvider = stages;
        arranger->staticVinils = {vinyls[0], vinyls[1]};
        arranger->staticTracks = {tracks[0], tracks[1]};
        auto* sliderFrameV = engine::GameObject::Create("[Vinyls Frame]");
        auto* sliderFrameS = engine::GameObject::Create("[Stages Frame]");
        arranger->m_sliderVinyls = engine::GameObject::CreateChild(sliderFrameV, "Vinyls");
        arranger->m_sliderStages = engine::GameObject::CreateChild(sliderFrameS, "Stages");
        arranger->m_SongNumberField = Label("SongNumber");
        arranger->m_StageNumberField = Label("StageNumber");
        arranger->previewLabel = Label("Preview");
        arranger->randomStageLabel = Label("Random");
        arranger->partyModeLabel = Label("Party");
        arranger->staticBackLabel = Label("Static");
        arranger->m_sfxSource = engine::GameObject::Create("Sfx")->AddComponent<engine::AudioSource>();
        // These clip names are the words LastSound returns, so a test can tell a step, a
        // confirmation, a back and a refusal apart.
        arranger->m_onItemClip = engine::AudioClip::Create("step", 100, 1, 1000, false);
        arranger->m_onSoundSelectedClip = engine::AudioClip::Create("confirm", 100, 1, 1000, false);
        arranger->m_onBackClip = engine::AudioClip::Create("back", 100, 1, 1000, false);
        arranger->m_inactiveItemSelected = engine::AudioClip::Create("refused", 100, 1, 1000, false);
        panel = engine::GameObject::Create("[TrackInfo]")->AddComponent<orvex::Room_TrackInfoController>();
        panel->m_artist = Label("Artist");
        panel->m_song = Label("Song");
        panel->m_time = Label("Time");
        panel->m_notes = Label("Notes");
        panel->m_bestScore = Label("BestScore");
        panel->m_beatMapper = Label("Mapper");
        panel->m_mapperWrapper = engine::GameObject::Create("[Mapper]");
        arranger->m_infoTracksController = panel;
        // Finder and arranger depend on each other, so this link is made only now that the
        // arranger exists.
        finder->m_sleeveArranger = arranger;

        auto* selectorObject = engine::GameObject::Create("[DifficultySelector]");
        selectorObject->SetActive(false);
        selector = selectorObject->AddComponent<orvex::Util_DifficultySelector>();
        selector->m_EasyButton = Key("Easy");
        selector->m_NormalButton = Key("Normal");
        selector->m_HardButton = Key("Hard");
        selector->m_ExpertButton = Key("Expert");
        selector->m_HyperButton = Key("Hyper");
        selector->m_CustomButton = Key("Custom");
        selector->m_SleeveArranger = arranger;
        selector->m_roomManager = &room;
        selectorObject->SetActive(true);

        root->SetActive(true);  // the first switch closes the arranger: initialised
        // Comes last, when the lists, labels, panel and selector are all connected. The arranger
        // stays closed until a test calls Open.
        arranger->InitArranger();
    }
    void Open() { arranger->EnableArranger(); }
    static void Physics(double seconds)
    {
        const int steps = static_cast<int>(seconds / 0.02 + 0.5);
        for (int i = 0; i < steps; ++i) engine::Runtime::Step(0.02);
    }
    std::string LastSound() const
    {
        // Reads the clip assigned to the source, so the answer holds after the sound has ended.
        // The result is empty while no clip has been assigned.
        const auto& clip = arranger->m_sfxSource->clip();
        return clip ? clip->name() : "";
    }

    orvex::Game_InfoProvider* info = nullptr;
    // Held by value while the components keep its address, so it must live as long as they are in
    // use.
    FakeRoom room;
    // These pointers stay null until Build has run.
    orvex::Util_SongFinder* finder = nullptr;
    orvex::Game_StagesProvider* stages = nullptr;
    orvex::Room_SleeveArranger* arranger = nullptr;
    orvex::Room_TrackInfoController* panel = nullptr;
    orvex::Util_DifficultySelector* selector = nullptr;
    engine::GameObject* vinyls[2] = {};
    TestTrack* tracks[2] = {};
};

inline std::vector<std::shared_ptr<orvex::Chart>> Songs(int count)
{
    std::vector<std::shared_ptr<orvex::Chart>> charts;
    // Numbering from 0 keeps the names distinct, so each song gets its own vault entry in Build. A
    // count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) charts.push_back(MakeChart("Song " + std::to_string(i)));
    return charts;
}

}  // namespace recordroomtest
