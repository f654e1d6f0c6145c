// The user's files of Game_InfoProvider: reading them at creation, the live
// copies of the settings, the full save and the single-record writers.

#include "state/Game_InfoProvider.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/util/Files.h"
#include "engine/util/Strings.h"
#include "state/FavoritesSongs.h"
#include "state/OrvexAvatarsSettings.h"
#include "state/PartyModeModel.h"
#include "state/PlayedSongs.h"
#include "state/SessionPlayerBadge.h"
#include "state/Strings.h"
#include "state/TwitchAuthSettings.h"
#include "state/UserSongStats.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace orvex {

namespace files = engine::files;

namespace {

// What ReadRecord reports to its caller. The caller's object is replaced on Record alone; the
// other three outcomes leave it as it was, so a default built beforehand survives. Missing and
// Nothing are kept apart because ReadUserFiles logs several of the empty files but stays silent
// about absent ones.
enum class ReadOutcome {
    Missing,  // no file: the defaults stay
    Record,   // the file's record
    Nothing,  // the text holds no record (empty, or JSON null)
    Failed,   // unreadable or not a record; `error` says why
};

// Where a parse stopped, as line and column, and never any of the text
// itself: some files hold secrets, and a parser message that quotes its input
// would carry them into the log.
std::string ParsePosition(const std::string& text, std::size_t byte)
{
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // The callers' messages already end in "at line ", so the result starts with the bare number,
    // as in "2, position 2".
    return std::to_string(line) + ", position " + std::to_string(column);
}

// Reads one JSON file into a fresh R and hands it over through out only when the whole read
// succeeded. error is written only together with Failed, so a caller that shares one string
// between several reads must look at it for that outcome alone.
template <class R>
ReadOutcome ReadRecord(const std::string& path, std::unique_ptr<R>& out, std::string& error)
{
    // Tested before reading, so that a first start without the file is not reported as a read
    // failure.
    if (!files::isFile(path)) return ReadOutcome::Missing;
    auto text = files::readText(path);
    if (!text) {
        error = text.message();
        return ReadOutcome::Failed;
    }
    // Blank text is no valid JSON. Without this test it would reach the parser and come back as
    // Failed instead of Nothing.
    if (engine::text::isNullOrWhiteSpace(*text)) return ReadOutcome::Nothing;

    // Every way the text can fail is this file's read failure, and only
    // this file's: a number beyond double range as much as a stray comma, and
    // a record nested deeper than any of ours (the free-form calibration
    // value would otherwise be copied and written recursively until the
    // stack runs out).
    engine::json::ParseError where;
    std::optional<nlohmann::json> json = engine::json::parse(*text, &where);
    if (!json) {
        error = where.tooDeep ? "Too deeply nested at line " + ParsePosition(*text, where.byte) + "."
                              : "Unexpected character at line " + ParsePosition(*text, where.byte) + ".";
        return ReadOutcome::Failed;
    }
    if (json->is_null()) return ReadOutcome::Nothing;
    // The fields are filled into a separate object, so a read that breaks off halfway cannot leave
    // the caller's defaults partly overwritten.
    auto record = std::make_unique<R>();
    bool read = false;
    try {
        // A field of the wrong JSON type can surface as a false result or as an nlohmann
        // exception; both end in the same Failed outcome below.
        read = engine::json::fromJson(*json, *record);
    } catch (const nlohmann::json::exception&) {
        read = false;
    }
    if (!read) {
        error = "The file does not hold a JSON object.";
        return ReadOutcome::Failed;
    }
    out = std::move(record);
    return ReadOutcome::Record;
}

// A save that fails is written to the error log and, since that log usually
// sits in the same unwritable folder, as one error line on the console too.
void ReportSaveFailure(const std::string& line)
{
    // The console line comes first and does not depend on the file log, which drops repeated or
    // closely spaced messages outside debug mode.
    engine::Log::Error(line);
    Game_InfoProvider::WriteToLogFile(line);
}

// The next save rewrites a record that could not be read with defaults: its
// bytes are copied aside first, so what the user had can still be mended.
void KeepUnreadable(const std::string& path)
{
    // The result holds either the path of the copy or the reason there is none. Both cases are
    // logged by file name, without the folder, and neither stops the start.
    auto kept = files::keepUnreadableCopy(path);
    const std::string name = std::filesystem::path(path).filename().string();
    Game_InfoProvider::WriteToLogFile(
        kept ? name + " could not be read; its bytes are kept in " + kept->filename().string()
             : name + " could not be read, and no copy of it could be kept: " + kept.message());
}

// Turns a failed write into an exception, so a caller can list several writes in a row and handle
// the first failure in one catch block.
void WriteFile(const std::string& path, const std::string& text)
{
    if (engine::Status written = files::writeAtomic(path, text); !written) throw std::runtime_error(written.message());
}

}  // namespace

