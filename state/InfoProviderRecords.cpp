/*
 * Holds the construction and copying of the records and passes record calls on to UserRecords.
 * Save, FlushDataToDisk and LoadPlayerDecalData go through the facade's own userRecords object,
 * while the list and decal calls use static functions of UserRecords. No file work is done here.
 */
#include "state/InfoProviderRecords.h"

#include "state/FavoritesSongs.h"
#include "state/Game_InfoProvider.h"
#include "state/PartyModeModel.h"
#include "state/PlayedSongs.h"
#include "state/Strings.h"
#include "state/UserRecords.h"
#include "state/UserSongStats.h"

namespace orvex {

namespace {

// Makes a deep copy, so a change to one object's record does not reach the other. A null record
// stays null.
template <class R>
std::unique_ptr<R> CopyOf(const std::unique_ptr<R>& record)
{
    return record ? std::make_unique<R>(*record) : nullptr;
}

}  // namespace

// Defined here, where the includes above supply the record types, because destroying a unique_ptr
// needs the complete type.
InfoProviderRecords::InfoProviderRecords() = default;
InfoProviderRecords::~InfoProviderRecords() = default;

// A copy (Instantiate of the scene object) carries its own records.
InfoProviderRecords::InfoProviderRecords(const InfoProviderRecords& other)
    : orvexSettings(CopyOf(other.orvexSettings)),
      orvexAvatarsSettings(CopyOf(other.orvexAvatarsSettings)),
      playedSongs(CopyOf(other.playedSongs)),
      favoritesSongs(CopyOf(other.favoritesSongs)),
      orvexStrings(CopyOf(other.orvexStrings)),
      twitchAuth(CopyOf(other.twitchAuth)),
      partyModeScores(CopyOf(other.partyModeScores)),
      songStats(CopyOf(other.songStats)),
      multiPlayerDecalData(other.multiPlayerDecalData)
{
}

// The records are only ever a base of the facade, whose user-file code does the work.
void InfoProviderRecords::Save() { static_cast<Game_InfoProvider&>(*this).userRecords->Save(); }
// The downcast is unchecked: it holds only while this object really is the base part of a
// Game_InfoProvider, and userRecords must already be set.
void InfoProviderRecords::FlushDataToDisk() { static_cast<Game_InfoProvider&>(*this).userRecords->FlushDataToDisk(); }
void InfoProviderRecords::LoadPlayerDecalData()
{
    static_cast<Game_InfoProvider&>(*this).userRecords->LoadPlayerDecalData();
}
// From here down the static functions take no object, so these calls do not depend on this
// instance's userRecords pointer.
bool InfoProviderRecords::IsOnPlayedList(const std::string& song) { return UserRecords::IsOnPlayedList(song); }
void InfoProviderRecords::AddToPlayedList(const std::string& song) { UserRecords::AddToPlayedList(song); }
bool InfoProviderRecords::IsFavoritesList(const std::string& song, const std::string& author, const std::string& hash)
{
    return UserRecords::IsFavoritesList(song, author, hash);
}
void InfoProviderRecords::AddToFavoritesList(const std::string& song, const std::string& artist,
                                             const std::string& hash)
{
    UserRecords::AddToFavoritesList(song, artist, hash);
}
void InfoProviderRecords::RemoveFromFavoritesList(const std::string& song, const std::string& artist,
                                                  const std::string& hash)
{
    UserRecords::RemoveFromFavoritesList(song, artist, hash);
}
// Returns the decal by value, so editing the result changes nothing until it is handed to
// SetMultiPlayerDecalData.
PlayerDecalData InfoProviderRecords::MultiPlayerDecalData() { return UserRecords::MultiPlayerDecalData(); }
void InfoProviderRecords::SetMultiPlayerDecalData(const PlayerDecalData& decal)
{
    UserRecords::SetMultiPlayerDecalData(decal);
}
// Played songs, favourites and the decal each have their own save call, so one can be written
// without asking for the others.
void InfoProviderRecords::SavePlayedToDisk() { UserRecords::SavePlayedToDisk(); }
void InfoProviderRecords::SaveFavoiteToDisk() { UserRecords::SaveFavoiteToDisk(); }
void InfoProviderRecords::SaveDecalToDisk() { UserRecords::SaveDecalToDisk(); }

}  // namespace orvex
