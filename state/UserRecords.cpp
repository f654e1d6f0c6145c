// The user's files of Game_InfoProvider: reading them at creation, the live
// copies of the settings, the full save and the single-record writers.

#include "state/UserRecords.h"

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

// How ReadRecord ended. Only Record replaces the object the caller passed in; after the other
// three the caller still holds its own default and decides what to log.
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
    // `byte` counts from 1, so the loop walks the bytes before the failing one. For the text "{",
    // newline, "," with `byte` 3 it passes "{" and the newline and answers "2, position 1". A
    // `byte` of 0 answers "1, position 1". Columns count bytes, not characters, and the caller
    // puts the word "line" in front.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ", position " + std::to_string(column);
}

// Parses into a new object and hands it over only when everything worked, so a failure halfway
// cannot leave `out` partly filled. `error` is written for Failed alone; callers must not read it
// after another outcome.
template <class R>
ReadOutcome ReadRecord(const std::string& path, std::unique_ptr<R>& out, std::string& error)
{
    // Tested before reading, so a first start without files gives Missing and no error line.
    if (!files::isFile(path)) return ReadOutcome::Missing;
    auto text = files::readText(path);
    if (!text) {
        error = text.message();
        return ReadOutcome::Failed;
    }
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
    // Valid JSON that says "null" counts as an empty file, not as a broken one; tested here
    // because the conversion below expects an object.
    if (json->is_null()) return ReadOutcome::Nothing;
    auto record = std::make_unique<R>();
    bool read = false;
    // The conversion can refuse in two ways, by returning false or by throwing for a value of the
    // wrong type. Both end in the same fixed sentence; the exception's message is dropped, so
    // nothing from the file gets into `error`.
    try {
        read = engine::json::fromJson(*json, *record);
    } catch (const nlohmann::json::exception&) {
        read = false;
    }
    if (!read) {
        error = "The file does not hold a JSON object.";
        return ReadOutcome::Failed;
    }
    // The caller's default object is destroyed here, so a reference taken to it before the read
    // would dangle.
    out = std::move(record);
    return ReadOutcome::Record;
}

// A save that fails is written to the error log and, since that log usually
// sits in the same unwritable folder, as one error line on the console too.
void ReportSaveFailure(const std::string& line)
{
    engine::Log::Error(line);
    Game_InfoProvider::WriteToLogFile(line);
}

// The next save rewrites a record that could not be read with defaults: its
// bytes are copied aside first, so what the user had can still be mended.
void KeepUnreadable(const std::string& path)
{
    // This has to happen while the broken file is still in place, that is, before any Save or
    // single-record writer replaces it.
    auto kept = files::keepUnreadableCopy(path);
    const std::string name = std::filesystem::path(path).filename().string();
    Game_InfoProvider::WriteToLogFile(
        kept ? name + " could not be read; its bytes are kept in " + kept->filename().string()
             : name + " could not be read, and no copy of it could be kept: " + kept.message());
}

// Turns a failed status into an exception, so that a run of writes stops at the first failure and
// reaches one handler. Call it inside a try block, as all the callers here do.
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

