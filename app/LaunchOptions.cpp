#include "app/LaunchOptions.h"

#include "app/CabinetRun.h"
#include "app/LobbyRun.h"
#include "app/MenuPlayer.h"
#include "app/PowerupRun.h"
#include "app/RecordRoomPlayer.h"
#include "app/RoomRun.h"

#include "charts/DirectPlay.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/StorePlatform.h"
#include "engine/util/Json.h"
#include "engine/util/Unicode.h"
#include "notes/Game_ScoreSceneController.h"
#include "play/GameControlManager.h"
#include "selection/ProfilesManagementController.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/Room_SceneManager.h"
#include "state/Game_InfoProvider.h"
#include "state/ModifiersProfile.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace orvex {

namespace {

// The modifier choice of the user's settings, as the modifiers panel leaves
// it: what a run's --modifier options replace for the run's song only.
struct ModifierChoice {
    OrvexSettings::ModifiersMode mode = OrvexSettings::ModifiersMode::None;
    int accuracy = 0, colliderSize = 0, punch = 0, speed = 0, suddenDeath = 0, noteSize = 0, gridScale = 0;
    bool notLose = false, obstacles = true, holo = false, rainbow = false, mirror = false;
    int vanish = 0, spinChallenge = 0;
    RotationMode rotation = RotationMode::NONE;
    SpiralIntensity spiral = SpiralIntensity::None;
    ModifiersProfile profile;

