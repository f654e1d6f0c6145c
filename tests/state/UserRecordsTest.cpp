/*
 * Checks the player's saved records: played songs, favourites and the badge. Calls go through the
 * static functions of Game_InfoProvider, which act on the current instance and write each change
 * to its own file in the data folder. The tests compare both the answer in memory and the exact
 * text on disk. Where a call must not write, the file is absent beforehand, so its existence
 * afterwards would show a write.
 */
#include "support/StateTestFixture.h"

#include "state/FavoritesSongs.h"
#include "state/Game_InfoProvider.h"
#include "state/PlayedSongs.h"
#include "state/SessionPlayerBadge.h"

namespace statetest {
namespace {

using orvex::Game_InfoProvider;

class UserRecordsTest : public StateTest {
protected:
    // Reads the file afresh on each call, so the comparison sees what was really written and not
    // the record in memory.
    std::string Stored(const std::string& name) const { return readFile(data() / name); }
};

TEST_F(UserRecordsTest, APlayedSongIsAddedOnceAndWrittenAtOnce)
{
    CreateProvider();
    EXPECT_FALSE(Game_InfoProvider::IsOnPlayedList("Song A"));
    Game_InfoProvider::AddToPlayedList("Song A");
    EXPECT_TRUE(Game_InfoProvider::IsOnPlayedList("Song A"));
    EXPECT_EQ(Stored("played.bin"), "{\n  \"Played\": [\n    \"Song A\"\n  ]\n}");

    // Adding it again writes nothing.
    fs::remove(data() / "played.bin");
    Game_InfoProvider::AddToPlayedList("Song A");
    EXPECT_FALSE(fs::exists(data() / "played.bin"));
    EXPECT_EQ(Game_InfoProvider::s_instance->playedSongs->Played->size(), 1u);
}

TEST_F(UserRecordsTest, FavouritesAreKeyedOnNameAuthorAndHash)
{
    CreateProvider();
    // The three parts are joined with hyphens into one stored key, here "Song-Band-abc123".
    Game_InfoProvider::AddToFavoritesList("Song", "Band", "abc123");
    EXPECT_EQ(Stored("favorites.bin"), "{\n  \"Favorite\": [\n    \"Song-Band-abc123\"\n  ]\n}");

    struct Case {
        const char *song, *author, *hash;
        bool favourite;
    };
    const Case cases[] = {
        {"Song", "Band", "abc123", true},
        {"Song", "Band", "other", false},
        {"Song", "band", "abc123", false},
        {"", "Band", "abc123", false},
    };
    // All three parts must match, case included: "band" does not find "Band".
    for (const Case& c : cases)
        EXPECT_EQ(Game_InfoProvider::IsFavoritesList(c.song, c.author, c.hash), c.favourite)
            << c.song << "/" << c.author << "/" << c.hash;

    // An entry stored with an empty author is never reported as a favourite.
    Game_InfoProvider::AddToFavoritesList("Solo", "", "h");
    // The entry does reach the file, as "Solo--h" further down shows; only the lookup refuses an
    // empty author.
    EXPECT_FALSE(Game_InfoProvider::IsFavoritesList("Solo", "", "h"));

    // Removing one that is not there writes nothing; removing one that is writes.
    fs::remove(data() / "favorites.bin");
    Game_InfoProvider::RemoveFromFavoritesList("Song", "Band", "nope");
    EXPECT_FALSE(fs::exists(data() / "favorites.bin"));
    Game_InfoProvider::RemoveFromFavoritesList("Song", "Band", "abc123");
    EXPECT_FALSE(Game_InfoProvider::IsFavoritesList("Song", "Band", "abc123"));
    // Removal rewrites the list with the remaining entry, so the other favourite survives.
    EXPECT_EQ(Stored("favorites.bin"), "{\n  \"Favorite\": [\n    \"Solo--h\"\n  ]\n}");
}

TEST_F(UserRecordsTest, RecordOperationsDoNothingWithoutTheInstanceOrRecord)
{
    // No provider has been created yet, so these calls run without an instance and must return
    // quietly.
    EXPECT_FALSE(Game_InfoProvider::IsOnPlayedList("x"));
    Game_InfoProvider::AddToPlayedList("x");
    Game_InfoProvider::AddToFavoritesList("x", "y", "z");
    Game_InfoProvider::RemoveFromFavoritesList("x", "y", "z");
    EXPECT_EQ(Game_InfoProvider::MultiPlayerDecalData().SerializeToJSON(), orvex::PlayerDecalData{}.SerializeToJSON());

    Game_InfoProvider* p = CreateProvider();
    // Now the instance exists but its records do not, which is a separate null case for the same
    // calls.
    p->playedSongs.reset();
    p->favoritesSongs.reset();
    Game_InfoProvider::AddToPlayedList("x");
    Game_InfoProvider::AddToFavoritesList("x", "y", "z");
    EXPECT_FALSE(Game_InfoProvider::IsOnPlayedList("x"));
    EXPECT_FALSE(Game_InfoProvider::IsFavoritesList("x", "y", "z"));
    EXPECT_FALSE(fs::exists(data() / "played.bin"));
    EXPECT_FALSE(fs::exists(data() / "favorites.bin"));
}

TEST_F(UserRecordsTest, ABrokenFavouritesFileIsReplacedByTheNextFullSave)
{
    // The array and the object are left unclosed, so parsing fails. Creation still succeeds, with
    // an empty favourites list.
    writeFile(data() / "favorites.bin", "{\"Favorite\": [\"A-B-c\"");
    Game_InfoProvider* p = CreateProvider();
    EXPECT_FALSE(Game_InfoProvider::IsFavoritesList("A", "B", "c"));
    // A full save writes that empty list over the broken text, so the entry it held is gone for
    // good.
    p->Save();
    EXPECT_EQ(Stored("favorites.bin"), "{\n  \"Favorite\": []\n}");
}

TEST_F(UserRecordsTest, ANewBadgeGoesToTheSessionPlayerAndItsOwnFile)
{
    Game_InfoProvider* p = CreateProvider();
    auto* player = engine::GameObject::Create("OrvexSessionPlayer")->AddComponent<orvex::SessionPlayerBadge>();
    p->CurrentSessionPlayer = player;
    orvex::PlayerDecalData badge = orvex::PlayerDecalData::Preset(2);
    badge.enabled = false;
    Game_InfoProvider::SetMultiPlayerDecalData(badge);
    // Comparing the serialized text covers every field that is saved, without naming them one by
    // one.
    EXPECT_EQ(player->MultiplayerDecalData().SerializeToJSON(), badge.SerializeToJSON());

    Game_InfoProvider::SaveDecalToDisk();
    orvex::PlayerDecalData reread;
    std::string error;
    // Reading the file back through FromJSON shows that the saved badge can be loaded again, not
    // just that something was written.
    ASSERT_TRUE(orvex::PlayerDecalData::FromJSON(Stored("decal.bin"), reread, error)) << error;
    EXPECT_EQ(reread.SerializeToJSON(), badge.SerializeToJSON());
}

}  // namespace
}  // namespace statetest