// Each record goes the same way: a default object is put in place, ReadRecord replaces it if the
// file holds a good one, and the outcome decides the log line and whether a copy is kept. One
// broken file does not stop the others from being read. SetSettingsDefaults works on the settings
// and the badge loaded here, so it must run afterwards.
void UserRecords::ReadUserFiles()
{
    // File names are appended directly, so the folder text must end with a separator.
    const std::string& folder = g.m_recordFolder;
    // Shared by all the reads below. That works because ReadRecord sets it anew for each Failed,
    // the only outcome after which it is logged.
    std::string error;

    // Nothing would be kept: say so once, where someone running the game sees it.
    if (!files::isWritableFolder(folder))
        engine::Log::Warning("The data folder " + folder + " is not writable: settings and records will not be saved");
    // A save killed mid-write leaves its temporary file; over many starts
    // they would pile up beside the records.
    for (const char* name : SAVED_FILES) files::removeStaleTemporaries(folder + name);

    // The default object comes first, so a missing or broken settings.bin still leaves settings to
    // play with.
    g.orvexSettings = std::make_unique<OrvexSettings>();
    switch (ReadRecord(folder + "settings.bin", g.orvexSettings, error)) {
    case ReadOutcome::Nothing: g.orvexSettings.reset(); break;  // the defaults step starts afresh
    case ReadOutcome::Failed:
        Game_InfoProvider::WriteToLogFile("Parsin settings error " + error);
        KeepUnreadable(folder + "settings.bin");
        break;
    default: break;
    }

    g.orvexAvatarsSettings = std::make_unique<OrvexAvatarsSettings>();
    switch (ReadRecord(folder + "Avatars/avatars.settings.bin", g.orvexAvatarsSettings, error)) {
    // An empty file is logged but not copied aside, since it holds nothing to mend. The same goes
    // for the other records below.
    case ReadOutcome::Nothing:
        Game_InfoProvider::WriteToLogFile("Parsin avatar settings error, set defaults");
        g.orvexAvatarsSettings = std::make_unique<OrvexAvatarsSettings>();
        break;
    case ReadOutcome::Failed:
        Game_InfoProvider::WriteToLogFile("Parsin avatar settings error " + error);
        KeepUnreadable(folder + "Avatars/avatars.settings.bin");
        break;
    default: break;
    }

    g.playedSongs = std::make_unique<PlayedSongs>();
    switch (ReadRecord(folder + "played.bin", g.playedSongs, error)) {
    case ReadOutcome::Nothing: Game_InfoProvider::WriteToLogFile("Parsin Played settings error, set defaults"); break;
    case ReadOutcome::Failed:
        Game_InfoProvider::WriteToLogFile("Parsin played error " + error);
        KeepUnreadable(folder + "played.bin");
        break;
    default: break;
    }
    // Runs after every outcome, because a file that parsed well may still lack its list;
    // AddToPlayedList dereferences `Played` straight after the same call.
    g.playedSongs->Repair();

    g.favoritesSongs = std::make_unique<FavoritesSongs>();
    switch (ReadRecord(folder + "favorites.bin", g.favoritesSongs, error)) {
    case ReadOutcome::Nothing: Game_InfoProvider::WriteToLogFile("Parsin Favorite settings error, set defaults"); break;
    case ReadOutcome::Failed:
        Game_InfoProvider::WriteToLogFile("Parsin favorites error " + error);
        KeepUnreadable(folder + "favorites.bin");
        break;
    default: break;
    }
    g.favoritesSongs->Repair();

    g.orvexStrings = std::make_unique<Strings>();
    // No copy is kept of a broken file here: none of the saves writes strings.bin, so the original
    // stays where it is.
    if (ReadRecord(folder + "strings.bin", g.orvexStrings, error) == ReadOutcome::Failed)
        Game_InfoProvider::WriteToLogFile("Parsin string error " + error);

    // The chat-bot key is a secret: the line for a broken file names where the
    // text went wrong, never what it holds.
    g.twitchAuth = std::make_unique<TwitchAuthSettings>();
    // No copy is kept here either: no save writes this file, and a copy would put the key on the
    // disk a second time.
    if (ReadRecord(folder + "twith.auth.bin", g.twitchAuth, error) == ReadOutcome::Failed)
        Game_InfoProvider::WriteToLogFile("Parsin string error " + error);

    g.partyModeScores = std::make_unique<PartyModeModel>();
    switch (ReadRecord(folder + "partymode.bin", g.partyModeScores, error)) {
    case ReadOutcome::Nothing:
        Game_InfoProvider::WriteToLogFile("Parsin partyModeScores settings error, set defaults");
        break;
    case ReadOutcome::Failed:
        Game_InfoProvider::WriteToLogFile("Parsin string error " + error);
        KeepUnreadable(folder + "partymode.bin");
        break;
    default: break;
    }
    g.partyModeScores->Repair();

    g.songStats = std::make_unique<UserSongStats>();
    switch (ReadRecord(folder + "songstats.bin", g.songStats, error)) {
    case ReadOutcome::Nothing:
        Game_InfoProvider::WriteToLogFile("Parsin songStats settings error, set defaults");
        break;
    case ReadOutcome::Failed:
        Game_InfoProvider::WriteToLogFile("Parsin string error " + error);
        KeepUnreadable(folder + "songstats.bin");
        break;
    default: break;
    }
    // Called whatever the outcome was, so default statistics and statistics read from the file are
    // prepared alike.
    g.songStats->Init();

    LoadPlayerDecalData();
}