    static ModifierChoice Take(Game_InfoProvider& info)
    {
        const OrvexSettings& s = *info.orvexSettings;
        ModifierChoice c;
        c.mode = s.SelModsMode;
        c.accuracy = s.AccuracityRadius, c.colliderSize = s.ColliderSizeTest, c.punch = s.NotePunchThreshold;
        c.speed = s.SpeedLevel, c.suddenDeath = s.EnergyLimited, c.noteSize = s.NoteSize, c.gridScale = s.GridScale;
        c.notLose = s.NotLoseMode, c.obstacles = s.Obstacles, c.holo = s.HoloMode, c.rainbow = s.RainbowMode;
        c.mirror = s.MirrorMode;
        c.vanish = Game_InfoProvider::VanishMode;
        c.spinChallenge = Game_InfoProvider::SpinChallengeModeEnabled();
        c.rotation = Game_InfoProvider::RotationModeEnabled();
        c.spiral = Game_InfoProvider::CurrentSpiralIntensity();
        c.profile = s.CurrentSelectedModifiersProfile;
        return c;
    }
    void Put(Game_InfoProvider& info) const
    {
        OrvexSettings& s = *info.orvexSettings;
        s.SelModsMode = mode;
        s.AccuracityRadius = accuracy, s.ColliderSizeTest = colliderSize, s.NotePunchThreshold = punch;
        s.SpeedLevel = speed, s.EnergyLimited = suddenDeath, s.NoteSize = noteSize, s.GridScale = gridScale;
        s.NotLoseMode = notLose, s.Obstacles = obstacles, s.HoloMode = holo, s.RainbowMode = rainbow;
        s.MirrorMode = mirror;
        Game_InfoProvider::VanishMode = vanish;
        Game_InfoProvider::SetSpinChallengeModeEnabled(spinChallenge);
        Game_InfoProvider::SetRotationModeEnabled(rotation);
        Game_InfoProvider::SetCurrentSpiralIntensity(spiral);
        s.CurrentSelectedModifiersProfile = profile;
    }
};

struct Watch {
    LaunchOptions options;
    TrackDifficulty difficulty = TrackDifficulty::Normal;
    bool songStarted = false;
    bool menuJobStarted = false;  // the simulated player is on its way through the menu
    std::string stageScene;       // the first stage scene that came up
    bool stageReached = false;
    bool songPlayed = false;       // the stage's song began to play
    int tutorial = -1;             // the tutorial asked for: 0 basic, 1 rhythm, 2 force
    std::string stageLoadFailure;  // why the stage gave up its song, when it said
    int exitCode = 0;
    // A room's song is over: the run ends once the room's winner is counted.
    bool awaitTally = false;
    // The user's own choice while the run's song plays with the run's.
    std::optional<ModifierChoice> userModifiers;
    // The run put its choice into the settings at some point, and a save
    // since (the start of its song saves them) may have written it.
    bool choiceApplied = false;
    // The launch deep link starts a built-in song: its number in the library.
    std::optional<int> deeplinkSong;
};

std::unique_ptr<Watch> s_watch;

// The runner's names of the spin amounts (the turn they allow at most) and
// intensities; none for a name that is not one.
std::optional<RotationMode> SpinAmount(const std::string& name)
{
    if (name.empty()) return RotationMode::NONE;
    if (name == "90") return RotationMode::QUARTER;
    if (name == "180") return RotationMode::HALF;
    if (name == "360") return RotationMode::FULL;
    if (name == "360+") return RotationMode::PLUS;
    return std::nullopt;
}

// The runner's names of the spiral intensities; none for a name that is not one.
std::optional<SpiralIntensity> SpiralChoice(const std::string& name)
{
    if (name.empty()) return SpiralIntensity::None;
    if (name == "mild") return SpiralIntensity::Mild;
    if (name == "styled") return SpiralIntensity::Styled;
    if (name == "wild") return SpiralIntensity::Wild;
    return std::nullopt;
}

int SpinIntensity(const std::string& name)
{
    if (name == "styled") return 0;
    if (name == "wild") return 1;
    if (name == "mild") return 2;
    return -1;
}

// A modifier a profile holds has its place in the profile's values; the
// others the menu's play key leaves alone, so the run sets them after it.
struct ModifierName {
    const char* name;
    void (*apply)();
    int profileIndex = -1;
    int profileValue = 0;
};

// Walls are left out: the simulated player does not dodge them yet.
constexpr ModifierName MODIFIERS[] = {
    {"hard-accuracy", [] { Game_InfoProvider::SetAccuracityRadius(1); }},
    {"force-normal", [] { Game_InfoProvider::SetNotePunchThreshold(1); }},
    {"force-hard", [] { Game_InfoProvider::SetNotePunchThreshold(2); }},
    {"force-intense", [] { Game_InfoProvider::SetNotePunchThreshold(3); }},
    {"no-fail", [] { Game_InfoProvider::SetNotLoseMode(true); }, 1, 1},
    {"small-notes", [] { Game_InfoProvider::SetNoteSize(1); }, 7, 1},
    {"big-notes", [] { Game_InfoProvider::SetNoteSize(2); }, 7, 2},
    {"fast-notes", [] { Game_InfoProvider::SetSpeedLevel(1); }, 4, 1},
    {"mirror", [] { Game_InfoProvider::SetMirrorMode(true); }},
    {"sudden-death", [] { Game_InfoProvider::SetSuddenDeath(1); }, 6, 1},
    {"halo", [] { Game_InfoProvider::SetHoloMode(true); }, 3, 1},
    {"rainbow", [] { Game_InfoProvider::SetRainbowMode(true); }, 5, 1},
    {"wide-grid", [] { Game_InfoProvider::SetGridScale(1); }},
    {"medium-colliders", [] { Game_InfoProvider::SetColliderSizeTest(1); }},
    {"small-colliders", [] { Game_InfoProvider::SetColliderSizeTest(2); }},
    {"no-walls", [] { Game_InfoProvider::SetObstacles(false); }, 2, 1},
};

const ModifierName* FindModifier(const std::string& name)
{
    for (const ModifierName& m : MODIFIERS)
        if (engine::unicode::compareOrdinalIgnoreCase(name, m.name) == 0) return &m;
    return nullptr;
}

std::optional<TrackDifficulty> ParseDifficulty(const std::string& text)
{
    for (TrackDifficulty d : ALL_TRACK_DIFFICULTIES) {
        if (engine::unicode::compareOrdinalIgnoreCase(text, TrackDifficultyName(d)) == 0) return d;
        if (text == std::to_string(static_cast<int>(d))) return d;
    }
    return std::nullopt;
}

bool IsMenuRoom(const std::string& scene) { return scene == "1.Room" || scene == "1.Room 2"; }

// The stage read the run's modifiers when it was set up; from the moment
// it is left (before the end of the song saves the settings) the user's
// own choice is back.
void GiveBackUserModifiers()
{
    if (!s_watch || !s_watch->userModifiers) return;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        s_watch->userModifiers->Put(*info);
    s_watch->userModifiers.reset();
}

void TakeUserModifiers(Watch& w, Game_InfoProvider& info)
{
    w.userModifiers = ModifierChoice::Take(info);
    w.choiceApplied = true;
}

bool SameTitle(const std::string& a, const std::string& b)
{
    return engine::unicode::compareOrdinalIgnoreCase(a, b) == 0;
}

std::string SongTitles(const OrvexsFinder& library)
{
    std::string titles;
    auto add = [&titles](const std::string& title) { titles += (titles.empty() ? "" : ", ") + ("'" + title + "'"); };
    for (const OSTMiddleware* song : library.ostOrvexFiles)
        if (song) add(song->Name);
    for (const OrvexFileEntry& entry : OrvexsFinder::CustomOrvexsList())
        if (auto chart = OrvexsFinder::GetFromCache(entry.Name)) add(chart->Name);
    return titles.empty() ? "none" : titles;
}

// The built-in song a launch deep link starts, by its number; none for a
// link to anything else (a room, a lobby, a challenge).
std::optional<int> DeeplinkSong(const LaunchOptions& options)
{
    if (options.deeplinkRoom != 0 || options.deeplinkMessage.empty()) return std::nullopt;
    if (options.deeplink.find("orvex_song") == std::string::npos) return std::nullopt;
    DeepLinkMessageData message;
    if (!engine::json::read(options.deeplinkMessage, message) || message.IsChallenge) return std::nullopt;
    return message.SongIndex;
}

// Why the deep link's song did not start, as far as the library tells.
std::string DeeplinkFailure(int index)
{
    const OrvexsFinder* library = OrvexsFinder::s_instance;
    const std::size_t count = library ? library->ostOrvexFiles.size() : 0;
    if (index >= 0 && static_cast<std::size_t>(index) < count) return "the game went back to the menu room";
    std::string titles;
    for (std::size_t i = 0; i < count; ++i)
        if (const OSTMiddleware* song = library->ostOrvexFiles[i])
            titles += (titles.empty() ? "" : ", ") + std::to_string(i) + " '" + song->Name + "'";
    return "there is no built-in song " + std::to_string(index) + "; the built-in songs are " +
           (titles.empty() ? "none" : titles);
}

void Stop(int code)
{
    s_watch->exitCode = code;
    engine::Application::Quit();
}

// Starts the asked song through the library's direct entry points.
// The run's spin choice, for this song only like its modifiers.
// A spiral run's intensity must be unlocked to be chosen: the level is
// raised to it when it is below.
void RaiseSpiralUnlockLevel(const LaunchOptions& options)
{
    if (options.spiral.empty()) return;
    const int level = static_cast<int>(*SpiralChoice(options.spiral));
    if (Game_InfoProvider::SpiralUnlockLevel() < level) Game_InfoProvider::SetSpiralUnlockLevel(level);
}

void ApplyRunSpin(const Watch& w)
{
    if (!w.options.spiral.empty()) {
        const SpiralIntensity intensity = *SpiralChoice(w.options.spiral);
        RaiseSpiralUnlockLevel(w.options);
        Game_InfoProvider::SetRotationModeEnabled(RotationMode::NONE);
        Game_InfoProvider::SetCurrentSpiralIntensity(intensity);
        return;
    }
    if (w.options.spin.empty()) return;
    Game_InfoProvider::SetRotationModeEnabled(*SpinAmount(w.options.spin));
    Game_InfoProvider::SetSpinChallengeModeEnabled(SpinIntensity(w.options.spinIntensity));
}

void StartSong(Watch& w)
{
    w.songStarted = true;
    OrvexsFinder* library = OrvexsFinder::s_instance;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!library || !info) {
        std::fprintf(stderr, "orvex: no song library to start '%s' from\n", w.options.song.c_str());
        Stop(1);
        return;
    }
    if (info->orvexSettings) TakeUserModifiers(w, *info);
    if (std::string error; !ApplyModifierNames(w.options.modifiers, error)) {
        GiveBackUserModifiers();
        std::fprintf(stderr, "orvex: %s\n", error.c_str());
        Stop(1);
        return;
    }
    ApplyRunSpin(w);
    for (std::size_t i = 0; i < library->ostOrvexFiles.size(); ++i) {
        if (library->ostOrvexFiles[i] && SameTitle(library->ostOrvexFiles[i]->Name, w.options.song)) {
            DirectPlay::PlayTrackFromMiddleware(static_cast<int>(i), false, w.difficulty, true, "", false);
            return;
        }
    }
    for (const OrvexFileEntry& entry : OrvexsFinder::CustomOrvexsList()) {
        auto chart = OrvexsFinder::GetFromCache(entry.Name);
        if (!chart || !SameTitle(chart->Name, w.options.song)) continue;
        info->PlayDifficulty = w.difficulty;
        info->CurrentDifficulty = w.difficulty;
        if (info->Scene.empty() && !library->stageScenes.empty()) info->Scene = library->stageScenes.front();
        DirectPlay::SetNewPlayingTrack(entry.Name);
        return;
    }
    GiveBackUserModifiers();
    std::fprintf(stderr, "orvex: no song named '%s' in the library; the songs are %s\n", w.options.song.c_str(),
                 SongTitles(*library).c_str());
    Stop(1);
}

