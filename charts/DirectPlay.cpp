/*
 * Resolves a song to a chart, fills a Game_Track record from it and sends the player through the
 * hub scene to a stage. A chart cached only as a header is first read in full, by FullChart
 * through LoadNotInitChart. The record needs its scene and difficulty before it reaches
 * SessionPlayState, and NextSceneToLoad must be set before the hub loads. PlayTrackDirect and
 * PlayRandomTrack call each other, held to one redraw by s_randomDepth, and share
 * PlayedCurrentSession with SetNewPlayingTrack. Standard exceptions inside an entry point's try
 * block end in its catch, which heads for the menu scene instead.
 */
#include "charts/DirectPlay.h"

#include "chartdata/ContentPacks.h"
#include "charts/Game_Track.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "charts/SessionPlayState.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/util/Crypto.h"
#include "engine/util/NumberText.h"
#include "state/AnalyticsSend.h"
#include "state/CurrentSongState.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/SongListSortFilterSaveObject.h"

#include <algorithm>
#include <stdexcept>

namespace orvex {

namespace {

void LogLine(const std::string& line) { ErrorLogWriter::WriteToLogFile(line); }

// Random play draws from inside PlayTrackDirect; a draw that lands on a played
// song again must not draw once more, or a wrong hash could loop for ever.
int s_randomDepth = 0;

// Ties the depth to a scope, so it falls again on an early return or an exception as well as on a
// normal end.
struct DepthGuard {
    DepthGuard() { ++s_randomDepth; }
    ~DepthGuard() { --s_randomDepth; }
};

const std::vector<std::string>& StageList(bool spin)
{
    // The result is a reference, so the empty list has to outlive the call. Callers must expect an
    // empty list, which is also what they get while the library does not exist.
    static const std::vector<std::string> none;
    if (!OrvexsFinder::s_instance) return none;
    return spin ? OrvexsFinder::s_instance->spinStageScene : OrvexsFinder::s_instance->stageScenes;
}

// Maps a library position to its cache key, built-in songs first and custom songs after them. With
// 40 built-in and 3 custom songs, 41 becomes custom[1], while 43 leaves 3, which is past the
// custom list, and throws.
std::string KeyOfIndex(int track)
{
    const auto& builtIn = OrvexsFinder::OrvexsList();
    const auto& custom = OrvexsFinder::CustomOrvexsList();
    if (track < 0) throw std::out_of_range("song index " + std::to_string(track) + " is negative");
    auto index = static_cast<std::size_t>(track);
    if (index < builtIn.size()) return builtIn[index].Name;
    index -= builtIn.size();
    if (index < custom.size()) return custom[index].Name;
    throw std::out_of_range("song index " + std::to_string(track) + " is past the library");
}

}  // namespace

// --- song identity ---------------------------------------------------------------

std::string DirectPlay::SanitizeString(std::string_view text)
{
    // One rule with the built-in songs' identity, or their boards would split.
    return OSTMiddleware::SanitizeString(text);
}

DirectPlay::BoardNames DirectPlay::MakeBoardNames(const Chart& chart, TrackDifficulty d)
{
    return MakeBoardNames(chart, d, chart.IsAdminOnly);
}

// Name "Neon Sky" by "A. B" gives the root "NeonSky-AB". A custom chart also puts its Beatmapper,
// as written, into the hashed text, so two maps of one song get separate boards. The difficulty
// goes only into OculusLeaderboardName, so m_LeaderboardName is the same at each difficulty.
DirectPlay::BoardNames DirectPlay::MakeBoardNames(const Chart& chart, TrackDifficulty d, bool builtIn)
{
    BoardNames names;
    const std::string name = SanitizeString(chart.Name);
    const std::string dName(TrackDifficultyName(d));
    names.LeaderBoardRoot = name + "-" + SanitizeString(chart.Author);
    if (chart.LeaderboardSuffix.empty()) {
        const bool custom = !builtIn;
        names.m_LeaderboardName = InfoProviderStatics::sha256_hash(
            custom ? names.LeaderBoardRoot + "-" + chart.Beatmapper : names.LeaderBoardRoot);
        names.OculusLeaderboardName = name + "-" + dName;
    } else {
        // With a suffix, the text goes in front of both board names, and neither builtIn nor
        // Beatmapper plays a part. LeaderBoardRoot itself stays without the suffix.
        names.m_LeaderboardName =
            InfoProviderStatics::sha256_hash(chart.LeaderboardSuffix + "-" + names.LeaderBoardRoot);
        names.OculusLeaderboardName = chart.LeaderboardSuffix + "-" + name + "-" + dName;
    }
    return names;
}

TrackDifficulty DirectPlay::IndexToDifficulty(int index)
{
    return index >= 1 && index <= 5 ? static_cast<TrackDifficulty>(index) : TrackDifficulty::Easy;
}

int DirectPlay::DifficultyToIndex(TrackDifficulty difficulty)
{
    // Unlike IndexToDifficulty, which falls back to Easy, a value outside 1 to 5 gives 0 here;
    // passing that 0 back through IndexToDifficulty gives Easy.
    const int index = static_cast<int>(difficulty);
    return index >= 1 && index <= 5 ? index : 0;
}

std::string DirectPlay::GetFileHash(const std::string& path)
{
    auto hash = engine::crypto::sha256HexOfFile(path);
    if (!hash.ok()) {
        LogLine("Error making leaderbaord hash");
        return "";
    }
    return hash.value();
}

// --- shared steps ----------------------------------------------------------------

engine::RandomGenerator& DirectPlay::random()
{
    // Song draws and stage draws take from this one sequence, so an added draw shifts the results
    // of those after it.
    static engine::RandomGenerator generator(20251231);
    return generator;
}

std::optional<int> DirectPlay::DrawUnplayed(const std::vector<std::string>& hashes,
                                            const std::vector<std::string>& played, engine::RandomGenerator& random)
{
    // Holds positions in the library, not hashes, so the result can go straight to KeyOfIndex.
    // Hashes {a, b, c} with b played leave {0, 2}, and the draw picks one of those two slots.
    // Songs that share a hash drop out together once it is played.
    std::vector<int> open;
    for (std::size_t i = 0; i < hashes.size(); ++i)
        if (std::find(played.begin(), played.end(), hashes[i]) == played.end()) open.push_back(static_cast<int>(i));
    if (open.empty()) return std::nullopt;
    return open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))];
}

