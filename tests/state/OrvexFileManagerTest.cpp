/*
 * Runs the file manager against a data folder and up to six storage roots, then checks what ends
 * up on disk and in the log. The manager is called through static functions, so what links one
 * call to the next is the state the fixture sets up with Configure and the files a test puts in
 * place first. A start is covered through InitDefaultFiles: the folder tree, the stamped
 * defaults.bin record, the copied string table and the temporary files of earlier copies. Tests
 * that look at the log file or at loaded strings create the provider before the call they check.
 */
#include "support/StateTestFixture.h"

#include "engine/util/Json.h"
#include "state/LocalisedText.h"
#include "state/OrvexDefaultFiles.h"
#include "state/OrvexFileManager.h"

#include <unistd.h>

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using orvex::LocalisedText;
using orvex::OrvexDefaultFiles;
using orvex::OrvexFileManager;

class OrvexFileManagerTest : public StateTest {
protected:
    fs::path internal() const { return data(); }
    // The folders a refresh empties, each with a file and a sub-folder in it.
    void FillInternalFolders()
    {
        // Songs/tutorial lies inside Songs, so it is met both as a folder of its own and as a
        // sub-folder. The keep folders are there to show that emptying takes files and leaves
        // directories.
        for (const char* folder : {"Songs", "Avatars", "Songs/tutorial"}) {
            writeFile(internal() / folder / "old.bin", "old");
            fs::create_directories(internal() / folder / "keep");
        }
    }
    bool InternalFilesKept() const
    {
        // True only while all three files survive; false means at least one is gone, not that all
        // of them are.
        return fs::exists(internal() / "Songs/old.bin") && fs::exists(internal() / "Avatars/old.bin") &&
               fs::exists(internal() / "Songs/tutorial/old.bin");
    }
    static std::string DefaultsWith(std::int64_t stamp)
    {
        // Only the Settings list is given. The equal and newer cases below still accept such a
        // record, so the other lists may be absent when it is read.
        return "{\"LastUpdate\": " + std::to_string(stamp) + ", \"Settings\": [\"strings.bin\"]}";
    }
};

TEST_F(OrvexFileManagerTest, FirstStorageRootThatExistsIsUsed)
{
    struct Case {
        std::vector<int> existing;
        int expected;  // -1: none, the internal folder is used
    };
    const Case cases[] = {
        {{}, -1},
        {{3}, 3},     // only a late root exists
        {{0, 3}, 0},  // the first root wins even when later ones exist
        {{1, 2, 5}, 1},
    };
    for (const Case& c : cases) {
        // Roots left from the case before would otherwise still exist and could win over the
        // expected one.
        fs::remove_all(m_tmp.path() / "roots");
        // All six roots are configured in every case and only those in existing get a folder, so
        // presence on disk decides. With {1, 2, 5}, root 0 is passed over and root 1 is used
        // although 2 and 5 exist too.
        Configure({0, 1, 2, 3, 4, 5});
        for (int n : c.existing) fs::create_directories(root(n));
        const std::string dir = OrvexFileManager::GetAndroidInternalFilesDir();
        const std::string folder = OrvexFileManager::GetUserContentSaveFolder("/CustomSongs");
        if (c.expected == -1) {
            EXPECT_EQ(dir, "");
            // The argument brings its own leading slash after the one already there. The
            // comparison is on text, not on paths, so the repeated slashes are part of the
            // expected value.
            EXPECT_EQ(folder, data().string() + "//CustomSongs");
        } else {
            EXPECT_EQ(dir, root(c.expected).string());
            EXPECT_EQ(folder, root(c.expected).string() + "/OrvexTullasUC///CustomSongs");
            // The test made only the root, so this folder was created by the calls above.
            EXPECT_TRUE(fs::is_directory(root(c.expected) / "OrvexTullasUC"));
        }
    }
}

TEST_F(OrvexFileManagerTest, ForcedInternalIgnoresTheStorageRoots)
{
    Configure({0});
    fs::create_directories(root(0));
    // Root 0 exists and would be chosen by default; the second argument overrides it, and the next
    // check shows that the root is not even touched.
    EXPECT_EQ(OrvexFileManager::GetUserContentSaveFolder("/", true), data().string() + "//");
    EXPECT_FALSE(fs::exists(root(0) / "OrvexTullasUC"));
}