// The run's choice as the modifier profile the menu's play key applies:
// FORCE when a force level is asked for, else RHYTHM; the spin amount and
// style the menu's way round (its styles run mild, styled, wild).
ModifiersProfile RunProfile(const LaunchOptions& options)
{
    ModifiersProfile profile;
    profile.Name = "Run";
    std::vector<std::int32_t> values(ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED, 0);
    for (const std::string& name : options.modifiers) {
        const ModifierName* m = FindModifier(name);
        if (!m) continue;
        if (std::string_view(m->name).starts_with("force-")) profile.GameplayType = GameplayType::FORCE;
        if (m->profileIndex >= 0) values[static_cast<std::size_t>(m->profileIndex)] = m->profileValue;
    }
    if (!options.spin.empty()) {
        values[0] = static_cast<std::int32_t>(*SpinAmount(options.spin));
        const int style = SpinIntensity(options.spinIntensity);
        values[9] = style == 0 ? 1 : style == 1 ? 2 : 0;
    }
    if (!options.spiral.empty()) values[10] = static_cast<std::int32_t>(*SpiralChoice(options.spiral));
    profile.ModIndexValue = std::move(values);
    return profile;
}

// What no profile holds, set after the play key applied the profile: the
// grid back to normal, then each named modifier of that kind.
void ApplyRunModifiersBeyondProfile(const LaunchOptions& options)
{
    if (!Game_InfoProvider::s_instance || !Game_InfoProvider::s_instance->orvexSettings) return;
    Game_InfoProvider::SetGridScale(0);
    for (const std::string& name : options.modifiers)
        if (const ModifierName* m = FindModifier(name); m && m->profileIndex < 0) m->apply();
}

