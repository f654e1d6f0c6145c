/*
 * Runs the room's scene manager frame by frame and checks what it takes from the stored settings,
 * what it writes back and which scene it goes to next. Settings travel through the shared
 * Game_InfoProvider: a test fills it first, loads the room, which copies values as it wakes, and
 * reads it again after a save. Scene loads and track hand-overs are noted in two lists, so a test
 * starts something, steps until an entry arrives and compares. The library has to exist before the
 * room is loaded, or the room turns back to the warning scene. The manager's static functions
 * speak for the current room, and the tests without a fixture check how they behave when there is
 * none.
 */
#include "shell/Room_SceneManager.h"

#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "editor/charts/SerializerFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/ControllerTooltips.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/ObjectTooltip.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "engine/vr/XRRig.h"
#include "shell/StartupScenes.h"
#include "stages/effects/GlitchCameraShader.h"
#include "stages/room/Game_Stage.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/Game_InfoProvider.h"
#include "support/HeardHandOver.h"
#include "ui/pause/Game_PauseMenu.h"

#include <set>

namespace {

using orvex::Game_InfoProvider;
using orvex::Room_SceneManager;
using orvex::SessionPlayState;
namespace fs = std::filesystem;

using statetest::readFile;

// Steps the engine at 72 frames a second until done holds, testing it before each step, so a
// condition already met costs no frame. The default limit is 1440 frames, 20 seconds of engine
// time. Running out is not reported, so the caller must check the result itself.
void StepUntil(const std::function<bool()>& done, int maxFrames = 72 * 20)
{
    for (int i = 0; i < maxFrames && !done(); ++i) engine::Runtime::Step(1.0 / 72.0);
}

// Eight hex digits with alpha last, so a comparison also catches a wrong opacity.
std::string Html(const engine::Color& c) { return engine::ColorUtility::ToHtmlStringRGBA(c); }

// Uses no fixture, so nothing has loaded a room and the getters have only their defaults to
// return.
TEST(RoomSceneManagerStatics, RelayedSettingsReadDefaultsWithoutARoom)
{
    ASSERT_FALSE(Room_SceneManager::ImActive());
    EXPECT_FLOAT_EQ(Room_SceneManager::MusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(Room_SceneManager::SFXVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Room_SceneManager::SpeedLevel(), 20.0f);
    EXPECT_FALSE(Room_SceneManager::NoteNeedBePunched());
    EXPECT_EQ(Room_SceneManager::NotePunchThreshold(), 0);
    EXPECT_FALSE(Room_SceneManager::OnLoadOperation());
    EXPECT_EQ(Room_SceneManager::GetGlichShader(), nullptr);
    Room_SceneManager::TogglefGlichShader();  // nothing to switch without a room
    Room_SceneManager::SetSFXVolume(0.9f);    // ignored without a room
    EXPECT_FLOAT_EQ(Room_SceneManager::SFXVolume(), 0.5f);
    // Unlike the effects volume above, the music volume is not quietly ignored: setting it without
    // a room throws.
    EXPECT_THROW(Room_SceneManager::SetMusicVolume(0.9f), engine::MissingReferenceError);
}

// The serializer fixture supplies the chart reader the room looks for and the data folder its
// settings are saved in. On top of that come the startup scenes and the lists that record where
// the room went.
class RoomTest : public charttest::SerializerTest {
protected:
    void SetUp() override
    {
        SerializerTest::SetUp();
        orvex::RegisterStartupScenes();
        // Arriving in either scene only adds its name to reached, so a test sees the destination
        // without running what lies behind it.
        for (const char* scene : {"4.PreloaderRoom", "0.AWarning"})
            engine::SceneManager::RegisterScene(scene, [this, scene] { reached.push_back(scene); });
        handOver.Listen([this](orvex::Game_Track& t) { handed.push_back(t.m_name); });
    }
    void TearDown() override
    {
        // The session's play state is static and would otherwise carry over into the next test.
        SessionPlayState::Reset();
        SerializerTest::TearDown();
    }

    void MakeLibrary()
    {
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        // GetFilesOnStart must be false before the component wakes, so the object stays off until
        // the flag is set.
        object->SetActive(false);
        object->AddComponent<orvex::OrvexsFinder>()->GetFilesOnStart = false;
        object->SetActive(true);
    }

    // Returns null when the room gave up while loading, so callers assert on the result before
    // using it.
    Room_SceneManager* LoadRoom(const char* scene = "1.Room 2")
    {
        engine::SceneManager::LoadSceneNow(scene);
        return Room_SceneManager::s_instance;
    }

    // Builds a Normal track from a chart holding just a name and an author. The name is what later
    // turns up in handed.
    orvex::Game_Track* Track(const std::string& name)
    {
        orvex::Chart chart;
        chart.Name = name;
        chart.Author = "Band";
        return orvex::DirectPlay::BuildTrack(chart, orvex::TrackDifficulty::Normal);
    }

    // With a null parent the stage becomes a root object; otherwise it is a child, where a stages
    // provider can find it.
    static orvex::Game_Stage* Stage(engine::GameObject* parent, const std::string& scene)
    {
        auto* object = parent ? engine::GameObject::CreateChild(parent, scene) : engine::GameObject::Create(scene);
        auto* stage = object->AddComponent<orvex::Game_Stage>();
        stage->m_scene = scene;
        return stage;
    }
    // The room's stage items "Stage 0" … "Stage n-1" and the random item last.
    static orvex::Game_StagesProvider* Stages(int count)
    {
        auto* root = engine::GameObject::Create("[StagesProvider]");
        // The root stays off until all the stages hang below it, so the provider wakes with its
        // items complete.
        root->SetActive(false);
        for (int i = 0; i < count; ++i) Stage(root, "Stage " + std::to_string(i));
        // The random item has no scene name of its own, so a start has to swap in the name of a
        // real stage.
        Stage(root, "")->IsRandom = true;
        auto* provider = root->AddComponent<orvex::Game_StagesProvider>();
        root->SetActive(true);
        return provider;
    }

    std::vector<std::string> reached;
    std::vector<std::string> handed;
    // Declared after the two lists so that it is destroyed before them; its listener writes to
    // handed.
    orvex::testing::HeardHandOver handOver;
};

TEST_F(RoomTest, RoomGoesBackToTheWarningSceneWithoutLibraryOrReader)
{
    // The order of the passes matters. The first lacks only the library, with the reader still
    // there; the second adds the library and destroys the reader, which does not come back.
    for (bool withLibrary : {false, true}) {
        SCOPED_TRACE(withLibrary ? "no reader" : "no library");
        reached.clear();
        if (withLibrary) {
            MakeLibrary();
            engine::Object::DestroyImmediate(m_serializer->gameObject());
        }
        EXPECT_EQ(LoadRoom(), nullptr);
        engine::Runtime::Step(1.0 / 72.0);
        EXPECT_EQ(reached, std::vector<std::string>{"0.AWarning"});
        // A room that turned back must not leave the provider marked as initialised.
        EXPECT_FALSE(Game_InfoProvider::s_instance->HasBeenInitialized);
    }
}

TEST_F(RoomTest, SettingsComeInAsAWorkingCopyAndGoBackAsEightDigitColours)
{
    MakeLibrary();
    auto* info = Game_InfoProvider::s_instance;
    info->MusicVolume = 0.7f;
    info->SFXVolume = 0.3f;
    info->SFXEnabled = 2;
    info->ScaleUnit = 0;
    // Stored as true on purpose, so that reading false in the room proves it was forced off and is
    // not just a default.
    info->UseSongTime = true;
    info->SavedHeight = 1.5f;
    info->DefaultIndicatorColorLeft = "FF0000";     // six digits: opaque
    info->DefaultIndicatorColorRight = "00FF0080";  // eight digits keep their alpha
    info->OneHandSpecialIndicatorColor = "";        // the built-in colour
    info->TwoHandSpecialIndicatorColor = "not a colour";
    info->orvexSettings->DefaultGoodPointsColor = "0000FF";
    info->orvexSettings->NotePunchThreshold = 3;
    info->orvexSettings->NotLoseMode = false;
    info->orvexSettings->SpeedLevel = 2;
    info->orvexSettings->Obstacles = true;

    // Everything above is set before this line because the room takes its copies while loading.
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_FLOAT_EQ(Room_SceneManager::MusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Room_SceneManager::SFXVolume(), 0.3f);
    EXPECT_EQ(room->sfxType, 2);
    EXPECT_FALSE(room->scaleInMeters);
    EXPECT_FALSE(Room_SceneManager::UseSongTime()) << "forced off whatever was stored";
    EXPECT_EQ(Room_SceneManager::NotePunchThreshold(), 3);
    EXPECT_TRUE(Room_SceneManager::NoteNeedBePunched());
    // The stored speed level is a choice, not the speed itself: level 2 reads as 15.
    EXPECT_FLOAT_EQ(Room_SceneManager::SpeedLevel(), 15.0f);
    EXPECT_TRUE(room->m_AllowObstacles);
    EXPECT_EQ(Html(Room_SceneManager::DefaultIndicatorColorLeft), "FF0000FF");
    EXPECT_EQ(Html(Room_SceneManager::DefaultIndicatorColorRight), "00FF0080");
    EXPECT_EQ(Html(Room_SceneManager::OneHandSpecialIndicatorColor), "4ABC08FF");
    // Text that cannot be read as a colour leaves the built-in one in place instead of turning
    // black or failing the load.
    EXPECT_EQ(Html(Room_SceneManager::TwoHandSpecialIndicatorColor), "FB9D11FF");
    EXPECT_EQ(Html(Room_SceneManager::ObstaclesColor), "EC0573FF");
    // The good and perfect colours come from the nested settings object and follow the same rule:
    // "0000FF" gains full alpha.
    EXPECT_EQ(Html(Room_SceneManager::GoodPromtColor), "0000FFFF");
    EXPECT_EQ(Html(Room_SceneManager::PerfectPromtColor), "FFFFFFFF");

    // Changes in the room; only some go back.
    room->musicVolume = 0.4f;
    // The next three differ from the stored 3, false and 2, so the checks after the save can tell
    // that they stay in the room.
    room->notePunchThreshold = 9;
    room->notLoseMode = true;
    room->speedSelected = 0;
    // Set once more in the provider, since the save itself is expected to write false over it.
    info->UseSongTime = true;
    room->SaveSystemSettings();
    EXPECT_FLOAT_EQ(info->MusicVolume, 0.4f);
    EXPECT_EQ(info->SFXEnabled, 2);
    EXPECT_EQ(info->ScaleUnit, 0);
    EXPECT_FALSE(info->UseSongTime);
    // The save formats the room's parsed colour, not the text it came from, so "FF0000" returns as
    // "FF0000FF".
    EXPECT_EQ(info->DefaultIndicatorColorLeft, "FF0000FF");
    EXPECT_EQ(info->DefaultIndicatorColorRight, "00FF0080");
    // The fallback is written out as well, so after one save the provider holds a real colour
    // here.
    EXPECT_EQ(info->OneHandSpecialIndicatorColor, "4ABC08FF");
    EXPECT_EQ(info->orvexSettings->DefaultGoodPointsColor, "0000FFFF");
    EXPECT_EQ(info->orvexSettings->NotePunchThreshold, 3);
    EXPECT_FALSE(info->orvexSettings->NotLoseMode);
    EXPECT_EQ(info->orvexSettings->SpeedLevel, 2);

    // Saving rewrites the user's files.
    const std::string settings = readFile(data() / "settings.bin");
    EXPECT_NE(settings.find("\"DefaultIndicatorColorLeft\": \"FF0000FF\""), std::string::npos);
    EXPECT_NE(settings.find("\"MusicVolume\": 0.4"), std::string::npos);

    // Resuming from the pause menu saves too.
    room->musicVolume = 0.25f;
    // The same call pauses and resumes depending on the current state. The new volume reaches the
    // provider with the second call.
    room->TogglePause();
    EXPECT_FALSE(room->isPlaying);
    EXPECT_TRUE(room->m_pauseMenu->isPaused);
    EXPECT_EQ(room->m_pauseMenu->currentPanel, 0) << "the older room opens on the pause page";
    room->TogglePause();
    EXPECT_TRUE(room->isPlaying);
    EXPECT_FALSE(room->m_pauseMenu->isPaused);
    EXPECT_FLOAT_EQ(info->MusicVolume, 0.25f);

    // The menu's own resume button goes through the room, and saves.
    room->TogglePause();
    room->musicVolume = 0.5f;
    // Pressing the button must also set isPlaying on the room; closing the menu alone would leave
    // the room paused.
    room->m_pauseMenu->resumeButton->onClick.Invoke();
    EXPECT_TRUE(room->isPlaying);
    EXPECT_FALSE(room->m_pauseMenu->isPaused);
    EXPECT_FLOAT_EQ(info->MusicVolume, 0.5f);
    room->m_pauseMenu->OnGameExit();
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(engine::Runtime::quitRequested()) << "exit quits from the room";
}

TEST_F(RoomTest, TheGlitchSettingSwitchesTheGlitchOnTheRoomsScreen)
{
    MakeLibrary();
    // Clears the registered image program on every way out, including an early return from a
    // failed assertion. The program refers to a local counter and must not outlive this test.
    struct ProgramsGone {
        ~ProgramsGone() { engine::Graphics::ResetPrograms(); }
    } programsGone;
    int glitched = 0;
    // The program draws nothing and only counts, so glitched tells how often a picture went
    // through the effect.
    engine::Graphics::RegisterImageProgram(
        orvex::GlitchCameraShader::SHADER_NAME,
        [&](const engine::Material&, const engine::RenderTexture*, engine::RenderTexture&) { ++glitched; });
    for (bool setting : {true, false}) {
        SCOPED_TRACE(setting ? "glitch on" : "glitch off");
        Game_InfoProvider::s_instance->GlichEnabled = setting;
        auto* room = LoadRoom();
        ASSERT_NE(room, nullptr);
        engine::Camera* screen = engine::Camera::main();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(room->m_mainScreenCamera, screen) << "the picture the player sees";
        orvex::GlitchCameraShader* effect = Room_SceneManager::GetGlichShader();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->gameObject(), screen->gameObject());
        // The setting is compared after one frame, once the freshly loaded room has had its first
        // update.
        engine::Runtime::Step(1.0 / 72.0);
        EXPECT_EQ(effect->enabled(), setting);

        // The picture goes through the effect exactly while it is on.
        screen->targetTexture = std::make_shared<engine::RenderTexture>(4, 4, 0);
        glitched = 0;
        engine::DrawCamera(*screen);
        EXPECT_EQ(glitched, setting ? 1 : 0);

        // A change of the setting in the room takes effect when the room switches it.
        room->glichShaderEnabled = !setting;
        // Changing the field alone does nothing to the effect; this call carries the room's value
        // over to it.
        Room_SceneManager::TogglefGlichShader();
        EXPECT_EQ(effect->enabled(), !setting);
        glitched = 0;
        engine::DrawCamera(*screen);
        EXPECT_EQ(glitched, setting ? 0 : 1);
        EXPECT_EQ(Game_InfoProvider::s_instance->GlichEnabled, setting) << "saved only with the room's settings";
        room->SaveSystemSettings();
        EXPECT_EQ(Game_InfoProvider::s_instance->GlichEnabled, !setting);

        // Without a screen camera there is nothing to switch.
        room->m_mainScreenCamera = nullptr;
        EXPECT_EQ(Room_SceneManager::GetGlichShader(), nullptr);
        // The field now disagrees with the effect, so a toggle that still reached the effect would
        // change it. It keeps its state because the room finds it through the screen camera.
        room->glichShaderEnabled = setting;
        Room_SceneManager::TogglefGlichShader();
        EXPECT_EQ(effect->enabled(), !setting);
    }
}

TEST_F(RoomTest, StartGameRunsOnceAndHandsTheStageToTheHub)
{
    MakeLibrary();
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    room->selectedTrack = Track("Song A");
    room->selectedStage = Stage(nullptr, "01.Stage");
    room->StartGame();
    // The second call comes while the first start is still under way and must be dropped; a single
    // entry in handed confirms it.
    room->StartGame();
    EXPECT_TRUE(Room_SceneManager::OnLoadOperation());
    EXPECT_TRUE(fs::exists(data() / "settings.bin")) << "settings are saved before the fade";
    StepUntil([this] { return !reached.empty(); });

    EXPECT_EQ(reached, std::vector<std::string>{"4.PreloaderRoom"});
    EXPECT_EQ(handed, std::vector<std::string>{"Song A"});
    // The room loads only the preloader. The stage's scene name waits in NextSceneToLoad for the
    // step after it.
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "01.Stage");
    EXPECT_TRUE(Game_InfoProvider::IsOnPlayedList("Song A")) << "the room's own played-songs record";
    EXPECT_NE(readFile(data() / "played.bin").find("Song A"), std::string::npos);
    EXPECT_TRUE(SessionPlayState::PlayedCurrentSession.empty()) << "not the session's list of hashes";
    // Another 216 frames, three seconds, give a second start time to show up late as an extra
    // hand-over.
    engine::Runtime::StepFrames(72 * 3, 1.0 / 72.0);
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(RoomTest, RandomStageIsDrawnAnewOnEveryStart)
{
    MakeLibrary();
    std::set<std::string> scenes;
    // If the four stages are equally likely, twelve draws all landing on the same one has a chance
    // of 1 in 4^11, about one in four million, so a failure here points to a draw that does not
    // vary.
    for (int round = 0; round < 12; ++round) {
        auto* room = LoadRoom();
        ASSERT_NE(room, nullptr);
        room->StagesProvider = Stages(4);
        room->selectedStage = room->StagesProvider->RamdomStageItem;
        auto* track = Track("Song");
        room->selectedTrack = track;
        room->StartGame();
        // Drops the entry of the round before; otherwise StepUntil would return at once, before
        // this start has finished.
        reached.clear();
        StepUntil([this] { return !reached.empty(); });
        scenes.insert(Game_InfoProvider::NextSceneToLoad);
    }
    EXPECT_GT(scenes.size(), 1u);
    // A search fixed at position 0 tests for a prefix, so a start that passed on the random item's
    // own name would fail here.
    for (const auto& scene : scenes) EXPECT_EQ(scene.rfind("Stage ", 0), 0u) << scene;
}

TEST_F(RoomTest, MenuReloadOnlyWhenTheSettingChanged)
{
    MakeLibrary();
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    // The stored menu scene is still the one loaded, so the call does nothing, and two seconds of
    // frames confirm that no load follows.
    room->ReloadNewMenuScene();
    EXPECT_FALSE(room->isReloadMenu);
    engine::Runtime::StepFrames(72 * 2, 1.0 / 72.0);
    EXPECT_TRUE(reached.empty());

    Game_InfoProvider::SetMenuScene(1);
    room->ReloadNewMenuScene();
    EXPECT_TRUE(room->isReloadMenu);
    StepUntil([this] { return !reached.empty(); });
    EXPECT_EQ(reached, std::vector<std::string>{"4.PreloaderRoom"});
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room 2");
    // A menu reload passes through the same preloader as a song but hands over no track.
    EXPECT_TRUE(handed.empty());
}

TEST_F(RoomTest, DirectPlayInTheRoomStartsThroughTheRoom)
{
    MakeLibrary();
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    std::vector<int> asked;
    // Notes each index asked for, so the test can tell that the track was fetched once and with
    // the right number.
    room->TracksProvider = [&](int i) {
        asked.push_back(i);
        return Track("Listed " + std::to_string(i));
    };
    room->StagesProvider = Stages(3);
    // Track() builds Normal tracks, so finding Master on the selected one shows that direct play
    // applied the stored difficulty.
    Game_InfoProvider::s_instance->PlayDifficulty = orvex::TrackDifficulty::Master;
    // Index 4 picks the track "Listed 4" and index 2 the stage "Stage 2". The call also starts the
    // game, with no StartGame from the test.
    orvex::DirectPlay::PlayTrackDirect(4, 2, false);

    EXPECT_EQ(asked, std::vector<int>{4});
    ASSERT_NE(room->selectedTrack, nullptr);
    EXPECT_EQ(room->selectedTrack->m_difficulty, orvex::TrackDifficulty::Master);
    EXPECT_TRUE(Room_SceneManager::OnLoadOperation());
    StepUntil([this] { return !reached.empty(); });
    EXPECT_EQ(handed, std::vector<std::string>{"Listed 4"});
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "Stage 2");
}

}  // namespace

