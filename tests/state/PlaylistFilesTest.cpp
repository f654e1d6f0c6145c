/*
 * Checks how playlists are read from folders holding one file per list, changed in memory and
 * saved again. A read puts two built-in lists first, so lists from files start at index 2, and a
 * save names each file after its list's index and name. Reading and saving must go through the
 * same CustomPlaylist: it knows which files it took, and so which ones a save may remove, and it
 * refuses to save after a failed read. The internal folder is used throughout, and an external one
 * joins it once root 0 is configured.
 */
#include "support/StateTestFixture.h"

#include "state/CustomPlaylist.h"

namespace statetest {
namespace {

using orvex::CustomPlaylist;
using orvex::PlaylistItem;
using orvex::PlaylistSong;

// GradientColor2String and TextureColorString are left out and TextColorString cannot be parsed,
// so one text covers good, missing and bad colours. The name goes in unescaped and must not
// contain quotes or backslashes.
std::string PlaylistText(const std::string& name, int icon = 1, const std::string& songs = "[]")
{
    return "{\"Songs\": " + songs + ", \"SelectedIconIndex\": " + std::to_string(icon) +
           ", \"SelectedTexture\": 3, \"Name\": \"" + name +
           "\", \"Description\": \"d\", \"GradientColor1String\": "
           "\"#FF0000\", \"TextColorString\": \"not a colour\"}";
}

class PlaylistFilesTest : public StateTest {
protected:
    fs::path internal() const { return data() / "Playlist"; }
    fs::path external() const { return root(0) / "OrvexTullasUC" / "Playlist"; }
    void Put(const fs::path& file, const std::string& text) { writeFile(file, text); }
    CustomPlaylist Read()
    {
        CustomPlaylist list;
        // A failure here is reported but does not stop the caller, so tests check the size before
        // they index into the list.
        EXPECT_TRUE(CustomPlaylist::TryParsinFromString("Playlist", "playlist", list));
        return list;
    }
    std::vector<std::string> Names(const fs::path& folder) const
    {
        std::vector<std::string> names;
        if (!fs::exists(folder)) return names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so names are sorted before they are compared.
        // Sub-folders are listed by name but not entered.
        std::sort(names.begin(), names.end());
        return names;
    }
    static PlaylistItem User(const std::string& name)
    {
        PlaylistItem item;
        item.Name = name;
        // Gives the item an empty song list of its own. A null pointer is a different state, which
        // reading leaves when Songs is null or missing. Copies of the item share this vector.
        item.Songs = std::make_shared<std::vector<PlaylistSong>>();
        return item;
    }
};

TEST_F(PlaylistFilesTest, FirstStartHoldsTheTwoBuiltInListsAndItsSaveCreatesTheFolder)
{
    CustomPlaylist list = Read();
    ASSERT_EQ(list.playlists.size(), 2u);
    EXPECT_EQ(list.playlists[0].Name, "All Songs");
    EXPECT_TRUE(list.playlists[0].ShowAllSongs && list.playlists[0].FixedPlaylist);
    EXPECT_EQ(list.playlists[1].Name, "Favorites");
    EXPECT_EQ(list.playlists[1].SelectedIconIndex, 4);
    EXPECT_TRUE(list.playlists[1].ShowFavorites);
    // A missing string keeps the default colour.
    EXPECT_EQ(list.playlists[1].TextColor, engine::Color::black);
    // Reading alone creates nothing on disk.
    EXPECT_FALSE(fs::exists(internal()));

    list.playlists.push_back(User("!!!"));
    EXPECT_TRUE(list.SerializeToJSON("Playlist", "playlist"));
    // The number is the list's index padded to six digits; the built-in lists at 0 and 1 get no
    // file. No character of "!!!" is kept in a file name, so unnamed takes its place.
    EXPECT_EQ(Names(internal()), std::vector<std::string>{"000002__unnamed.playlist"});
}

TEST_F(PlaylistFilesTest, ReadingCutsNamesClampsIndicesAndKeepsDefaultColours)
{
    // The 40 letters are cut to 29. An icon index out of range becomes 0, not the nearest valid
    // one: both 25 here and -1 below give 0, while 20 is kept.
    Put(internal() / "000002__a.playlist", PlaylistText(std::string(40, 'n'), 25));
    Put(internal() / "000003__b.playlist", PlaylistText("b", -1, "null"));
    Put(internal() / "000004__c.playlist", "{\"Name\": \"c\", \"Description\": \"\", \"SelectedIconIndex\": 20}");
    CustomPlaylist list = Read();
    ASSERT_EQ(list.playlists.size(), 5u);
    const PlaylistItem& a = list.playlists[2];
    EXPECT_EQ(a.Name, std::string(29, 'n'));
    EXPECT_EQ(a.SelectedIconIndex, 0);
    EXPECT_EQ(a.SelectedTexture, 3);
    EXPECT_EQ(a.GradientColor1, engine::Color::red);
    EXPECT_EQ(a.GradientColor2, engine::Color::white);
    EXPECT_EQ(a.TextColor, engine::Color::black);  // unparseable: the default stays
    // The index is the place in the list, here the first one after the two built-in lists.
    EXPECT_EQ(a.CurrentIndex, 2);
    ASSERT_TRUE(a.Songs);
    EXPECT_EQ(list.playlists[3].SelectedIconIndex, 0);
    EXPECT_FALSE(list.playlists[3].Songs);  // null
    EXPECT_FALSE(list.playlists[4].Songs);  // missing
    EXPECT_EQ(list.playlists[4].SelectedIconIndex, 20);
    // Without songs a list is not equal even to itself, so IsEqual cannot serve as an identity
    // check.
    EXPECT_FALSE(list.playlists[3].IsEqual(list.playlists[3]));
}

TEST_F(PlaylistFilesTest, FileKeepsMembersInOrderAndRoundTripsSongs)
{
    CustomPlaylist list = Read();
    PlaylistItem item = User("My Mix!");
    item.Songs->push_back({"h1", "Song", "Artist", "", 3, 120.5f, 1700000000});
    // Half of 255 rounds to 128, which is 80 in hex, so this is saved as #FF8000. The alpha of 0.2
    // is not in that text, and the comparison at the end does not depend on it.
    item.GradientColor1 = {1.0f, 0.5f, 0.0f, 0.2f};
    item.CreationDate = "1700000000";
    list.playlists.push_back(item);
    ASSERT_TRUE(list.SerializeToJSON("Playlist", "playlist"));
    // The space and the exclamation mark are dropped from the file name; the Name member keeps
    // them.
    const std::string text = readFile(internal() / "000002__MyMix.playlist");
    const char* order[] = {"\"Songs\"",
                           "\"hash\"",
                           "\"addedTime\"",
                           "\"SelectedIconIndex\"",
                           "\"SelectedTexture\"",
                           "\"Name\"",
                           "\"Description\"",
                           "\"GradientColor1String\"",
                           "\"GradientColor2String\"",
                           "\"TextColorString\"",
                           "\"TextureColorString\"",
                           "\"CreationDate\""};
    std::size_t at = 0;
    for (const char* key : order) {
        // Each search starts where the last key was found, so a key written too early is missed
        // and the order is checked as well. Case matters: the song's lower-case name does not pass
        // for Name.
        const std::size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_NE(text.find("\n  \"Songs\": [\n    {\n      \"hash\": \"h1\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"GradientColor1String\": \"#FF8000\""), std::string::npos) << text;
    // The index follows from the file's place, so it is not stored.
    EXPECT_EQ(text.find("CurrentIndex"), std::string::npos);

    CustomPlaylist back = Read();
    ASSERT_EQ(back.playlists.size(), 3u);
    EXPECT_TRUE(back.playlists[2].IsEqual(item));
}

TEST_F(PlaylistFilesTest, SaveRemovesOnlyWhatItReadAndTheListNoLongerNames)
{
    for (int i = 0; i < 4; ++i) {
        Put(internal() / ("00000" + std::to_string(2 + i) + "__p" + std::to_string(i) + ".playlist"),
            PlaylistText("p" + std::to_string(i)));
    }
    Put(internal() / "000006__broken.playlist", "{ not json");
    Put(internal() / "notes.txt", "mine");
    fs::create_directories(internal() / "sub");
    Put(internal() / "sub" / "000009__x.playlist", PlaylistText("x"));
    CustomPlaylist list = Read();
    ASSERT_EQ(list.playlists.size(), 6u);
    // Takes out p0, and the others move up: p1 was 000003 and becomes 000002. The save has to
    // remove the old names as well as p0, or the lists would appear twice.
    list.playlists.erase(list.playlists.begin() + 2);
    ASSERT_TRUE(list.SerializeToJSON("Playlist", "playlist"));
    // The broken file was not read into the list, so the save leaves it alone, as it does the text
    // file and the sub-folder.
    EXPECT_EQ(Names(internal()),
              (std::vector<std::string>{"000002__p1.playlist", "000003__p2.playlist", "000004__p3.playlist",
                                        "000006__broken.playlist", "notes.txt", "sub"}));
    EXPECT_EQ(readFile(internal() / "000006__broken.playlist"), "{ not json");
    EXPECT_TRUE(fs::exists(internal() / "sub" / "000009__x.playlist"));
}

TEST_F(PlaylistFilesTest, ReadsThirtyFilesAndASaveKeepsTheOnesPastThem)
{
    for (int i = 0; i < 31; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%06d__p%d.playlist", 100 + i, i);
        Put(internal() / name, PlaylistText("p" + std::to_string(i)));
    }
    CustomPlaylist list = Read();
    ASSERT_EQ(list.playlists.size(), 32u);
    // Files are taken in name order up to 30, so numbers 100 to 129 are read and p30 in file 130
    // is not. With the built-in lists that makes 32 entries.
    EXPECT_EQ(list.playlists.back().Name, "p29");
    EXPECT_FALSE(list.CanAddPlaylist());
    EXPECT_EQ(list.AddFromString(PlaylistText("another")), -1);
    ASSERT_TRUE(list.SerializeToJSON("Playlist", "playlist"));
    EXPECT_TRUE(fs::exists(internal() / "000130__p30.playlist"));
    // Now at index 31, p29 moves from 000129 to 000031. File 000130 was not read, so it keeps its
    // old name.
    EXPECT_TRUE(fs::exists(internal() / "000031__p29.playlist"));
    EXPECT_FALSE(fs::exists(internal() / "000129__p29.playlist"));
}

TEST_F(PlaylistFilesTest, AFailedReadIsNeverWritten)
{
    Put(internal() / "000002__a.playlist", PlaylistText("a"));
    Configure({0});
    fs::create_directories(root(0) / "OrvexTullasUC");
    // The external folder cannot be listed because a plain file has its name. That fails the whole
    // read, although the internal file is fine.
    Put(external(), "a file where the folder belongs");
    CustomPlaylist list;
    EXPECT_FALSE(CustomPlaylist::TryParsinFromString("Playlist", "playlist", list));
    EXPECT_TRUE(list.playlists.empty());
    // The object remembers the failed read, so its empty list is not taken for a wish to delete
    // everything.
    EXPECT_FALSE(list.SerializeToJSON("Playlist", "playlist"));
    EXPECT_EQ(Names(internal()), std::vector<std::string>{"000002__a.playlist"});
}

TEST_F(PlaylistFilesTest, AWriteFailingHalfWayLeavesTheOldFilesWhole)
{
    for (const char* name : {"a", "b", "c"}) {
        Put(internal() / ("00000" + std::to_string(2 + (name[0] - 'a')) + "__" + name + ".playlist"),
            PlaylistText(name));
    }
    CustomPlaylist list = Read();
    // Without a, b would be saved as 000002__b and c as 000003__c.
    list.playlists.erase(list.playlists.begin() + 2);
    // The second new file cannot be written: a folder holds its name.
    fs::create_directories(internal() / "000003__c.playlist");
    // Old files may be removed only once every new one is written. Deleting them along the way
    // would lose b or c when the second write fails.
    EXPECT_FALSE(list.SerializeToJSON("Playlist", "playlist"));
    for (const char* name : {"000002__a.playlist", "000003__b.playlist", "000004__c.playlist"}) {
        EXPECT_NE(readFile(internal() / name).find("\"Name\""), std::string::npos) << name;
    }
}

TEST_F(PlaylistFilesTest, ExternalPlaylistsStayExternalAndNewOnesGoInternal)
{
    Configure({0});
    Put(external() / "000002__ext.playlist", PlaylistText("ext"));
    CustomPlaylist list = Read();
    ASSERT_EQ(list.playlists.size(), 3u);
    // The flag records where the list was read from, and the save uses it to pick the folder.
    EXPECT_TRUE(list.playlists[2].InExternalDrive);
    list.playlists.push_back(User("made"));
    ASSERT_EQ(list.AddFromString(PlaylistText("shared")), 4);
    ASSERT_TRUE(list.SerializeToJSON("Playlist", "playlist"));
    EXPECT_EQ(Names(external()), std::vector<std::string>{"000002__ext.playlist"});
    // Numbers follow the index in the whole list and run on across both folders: 2 is external, 3
    // and 4 are internal.
    EXPECT_EQ(Names(internal()), (std::vector<std::string>{"000003__made.playlist", "000004__shared.playlist"}));
}

TEST_F(PlaylistFilesTest, AnEqualImportIsFoundAndOneEntryMoreIsAdded)
{
    CustomPlaylist list = Read();
    const std::string one = "[{\"hash\": \"h\", \"name\": \"n\", \"author\": \"a\", \"difficulty\": 2}]";
    const std::string two =
        "[{\"hash\": \"h\", \"name\": \"n\", \"author\": \"a\", \"difficulty\": 2}, {\"name\": \"m\"}]";
    EXPECT_EQ(list.AddFromString(PlaylistText("Mix", 1, one)), 2);
    // The same text again returns the index of the list already there and adds nothing.
    EXPECT_EQ(list.AddFromString(PlaylistText("Mix", 1, one)), 2);
    // The name is the same, but a second song makes it a different list.
    EXPECT_EQ(list.AddFromString(PlaylistText("Mix", 1, two)), 3);
    EXPECT_EQ(list.AddFromString("{\"Name\": \"no description\"}"), -1);
    EXPECT_EQ(list.AddFromString("not json"), -1);
    // Two built-in lists plus two added ones; the repeated import and the two refused texts left
    // no entry.
    EXPECT_EQ(list.playlists.size(), 4u);
    EXPECT_EQ(list.playlists[3].CurrentIndex, 3);
    EXPECT_EQ(list.playlists[3].GradientColor1, engine::Color::red);
}

}  // namespace
}  // namespace statetest