TEST_F(OrvexFileManagerTest, AUserContentFolderThatCannotBeMadeFallsBackToInternalWithALogLine)
{
    Configure({0});
    CreateProvider();
    // A plain file under the folder's name makes creating the directory fail while the root itself
    // is present.
    writeFile(root(0) / "OrvexTullasUC", "a file in the way");
    EXPECT_EQ(OrvexFileManager::GetUserContentSaveFolder("/Playlist"), data().string() + "//Playlist");
    auto messages = LogMessages(logText());
    ASSERT_EQ(messages.size(), 1u);
    // A search starting at 0 with rfind can match only at the front, so this is a prefix test. The
    // rest of the message is left open and is printed on failure.
    EXPECT_EQ(messages[0].rfind("There was a error accessing/creating the " + root(0).string() + " directories ", 0),
              0u)
        << messages[0];
}

TEST_F(OrvexFileManagerTest, InitDefaultFilesMakesTheFolderTree)
{
    Configure({0});
    // Without an existing root the user content folders would land in the internal folder, and the
    // second loop would look in the wrong place.
    fs::create_directories(root(0));
    OrvexFileManager::InitDefaultFiles();
    for (const char* folder : {"Songs", "Avatars", "Songs/tutorial"})
        EXPECT_TRUE(fs::is_directory(internal() / folder)) << folder;
    for (const char* folder : {"CustomSongs", "CustomStages", "Mods", "IndicatorTex", "Playlist", "CustomDecal"})
        EXPECT_TRUE(fs::is_directory(root(0) / "OrvexTullasUC" / folder)) << folder;
}

// The stored stamp is compared with the built-in one, 637352820000000000. A record ending one
// lower, 637352819999999999, is older, so the internal folders are emptied and the record is
// written anew; an equal or higher stamp leaves both alone. A missing or unreadable record is
// rewritten without deleting anything.
TEST_F(OrvexFileManagerTest, StoredStampDecidesWhetherTheInternalDefaultsAreRefreshed)
{
    struct Case {
        const char* name;
        const char* stored;  // null: no defaults.bin
        bool emptied;
        bool rewritten;
        const char* logLine;  // prefix of the one expected error-log entry, or null
    };
    // The cases hold bare pointers into these strings, so the strings need names and must outlive
    // the loop.
    const std::string equal = DefaultsWith(OrvexDefaultFiles::BUILT_IN_LAST_UPDATE);
    const std::string newer = DefaultsWith(OrvexDefaultFiles::BUILT_IN_LAST_UPDATE + 1);
    const std::string older = DefaultsWith(OrvexDefaultFiles::BUILT_IN_LAST_UPDATE - 1);
    const Case cases[] = {
        {"none", nullptr, false, true, nullptr},
        {"equal", equal.c_str(), false, false, nullptr},
        {"newer", newer.c_str(), false, false, nullptr},
        {"older", older.c_str(), true, true, nullptr},
        // A broken record counts as missing: nothing deleted, the record rewritten.
        {"broken", "{\"LastUpdate\": 6373528", false, true, "There was a error getting files from Streaming Assets "},
        {"stamp not a number", "{\"LastUpdate\": \"soon\"}", false, true,
         "There was a error getting files from Streaming Assets "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        // The folder is wiped before the provider and the test files are set up, so neither files
        // nor log entries of the previous case are counted in this one.
        fs::remove_all(data());
        Configure({});
        CreateProvider();
        FillInternalFolders();
        // The case name makes the content differ each time, so the comparison further down shows
        // that this run did the copying.
        writeFile(assets() / "strings.bin", std::string("{\"Languages\":{}} ") + c.name);
        if (c.stored) writeFile(internal() / "defaults.bin", c.stored);

        OrvexFileManager::InitDefaultFiles();

        EXPECT_EQ(InternalFilesKept(), !c.emptied);
        EXPECT_TRUE(fs::is_directory(internal() / "Songs/keep"));  // folders are never removed
        const std::string stored = readFile(internal() / "defaults.bin");
        if (c.rewritten) {
            OrvexDefaultFiles record;
            ASSERT_TRUE(engine::json::read(stored, record));
            EXPECT_EQ(record.LastUpdate, OrvexDefaultFiles::BUILT_IN_LAST_UPDATE);
        } else {
            // The stored pointer is not null here, because the one case without a record expects a
            // rewrite.
            EXPECT_EQ(stored, c.stored);
        }
        // The string table is copied on every start.
        EXPECT_EQ(readFile(internal() / "strings.bin"), std::string("{\"Languages\":{}} ") + c.name);

        auto messages = LogMessages(logText());
        if (c.logLine) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].rfind(c.logLine, 0), 0u) << messages[0];
        } else {
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
    }
}