// The badge is a plain member and not a pointer, so it has its own reader. The text is parsed into
// a local badge and assigned only on success; a missing or broken file leaves the provider's badge
// as it was. An empty file has no case of its own: PlayerDecalData::FromJSON decides whether it is
// an error.
void UserRecords::LoadPlayerDecalData()
{
    const std::string path = g.m_recordFolder + "decal.bin";
    if (!files::isFile(path)) return;
    auto text = files::readText(path);
    std::string error;
    PlayerDecalData badge;
    if (!text) {
        error = text.message();
    } else if (PlayerDecalData::FromJSON(*text, badge, error)) {
        g.multiPlayerDecalData = badge;
        return;
    }
    engine::Log::Error("Error parsing PlayerDecalData");
    Game_InfoProvider::WriteToLogFile("Error parsing PlayerDecalData: " + error);
    // Reached both when the file could not be read and when its text was refused; the two differ
    // only in `error`.
    KeepUnreadable(path);
}

// Copies the settings record into the live fields that the game reads and changes while it runs;
// Save copies them back. A new setting needs a line in both methods: without the one here the
// stored value is ignored and then overwritten by the next save, without the one in Save a change
// is lost. Run this before the first Save, which would otherwise put the live fields' starting
// values over what was read.
void UserRecords::SetSettingsDefaults()
{
    // The pointer is null at this point if settings.bin was empty, so it is reached through Record
    // and not dereferenced directly.
    OrvexSettings& s = Game_InfoProvider::Record(g.orvexSettings);
    g.tip = s.Tip;
    g.SFXEnabled = s.SFXEnabled;
    g.GlichEnabled = s.GlichEnabled;
    g.CenterOffset = s.CenterOffset;
    g.TopOffset = s.TopOffset;
    g.BottomOffset = s.BottomOffset;
    g.UseSongTime = s.UseSongTime;
    g.MusicVolume = s.MusicVolume;
    g.SFXVolume = s.SFXVolume;
    g.RenderViewportScale = s.RenderViewportScale;
    g.AllowGlow = s.AllowGlow;
    g.SwitchControllColors = s.SwitchControllColors;
    g.ImmersionMode = s.ImmersionMode;
    g.LinesQuality = s.LinesQuality;
    g.StaticBackground = s.StaticBackground;
    g.GripScale = s.GripScale;
    g.ScaleUnit = s.ScaleUnit;
    // A height of 0 or less was never measured; play uses the standard height.
    g.SavedHeight = s.SavedHeight > 0.0f ? s.SavedHeight : Game_InfoProvider::DEFAULT_HEIGHT;
    g.AutoHeight = s.AutoHeight;
    g.DefaultIndicatorColorLeft = s.DefaultIndicatorColorLeft;
    g.DefaultIndicatorColorRight = s.DefaultIndicatorColorRight;
    g.OneHandSpecialIndicatorColor = s.OneHandSpecialIndicatorColor;
    g.TwoHandSpecialIndicatorColor = s.TwoHandSpecialIndicatorColor;
    g.LineColorFill = s.LineColorFill;
    g.RoomAdjustX = s.RoomAdjustX;
    g.RoomAdjustY = s.RoomAdjustY;
    g.RoomAdjustZ = s.RoomAdjustZ;
    g.RoomAdjustRotation = s.RoomAdjustRotation;
    g.showTimeRemainingStage = s.ShowTimeRemainingStage;
    g.showTimeRemainingPractice = s.ShowTimeRemainingPractice;
    g.seatedModeEnabled = s.SeatedModeEnabled;
    g.seatedModeHorizontal = s.SeatedModeHorizontal;
    g.seatedModeVertical = s.SeatedModeVertical;
    g.seatedModeVerticalObstacleAdjustment = s.SeatedModeVerticalObstacleAdjustment;
    g.seatedModeHorizontalObstacleAdjustment = s.SeatedModeHorizontalObstacleAdjustment;
    g.bHapticsEnabled = s.BHapticsEnabled;
    g.spiralUnlockLevel = s.SpiralUnlockLevel;
    g.spiralHighestLevelAnimated = s.SpiralHighestLevelAnimated;
    g.spiralHighestLevelAnimatedCheck = s.SpiralHighestLevelAnimatedCheck;
    g.showSpiralTutorialPanel = s.ShowSpiralTutorialPanel;
    g.arcadeGiftOpened = s.ArcadeGiftOpened;
    g.showMultiPlayerDecal = s.ShowMultiPlayerDecal;
    g.showSinglePlayerDecal = s.ShowSinglePlayerDecal;
    g.currentLanguageIndex = s.CurrentLanguageIndex;

    // These three belong to the running session: they are set here at the start and have no line
    // in Save.
    g.CurrentDifficulty = TrackDifficulty::Normal;
    g.CanUpdateLeaderboard = false;
    g.HasBeenInitialized = false;

    // Before onboarding is done the song list opens on the packs, at the
    // second song of the third pack.
    if (!s.OnboardingComplete) {
        // Written into the record itself, as the selection has no live copy; the next save
        // therefore stores it. Until OnboardingComplete is set, each run of this method replaces
        // the stored selection. The indices count from 0, so songIndex 1 is the second song and
        // packIndex 2 the third pack.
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
        const PlayerDecalElement& bg = g.multiPlayerDecalData.background;
        // The default badge comes in only when the background is both disabled and pure black;
        // alpha is not looked at. A disabled background with r = 0.2 is kept, and so is an enabled
        // black one. The whole badge is replaced, not just its background.
        if (!bg.enabled && bg.color.r == 0.0f && bg.color.g == 0.0f && bg.color.b == 0.0f)
            g.multiPlayerDecalData = PlayerDecalData::DefaultDecalData();
    } catch (const std::exception& e) {
        // If DefaultDecalData throws, the assignment has not happened yet, so the badge stays as
        // it was and the settings above remain in force.
        Game_InfoProvider::WriteToLogFile(std::string("There was a error setting default decal ") + e.what());
    }
}