std::string DirectPlay::MenuSceneName()
{
    // The library's selected main stage wins; the MenuScene setting decides only when there is no
    // library or it names no stage. The catch blocks call this too, so it has to work without a
    // library.
    if (const OrvexsFinder* library = OrvexsFinder::s_instance) {
        std::string scene = library->GetCurrentMainStageSelected();
        if (!scene.empty()) return scene;
    }
    return InfoProviderSettings::MenuScene() != 0 ? "1.Room 2" : "1.Room";
}

void DirectPlay::GoBackToMenu()
{
    InfoProviderStatics::NextSceneToLoad = MenuSceneName();
    engine::SceneManager::LoadScene(HUB_SCENE);
}

std::shared_ptr<Chart> DirectPlay::FullChart(const std::shared_ptr<Chart>& cached)
{
    // A null chart passes through, so one null test at the caller covers both a missing chart and
    // a failed read. A chart that is already initialised comes back as the same shared object, so
    // changes to it would reach the other holders; a header gives a fresh copy.
    if (!cached || cached->IsInit) return cached;
    return LoadNotInitChart(*cached);
}

std::shared_ptr<Chart> DirectPlay::SoonStandIn()
{
    const auto& builtIn = OrvexsFinder::OrvexsList();
    if (builtIn.size() <= SOON_STAND_IN_INDEX)
        throw std::out_of_range("no built-in song stands in for coming-soon songs");
    auto chart = FullChart(OrvexsFinder::GetFromCache(builtIn[SOON_STAND_IN_INDEX].Name));
    if (!chart) throw std::runtime_error("the coming-soon stand-in could not be loaded");
    return chart;
}

std::string DirectPlay::EffectiveHash(const std::string& key)
{
    // Must give the hash that PlayTrackDirect will record for the song, or the draw would offer it
    // again. It reads the cached chart as it is, so a draw over the whole library loads no files.
    auto chart = OrvexsFinder::GetFromCache(key);
    // A song with no chart cannot be played, but must not share a hash with
    // another song either, or it would hide that one from the draw.
    if (!chart) return "\x01" + key;
    if (chart->DisplayAsSoon) {
        const auto& builtIn = OrvexsFinder::OrvexsList();
        if (builtIn.size() <= SOON_STAND_IN_INDEX) return "\x01" + key;
        auto standIn = OrvexsFinder::GetFromCache(builtIn[SOON_STAND_IN_INDEX].Name);
        return standIn ? standIn->LeaderboardHash : "\x01" + key;
    }
    return chart->LeaderboardHash;
}