TEST_F(OrvexFileManagerTest, DefaultsRecordIsWrittenInFourSpaceFormWithEveryList)
{
    OrvexFileManager::InitDefaultFiles();
    // Compared as exact text: empty lists are written too, and no newline follows the last brace.
    // The stamp is spelled out, so a new built-in value has to be entered here as well.
    EXPECT_EQ(readFile(internal() / "defaults.bin"), "{\n"
                                                     "    \"LastUpdate\": 637352820000000000,\n"
                                                     "    \"Songs\": [],\n"
                                                     "    \"Avatars\": [],\n"
                                                     "    \"Mods\": [],\n"
                                                     "    \"Settings\": [\n"
                                                     "        \"strings.bin\"\n"
                                                     "    ],\n"
                                                     "    \"Tutorial\": []\n"
                                                     "}");
}

TEST_F(OrvexFileManagerTest, AFirstStartReadsTheStringTableOnceItIsCopied)
{
    // The provider comes first and finds no table in a fresh data folder.
    writeFile(assets() / "strings.bin", R"({"Languages": {"en": {"labelBack": "Back"}}})");
    Game_InfoProvider* info = CreateProvider();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(LocalisedText::GetString("labelBack"), "");

    // The provider is not created again, so this call itself has to load the table after copying
    // it.
    OrvexFileManager::InitDefaultFiles();
    EXPECT_EQ(LocalisedText::GetString("labelBack"), "Back");

    // A copied table that does not read leaves the one there was.
    writeFile(assets() / "strings.bin", "{\"Languages\": ");
    OrvexFileManager::InitDefaultFiles();
    EXPECT_EQ(LocalisedText::GetString("labelBack"), "Back");
}

TEST_F(OrvexFileManagerTest, TheCopyOfAKilledStartIsSweptAndALiveWritersIsKept)
{
    writeFile(assets() / "strings.bin", R"({"Languages": {}})");
    const std::vector<std::string> dead = {".strings.bin.tmp-2147483646-0-0badf00d",
                                           ".strings.bin.tmp-2147483646-7-12345678"};
    // The number after tmp- is the writer's process id. This name carries the id of the running
    // test, so its owner is alive and the file stays; the dead names carry an id that no running
    // process is expected to have.
    const std::string live = ".strings.bin.tmp-" + std::to_string(::getpid()) + "-0-00000000";
    for (const auto& name : dead) writeFile(internal() / name, "cut short");
    writeFile(internal() / live, "being written");
    OrvexFileManager::InitDefaultFiles();
    for (const auto& name : dead) EXPECT_FALSE(fs::exists(internal() / name)) << name;
    EXPECT_TRUE(fs::exists(internal() / live));
    EXPECT_EQ(readFile(internal() / "strings.bin"), R"({"Languages": {}})");
}

TEST_F(OrvexFileManagerTest, MissingPackagedFileGivesTheDestinationAnyway)
{
    // The capture has to exist before the call, or the message would be missed.
    engine::LogCapture capture;
    const std::string destination = OrvexFileManager::ReadFile("strings.bin");
    // No asset was written in this test, so nothing could be copied. The returned path alone does
    // not tell a caller that the file is there.
    EXPECT_EQ(fs::path(destination), internal() / "strings.bin");
    EXPECT_FALSE(fs::exists(destination));
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "ERROR: the file DB named strings.bin doesn't exist"));
}

}  // namespace
}  // namespace statetest