// The reverse of SetSettingsDefaults: live fields go into the settings record, then
// FlushDataToDisk writes all the records. The other records have no live copies; they are changed
// in place and written as they stand.
void UserRecords::Save()
{
    // Set before the writes, so it is back at zero whether or not they succeed.
    g.psvrLastSave = 0.0f;
    // Without a settings record the live values have nowhere to go and are not stored, but the
    // flush below still runs.
    if (g.orvexSettings) {
        OrvexSettings& s = *g.orvexSettings;
        // Record fields with no line here, such as OnboardingComplete and SongSelected, keep what
        // was last put into the record itself.
        s.Tip = g.tip;
        s.SFXEnabled = g.SFXEnabled;
        s.GlichEnabled = g.GlichEnabled;
        s.CenterOffset = g.CenterOffset;
        s.TopOffset = g.TopOffset;
        s.BottomOffset = g.BottomOffset;
        s.UseSongTime = g.UseSongTime;
        s.MusicVolume = g.MusicVolume;
        s.SFXVolume = g.SFXVolume;
        s.RenderViewportScale = g.RenderViewportScale;
        s.AllowGlow = g.AllowGlow;
        s.SwitchControllColors = g.SwitchControllColors;
        s.ImmersionMode = g.ImmersionMode;
        s.LinesQuality = g.LinesQuality;
        s.StaticBackground = g.StaticBackground;
        s.GripScale = g.GripScale;
        s.ScaleUnit = g.ScaleUnit;
        // A stored height of 0 or less became DEFAULT_HEIGHT when it was loaded, so a save with no
        // new measurement writes the standard height into the file.
        s.SavedHeight = g.SavedHeight;
        s.AutoHeight = g.AutoHeight;
        s.DefaultIndicatorColorLeft = g.DefaultIndicatorColorLeft;
        s.DefaultIndicatorColorRight = g.DefaultIndicatorColorRight;
        s.OneHandSpecialIndicatorColor = g.OneHandSpecialIndicatorColor;
        s.TwoHandSpecialIndicatorColor = g.TwoHandSpecialIndicatorColor;
        s.LineColorFill = g.LineColorFill;
        s.RoomAdjustX = g.RoomAdjustX;
        s.RoomAdjustY = g.RoomAdjustY;
        s.RoomAdjustZ = g.RoomAdjustZ;
        s.RoomAdjustRotation = g.RoomAdjustRotation;
        s.ShowTimeRemainingStage = g.showTimeRemainingStage;
        s.ShowTimeRemainingPractice = g.showTimeRemainingPractice;
        s.SeatedModeEnabled = g.seatedModeEnabled;
        s.SeatedModeHorizontal = g.seatedModeHorizontal;
        s.SeatedModeVertical = g.seatedModeVertical;
        s.SeatedModeVerticalObstacleAdjustment = g.seatedModeVerticalObstacleAdjustment;
        s.SeatedModeHorizontalObstacleAdjustment = g.seatedModeHorizontalObstacleAdjustment;
        s.BHapticsEnabled = g.bHapticsEnabled;
        s.SpiralUnlockLevel = g.spiralUnlockLevel;
        s.SpiralHighestLevelAnimated = g.spiralHighestLevelAnimated;
        s.SpiralHighestLevelAnimatedCheck = g.spiralHighestLevelAnimatedCheck;
        s.ShowSpiralTutorialPanel = g.showSpiralTutorialPanel;
        s.ArcadeGiftOpened = g.arcadeGiftOpened;
        s.ShowMultiPlayerDecal = g.showMultiPlayerDecal;
        s.ShowSinglePlayerDecal = g.showSinglePlayerDecal;
        s.CurrentLanguageIndex = g.currentLanguageIndex;
    }
    FlushDataToDisk();
}

