/*
 * Puts profile files on disk by hand, reads them through CustomProfilesList, and checks both the
 * list in memory and the files a save leaves behind. Most tests follow one path: writeFile makes
 * the input, Read parses the folders into a fresh list, the test changes that list, and
 * SerializeToJSON writes it back. The position in the list is part of a file's name, so adding or
 * erasing a profile decides which files a save writes, removes or moves aside. The internal folder
 * lies under data() and the external one under the first root.
 */
#include "support/StateTestFixture.h"

#include "state/CustomProfilesList.h"

namespace statetest {
namespace {

using orvex::CustomProfilesList;
using orvex::ModifiersProfile;
using orvex::OwnershipLevel;

// Joins the JSON by hand with no escaping, so a name must hold no quote or backslash, and values
// must be a complete array text. OwnershipLevel 0 and SelectedTexture 12 are fixed inputs which
// reading is expected to replace.
std::string ProfileText(const std::string& name, const std::string& values, bool editMode = false)
{
    return "{\"OwnershipLevel\": 0, \"GameplayType\": 1, \"ModIndexValue\": " + values + ", \"Name\": \"" + name +
           "\", \"InEditMode\": " + (editMode ? "true" : "false") + ", \"SelectedTexture\": 12}";
}

// Already the full stored length, so an import of it is kept as it stands and a second import can
// match the first.
const std::string ELEVEN = "[1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0]";

class ProfileFilesTest : public StateTest {
protected:
    fs::path internal() const { return data() / "CustomProfiles"; }
    fs::path external() const { return root(0) / "OrvexTullasUC" / "CustomProfiles"; }
    // Starts from a new list on each call, so what a test sees came from disk. The check is EXPECT
    // and not ASSERT because a fatal assertion can't be used in a function that returns a value;
    // on failure the list is still handed back.
    CustomProfilesList Read()
    {
        CustomProfilesList list;
        EXPECT_TRUE(CustomProfilesList::TryParsinFromString("CustomProfiles", "orvexprofile", list));
        return list;
    }
};

TEST_F(ProfileFilesTest, ReadingBringsValuesToElevenAndClearsTheEditFlag)
{
    // Three limits in one file: 25 letters are cut to 19, nine values get two zeros, and an edit
    // flag stored as true comes back false.
    writeFile(internal() / "000000__a.orvexprofile", ProfileText(std::string(25, 'x'), "[1,2,3,4,5,6,7,8,9]", true));
    writeFile(internal() / "000001__b.orvexprofile", ProfileText("b", "[1,2,3,4,5,6,7,8,9,10,11,12,13]"));
    // Valid JSON but with no ModIndexValue, so it gives no list entry: three files, two profiles.
    writeFile(internal() / "000002__c.orvexprofile", "{\"Name\": \"no values\"}");
    CustomProfilesList list = Read();
    ASSERT_EQ(list.profiles.size(), 2u);
    const ModifiersProfile& a = list.profiles[0];
    EXPECT_EQ(*a.ModIndexValue, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));
    EXPECT_EQ(*a.Name, std::string(19, 'x'));
    EXPECT_FALSE(a.InEditMode);
    EXPECT_EQ(a.SelectedTexture, 0);
    // A stored profile is the player's, whatever its text says.
    EXPECT_EQ(a.OwnershipLevel, OwnershipLevel::CUSTOM);
    EXPECT_EQ(a.TextColor, engine::Color::black);
    // Thirteen values lose the last two, so 12 and 13 are gone.
    EXPECT_EQ(*list.profiles[1].ModIndexValue, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(list.profiles[1].CurrentIndex, 1);
}

TEST_F(ProfileFilesTest, FirstStartReadsEmptyAndTheSaveCreatesTheFolder)
{
    // No folder has been made yet. Read expects success here too, so an absent folder counts as an
    // empty list and not as an error.
    CustomProfilesList list = Read();
    EXPECT_TRUE(list.profiles.empty());
    ASSERT_EQ(list.AddFromString(ProfileText("new profile 1", ELEVEN)), 0);
    ASSERT_TRUE(list.SerializeToJSON("CustomProfiles", "orvexprofile"));
    // The file name is the position in six digits, two underscores, and the name without its
    // spaces: "new profile 1" at position 0 gives 000000__newprofile1.
    const std::string text = readFile(internal() / "000000__newprofile1.orvexprofile");
    // The match covers field order and the two-space indent as well as values. The import text
    // said OwnershipLevel 0, and the file says 1.
    EXPECT_NE(text.find("{\n  \"OwnershipLevel\": 1,\n  \"GameplayType\": 1,\n  \"VisibilityLevel\": 0,\n"
                        "  \"ModIndexValue\": ["),
              std::string::npos)
        << text;
    // Where a profile lives is not part of its text; the flag is worked out from the folder it was
    // read from.
    EXPECT_EQ(text.find("InExternalDrive"), std::string::npos);
}

TEST_F(ProfileFilesTest, ExternalProfilesSurviveAMissingInternalFolder)
{
    Configure({0});
    // Only the external folder gets a file. The internal one does not exist yet, and reading must
    // go on to the external root all the same.
    writeFile(external() / "000000__ext.orvexprofile", ProfileText("ext", ELEVEN));
    CustomProfilesList list = Read();
    ASSERT_EQ(list.profiles.size(), 1u);
    EXPECT_TRUE(list.profiles[0].InExternalDrive);
    ASSERT_TRUE(list.SerializeToJSON("CustomProfiles", "orvexprofile"));
    // The save has to write the profile back where it came from, and still create the internal
    // folder that was absent.
    EXPECT_TRUE(fs::exists(external() / "000000__ext.orvexprofile"));
    EXPECT_TRUE(fs::is_directory(internal()));
}

TEST_F(ProfileFilesTest, ImportsFindTheEqualProfileAndAddOthersAsCustom)
{
    CustomProfilesList list = Read();
    // The return value is the profile's index. The first text is added at 0, the same text again
    // finds index 0, and a different name alone is enough to make a new entry at 1.
    EXPECT_EQ(list.AddFromString(ProfileText("mine", ELEVEN)), 0);
    EXPECT_EQ(list.AddFromString(ProfileText("mine", ELEVEN)), 0);
    EXPECT_EQ(list.AddFromString(ProfileText("other", ELEVEN)), 1);
    // Ten values never equal a stored profile; it is added with eleven.
    const std::string ten = "[1, 0, 0, 0, 2, 0, 0, 0, 0, 0]";
    EXPECT_EQ(list.AddFromString(ProfileText("mine", ten)), 2);
    EXPECT_EQ(list.AddFromString(ProfileText("mine", ten)), 3);
    EXPECT_EQ(list.profiles[3].ModIndexValue->size(), 11u);
    for (const ModifiersProfile& p : list.profiles) EXPECT_EQ(p.OwnershipLevel, OwnershipLevel::CUSTOM);
    // Text without values is refused with -1 and adds nothing.
    EXPECT_EQ(list.AddFromString("{\"Name\": \"x\"}"), -1);
    while (list.CanAddProfile()) list.AddFromString(ProfileText("p" + std::to_string(list.profiles.size()), ELEVEN));
    // The loop starts at four profiles and adds p4 to p29. Each name must be new, because an equal
    // profile would only return its old index and the list would never reach the limit of thirty.
    EXPECT_EQ(list.profiles.size(), 30u);
    EXPECT_EQ(list.AddFromString(ProfileText("one more", ELEVEN)), -1);
}

TEST_F(ProfileFilesTest, SavingAfterADeleteWritesTheRemainingPositionsOnly)
{
    for (const char* name : {"a", "b", "c"}) {
        // The letter gives the position: 'a' - 'a' is 0, so the files are 000000__a, 000001__b and
        // 000002__c.
        writeFile(internal() / ("00000" + std::to_string(name[0] - 'a') + "__" + name + ".orvexprofile"),
                  ProfileText(name, ELEVEN));
    }
    // An array is valid JSON but not a profile. It stays out of the list, and the save must leave
    // its file alone.
    writeFile(internal() / "000009__bad.orvexprofile", "[]");
    CustomProfilesList list = Read();
    ASSERT_EQ(list.profiles.size(), 3u);
    // Erasing "a" moves "b" to position 0 and "c" to 1, so all three old file names are out of
    // date and must go.
    list.profiles.erase(list.profiles.begin());
    ASSERT_TRUE(list.SerializeToJSON("CustomProfiles", "orvexprofile"));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(internal())) names.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"000000__b.orvexprofile", "000001__c.orvexprofile",
                                               "000009__bad.orvexprofile"}));
}