bool DirectPlay::IsBuiltIn(const Chart& chart)
{
    // A chart marked this way needs no search. For the others, a matching name is not enough: the
    // first entry that matches also compares the file path, and its answer is final.
    if (chart.IsAdminOnly) return true;
    // Decided by where the chart came from, not by its file-name field: a
    // user's container may name a built-in song there, and taken for one its
    // stage would look for that song's packaged audio and give up. A built-in
    // chart has no file of its own; the library files it under its key.
    for (const auto& entry : OrvexsFinder::OrvexsList())
        if (entry.Name == chart.OrvexFileName || entry.FullName == chart.OrvexFileName)
            return chart.FilePath.empty() || chart.FilePath == entry.FullName;
    return false;
}

Game_Track* DirectPlay::BuildTrack(const Chart& chart, TrackDifficulty boardDifficulty)
{
    return BuildTrack(chart, boardDifficulty, IsBuiltIn(chart));
}

// The board difficulty goes only into the leaderboard names. Callers set m_defaultScene and
// m_difficulty on the returned record themselves before handing it over.
Game_Track* DirectPlay::BuildTrack(const Chart& chart, TrackDifficulty boardDifficulty, bool builtIn)
{
    auto* object = engine::GameObject::Create("Cube");
    object->transform()->SetPosition(engine::Vector3(0, 0, 0));
    auto* track = object->AddComponent<Game_Track>();
    FillTrack(*track, chart, boardDifficulty, builtIn);
    return track;
}

void DirectPlay::FillTrack(Game_Track& record, const Chart& chart, TrackDifficulty boardDifficulty, bool builtIn)
{
    Game_Track* track = &record;
    track->FillFromChart(chart);
    // Direct play shows no cover: the chart's artwork stays with the library.
    track->ArtworkBytes.clear();
    // The record may have stood in a scene before this call, so its old clip and song data must
    // not survive into the new song. The flag is reset together with the data, or the empty data
    // would count as initialised.
    track->m_clip = nullptr;
    track->SongData.clear();
    track->SongDataIntilialized = false;
    track->IsCustomSong = !builtIn;
    const BoardNames names = MakeBoardNames(chart, boardDifficulty, builtIn);
    track->LeaderBoardRoot = names.LeaderBoardRoot;
    track->m_LeaderboardName = names.m_LeaderboardName;
    track->OculusLeaderboardName = names.OculusLeaderboardName;
}

void DirectPlay::SetListPosition(const Chart& chart) { SetListPosition(chart, IsBuiltIn(chart)); }

void DirectPlay::SetListPosition(const Chart& chart, bool builtIn)
{
    // Built up in full and assigned in one go at the end, so when the settings are missing the
    // stored position stays as it was.
    SongSelectedItem pos;
    pos.scrollIndex = 0;
    pos.playlistIndex = -1;
    pos.challengeIndex = 0;
    pos.isInit = true;
    if (builtIn) {
        pos.filter = static_cast<std::int32_t>(SongListFilter::Pack);
        pos.songIndex = chart.SortOrder;
        // The row of its pack in the song panel's list, which leaves out the packs without songs.
        pos.packIndex = ContentPacks::ShownRow(ContentPacks::Of(chart), OrvexsFinder::CachedBuiltIns());
        pos.lastSearchTerm = "";
    } else {
        // A custom song has no pack row to point at, so the list is left on a search for the
        // song's name with the first result selected.
        pos.filter = static_cast<std::int32_t>(SongListFilter::Search);
        pos.lastSearchTerm = chart.Name;
        pos.songIndex = 0;
        pos.packIndex = 0;
    }
    auto* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) throw engine::MissingReferenceError("Game_InfoProvider settings are missing");
    info->orvexSettings->SongSelected = pos;
}