// Writes the records one after another and stops at the first failure. Each file is replaced as a
// whole, but the set is not: if favorites.bin fails, settings.bin and played.bin are already new,
// while that file and the ones after it keep their earlier content. No exception leaves the
// method, so callers get no sign of a failure beyond the log. Live settings are not collected
// here; call Save for that.
void UserRecords::FlushDataToDisk()
{
    const std::string& folder = g.m_recordFolder;
    try {
        // The text is built before WriteFile is entered, so an exception while serialising leaves
        // the old file untouched.
        WriteFile(folder + "settings.bin", Game_InfoProvider::Record(g.orvexSettings).SerializeToJSON());
        WriteFile(folder + "played.bin", Game_InfoProvider::Record(g.playedSongs).SerializeToJSON());
        WriteFile(folder + "favorites.bin", Game_InfoProvider::Record(g.favoritesSongs).SerializeToJSON());
        WriteFile(folder + "partymode.bin", Game_InfoProvider::Record(g.partyModeScores).SerializeToJSON());
        WriteFile(folder + "songstats.bin", Game_InfoProvider::Record(g.songStats).SerializeToJSON());
        WriteFile(folder + "decal.bin", g.multiPlayerDecalData.SerializeToJSON());
        // The avatar folder is made by the library's first start; a save that
        // comes earlier must not lose the avatar options for want of it.
        if (engine::Status made = files::createFolders(folder + "Avatars"); !made)
            throw std::runtime_error(made.message());
        // Written last, so trouble with the Avatars folder cannot keep the other records from
        // being stored.
        WriteFile(folder + "Avatars/avatars.settings.bin",
                  Game_InfoProvider::Record(g.orvexAvatarsSettings).SerializeToJSON());
    } catch (const std::exception& e) {
        ReportSaveFailure(std::string("saving settings error ") + e.what());
    }
}

