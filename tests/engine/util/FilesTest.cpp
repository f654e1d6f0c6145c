/*
 * Runs the file helpers against real files in a fresh temporary folder per test, and checks both
 * the returned status and what is left on disk. The write tests list the folder afterwards, so a
 * stray temporary file fails them just as wrong content does. safeJoin is tested on names alone,
 * through a table of accepted and refused inputs. The last test puts JSON loading and saving on
 * top, where a missing file and an unparsable one must be told apart.
 */
#include "engine/util/Files.h"
#include "engine/util/JsonFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "support/TempDir.h"

namespace {

namespace files = engine::files;
using orvex::testing::TempDir;

// Names in a folder, for checking that no temporary file is left behind.
std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // directory_iterator gives entries in no set order, so they are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesRead, MissingFileIsNotFoundAndEmptyFileIsEmpty)
{
    TempDir dir;
    auto missing = files::readText(dir / "nope.bin");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.kind(), engine::ErrorKind::NotFound);
    EXPECT_EQ(files::readBytes(dir / "nope.bin").kind(), engine::ErrorKind::NotFound);

    orvex::testing::writeFile(dir / "empty.bin", "");
    auto empty = files::readText(dir / "empty.bin");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(*empty, "");

    // A folder exists but cannot be read as text, so it reports Io and not NotFound.
    auto folder = files::readText(dir.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.kind(), engine::ErrorKind::Io);
}

TEST(FilesRead, TextDropsByteOrderMarkBytesKeepIt)
{
    TempDir dir;
    // The mark is three bytes, so the raw read sees 3 + 2 = 5 bytes while the text read returns
    // just the two braces.
    orvex::testing::writeFile(dir / "bom.json", "\xEF\xBB\xBF{}");
    EXPECT_EQ(*files::readText(dir / "bom.json"), "{}");
    EXPECT_EQ(files::readBytes(dir / "bom.json")->size(), 5u);
}

TEST(FilesWriteAtomic, ReplacesContentKeepsModeAndLeavesNoTemporaryFile)
{
    TempDir dir;
    auto file = dir / "settings.bin";
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("first")).ok());
    ::chmod(file.c_str(), 0600);
    // The mode set on the existing file must survive the second write. A replacement made from a
    // newly created file would take default permissions unless the old mode were carried over.
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("second, longer")).ok());
    EXPECT_EQ(*files::readText(file), "second, longer");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // st_mode also holds the file type, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.bin"});
}

TEST(FilesWriteAtomic, FailedWriteLeavesOldFileWhole)
{
    TempDir dir;
    auto file = dir / "played.bin";
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("old content")).ok());

    // Cap the size a file may grow to so the write fails half-way, as on a full disk.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it first makes
    // the write fail with an error that writeAtomic can return.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = old;
    // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit again,
    // so lowering that would block the restore below.
    capped.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    // 4096 bytes cannot fit under the 1024-byte cap. The status is kept and checked later, because
    // a failed ASSERT returns at once and would leave the process-wide limit in force for later
    // tests.
    engine::Status s = files::writeAtomic(file, std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.kind(), engine::ErrorKind::Io);
    EXPECT_EQ(*files::readText(file), "old content");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"played.bin"});
}

TEST(FilesWriteAtomic, RefusesMissingFolderAndFolderTarget)
{
    TempDir dir;
    // The parent folder is not created on demand; its absence is reported as NotFound.
    EXPECT_EQ(files::writeAtomic(dir / "no" / "such.bin", std::string_view("x")).kind(), engine::ErrorKind::NotFound);
    std::filesystem::create_directory(dir / "sub");
    EXPECT_FALSE(files::writeAtomic(dir / "sub", std::string_view("x")).ok());
    EXPECT_TRUE(files::isFolder(dir / "sub"));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"sub"});
}

TEST(FilesAppend, AppendsAndCreates)
{
    TempDir dir;
    auto log = dir / "ErrorLog.txt";
    ASSERT_TRUE(files::appendText(log, "a\n").ok());
    ASSERT_TRUE(files::appendText(log, "b\n").ok());
    EXPECT_EQ(*files::readText(log), "a\nb\n");
}

TEST(FilesList, FiltersByExtensionSortsAndSkipsFolders)
{
    TempDir dir;
    for (const char* name : {"b.orvex", "a.orvex", "C.ORVEX", "notes.txt", "x.orvex.bak", "sub/deep.orvex"})
        orvex::testing::writeFile(dir / name, "");
    // A folder whose name has the wanted extension shows that matching the name is not enough to
    // be listed as a file.
    std::filesystem::create_directory(dir / "folder.orvex");

    // Paths are made relative to the temporary folder, whose location the expected lists cannot
    // know.
    auto names = [&](const std::vector<std::filesystem::path>& paths) {
        std::vector<std::string> out;
        for (const auto& p : paths) out.push_back(std::filesystem::relative(p, dir.path()).string());
        return out;
    };
    // By default case is ignored and subfolders are not entered. Sorting is by byte value, so the
    // capital C comes before a. Only the final extension counts, which leaves out x.orvex.bak.
    EXPECT_EQ(names(files::listFiles(dir.path(), ".orvex")),
              (std::vector<std::string>{"C.ORVEX", "a.orvex", "b.orvex"}));
    EXPECT_EQ(names(files::listFiles(dir.path(), ".orvex", {.recursive = false, .ignoreCase = false})),
              (std::vector<std::string>{"a.orvex", "b.orvex"}));
    // Setting just recursive keeps ignoreCase at its default, so C.ORVEX still matches.
    EXPECT_EQ(names(files::listFiles(dir.path(), ".orvex", {.recursive = true})),
              (std::vector<std::string>{"C.ORVEX", "a.orvex", "b.orvex", "sub/deep.orvex"}));
    // With no extension given, the five top-level files count and the two folders do not.
    EXPECT_EQ(files::listFiles(dir.path()).size(), 5u);
    // A missing folder gives an empty list, so a caller cannot tell it from a folder with no
    // match.
    EXPECT_TRUE(files::listFiles(dir / "missing", ".orvex").empty());
    EXPECT_EQ(names(files::listFolders(dir.path())), (std::vector<std::string>{"folder.orvex", "sub"}));
}