// The song through the menu room's song panel, as a player would choose it.
// The menu's play key applies the selected profile over the settings, so
// the run's choice goes in as that profile before the song panel opens.
void BeginMenuJob(Watch& w)
{
    w.menuJobStarted = true;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings) {
        TakeUserModifiers(w, *info);
        // The play key applies the profiles panel's selection: the run's
        // choice goes in as that selection (and as the settings' copy, which
        // a panel made later starts from).
        const ModifiersProfile run = RunProfile(w.options);
        info->SetCurrentSelectedModifiersProfile(run);
        if (ProfilesManagementController* profiles = ProfilesManagementController::s_instance)
            profiles->TakeSelection(run);
        RaiseSpiralUnlockLevel(w.options);
    }
    MenuJob job;
    job.song = w.options.song;
    job.tutorial = w.tutorial;
    job.lobby = w.options.lobby;
    job.difficulty = w.difficulty;
    job.practice = w.options.practice;
    job.print = w.options.print;
    job.board = w.options.board;
    job.playlist = w.options.playlist;
    job.played = [] {
        if (!s_watch) return;
        s_watch->songStarted = true;
        ApplyRunModifiersBeyondProfile(s_watch->options);
    };
    job.failed = [](const std::string& why, bool notFound) {
        if (!s_watch) return;
        std::string text = "orvex: " + why;
        if (notFound && OrvexsFinder::s_instance) text += "; the songs are " + SongTitles(*OrvexsFinder::s_instance);
        std::fprintf(stderr, "%s\n", text.c_str());
        Stop(1);
    };
    job.shown = w.options.shown;
    orvex::StartMenuJob(std::move(job));
}