namespace {

TEST_F(RoomTest, PointerOfTheChosenHandIsTheOneTheButtonActivates)
{
    MakeLibrary();
    // 1 chooses the left hand and 0 the right.
    Game_InfoProvider::s_instance->orvexSettings->PointerController = 1;
    auto* right = engine::GameObject::Create("Right")->AddComponent<engine::LaserPointer>();
    auto* left = engine::GameObject::Create("Left")->AddComponent<engine::LaserPointer>();
    auto* object = engine::GameObject::Create("[Room]");
    // The room is built by hand and kept off until both pointers are set, because it chooses
    // between them as it wakes.
    object->SetActive(false);
    auto* room = object->AddComponent<Room_SceneManager>();
    room->m_controlPointer = right;
    room->m_controlPointerL = left;
    object->SetActive(true);

    EXPECT_EQ(room->selectedPointer, left);
    EXPECT_EQ(left->activationButton, engine::ButtonAlias::ButtonOnePress);
    EXPECT_EQ(right->activationButton, engine::ButtonAlias::None);

    Game_InfoProvider::s_instance->orvexSettings->PointerController = 0;
    // Changing the setting does not move the pointer; this call reads it again, gives the button
    // to the new hand and takes it from the old one.
    Room_SceneManager::SwitPointerHand();
    EXPECT_EQ(room->selectedPointer, right);
    EXPECT_EQ(right->activationButton, engine::ButtonAlias::ButtonOnePress);
    EXPECT_EQ(left->activationButton, engine::ButtonAlias::None);

    room->selectedTrack = Track("Song");
    room->selectedStage = Stage(nullptr, "01.Stage");
    room->StartGame();
    EXPECT_EQ(right->activationButton, engine::ButtonAlias::None) << "no pointer during the hand-over";
}

}  // namespace