// The files Save rewrites, each replaced through a temporary file beside it.
constexpr const char* SAVED_FILES[] = {"settings.bin",
                                       "played.bin",
                                       "favorites.bin",
                                       "partymode.bin",
                                       "songstats.bin",
                                       "decal.bin",
                                       "Avatars/avatars.settings.bin"};

// Loads the records one after another, and a broken file does not stop the ones after it. The
// pattern is the same for most: build a default object, let ReadRecord replace it if the file is
// good, then log and keep a copy if it is not. SetSettingsDefaults has to follow, since it copies
// the settings read here into the live fields.
void Game_InfoProvider::ReadUserFiles()
{
    // File names are appended directly, so the folder must already end in a separator.
    const std::string& folder = m_recordFolder;
    std::string error;

    // Nothing would be kept: say so once, where someone running the game sees it.
    if (!files::isWritableFolder(folder))
        engine::Log::Warning("The data folder " + folder + " is not writable: settings and records will not be saved");
    // A save killed mid-write leaves its temporary file; over many starts
    // they would pile up beside the records.
    for (const char* name : SAVED_FILES) files::removeStaleTemporaries(folder + name);

    // The default object covers the Missing and Failed outcomes, where ReadRecord does not touch
    // the pointer.
    orvexSettings = std::make_unique<OrvexSettings>();
    switch (ReadRecord(folder + "settings.bin", orvexSettings, error)) {
    // This is the one record that is left null when its file holds nothing; the others keep a
    // default object.
    case ReadOutcome::Nothing: orvexSettings.reset(); break;  // the defaults step starts afresh
    // A copy is kept for Failed but not for Nothing, because a blank or null file has no content
    // worth saving.
    case ReadOutcome::Failed:
        WriteToLogFile("Parsin settings error " + error);
        KeepUnreadable(folder + "settings.bin");
        break;
    default: break;
    }

    // Loaded like the settings, but from the Avatars subfolder, which may not exist yet. In that
    // case the file counts as Missing and the defaults stay.
    orvexAvatarsSettings = std::make_unique<OrvexAvatarsSettings>();
    switch (ReadRecord(folder + "Avatars/avatars.settings.bin", orvexAvatarsSettings, error)) {
    case ReadOutcome::Nothing:
        WriteToLogFile("Parsin avatar settings error, set defaults");
        orvexAvatarsSettings = std::make_unique<OrvexAvatarsSettings>();
        break;
    case ReadOutcome::Failed:
        WriteToLogFile("Parsin avatar settings error " + error);
        KeepUnreadable(folder + "Avatars/avatars.settings.bin");
        break;
    default: break;
    }

    playedSongs = std::make_unique<PlayedSongs>();
    switch (ReadRecord(folder + "played.bin", playedSongs, error)) {
    case ReadOutcome::Nothing: WriteToLogFile("Parsin Played settings error, set defaults"); break;
    case ReadOutcome::Failed:
        WriteToLogFile("Parsin played error " + error);
        KeepUnreadable(folder + "played.bin");
        break;
    default: break;
    }
    // Runs whatever the outcome was, because a file can parse well and still leave the list unset.
    // AddToPlayedList relies on the same call before it dereferences Played.
    playedSongs->Repair();

    favoritesSongs = std::make_unique<FavoritesSongs>();
    switch (ReadRecord(folder + "favorites.bin", favoritesSongs, error)) {
    case ReadOutcome::Nothing: WriteToLogFile("Parsin Favorite settings error, set defaults"); break;
    case ReadOutcome::Failed:
        WriteToLogFile("Parsin favorites error " + error);
        KeepUnreadable(folder + "favorites.bin");
        break;
    default: break;
    }
    // Needed for the same reason as with the played songs: the favourites list is held through a
    // pointer-like member that the readers test before use.
    favoritesSongs->Repair();

    orvexStrings = std::make_unique<Strings>();
    // No copy is kept on failure, because strings.bin is not among the files that a save rewrites;
    // the user's broken text stays where it is. An absent or empty file leaves the defaults
    // without a log line.
    if (ReadRecord(folder + "strings.bin", orvexStrings, error) == ReadOutcome::Failed)
        WriteToLogFile("Parsin string error " + error);

    // The chat-bot key is a secret: the line for a broken file names where the
    // text went wrong, never what it holds.
    twitchAuth = std::make_unique<TwitchAuthSettings>();
    // Treated like strings.bin: saves do not rewrite this file, so it needs no copy aside.
    if (ReadRecord(folder + "twith.auth.bin", twitchAuth, error) == ReadOutcome::Failed)
        WriteToLogFile("Parsin string error " + error);

    partyModeScores = std::make_unique<PartyModeModel>();
    switch (ReadRecord(folder + "partymode.bin", partyModeScores, error)) {
    case ReadOutcome::Nothing: WriteToLogFile("Parsin partyModeScores settings error, set defaults"); break;
    case ReadOutcome::Failed:
        WriteToLogFile("Parsin string error " + error);
        KeepUnreadable(folder + "partymode.bin");
        break;
    default: break;
    }
    // Applied to defaults and to loaded scores alike, so later code meets the record in one state.
    partyModeScores->Repair();

    songStats = std::make_unique<UserSongStats>();
    switch (ReadRecord(folder + "songstats.bin", songStats, error)) {
    case ReadOutcome::Nothing: WriteToLogFile("Parsin songStats settings error, set defaults"); break;
    case ReadOutcome::Failed:
        WriteToLogFile("Parsin string error " + error);
        KeepUnreadable(folder + "songstats.bin");
        break;
    default: break;
    }
    // Init takes the place that Repair has for the other records, and it too must run after the
    // read, on the object that will be kept.
    songStats->Init();

    // The badge comes last and has its own loader, since it is held by value and parsed by
    // PlayerDecalData itself rather than by ReadRecord.
    LoadPlayerDecalData();
}