TEST(FilesSafeJoin, RefusesNamesThatEscapeTheirFolder)
{
    using files::NameRule;
    struct Case {
        // A std::string and not a C string, so the row with an embedded NUL keeps its three bytes.
        std::string name;
        NameRule rule;
        const char* joined;  // nullptr: refused
    } cases[] = {
        {"song.orvex", NameRule::SingleName, "song.orvex"},
        {"My Song (v2).orvex", NameRule::SingleName, "My Song (v2).orvex"},
        {"..song", NameRule::SingleName, "..song"},  // dots inside a name are harmless
        {"", NameRule::SingleName, nullptr},
        {".", NameRule::SingleName, nullptr},
        {"..", NameRule::SingleName, nullptr},
        {"a/b", NameRule::SingleName, nullptr},
        {"a\\b", NameRule::SingleName, nullptr},
        {"/etc/passwd", NameRule::Nested, nullptr},
        {"\\share\\x", NameRule::Nested, nullptr},
        {"C:evil", NameRule::Nested, nullptr},
        {std::string("a\0b", 3), NameRule::SingleName, nullptr},
        {"audio/track.ogg", NameRule::Nested, "audio/track.ogg"},
        {"audio\\track.ogg", NameRule::Nested, "audio/track.ogg"},
        {"./a//b/", NameRule::Nested, "a/b"},
        {"a/../../x", NameRule::Nested, nullptr},
        {"a/..", NameRule::Nested, nullptr},
        {"a\\..\\..\\x", NameRule::Nested, nullptr},
        {"./", NameRule::Nested, nullptr},
    };
    // This folder is not created here, so the results must come from the name and rule without
    // needing it on disk.
    std::filesystem::path root = "/data/CustomSongs";
    for (const auto& c : cases) {
        // SingleName refuses both kinds of slash. Nested takes either as a separator and drops
        // empty and "." parts, so "./a//b/" joins as "a/b". A ".." part is refused even where the
        // path would stay inside the root, as in "a/..", and so is a name with nothing left, such
        // as "./".
        auto r = files::safeJoin(root, c.name, c.rule);
        if (c.joined) {
            ASSERT_TRUE(r.ok()) << c.name << ": " << r.message();
            EXPECT_EQ(*r, root / c.joined) << c.name;
        } else {
            ASSERT_FALSE(r.ok()) << c.name;
            EXPECT_EQ(r.kind(), engine::ErrorKind::InvalidArgument);
        }
    }
}

}  // namespace

namespace {

TEST(FilesCopyMove, CopyMoveSizeAndRemoveFolder)
{
    TempDir dir;
    orvex::testing::writeFile(dir / "a.ogg", std::string(200000, 'x'));
    ASSERT_TRUE(files::copyFile(dir / "a.ogg", dir / "b.ogg").ok());
    EXPECT_EQ(*files::fileSize(dir / "b.ogg"), 200000u);
    // A failed copy must not leave an empty destination behind, which the next check confirms.
    EXPECT_EQ(files::copyFile(dir / "none", dir / "c.ogg").kind(), engine::ErrorKind::NotFound);
    EXPECT_FALSE(files::isFile(dir / "c.ogg"));
    ASSERT_TRUE(files::moveFile(dir / "b.ogg", dir / "c.ogg").ok());
    EXPECT_FALSE(files::isFile(dir / "b.ogg"));
    EXPECT_EQ(files::fileSize(dir / "b.ogg").kind(), engine::ErrorKind::NotFound);

    orvex::testing::writeFile(dir / "tree" / "x" / "y.txt", "y");
    ASSERT_TRUE(files::removeFolder(dir / "tree").ok());
    EXPECT_FALSE(files::isFolder(dir / "tree"));
    // Removing a folder that is already gone counts as success, so the call can be repeated.
    EXPECT_TRUE(files::removeFolder(dir / "tree").ok());
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.ogg", "c.ogg"}));
}

struct Played {
    std::vector<std::string> songs;
    int count = 0;
    ORVEX_JSON_FIELDS(songs, count)
};

TEST(JsonFile, LoadTellsMissingFromInvalidAndSaveRoundTrips)
{
    TempDir dir;
    Played p;
    // A value other than the default, so the later check shows that neither the missing nor the
    // invalid file reset the record.
    p.count = 5;
    EXPECT_EQ(engine::json::loadFile(dir / "played.bin", p), engine::json::LoadStatus::Missing);
    orvex::testing::writeFile(dir / "played.bin", "{not json");
    std::string error;
    EXPECT_EQ(engine::json::loadFile(dir / "played.bin", p, nullptr, &error), engine::json::LoadStatus::Invalid);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(p.count, 5);

    p.songs = {"a", "b"};
    // Saving replaces the invalid text left by the step above, so the load that follows reads only
    // what was saved.
    ASSERT_TRUE(engine::json::saveFile(dir / "played.bin", p).ok());
    Played back;
    EXPECT_EQ(engine::json::loadFile(dir / "played.bin", back), engine::json::LoadStatus::Loaded);
    EXPECT_EQ(back.songs, p.songs);
    EXPECT_EQ(back.count, 5);
}

}  // namespace