namespace {

TEST_F(RoomTest, StandingHeightIsSampledFromTheHeadsetOver45FramesAndALowHeightIsTakenAtStart)
{
    MakeLibrary();
    // A stored height of 0 is unusable, so the room starts measuring even with automatic height
    // switched off.
    Game_InfoProvider::s_instance->SavedHeight = 0.0f;
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(engine::XR::headsetTransform(), nullptr);
    EXPECT_EQ(room->headset, engine::XR::headsetTransform()) << "the room's own rig";
    ASSERT_TRUE(room->calcHeightMedia) << "auto height off, but no usable height stored";
    // The head alternates between 1.7 on even frames and 1.5 on odd ones. Over frames 0 to 44 that
    // is 23 and 22 samples, averaging about 1.602, which neither a single reading nor a plain
    // midpoint of 1.6 would match within the tolerance.
    for (unsigned i = 0; i < Room_SceneManager::HEIGHT_CALC_MIN_FRAMES; ++i) {
        engine::XR::device().headInput.pose = engine::Pose{engine::Vector3(0, i % 2 ? 1.5f : 1.7f, 0), {}};
        engine::Runtime::Step(1.0 / 72.0);
    }
    EXPECT_NEAR(room->savedHeight, (23 * 1.7f + 22 * 1.5f) / 45.0f, 1e-4f);
    EXPECT_FALSE(room->calcHeightMedia);
    // A head this low would pull the average down clearly if sampling went on after the 45 frames.
    engine::XR::device().headInput.pose = engine::Pose{engine::Vector3(0, 0.4f, 0), {}};
    engine::Runtime::StepFrames(10, 1.0 / 72.0);
    EXPECT_NEAR(room->savedHeight, (23 * 1.7f + 22 * 1.5f) / 45.0f, 1e-4f) << "sampled once per room";

    // A new set-up switches the room off and on again; it takes that headset.
    engine::XR::UnloadSetup();
    EXPECT_FALSE(room->isActiveAndEnabled());
    engine::XR::LoadSetup("Simulator");
    EXPECT_TRUE(room->isActiveAndEnabled());
    EXPECT_EQ(room->headset, engine::XR::headsetTransform());

    // Above zero but still too low to play with. StartGame then takes the current head height in
    // one reading, with no averaging, and does so before it saves.
    room->savedHeight = 0.15f;
    engine::XR::device().headInput.pose = engine::Pose{engine::Vector3(0, 1.75f, 0), {}};
    // One frame carries the new pose to the headset's transform, which StartGame reads.
    engine::Runtime::Step(1.0 / 72.0);
    room->selectedTrack = Track("Song");
    room->selectedStage = Stage(nullptr, "01.Stage");
    room->StartGame();
    EXPECT_FLOAT_EQ(Game_InfoProvider::s_instance->SavedHeight, 1.75f) << "measured, then saved";
}

// Here the provider is absent as well as the room, so these getters cannot pass a stored value on
// and return zero or false.
TEST(RoomSceneManagerStatics, RelayedProviderSettingsReadDefaultsWithoutRoomOrProvider)
{
    ASSERT_FALSE(Room_SceneManager::ImActive());
    ASSERT_FALSE(Game_InfoProvider::ImAlive());
    EXPECT_EQ(Room_SceneManager::RoomAdjustX(), 0.0f);
    EXPECT_EQ(Room_SceneManager::RoomAdjustRotation(), 0.0f);
    EXPECT_EQ(Room_SceneManager::PointerController(), 0);
    EXPECT_EQ(Room_SceneManager::HapticsIntensity(), 0.0f);
    EXPECT_EQ(Room_SceneManager::HapticsIntensityLine(), 0.0f);
    EXPECT_FALSE(Room_SceneManager::OneHandMode());
    EXPECT_FALSE(Room_SceneManager::OrvexIntroEnable());
    // The setters differ without a provider: the room adjustment throws, while the pointer hand
    // and the intro switch are ignored.
    EXPECT_THROW(Room_SceneManager::SetRoomAdjustZ(1.0f), engine::MissingReferenceError);
    EXPECT_NO_THROW(Room_SceneManager::SetPointerController(1));
    EXPECT_NO_THROW(Room_SceneManager::SetOrvexIntroEnable(true));
}

TEST_F(RoomTest, RelayedSettingsWriteThroughAndAreSavedWithTheRoom)
{
    MakeLibrary();
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    auto* info = Game_InfoProvider::s_instance;
    // These setters write straight to the provider, unlike the volumes and colours that the room
    // keeps as a working copy. The checks below therefore hold before any save.
    Room_SceneManager::SetRoomAdjustX(0.25f);
    Room_SceneManager::SetRoomAdjustY(-0.5f);
    Room_SceneManager::SetRoomAdjustZ(1.5f);
    Room_SceneManager::SetRoomAdjustRotation(90.0f);
    Room_SceneManager::SetPointerController(1);
    Room_SceneManager::SetHapticsIntensity(0.6f);
    Room_SceneManager::SetHapticsIntensityLine(0.3f);
    Room_SceneManager::SetOneHandMode(true);
    Room_SceneManager::SetOrvexIntroEnable(true);

    EXPECT_FLOAT_EQ(info->RoomAdjustX, 0.25f);
    EXPECT_FLOAT_EQ(info->RoomAdjustY, -0.5f);
    EXPECT_FLOAT_EQ(info->RoomAdjustZ, 1.5f);
    EXPECT_FLOAT_EQ(info->RoomAdjustRotation, 90.0f);
    EXPECT_FLOAT_EQ(Room_SceneManager::RoomAdjustRotation(), 90.0f);
    EXPECT_EQ(info->PointerController(), 1);
    EXPECT_FLOAT_EQ(info->HapticsIntensity(), 0.6f);
    EXPECT_FLOAT_EQ(Room_SceneManager::HapticsIntensityLine(), 0.3f);
    EXPECT_TRUE(Room_SceneManager::OneHandMode());
    EXPECT_TRUE(Game_InfoProvider::OrvexIntroEnable());
    // Tutorial mode hides one-hand mode when it is read but leaves the stored value alone, so the
    // file still says true. The flag is static and is put back for the tests that follow.
    Game_InfoProvider::TutorialMode = true;
    EXPECT_FALSE(Room_SceneManager::OneHandMode()) << "the tutorial's rule holds through the room";
    Game_InfoProvider::TutorialMode = false;

    // The provider has the values already; this call is what brings them into the file.
    room->SaveSystemSettings();
    const std::string settings = readFile(data() / "settings.bin");
    for (const char* stored : {"\"RoomAdjustX\": 0.25", "\"RoomAdjustRotation\": 90", "\"PointerController\": 1",
                               "\"OneHandMode\": true", "\"OrvexIntroEnable\": true"})
        EXPECT_NE(settings.find(stored), std::string::npos) << stored;
}

TEST_F(RoomTest, ToolTipsFocusCreditsMusicAndQuitAct)
{
    MakeLibrary();
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->m_controllersToolTips.size(), 2u);
    // The left controller's tips come first in the list and stand for both in the checks below.
    engine::ControllerTooltips* left = room->m_controllersToolTips[0];
    // The room's own tips: button two's (the tips switch) shows while the player walks.
    room->WalkFromRoomMenu();
    room->ResetToolTips();
    engine::Runtime::Step(1.0 / 72.0);
    using Tip = engine::ControllerTooltips::TooltipButtons;
    ASSERT_TRUE(left->IsShown(Tip::ButtonTwoTooltip));