// The song through the record-player room's song slider, with the run's
// modifiers applied over the settings as for a direct start.
void BeginRecordRoomJob(Watch& w)
{
    w.menuJobStarted = true;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        TakeUserModifiers(w, *info);
    if (std::string error; !ApplyModifierNames(w.options.modifiers, error)) {
        GiveBackUserModifiers();
        std::fprintf(stderr, "orvex: %s\n", error.c_str());
        Stop(1);
        return;
    }
    ApplyRunSpin(w);
    RecordRoomJob job;
    job.song = w.options.song;
    job.difficulty = w.difficulty;
    job.played = [] {
        if (s_watch) s_watch->songStarted = true;
    };
    job.failed = [](const std::string& why) {
        if (!s_watch) return;
        std::string text = "orvex: " + why;
        if (OrvexsFinder::s_instance) text += "; the songs are " + SongTitles(*OrvexsFinder::s_instance);
        std::fprintf(stderr, "%s\n", text.c_str());
        Stop(1);
    };
    StartRecordRoomJob(std::move(job));
}

// The scenes of start-up and the menu; any other is a song's stage.
bool IsStage(const std::string& scene)
{
    return !IsMenuRoom(scene) && scene != "0.Start" && scene != "0.AWarning" && scene != "4.PreloaderRoom";
}

void OnSceneLoaded(const std::string& scene)
{
    engine::Log::Info("orvex: scene " + scene);
    if (!s_watch) return;
    Watch& w = *s_watch;
    if (IsStage(scene) && !w.stageReached) {
        w.stageReached = true;
        w.stageScene = scene;
        return;
    }
    if (!w.options.stopByItself) return;
    if (w.stageReached && scene == Game_ScoreSceneController::SCENE && w.songPlayed && !w.awaitTally) {
        bool done = false, failed = false;
        if (RoomRunAwaitsTally(done, failed)) {
            w.awaitTally = true;
            return;
        }
    }
    if (w.stageReached && scene != "4.PreloaderRoom" && !w.awaitTally) {
        // The song's stage is left. Left before its song began, the run failed
        // whatever the stage did next, and says why.
        if (!w.songPlayed) {
            const std::string song = w.tutorial >= 0          ? "the tutorial"
                                     : w.options.song.empty() ? w.options.deeplink
                                                              : w.options.song;
            const std::string why =
                w.stageLoadFailure.empty() ? "its stage closed before the song began" : w.stageLoadFailure;
            std::fprintf(stderr, "orvex: '%s' did not start: %s\n", song.c_str(), why.c_str());
            w.exitCode = 1;
        }
        Stop(w.exitCode);
    } else if (IsMenuRoom(scene) && w.songStarted && !w.stageReached) {
        std::fprintf(stderr, "orvex: '%s' did not reach its stage\n", w.options.song.c_str());
        Stop(1);
    }
}