void DirectPlay::SendSongSelected(const Game_Track& track, const Chart& chart, const std::string& origin,
                                  bool isNonStop)
{
    using Mode = OrvexSettings::ModifiersMode;
    // Missing settings do not stop the event, unlike in SetListPosition: the defaults are then
    // reported, as "Force" and "Normal".
    Mode mode = Mode::None;
    bool subMode = false;
    if (auto* info = InfoProviderRecords::Current(); info && info->orvexSettings) {
        mode = info->orvexSettings->SelModsMode;
        subMode = info->orvexSettings->ModfierSubMode != 0;
    }
    // Normal and Challenge both count as "Rhythm", and the other modes, None included, as "Force".
    // The submode is reported on its own, from ModfierSubMode.
    const bool rhythm = mode == Mode::Normal || mode == Mode::Challenge;
    orvex::SendAnalyticsEvent("song_selected",
                              {
                                  {"song_name", track.m_name + " by " + track.m_author},
                                  {"game_mode", "Singleplayer"},
                                  {"difficulty", std::string(TrackDifficultyName(track.m_difficulty))},
                                  {"modifiers_mode", rhythm ? "Rhythm" : "Force"},
                                  {"modifiers_submode", subMode ? "Challenge" : "Normal"},
                                  {"music_pack", track.IsCustomSong ? ContentPacks::Custom().displayName
                                                                    : ContentPacks::Of(chart).displayName},
                                  {"origin", origin},
                                  {"is_nonstop", isNonStop},
                              });
}

void DirectPlay::HandOver(Game_Track& track)
{
    // Reads the scene from the record, so m_defaultScene must be filled before this call. The
    // scene load comes last, when both the scene name and the track are in place.
    InfoProviderStatics::NextSceneToLoad = track.m_defaultScene;
    SessionPlayState::SetTrack(track);
    engine::SceneManager::LoadScene(HUB_SCENE);
}

// --- entry points ------------------------------------------------------------------

void DirectPlay::SetNewPlayingTrack(const std::string& key)
{
    if (!InfoProviderStatics::ImAlive()) return;
    try {
        auto cached = OrvexsFinder::GetFromCache(key);
        if (!cached) throw std::runtime_error("no chart is cached under " + key);
        auto chart = FullChart(cached);
        if (!chart) {
            LogLine("Track index " + key + " could't be loaded");
            GoBackToMenu();
            return;
        }
        if (chart->DisplayAsSoon) chart = SoonStandIn();
        // A song played before is still started here; the test only keeps its hash from entering
        // the list twice. PlayTrackDirect, in contrast, turns a played song away.
        if (!SessionPlayState::IsPlayedThisSession(chart->LeaderboardHash))
            SessionPlayState::PlayedCurrentSession.push_back(chart->LeaderboardHash);

        Game_Track* track = BuildTrack(*chart, InfoProviderSettings::CurrentDifficultyS());
        // Scene and difficulty must be on the record before the next steps: SendSongSelected reads
        // the difficulty and HandOver the scene.
        track->m_difficulty = CurrentSongState::Current()->PlayDifficulty;
        track->m_defaultScene = CurrentSongState::Current()->Scene;
        InfoProviderSettings::SetCurrentVinyl(-1);
        SendSongSelected(*track, *chart, "Non Stop Queue", true);
        HandOver(*track);
    } catch (const std::exception& e) {
        // Set again here because HandOver may already have put the stage's scene name there before
        // something threw.
        InfoProviderStatics::NextSceneToLoad = MenuSceneName();
        LogLine("Error in direct playback of song on index " + key);
        LogLine(e.what());
        engine::SceneManager::LoadScene(HUB_SCENE);
    }
}