// Replaces the badge in memory only after a complete parse. An absent file returns quietly and
// leaves the present badge; an unreadable or malformed one is logged and copied aside before a
// later save can overwrite it.
void Game_InfoProvider::LoadPlayerDecalData()
{
    const std::string path = m_recordFolder + "decal.bin";
    if (!files::isFile(path)) return;
    auto text = files::readText(path);
    std::string error;
    // Parsed into a local object, so a failed parse leaves multiPlayerDecalData as it was.
    PlayerDecalData badge;
    // Text that could not be read has no value to parse, so the parse sits in the else branch.
    // Success returns from there, which means the lines after the chain serve both kinds of
    // failure.
    if (!text) {
        error = text.message();
    } else if (PlayerDecalData::FromJSON(*text, badge, error)) {
        multiPlayerDecalData = badge;
        return;
    }
    engine::Log::Error("Error parsing PlayerDecalData");
    WriteToLogFile("Error parsing PlayerDecalData: " + error);
    KeepUnreadable(path);
}

// Copies the settings record into the live fields that the game reads and changes while running.
// Save copies the same fields back, so a new setting needs a line in both methods: left out here,
// the live field ignores the file; left out there, changes are lost at the next start.
void Game_InfoProvider::SetSettingsDefaults()
{
    OrvexSettings& s = Record(orvexSettings);
    tip = s.Tip;
    SFXEnabled = s.SFXEnabled;
    GlichEnabled = s.GlichEnabled;
    CenterOffset = s.CenterOffset;
    TopOffset = s.TopOffset;
    BottomOffset = s.BottomOffset;
    UseSongTime = s.UseSongTime;
    MusicVolume = s.MusicVolume;
    SFXVolume = s.SFXVolume;
    RenderViewportScale = s.RenderViewportScale;
    AllowGlow = s.AllowGlow;
    SwitchControllColors = s.SwitchControllColors;
    ImmersionMode = s.ImmersionMode;
    LinesQuality = s.LinesQuality;
    StaticBackground = s.StaticBackground;
    GripScale = s.GripScale;
    ScaleUnit = s.ScaleUnit;
    // A height of 0 or less was never measured; play uses the standard height.
    SavedHeight = s.SavedHeight > 0.0f ? s.SavedHeight : DEFAULT_HEIGHT;
    AutoHeight = s.AutoHeight;
    DefaultIndicatorColorLeft = s.DefaultIndicatorColorLeft;
    DefaultIndicatorColorRight = s.DefaultIndicatorColorRight;
    OneHandSpecialIndicatorColor = s.OneHandSpecialIndicatorColor;
    TwoHandSpecialIndicatorColor = s.TwoHandSpecialIndicatorColor;
    LineColorFill = s.LineColorFill;
    RoomAdjustX = s.RoomAdjustX;
    RoomAdjustY = s.RoomAdjustY;
    RoomAdjustZ = s.RoomAdjustZ;
    RoomAdjustRotation = s.RoomAdjustRotation;
    showTimeRemainingStage = s.ShowTimeRemainingStage;
    showTimeRemainingPractice = s.ShowTimeRemainingPractice;
    seatedModeEnabled = s.SeatedModeEnabled;
    seatedModeHorizontal = s.SeatedModeHorizontal;
    seatedModeVertical = s.SeatedModeVertical;
    seatedModeVerticalObstacleAdjustment = s.SeatedModeVerticalObstacleAdjustment;
    seatedModeHorizontalObstacleAdjustment = s.SeatedModeHorizontalObstacleAdjustment;
    bHapticsEnabled = s.BHapticsEnabled;
    spiralUnlockLevel = s.SpiralUnlockLevel;
    spiralHighestLevelAnimated = s.SpiralHighestLevelAnimated;
    spiralHighestLevelAnimatedCheck = s.SpiralHighestLevelAnimatedCheck;
    showSpiralTutorialPanel = s.ShowSpiralTutorialPanel;
    arcadeGiftOpened = s.ArcadeGiftOpened;
    showMultiPlayerDecal = s.ShowMultiPlayerDecal;
    showSinglePlayerDecal = s.ShowSinglePlayerDecal;
    currentLanguageIndex = s.CurrentLanguageIndex;

    // These three are session state. They do not come from the record and Save does not write
    // them, so they begin the same way on each call.
    CurrentDifficulty = TrackDifficulty::Normal;
    CanUpdateLeaderboard = false;
    HasBeenInitialized = false;

    // Before onboarding is done the song list opens on the packs, at the
    // second song of the third pack.
    if (!s.OnboardingComplete) {
        // A reference into the record itself, not a live copy, so the position set here goes to
        // disk with the next save. The indexes count from zero: 1 is the second song and 2 the
        // third pack.
        SongSelectedItem& pos = s.SongSelected;
        pos.isInit = true;
        pos.filter = static_cast<std::int32_t>(SongListFilter::Pack);
        pos.scrollIndex = 0;
        pos.songIndex = 1;
        pos.packIndex = 2;
        pos.playlistIndex = 0;
        pos.challengeIndex = 0;
        pos.lastSearchTerm.reset();
    }

    try {
        // A disabled, pure black background is taken as a badge that was never set up, and the
        // whole badge is replaced by the default one. A black background that is enabled, or a
        // disabled one with red at 0.1, is kept. Alpha plays no part. The badge must have been
        // loaded before this test.
        const PlayerDecalElement& bg = multiPlayerDecalData.background;
        if (!bg.enabled && bg.color.r == 0.0f && bg.color.g == 0.0f && bg.color.b == 0.0f)
            multiPlayerDecalData = PlayerDecalData::DefaultDecalData();
    } catch (const std::exception& e) {
        WriteToLogFile(std::string("There was a error setting default decal ") + e.what());
    }
}