void EachFrame()
{
    if (!s_watch) return;
    Watch& w = *s_watch;
    if (const GameControlManager* driver = GameControlManager::s_instance; driver && w.stageReached) {
        w.songPlayed = w.songPlayed || driver->isPlaying;
        if (!driver->StageLoadFailure().empty()) w.stageLoadFailure = driver->StageLoadFailure();
    }
    StepRoomRun();
    if (w.awaitTally) {
        bool done = false, failed = false;
        RoomRunAwaitsTally(done, failed);
        if (done) Stop(RoomRunLost() ? 3 : failed ? 1 : w.exitCode);
        return;
    }
    // Either menu room: the menu controller's "1.Room" or the older "1.Room 2".
    const bool roomUp = Room_SceneManager::ImActive() || SongSelectionManager::s_instance != nullptr;
    // A room's host chooses its song once it is in the room.
    const bool menuReady = !RoomRunActive() || RoomRunInRoomPanel();
    if (w.tutorial >= 0 && !w.songStarted && !w.menuJobStarted && SongSelectionManager::s_instance &&
        OrvexsFinder::FilesLoaded())
        BeginMenuJob(w);
    if (!w.options.song.empty() && !w.songStarted && !w.menuJobStarted && roomUp && menuReady &&
        OrvexsFinder::FilesLoaded()) {
        // The menu controller's room has a song panel to choose from, the
        // record-player room its song slider.
        if (SongSelectionManager::s_instance)
            BeginMenuJob(w);
        else if (Room_SceneManager::s_instance && Room_SceneManager::s_instance->m_sleeveArranger)
            BeginRecordRoomJob(w);
        else
            StartSong(w);
    }
    if (w.stageReached && w.userModifiers) {
        const GameControlManager* driver = GameControlManager::s_instance;
        if (!driver || driver->onLoadOperation) GiveBackUserModifiers();
    }
    if (LobbyRunActive()) {
        if (!w.menuJobStarted && SongSelectionManager::s_instance && OrvexsFinder::FilesLoaded()) BeginMenuJob(w);
        bool failed = false;
        if (LobbyRunDone(failed) && w.options.stopByItself) Stop(failed ? 1 : 0);
        return;
    }
    if (CabinetRunActive()) {
        bool failed = false;
        if (w.options.stopByItself && CabinetRunDone(failed)) Stop(failed ? 1 : 0);
        return;
    }
    if (w.deeplinkSong && roomUp && !w.stageReached && w.exitCode == 0) {
        // The link's song never came to its stage: the game is in its menu instead.
        std::fprintf(stderr, "orvex: '%s' did not start: %s\n", w.options.deeplink.c_str(),
                     DeeplinkFailure(*w.deeplinkSong).c_str());
        Stop(1);
        return;
    }
    if (w.options.stopByItself && w.options.song.empty() && w.tutorial < 0 && roomUp && !w.stageReached &&
        !RoomRunActive())
        Stop(0);
}

}  // namespace