    // Off: the controllers' tips hide and stay hidden through a reset; on: back.
    room->TooltipMenuOn();
    ASSERT_TRUE(room->m_menuTooltip->activeSelf());
    room->ToggleTooltips();
    EXPECT_FALSE(left->IsShown(Tip::ButtonTwoTooltip));
    EXPECT_FALSE(room->m_menuTooltip->activeSelf());
    room->ResetToolTips();
    EXPECT_FALSE(left->IsShown(Tip::ButtonTwoTooltip));
    // While tips are switched off, asking for the menu tip has no effect either.
    room->TooltipMenuOn();
    EXPECT_FALSE(room->m_menuTooltip->activeSelf());
    room->ToggleTooltips();
    EXPECT_TRUE(left->IsShown(Tip::ButtonTwoTooltip));

    // The headset's input focus shows and hides the pause menu and the room menu.
    engine::XR::SetInputFocus(false);
    EXPECT_FALSE(room->m_roomMenu->activeSelf());
    EXPECT_FALSE(room->m_pauseMenu->gameObject()->activeSelf());
    engine::XR::SetInputFocus(true);
    EXPECT_TRUE(room->m_roomMenu->activeSelf());
    EXPECT_TRUE(room->m_pauseMenu->gameObject()->activeSelf());

    EXPECT_FALSE(room->m_creditsScreen->activeSelf());
    room->ShowCredits();
    EXPECT_TRUE(room->m_creditsScreen->activeSelf());