// The reverse of SetSettingsDefaults: gathers the live fields into the record, then writes the
// files. Modifier options such as NoteSize are absent from the list because their setters change
// the record directly.
void Game_InfoProvider::Save()
{
    psvrLastSave = 0.0f;
    // Without a record there is nothing to copy into; the flush below still runs for the other
    // files.
    if (orvexSettings) {
        OrvexSettings& s = *orvexSettings;
        s.Tip = tip;
        s.SFXEnabled = SFXEnabled;
        s.GlichEnabled = GlichEnabled;
        s.CenterOffset = CenterOffset;
        s.TopOffset = TopOffset;
        s.BottomOffset = BottomOffset;
        s.UseSongTime = UseSongTime;
        s.MusicVolume = MusicVolume;
        s.SFXVolume = SFXVolume;
        s.RenderViewportScale = RenderViewportScale;
        s.AllowGlow = AllowGlow;
        s.SwitchControllColors = SwitchControllColors;
        s.ImmersionMode = ImmersionMode;
        s.LinesQuality = LinesQuality;
        s.StaticBackground = StaticBackground;
        s.GripScale = GripScale;
        s.ScaleUnit = ScaleUnit;
        // A stored height of 0 or less was replaced by DEFAULT_HEIGHT on loading, so unless the
        // height has changed since, that standard value is what gets written here.
        s.SavedHeight = SavedHeight;
        s.AutoHeight = AutoHeight;
        s.DefaultIndicatorColorLeft = DefaultIndicatorColorLeft;
        s.DefaultIndicatorColorRight = DefaultIndicatorColorRight;
        s.OneHandSpecialIndicatorColor = OneHandSpecialIndicatorColor;
        s.TwoHandSpecialIndicatorColor = TwoHandSpecialIndicatorColor;
        s.LineColorFill = LineColorFill;
        s.RoomAdjustX = RoomAdjustX;
        s.RoomAdjustY = RoomAdjustY;
        s.RoomAdjustZ = RoomAdjustZ;
        s.RoomAdjustRotation = RoomAdjustRotation;
        s.ShowTimeRemainingStage = showTimeRemainingStage;
        s.ShowTimeRemainingPractice = showTimeRemainingPractice;
        s.SeatedModeEnabled = seatedModeEnabled;
        s.SeatedModeHorizontal = seatedModeHorizontal;
        s.SeatedModeVertical = seatedModeVertical;
        s.SeatedModeVerticalObstacleAdjustment = seatedModeVerticalObstacleAdjustment;
        s.SeatedModeHorizontalObstacleAdjustment = seatedModeHorizontalObstacleAdjustment;
        s.BHapticsEnabled = bHapticsEnabled;
        s.SpiralUnlockLevel = spiralUnlockLevel;
        s.SpiralHighestLevelAnimated = spiralHighestLevelAnimated;
        s.SpiralHighestLevelAnimatedCheck = spiralHighestLevelAnimatedCheck;
        s.ShowSpiralTutorialPanel = showSpiralTutorialPanel;
        s.ArcadeGiftOpened = arcadeGiftOpened;
        s.ShowMultiPlayerDecal = showMultiPlayerDecal;
        s.ShowSinglePlayerDecal = showSinglePlayerDecal;
        s.CurrentLanguageIndex = currentLanguageIndex;
    }
    FlushDataToDisk();
}