// --- played songs -----------------------------------------------------------------

bool UserRecords::IsOnPlayedList(const std::string& song)
{
    // The static methods from here on can be called with no provider alive, so each link down to
    // the list is tested; a missing one means "not played".
    if (!Game_InfoProvider::s_instance || !Game_InfoProvider::s_instance->playedSongs ||
        !Game_InfoProvider::s_instance->playedSongs->Played)
        return false;
    const auto& list = *Game_InfoProvider::s_instance->playedSongs->Played;
    // An exact comparison, so upper and lower case matter; the text must be the one given to
    // AddToPlayedList.
    return std::find(list.begin(), list.end(), song) != list.end();
}

// Adds a song once and writes only played.bin, leaving changed live settings for the next Save. A
// song already on the list causes no disk access.
void UserRecords::AddToPlayedList(const std::string& song)
{
    if (!Game_InfoProvider::s_instance || !Game_InfoProvider::s_instance->playedSongs) return;
    PlayedSongs& played = *Game_InfoProvider::s_instance->playedSongs;
    // Must come before the list is touched, since `Played` can be absent and is dereferenced in
    // the next line.
    played.Repair();
    if (std::find(played.Played->begin(), played.Played->end(), song) != played.Played->end()) return;
    played.Played->push_back(song);
    SavePlayedToDisk();
}

// --- favourites ---------------------------------------------------------------------

namespace {
// The one form in which a favourite is stored: "Song", "Artist" and "ab12" give
// "Song-Artist-ab12". Adding, testing and removing all build it here and compare the whole text,
// so a change of form would leave the entries already in favorites.bin without a match.
std::string FavoriteEntry(const std::string& song, const std::string& author, const std::string& hash)
{
    return song + "-" + author + "-" + hash;
}
}  // namespace

bool UserRecords::IsFavoritesList(const std::string& song, const std::string& author, const std::string& hash)
{
    if (!Game_InfoProvider::s_instance || !Game_InfoProvider::s_instance->favoritesSongs ||
        !Game_InfoProvider::s_instance->favoritesSongs->Favorite)
        return false;
    // An empty hash is let through, and the entry then ends in "-"; without a song or an author
    // the answer is false before the list is searched.
    if (song.empty() || author.empty()) return false;
    const auto& list = *Game_InfoProvider::s_instance->favoritesSongs->Favorite;
    return std::find(list.begin(), list.end(), FavoriteEntry(song, author, hash)) != list.end();
}

// Works as AddToPlayedList does: repair, look for the entry, append it if new, write the one file.
// The order of the list is the order of adding.
void UserRecords::AddToFavoritesList(const std::string& song, const std::string& artist, const std::string& hash)
{
    if (!Game_InfoProvider::s_instance || !Game_InfoProvider::s_instance->favoritesSongs) return;
    FavoritesSongs& favorites = *Game_InfoProvider::s_instance->favoritesSongs;
    favorites.Repair();
    const std::string entry = FavoriteEntry(song, artist, hash);
    if (std::find(favorites.Favorite->begin(), favorites.Favorite->end(), entry) != favorites.Favorite->end()) return;
    favorites.Favorite->push_back(entry);
    SaveFavoiteToDisk();
}