    // The selected song's clip plays after the wait fixed when the room woke.
    auto* track = Track("Song");
    // 44100 samples at 44100 a second make one second of sound, long enough to be still playing
    // when it is checked.
    track->m_clip = engine::AudioClip::Create("song", 44100, 1, 44100, false);
    room->selectedTrack = track;
    room->MainSoundSourcePlayDelayed();
    EXPECT_FALSE(room->m_mainSound->isPlaying());
    // Four frames are about 0.056 s, short of the 0.1 s wait. The six that follow bring it to
    // about 0.139 s, past it.
    engine::Runtime::StepFrames(4, 1.0 / 72.0);
    EXPECT_FALSE(room->m_mainSound->isPlaying()) << "0.1 s not yet passed";
    engine::Runtime::StepFrames(6, 1.0 / 72.0);
    EXPECT_TRUE(room->m_mainSound->isPlaying());
    EXPECT_EQ(room->m_mainSound->clip(), track->m_clip);

    room->ExitFromRoomMenu();
    // The quit request is looked for after a frame has run.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

}  // namespace

namespace {

TEST_F(RoomTest, OnceTheRoomLetsThePlayerMoveTheTouchpadWalksTheRigAndLetGoItSlowsToAStop)
{
    MakeLibrary();
    auto* room = LoadRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->leftMovementOptions, nullptr);
    auto* rig = engine::Object::FindObjectOfType<engine::XRRig>();
    ASSERT_NE(rig, nullptr);
    auto& left = engine::XR::device().input(engine::HandSide::Left);
    const float start = rig->transform()->position().z;

    // The touchpad is held fully forward from here on, through the check that nothing moves.
    // Enabling movement is then the only change that can set the rig going.
    left.touchpad = engine::Vector2(0, 1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(rig->transform()->position().z, start) << "no walking until the room allows it";

    room->EnablePlayerMovements();
    for (int i = 0; i < 10; ++i) Frame();
    const float walked = rig->transform()->position().z;
    EXPECT_GT(walked, start + 0.1f) << "forward along the room";

    left.touchpad = engine::Vector2::zero;
    // Enough frames for the slowing down to end completely, so that the single frame after them
    // can test for a true standstill.
    for (int i = 0; i < 200; ++i) Frame();
    const float stopped = rig->transform()->position().z;
    EXPECT_GT(stopped, walked) << "it slows down rather than stopping dead";
    Frame();
    EXPECT_FLOAT_EQ(rig->transform()->position().z, stopped) << "and then stands";
}

}  // namespace