// Writes the records as they stand, without gathering the live settings first; callers that
// changed those fields need Save. The first failure ends the pass: files before it are already
// replaced, those after it keep their earlier content, and one error line is reported.
void Game_InfoProvider::FlushDataToDisk()
{
    const std::string& folder = m_recordFolder;
    try {
        WriteFile(folder + "settings.bin", Record(orvexSettings).SerializeToJSON());
        WriteFile(folder + "played.bin", Record(playedSongs).SerializeToJSON());
        WriteFile(folder + "favorites.bin", Record(favoritesSongs).SerializeToJSON());
        WriteFile(folder + "partymode.bin", Record(partyModeScores).SerializeToJSON());
        WriteFile(folder + "songstats.bin", Record(songStats).SerializeToJSON());
        WriteFile(folder + "decal.bin", multiPlayerDecalData.SerializeToJSON());
        // The avatar folder is made by the library's first start; a save that
        // comes earlier must not lose the avatar options for want of it.
        if (engine::Status made = files::createFolders(folder + "Avatars"); !made)
            throw std::runtime_error(made.message());
        // Written last, so an Avatars folder that cannot be created costs this file alone.
        WriteFile(folder + "Avatars/avatars.settings.bin", Record(orvexAvatarsSettings).SerializeToJSON());
    } catch (const std::exception& e) {
        ReportSaveFailure(std::string("saving settings error ") + e.what());
    }
}

