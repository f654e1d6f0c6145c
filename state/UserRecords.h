#pragma once
// The user's records of the settings object: reading the files at creation,
// the live copies of the settings, the full save, the played and favourite
// lists, the badge and the single-record writers. Game_InfoProvider keeps
// every name and forwards to this part; the static ones reach the instance
// through Game_InfoProvider::s_instance as before.

#include <string>

namespace orvex {

class Game_InfoProvider;
struct PlayerDecalData;

class UserRecords {
public:
    explicit UserRecords(Game_InfoProvider& facade) : g(facade) {}

    // Reads every user file into its record: a missing file keeps the
    // defaults, an unreadable one is logged and its bytes kept aside before
    // the next save rewrites it. Ends with the badge.
    void ReadUserFiles();
    void LoadPlayerDecalData();
    void SetSettingsDefaults();
    void Save();
    void FlushDataToDisk();

    static bool IsOnPlayedList(const std::string& song);
    static void AddToPlayedList(const std::string& song);
    static bool IsFavoritesList(const std::string& song, const std::string& author, const std::string& hash);
    static void AddToFavoritesList(const std::string& song, const std::string& artist, const std::string& hash);
    static void RemoveFromFavoritesList(const std::string& song, const std::string& artist, const std::string& hash);
    static PlayerDecalData MultiPlayerDecalData();
    static void SetMultiPlayerDecalData(const PlayerDecalData& decal);
    static void SavePlayedToDisk();
    static void SaveFavoiteToDisk();
    static void SaveDecalToDisk();

private:
    Game_InfoProvider& g;
};

}  // namespace orvex
