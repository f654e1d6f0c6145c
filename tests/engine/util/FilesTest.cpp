#include "engine/util/Files.h"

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

    auto folder = files::readText(dir.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.kind(), engine::ErrorKind::Io);
}

TEST(FilesRead, TextDropsByteOrderMarkBytesKeepIt)
{
    TempDir dir;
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
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("second, longer")).ok());
    EXPECT_EQ(*files::readText(file), "second, longer");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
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
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = old;
    capped.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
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
    std::filesystem::create_directory(dir / "folder.orvex");

    auto names = [&](const std::vector<std::filesystem::path>& paths) {
        std::vector<std::string> out;
        for (const auto& p : paths) out.push_back(std::filesystem::relative(p, dir.path()).string());
        return out;
    };
    EXPECT_EQ(names(files::listFiles(dir.path(), ".orvex")), (std::vector<std::string>{"C.ORVEX", "a.orvex", "b.orvex"}));
    EXPECT_EQ(names(files::listFiles(dir.path(), ".orvex", {.recursive = false, .ignoreCase = false})),
              (std::vector<std::string>{"a.orvex", "b.orvex"}));
    EXPECT_EQ(names(files::listFiles(dir.path(), ".orvex", {.recursive = true})),
              (std::vector<std::string>{"C.ORVEX", "a.orvex", "b.orvex", "sub/deep.orvex"}));
    EXPECT_EQ(files::listFiles(dir.path()).size(), 5u);
    EXPECT_TRUE(files::listFiles(dir / "missing", ".orvex").empty());
    EXPECT_EQ(names(files::listFolders(dir.path())), (std::vector<std::string>{"folder.orvex", "sub"}));
}

TEST(FilesSafeJoin, RefusesNamesThatEscapeTheirFolder)
{
    using files::NameRule;
    struct Case {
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
    std::filesystem::path root = "/data/CustomSongs";
    for (const auto& c : cases) {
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