bool ApplyLaunchOptions(const LaunchOptions& options, std::string& error)
{
    s_watch = std::make_unique<Watch>();
    ClearMenuJob();
    ClearRecordRoomJob();
    ClearRoomRun();
    ClearPowerupRun();
    ClearCabinetRun();
    ClearLobbyRun();
    s_watch->options = options;
    if (options.roomStartPlayers < 0 || (options.roomStartPlayers > 0 && options.deeplinkRoom == 0)) {
        error = "--room-start-players needs --deeplink-room and a count of at least 1";
        return false;
    }
    if (options.deeplinkRoom != 0) StartRoomRun({options.roomStartPlayers, options.print});
    if (options.powerups && options.deeplinkRoom == 0) {
        error = "--powerups needs --deeplink-room: power-ups are played in a room";
        return false;
    }
    if (options.powerups) StartPowerupRun(options.print);
    if (options.cabinet && (!options.song.empty() || !options.tutorial.empty() || options.deeplinkRoom != 0)) {
        error = "--cabinet plays the menu room's arcade cabinet, without a song, tutorial or room";
        return false;
    }
    if (options.cabinet) StartCabinetRun(options.print);
    if (options.lobby &&
        (!options.song.empty() || !options.tutorial.empty() || options.deeplinkRoom != 0 || options.cabinet)) {
        error = "--lobby looks at the menu room's lobby, without a song, tutorial, room or cabinet";
        return false;
    }
    if (options.lobby) StartLobbyRun(options.print);
    s_watch->deeplinkSong = DeeplinkSong(options);
    if (options.board && options.song.empty()) {
        error = "--board looks at the board of --song on the song panel: it needs --song";
        return false;
    }
    if (!options.song.empty()) {
        auto difficulty = ParseDifficulty(options.difficulty);
        if (!difficulty) {
            error =
                "unknown difficulty '" + options.difficulty + "' (Easy, Normal, Hard, Expert, Master, Custom or 0-5)";
            return false;
        }
        s_watch->difficulty = *difficulty;
    }
    if (!options.tutorial.empty()) {
        const std::string& t = options.tutorial;
        s_watch->tutorial = t == "basic" ? 0 : t == "rhythm" ? 1 : t == "force" ? 2 : -1;
        if (s_watch->tutorial < 0) {
            error = "unknown tutorial '" + t + "' (basic, rhythm or force)";
            return false;
        }
        if (!options.song.empty()) {
            error = "--tutorial and --song cannot be asked for together";
            return false;
        }
    }
    if (!SpinAmount(options.spin)) {
        error = "unknown spin amount '" + options.spin + "' (90, 180, 360 or 360+)";
        return false;
    }
    if (!SpiralChoice(options.spiral)) {
        error = "unknown spiral intensity '" + options.spiral + "' (mild, styled or wild)";
        return false;
    }
    if (!options.spiral.empty() && !options.spin.empty()) {
        error = "--spin and --spiral exclude each other";
        return false;
    }
    if (options.practice && options.song.empty()) {
        error = "--practice needs a --song to practise";
        return false;
    }
    if (SpinIntensity(options.spinIntensity) < 0) {
        error = "unknown spin intensity '" + options.spinIntensity + "' (styled, wild or mild)";
        return false;
    }
    for (const std::string& name : options.modifiers) {
        if (!FindModifier(name)) {
            error = "unknown modifier '" + name + "' (" + ModifierNamesHelp() + ")";
            return false;
        }
    }

    auto& platform = engine::StorePlatform::Instance();
    if (!options.playerName.empty()) {
        // FNV-1a: the same name is the same account on every run and machine.
        std::uint64_t id = 14695981039346656037ull;
        for (unsigned char c : options.playerName) id = (id ^ c) * 1099511628211ull;
        platform.script().user = {id % 1000000000000ull + 1, options.playerName, options.playerName, ""};
    }
    if (!options.deeplink.empty() || options.deeplinkRoom != 0) {
        engine::LaunchDetails launch;
        launch.launchType = engine::LaunchType::Deeplink;
        launch.destinationApiName = options.deeplink;
        launch.deeplinkMessage = options.deeplinkMessage;
        launch.roomId = options.deeplinkRoom;
        platform.script().launch = launch;
    }

    engine::SceneManager::sceneLoaded().Add(
        [](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    // Not a persistent hook: an engine reset between runs takes it away with the watch's scenes.
    engine::Runtime::AddHook(engine::FramePhase::EndOfFrame, EachFrame);
    return true;
}

std::string ModifierNamesHelp()
{
    std::string text;
    for (const ModifierName& m : MODIFIERS) {
        if (!text.empty()) text += ", ";
        text += m.name;
    }
    return text;
}

bool ApplyModifierNames(const std::vector<std::string>& names, std::string& error)
{
    if (!Game_InfoProvider::s_instance) {
        error = "no settings to choose modifiers in";
        return false;
    }
    Game_InfoProvider::ResetAllSelectedModifiers();
    // The grid's width is a modifier the run chooses too: the first run's
    // onboarding sets it from the player's height.
    Game_InfoProvider::SetGridScale(0);
    // Walls on: the simulated player dodges them.
    Game_InfoProvider::SetObstacles(true);
    for (const std::string& name : names) {
        const ModifierName* m = FindModifier(name);
        if (!m) {
            error = "unknown modifier '" + name + "'";
            return false;
        }
        m->apply();
    }
    return true;
}

int LaunchExitCode() { return s_watch ? s_watch->exitCode : 0; }

std::optional<TrackDifficulty> AskedDifficulty()
{
    if (!s_watch || s_watch->options.song.empty()) return std::nullopt;
    return s_watch->difficulty;
}

void EndLaunch()
{
    EndPowerupRun();
    if (!s_watch) return;
    GiveBackUserModifiers();
    // However the run ended (its limit, a signal, an error or a song that
    // never began), the settings file may hold the run's choice from a save
    // made while it stood: the file gets the player's own back.
    if (!s_watch->choiceApplied) return;
    s_watch->choiceApplied = false;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings) info->Save();
}

}  // namespace orvex