// --- played songs -----------------------------------------------------------------

bool Game_InfoProvider::IsOnPlayedList(const std::string& song)
{
    // With no instance, record or list, the song counts as not played. The match below is an
    // exact, case-sensitive comparison.
    if (!s_instance || !s_instance->playedSongs || !s_instance->playedSongs->Played) return false;
    const auto& list = *s_instance->playedSongs->Played;
    return std::find(list.begin(), list.end(), song) != list.end();
}

// Adds a song once and writes played.bin at once, so the entry does not wait for the next full
// save.
void Game_InfoProvider::AddToPlayedList(const std::string& song)
{
    if (!s_instance || !s_instance->playedSongs) return;
    PlayedSongs& played = *s_instance->playedSongs;
    played.Repair();
    // A song already listed returns before the write, so playing it again does not touch the disk.
    if (std::find(played.Played->begin(), played.Played->end(), song) != played.Played->end()) return;
    played.Played->push_back(song);
    SavePlayedToDisk();
}

// --- favourites ---------------------------------------------------------------------

namespace {
// Builds the key under which a favourite is stored and looked up: "Dawn", "Kay" and "1f" give
// "Dawn-Kay-1f". These strings are what favorites.bin holds, so a change of format would stop
// existing favourites from matching.
std::string FavoriteEntry(const std::string& song, const std::string& author, const std::string& hash)
{
    return song + "-" + author + "-" + hash;
}
}  // namespace

bool Game_InfoProvider::IsFavoritesList(const std::string& song, const std::string& author, const std::string& hash)
{
    if (!s_instance || !s_instance->favoritesSongs || !s_instance->favoritesSongs->Favorite) return false;
    // A song without a title or author is reported as no favourite, whatever the list holds. The
    // hash is not tested and may be empty.
    if (song.empty() || author.empty()) return false;
    const auto& list = *s_instance->favoritesSongs->Favorite;
    return std::find(list.begin(), list.end(), FavoriteEntry(song, author, hash)) != list.end();
}