void DirectPlay::PlayTrackDirect(int track, int stage, bool spinMode)
{
    if (!InfoProviderStatics::ImAlive()) return;
    // When the menu room is up it takes over completely: spinMode is not passed on, and this path
    // neither records the song as played nor builds a record.
    if (DirectPlayRoom* room = engine::SceneSingletons::Find<DirectPlayRoom>()) {
        room->PlayDirect(track, stage, CurrentSongState::Current()->PlayDifficulty);
        return;
    }
    CurrentSongState& info = *CurrentSongState::Current();
    try {
        std::string stageScene;
        // Spiral mode comes first and forces its own stage. Next, a random stage, or no chosen
        // scene, takes the stage from the list. Otherwise the chosen scene is kept, along with its
        // IsCustomStage flag. The stage index is checked only in the middle case, so its value
        // does not matter in the other two.
        if (ModifierSelection::SpiralModeEnabled()) {
            stageScene = SPIRAL_STAGE_SCENE;
            info.IsCustomStage = false;
        } else if (SessionPlayState::RandomStage || info.Scene.empty()) {
            const auto& list = StageList(spinMode);
            if (stage < 0 || static_cast<std::size_t>(stage) >= list.size())
                throw std::out_of_range("stage index " + std::to_string(stage) + " is not in the stage list");
            stageScene = list[static_cast<std::size_t>(stage)];
            info.IsCustomStage = false;
        } else {
            stageScene = info.Scene;
        }

        auto chart = FullChart(OrvexsFinder::GetFromCache(KeyOfIndex(track)));
        if (!chart) {
            LogLine("Track index " + std::to_string(track) + " could't be loaded");
            GoBackToMenu();
            return;
        }
        if (chart->DisplayAsSoon) chart = SoonStandIn();

        // A direct call at depth 0 moves on to a random song. That draw calls back at depth 1, and
        // a second played song then ends in the menu. A drawn song can still land here when the
        // fully loaded chart carries another hash than the cached one the draw looked at.
        if (SessionPlayState::IsPlayedThisSession(chart->LeaderboardHash)) {
            if (s_randomDepth == 0) {
                PlayRandomTrack();
            } else {
                LogLine("All tracks played in the current session, random prevented");
                GoBackToMenu();
            }
            return;
        }
        // Has to follow the check above, or the song would find its own hash and count as played.
        // A failure further down leaves the hash in the list, so later draws pass the song over.
        SessionPlayState::PlayedCurrentSession.push_back(chart->LeaderboardHash);

        Game_Track* record = BuildTrack(*chart, InfoProviderSettings::CurrentDifficultyS());
        record->InitLeaderboard();
        record->m_defaultScene = stageScene;
        // The target difficulty goes to the shared song state as well as to the record, so that
        // both agree once the stage loads.
        info.PlayDifficulty = info.RandomPlayDifficultyTarget;
        record->m_difficulty = info.RandomPlayDifficultyTarget;
        InfoProviderSettings::SetCurrentVinyl(-1);
        SetListPosition(*chart);
        // The same steps as HandOver, with the event sent between setting the track and loading
        // the hub.
        InfoProviderStatics::NextSceneToLoad = record->m_defaultScene;
        SessionPlayState::SetTrack(*record);
        SendSongSelected(*record, *chart, "Random Song", false);
        engine::SceneManager::LoadScene(HUB_SCENE);
    } catch (const std::exception& e) {
        InfoProviderStatics::NextSceneToLoad = MenuSceneName();
        LogLine("Error in direct playback of song on index " + std::to_string(track));
        LogLine(e.what());
        engine::SceneManager::LoadScene(HUB_SCENE);
    }
}

void DirectPlay::PlayRandomTrack()
{
    // Only songs whose hash is not yet played are drawn, so the draw always
    // ends: when none is left the player goes back to the menu.
    std::vector<std::string> hashes;
    // Built-in songs must come before custom ones, in list order, because KeyOfIndex reads the
    // drawn position the same way.
    for (const auto& entry : OrvexsFinder::OrvexsList()) hashes.push_back(EffectiveHash(entry.Name));
    for (const auto& entry : OrvexsFinder::CustomOrvexsList()) hashes.push_back(EffectiveHash(entry.Name));
    const auto song = DrawUnplayed(hashes, SessionPlayState::PlayedCurrentSession, random());
    if (!song) {
        LogLine("All tracks played in the current session, random prevented");
        GoBackToMenu();
        return;
    }
    const bool spinPlay =
        InfoProviderStatics::ImAlive() && ModifierSelection::RotationModeEnabled() != RotationMode::NONE;
    const auto& stages = StageList(spinPlay);
    // With an empty stage list 0 is only a filler: PlayTrackDirect refuses it if it needs the
    // list, and ignores it in spiral mode or with a chosen scene.
    const int stage = stages.empty() ? 0 : random().Range(0, static_cast<int>(stages.size()));
    // Must live until the call below returns, since PlayTrackDirect reads the depth to tell a
    // drawn song from a direct request.
    DepthGuard guard;
    PlayTrackDirect(*song, stage, spinPlay);
}