// A profile file that could not be read is the player's still: a profile
// that takes its file name moves it aside (to the next free
// "<name>.unreadable<N>") instead of replacing it, and the log says where.
TEST_F(ProfileFilesTest, AnUnreadableFileAtTheNameASaveTakesIsRenamedAsideAndLogged)
{
    CreateProvider();  // the error log
    writeFile(internal() / "000000__a.orvexprofile", ProfileText("a", ELEVEN));
    writeFile(internal() / "000001__b.orvexprofile", "{ cut off");
    // The plain ".unreadable" name is taken beforehand, which forces the move to the next free
    // one, ".unreadable2".
    writeFile(internal() / "000001__b.orvexprofile.unreadable", "older");
    CustomProfilesList list = Read();
    ASSERT_EQ(list.profiles.size(), 1u);
    // Copied from the readable profile and renamed, then placed at position 1, so its file name is
    // exactly that of the cut-off file.
    ModifiersProfile b = list.profiles[0];
    b.Name = "b";
    list.profiles.push_back(b);
    ASSERT_TRUE(list.SerializeToJSON("CustomProfiles", "orvexprofile"));
    EXPECT_NE(readFile(internal() / "000001__b.orvexprofile").find("\"b\""), std::string::npos);
    EXPECT_EQ(readFile(internal() / "000001__b.orvexprofile.unreadable"), "older");
    EXPECT_EQ(readFile(internal() / "000001__b.orvexprofile.unreadable2"), "{ cut off");
    const std::vector<std::string> log = LogMessages(logText());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
              "The file " + (internal() / "000001__b.orvexprofile").string() + " could not be read; it was kept as " +
                  (internal() / "000001__b.orvexprofile.unreadable2").string() + " before a save took its name");

    // A file the read took in is the list's own: the next save replaces it in place.
    list = Read();
    ASSERT_EQ(list.profiles.size(), 2u);
    ASSERT_TRUE(list.SerializeToJSON("CustomProfiles", "orvexprofile"));
    // If the save took these files for unread ones, "b" would be moved to ".unreadable3", since
    // the first two names are taken, and "a" to ".unreadable".
    EXPECT_FALSE(fs::exists(internal() / "000001__b.orvexprofile.unreadable3"));
    EXPECT_FALSE(fs::exists(internal() / "000000__a.orvexprofile.unreadable"));
}

}  // namespace
}  // namespace statetest