// Works like AddToPlayedList: repair the list, refuse a duplicate, append, then write the one
// file.
void Game_InfoProvider::AddToFavoritesList(const std::string& song, const std::string& artist, const std::string& hash)
{
    if (!s_instance || !s_instance->favoritesSongs) return;
    FavoritesSongs& favorites = *s_instance->favoritesSongs;
    favorites.Repair();
    const std::string entry = FavoriteEntry(song, artist, hash);
    if (std::find(favorites.Favorite->begin(), favorites.Favorite->end(), entry) != favorites.Favorite->end()) return;
    favorites.Favorite->push_back(entry);
    SaveFavoiteToDisk();
}

void Game_InfoProvider::RemoveFromFavoritesList(const std::string& song, const std::string& artist,
                                                const std::string& hash)
{
    if (!s_instance || !s_instance->favoritesSongs || !s_instance->favoritesSongs->Favorite) return;
    auto& list = *s_instance->favoritesSongs->Favorite;
    auto it = std::find(list.begin(), list.end(), FavoriteEntry(song, artist, hash));
    // Nothing was removed, so the file needs no rewrite.
    if (it == list.end()) return;
    // One erase is enough for entries added here, because AddToFavoritesList refuses duplicates.
    list.erase(it);
    SaveFavoiteToDisk();
}

// --- badge --------------------------------------------------------------------------

PlayerDecalData Game_InfoProvider::MultiPlayerDecalData()
{
    // Returns a copy, so changing the result does not change the stored badge. Without an instance
    // the caller gets a default-constructed badge.
    return s_instance ? s_instance->multiPlayerDecalData : PlayerDecalData{};
}

// Changes the badge in memory and passes it on to the current session player, if there is one. It
// does not write decal.bin; that takes SaveDecalToDisk or a full save.
void Game_InfoProvider::SetMultiPlayerDecalData(const PlayerDecalData& decal)
{
    Game_InfoProvider& self = Self();
    self.multiPlayerDecalData = decal;
    if (SessionPlayerBadge* player = self.CurrentSessionPlayer.get()) player->SetMultiplayerDecalData(decal);
}

// --- single-record writers ----------------------------------------------------------

void Game_InfoProvider::SavePlayedToDisk()
{
    // Without an instance there is neither a folder nor a record, so the call does nothing.
    if (!s_instance) return;
    try {
        WriteFile(s_instance->m_recordFolder + "played.bin", Record(s_instance->playedSongs).SerializeToJSON());
    } catch (const std::exception& e) {
        // The failure stops here and does not reach AddToPlayedList. The new entry stays in
        // memory, and a later save tries it again.
        ReportSaveFailure(std::string("SavePlayedToDisk error ") + e.what());
    }
}

// Rewrites the whole favourites file after an addition or a removal, leaving the other records on
// disk alone.
void Game_InfoProvider::SaveFavoiteToDisk()
{
    if (!s_instance) return;
    try {
        WriteFile(s_instance->m_recordFolder + "favorites.bin", Record(s_instance->favoritesSongs).SerializeToJSON());
    } catch (const std::exception& e) {
        ReportSaveFailure(std::string("SaveFavoiteToDisk error ") + e.what());
    }
}

// Writes the badge without a full save. It is held by value, so unlike the other two writers there
// is no record pointer to go through.
void Game_InfoProvider::SaveDecalToDisk()
{
    if (!s_instance) return;
    try {
        WriteFile(s_instance->m_recordFolder + "decal.bin", s_instance->multiPlayerDecalData.SerializeToJSON());
    } catch (const std::exception& e) {
        ReportSaveFailure(std::string("SaveDecalToDisk error: ") + e.what());
    }
}

}  // namespace orvex

// Stands outside the namespace, hence the fully qualified type name.
ENGINE_COMPONENT(orvex::SessionPlayerBadge);
