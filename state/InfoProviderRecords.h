#pragma once

#include "engine/core/Object.h"
#include "state/OrvexAvatarsSettings.h"
#include "state/OrvexSettings.h"
#include "state/PlayerDecalData.h"
#include "state/TwitchAuthSettings.h"

#include <memory>
#include <string>

namespace orvex {

struct FavoritesSongs;
struct PartyModeModel;
struct PlayedSongs;
struct Strings;
struct UserSongStats;

// The user's records on Game_InfoProvider, read from the user's files (null:
// not there), with the writers of the played list, the favourites and the
// badge. The facade derives from it, so Game_InfoProvider::s_instance->
// orvexSettings and Game_InfoProvider::Save are these; code that needs only
// them includes this header and reaches the instance's records through
// Current(). A copy carries its own copies of the records.
class InfoProviderRecords {
public:
    InfoProviderRecords();
    InfoProviderRecords(const InfoProviderRecords& other);
    InfoProviderRecords& operator=(const InfoProviderRecords&) = delete;
    ~InfoProviderRecords();

    // The instance's records; null while there is no instance.
    static InfoProviderRecords* Current();

    // Path of the folder that holds the user's files (empty before creation).
    const std::string& recordFolder() const { return m_recordFolder; }

    std::unique_ptr<OrvexSettings> orvexSettings;
    std::unique_ptr<OrvexAvatarsSettings> orvexAvatarsSettings;
    std::unique_ptr<PlayedSongs> playedSongs;
    std::unique_ptr<FavoritesSongs> favoritesSongs;
    std::unique_ptr<Strings> orvexStrings;
    std::unique_ptr<TwitchAuthSettings> twitchAuth;
    std::unique_ptr<PartyModeModel> partyModeScores;
    std::unique_ptr<UserSongStats> songStats;
    PlayerDecalData multiPlayerDecalData;

    // --- settings file ----------------------------------------------------------

    // Copies the live fields back into the record and writes every user file.
    void Save();
    // Writes, in this order, "settings.bin", "played.bin", "favorites.bin",
    // "partymode.bin", "songstats.bin", "decal.bin" and
    // "Avatars/avatars.settings.bin"; the first failure is logged and stops
    // the rest (the later files keep their contents).
    void FlushDataToDisk();

    // --- played songs, favourites, badge ---------------------------------------

    static bool IsOnPlayedList(const std::string& song);
    // Adds a name once and writes "played.bin" at once.
    static void AddToPlayedList(const std::string& song);
    // False for an empty name or author.
    static bool IsFavoritesList(const std::string& song, const std::string& author, const std::string& hash);
    static void AddToFavoritesList(const std::string& song, const std::string& artist, const std::string& hash);
    static void RemoveFromFavoritesList(const std::string& song, const std::string& artist, const std::string& hash);
    // The badge; all zero without an instance.
    static PlayerDecalData MultiPlayerDecalData();
    // Stores the badge and hands it to the current session player.
    static void SetMultiPlayerDecalData(const PlayerDecalData& decal);
    // Reads "decal.bin" into the badge.
    void LoadPlayerDecalData();
    static void SavePlayedToDisk();
    static void SaveFavoiteToDisk();
    static void SaveDecalToDisk();

    // --- settings, on the instance ---------------------------------------------
    //
    // Each throws engine::MissingReferenceError while its record is missing.

#define ORVEX_SETTING_INSTANCE(T, Name, Field)                                                                         \
    T Name() const { return Record(orvexSettings).Field; }                                                             \
    void Set##Name(const T& value) { Record(orvexSettings).Field = value; }
#define ORVEX_AVATAR_INSTANCE(T, Name)                                                                                 \
    T Name() const { return Record(orvexAvatarsSettings).Name; }                                                       \
    void Set##Name(const T& value) { Record(orvexAvatarsSettings).Name = value; }

    ORVEX_SETTING_INSTANCE(int, HitParticles, HitParticlesType)
    ORVEX_SETTING_INSTANCE(int, PointerController, PointerController)
    ORVEX_SETTING_INSTANCE(float, HapticsIntensity, HapticsIntensity)
    ORVEX_SETTING_INSTANCE(float, HapticsIntensityLine, HapticsIntensityLine)
    ORVEX_SETTING_INSTANCE(int, LeaderboardViewFilterType, LeaderboardViewFilterType)
    ORVEX_SETTING_INSTANCE(bool, OnboardingComplete, OnboardingComplete)
    ORVEX_SETTING_INSTANCE(int, DisplayFrecuencySelected, DisplayFrecuencySelected)
    ORVEX_SETTING_INSTANCE(int, TimesOpenedBeforeCanShowNews, TimesOpenedBeforeCanShowNews)
    // The selected modifier profile, stored whole.
    ORVEX_SETTING_INSTANCE(ModifiersProfile, CurrentSelectedModifiersProfile, CurrentSelectedModifiersProfile)

    // avatar options
    ORVEX_AVATAR_INSTANCE(bool, SupportAvatar)
    ORVEX_AVATAR_INSTANCE(bool, HideInFirtPersonView)
    ORVEX_AVATAR_INSTANCE(int, CameraType)

#undef ORVEX_SETTING_INSTANCE
#undef ORVEX_AVATAR_INSTANCE

protected:
    template <class R>
    static R& Record(const std::unique_ptr<R>& record)
    {
        if (!record) throw engine::MissingReferenceError("Game_InfoProvider record is missing");
        return *record;
    }

    // Set at creation; a copy starts without one, as it never reads the files.
    std::string m_recordFolder;
};

}  // namespace orvex