// Plays the song at a position of ostOrvexFiles, whether or not it was played this session, and
// does not record it as played, so it stays open for the random draw.
void DirectPlay::PlayTrackFromMiddleware(int middlewareIndex, bool spinMode, TrackDifficulty difficulty,
                                         bool SetPlayMetadata, const std::string& TargetStage, bool customStage)
{
    try {
        auto* finder = OrvexsFinder::s_instance;
        if (!finder) throw std::runtime_error("the song library does not exist");
        // The sign is tested before the cast to an unsigned type, and the range before the element
        // is read. An empty slot in the list is refused like an index past its end.
        if (middlewareIndex < 0 || static_cast<std::size_t>(middlewareIndex) >= finder->ostOrvexFiles.size() ||
            !finder->ostOrvexFiles[static_cast<std::size_t>(middlewareIndex)])
            throw std::out_of_range("no built-in song at index " + std::to_string(middlewareIndex));
        const OSTMiddleware& component = *finder->ostOrvexFiles[static_cast<std::size_t>(middlewareIndex)];

        auto* info = CurrentSongState::Current();
        if (!info) throw engine::MissingReferenceError("Game_InfoProvider does not exist");
        // PlayDifficulty and CurrentDifficulty are set to the same value, and the record takes its
        // own from PlayDifficulty further down.
        info->PlayDifficulty = difficulty;
        InfoProviderSession::Current()->CurrentDifficulty = difficulty;
        if (auto& settings = InfoProviderRecords::Current()->orvexSettings) settings->OnPartyMode = false;

        std::string stageScene;
        // An empty TargetStage asks for a random stage of the list. The customStage argument then
        // has no effect, as the flag is cleared for a list stage.
        if (TargetStage.empty()) {
            const auto& list = StageList(spinMode);
            if (list.empty()) throw std::out_of_range("the stage list is empty");
            stageScene = list[static_cast<std::size_t>(random().Range(0, static_cast<int>(list.size())))];
            info->IsCustomStage = false;
        } else {
            stageScene = TargetStage;
            info->IsCustomStage = customStage;
        }

        auto cached = OrvexsFinder::GetFromCache(component.OrvexFileName);
        if (!cached) throw std::runtime_error("no chart is cached under " + component.OrvexFileName);
        if (cached->DisplayAsSoon) {
            LogLine("Trying to play a soon song " + component.Name);
            GoBackToMenu();
            return;
        }
        auto chart = FullChart(cached);
        if (!chart) throw std::runtime_error("the chart of " + component.OrvexFileName + " could not be loaded");

        // The song came from the built-in list, so that is passed on directly and IsBuiltIn need
        // not search for it.
        Game_Track* track = BuildTrack(*chart, difficulty, true);
        track->InitLeaderboard();
        track->m_defaultScene = stageScene;
        track->m_difficulty = info->PlayDifficulty;
        // Without this flag the menu's stored list position and the current vinyl stay as they
        // were.
        if (SetPlayMetadata) {
            InfoProviderSettings::SetCurrentVinyl(-1);
            InfoProviderSession::Current()->HasBeenInitialized = true;
            SetListPosition(*chart, true);
        }
        HandOver(*track);
    } catch (const std::exception& e) {
        InfoProviderStatics::NextSceneToLoad = MenuSceneName();
        LogLine("Error in direct playback of middleware on index " + std::to_string(middlewareIndex));
        LogLine(e.what());
        engine::SceneManager::LoadScene(HUB_SCENE);
    }
}

std::shared_ptr<Chart> DirectPlay::LoadNotInitChart(const Chart& header)
{
    // Null here means "not now" as well as "failed"; the callers in this class treat both as a
    // song that cannot be loaded.
    if (!Serializer::Initialized() || Serializer::IsBusy()) return nullptr;
    std::shared_ptr<Chart> loaded;
    if (!Serializer::LoadFronFile(header.FilePath, &loaded) || !loaded) return nullptr;
    // The reader's own copy is released below; the caller gets a chart of its own.
    auto chart = std::make_shared<Chart>(*loaded);
    // These values come from the header and replace what the file gave. IsAdminOnly matters most,
    // since IsBuiltIn and the short form of MakeBoardNames decide by it.
    chart->ImageURI = header.ImageURI;
    chart->Artwork.clear();
    chart->ArtworkBytes.clear();
    chart->IsAdminOnly = header.IsAdminOnly;
    chart->DurationInSectonds = header.DurationInSectonds;
    Serializer::SetChartData(nullptr);
    return chart;
}

}  // namespace orvex

ENGINE_SEAM(orvex::DirectPlayRoom);