void UserRecords::RemoveFromFavoritesList(const std::string& song, const std::string& artist, const std::string& hash)
{
    if (!Game_InfoProvider::s_instance || !Game_InfoProvider::s_instance->favoritesSongs ||
        !Game_InfoProvider::s_instance->favoritesSongs->Favorite)
        return;
    auto& list = *Game_InfoProvider::s_instance->favoritesSongs->Favorite;
    auto it = std::find(list.begin(), list.end(), FavoriteEntry(song, artist, hash));
    // Nothing to remove means nothing to write, so the file stays as it is.
    if (it == list.end()) return;
    // Erases the first match only and keeps the order of the rest.
    list.erase(it);
    SaveFavoiteToDisk();
}

// --- badge --------------------------------------------------------------------------

PlayerDecalData UserRecords::MultiPlayerDecalData()
{
    // Returns a copy: changing it does not touch the stored badge, which needs
    // SetMultiPlayerDecalData. Without a provider the answer is a default-constructed badge.
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->multiPlayerDecalData : PlayerDecalData{};
}

// Changes the badge in memory and passes it to the session's player if there is one. Nothing is
// written to disk here; that takes SaveDecalToDisk or a full Save.
void UserRecords::SetMultiPlayerDecalData(const PlayerDecalData& decal)
{
    Game_InfoProvider& self = Game_InfoProvider::Self();
    self.multiPlayerDecalData = decal;
    if (SessionPlayerBadge* player = self.CurrentSessionPlayer.get()) player->SetMultiplayerDecalData(decal);
}

// --- single-record writers ----------------------------------------------------------

void UserRecords::SavePlayedToDisk()
{
    // No provider means no record and no folder, so the call does nothing and logs nothing.
    if (!Game_InfoProvider::s_instance) return;
    // Catches everything derived from std::exception, from serialising as well as from the write.
    // The song stays on the list in memory, so a later save can still store it.
    try {
        WriteFile(Game_InfoProvider::s_instance->m_recordFolder + "played.bin",
                  Game_InfoProvider::Record(Game_InfoProvider::s_instance->playedSongs).SerializeToJSON());
    } catch (const std::exception& e) {
        ReportSaveFailure(std::string("SavePlayedToDisk error ") + e.what());
    }
}

// Writes the favourites as they stand in memory; AddToFavoritesList and RemoveFromFavoritesList
// call it after a real change only.
void UserRecords::SaveFavoiteToDisk()
{
    if (!Game_InfoProvider::s_instance) return;
    try {
        WriteFile(Game_InfoProvider::s_instance->m_recordFolder + "favorites.bin",
                  Game_InfoProvider::Record(Game_InfoProvider::s_instance->favoritesSongs).SerializeToJSON());
    } catch (const std::exception& e) {
        ReportSaveFailure(std::string("SaveFavoiteToDisk error ") + e.what());
    }
}

// Stores the badge without the rest of the records. Call it after SetMultiPlayerDecalData, since
// it writes whatever badge the provider holds at that moment.
void UserRecords::SaveDecalToDisk()
{
    if (!Game_InfoProvider::s_instance) return;
    try {
        WriteFile(Game_InfoProvider::s_instance->m_recordFolder + "decal.bin",
                  Game_InfoProvider::s_instance->multiPlayerDecalData.SerializeToJSON());
    } catch (const std::exception& e) {
        ReportSaveFailure(std::string("SaveDecalToDisk error: ") + e.what());
    }
}

// --- the facade's names -------------------------------------------------------------

void Game_InfoProvider::SetSettingsDefaults() { userRecords->SetSettingsDefaults(); }
// Save, the played list, the favourites and the badge: state/InfoProviderRecords.cpp.

}  // namespace orvex

ENGINE_COMPONENT(orvex::SessionPlayerBadge);
