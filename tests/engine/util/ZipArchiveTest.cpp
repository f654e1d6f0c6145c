/*
 * Tests ZipArchive by writing archives into a temporary folder, closing them and opening them
 * again to read back. Changes reach the disk only through close(), so the writing handle lives in
 * its own block that ends before the archive is reopened. Passwords can be given per entry or for
 * the whole archive. Failures come back as Result values with an ErrorKind, which the tests check
 * for wrong passwords, absent entries, damaged data and refused names.
 */
#include "engine/util/ZipArchive.h"

#include <gtest/gtest.h>

#include "engine/util/Files.h"
#include "support/TempDir.h"

namespace {

using engine::ErrorKind;
using engine::ZipArchive;
using orvex::testing::TempDir;

// Folds a failed read into a bracketed message, so that a comparison shows the reason for the
// failure and never dereferences a result that has no value.
std::string text(const engine::Result<std::string>& r) { return r.ok() ? *r : "<" + r.message() + ">"; }

TEST(ZipArchive, AesEntriesWrittenReadBackAndRefusedWithWrongPassword)
{
    TempDir dir;
    auto path = dir / "song.orvex";
    {
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Create);
        ASSERT_TRUE(zip.ok()) << zip.message();
        ASSERT_TRUE(zip->writeText("beatmap.meta.bin", R"({"name":"x"})", {.password = "s3cret"}).ok());
        ASSERT_TRUE(zip->writeText("track.data.json", "{}").ok());
        // Store keeps the data uncompressed, which lets the size check below expect exactly 5,000
        // bytes; deflate would shrink a run of one letter to a fraction of that. The name also
        // carries non-ASCII characters and a folder.
        ASSERT_TRUE(
            zip->writeText("Ünïcødé/名前.ogg", std::string(5000, 'a'), {.compression = ZipArchive::Compression::Store})
                .ok());
        ASSERT_TRUE(zip->close().ok());
    }

    auto zip = ZipArchive::open(path);
    ASSERT_TRUE(zip.ok()) << zip.message();
    auto entries = zip->entries();
    // Entries are indexed by position below, so the count has to be asserted first. They come back
    // in the order in which they were written.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "beatmap.meta.bin");
    EXPECT_TRUE(entries[0].encrypted);
    EXPECT_FALSE(entries[1].encrypted);
    EXPECT_EQ(entries[2].name, "Ünïcødé/名前.ogg");
    EXPECT_EQ(entries[2].compression, ZipArchive::Compression::Store);
    EXPECT_EQ(entries[2].size, 5000u);
    EXPECT_EQ(entries[2].compressedSize, 5000u);

    EXPECT_EQ(text(zip->readText("track.data.json")), "{}");
    EXPECT_EQ(text(zip->readText("beatmap.meta.bin", "s3cret")), R"({"name":"x"})");
    EXPECT_EQ(zip->readText("Ünïcødé/名前.ogg")->size(), 5000u);

    auto wrong = zip->read("beatmap.meta.bin", "guess");
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(wrong.kind(), ErrorKind::WrongPassword);
    // A missing password gives the same kind as an incorrect one, so callers can handle both by
    // asking for the password.
    auto none = zip->read("beatmap.meta.bin");
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.kind(), ErrorKind::WrongPassword);

    // The archive password serves every entry that has no password given.
    zip->setPassword("s3cret");
    EXPECT_EQ(text(zip->readText("beatmap.meta.bin")), R"({"name":"x"})");
    EXPECT_EQ(zip->read("missing.bin").kind(), ErrorKind::NotFound);
}

TEST(ZipArchive, ArchivePasswordEncryptsNewEntriesAndExtractChecksIt)
{
    TempDir dir;
    auto path = dir / "stage.stagequest";
    {
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Create);
        ASSERT_TRUE(zip.ok());
        // Set before any write, so a.txt is encrypted without options of its own. The explicit
        // password on b.txt takes precedence over this one, which is why the archive password
        // fails on it later.
        zip->setPassword("pack");
        ASSERT_TRUE(zip->writeText("a.txt", "alpha").ok());
        ASSERT_TRUE(zip->writeText("b.txt", "beta", {.password = "other"}).ok());
        ASSERT_TRUE(zip->close().ok());
    }
    auto zip = ZipArchive::open(path);
    ASSERT_TRUE(zip.ok());
    EXPECT_TRUE(zip->find("a.txt")->encrypted);
    EXPECT_EQ(text(zip->readText("a.txt", "pack")), "alpha");
    EXPECT_EQ(text(zip->readText("b.txt", "other")), "beta");
    EXPECT_EQ(zip->read("b.txt", "pack").kind(), ErrorKind::WrongPassword);

    // The password is checked before the target appears: a refused extraction must leave no file,
    // not even an empty or partial one.
    EXPECT_EQ(zip->extract("a.txt", dir / "out.txt", "nope").kind(), ErrorKind::WrongPassword);
    EXPECT_FALSE(engine::files::isFile(dir / "out.txt"));
    ASSERT_TRUE(zip->extract("a.txt", dir / "out.txt", "pack").ok());
    EXPECT_EQ(orvex::testing::readFile(dir / "out.txt"), "alpha");
}

TEST(ZipArchive, ReplaceDeleteAndRenamePersistOnlyAfterClose)
{
    TempDir dir;
    auto path = dir / "pack.zip";
    {
        // Write mode is used on a path that does not exist yet, so it has to create the archive;
        // the next block opens the same path to modify it.
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Write);
        ASSERT_TRUE(zip.ok());
        ASSERT_TRUE(zip->writeText("keep.txt", "v1").ok());
        ASSERT_TRUE(zip->writeText("drop.txt", "x").ok());
        ASSERT_TRUE(zip->writeText("old.txt", "o").ok());
        ASSERT_TRUE(zip->close().ok());
    }
    {
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Write);
        ASSERT_TRUE(zip.ok());
        // Writing an existing name replaces that entry and adds no second one, as the final list
        // of names confirms.
        ASSERT_TRUE(zip->writeText("keep.txt", "v2").ok());
        ASSERT_TRUE(zip->remove("drop.txt").ok());
        ASSERT_TRUE(zip->rename("old.txt", "new.txt").ok());
        // The failed removal returns an error, while the earlier changes stay pending in the
        // handle.
        EXPECT_EQ(zip->remove("absent.txt").kind(), ErrorKind::NotFound);
        // Dropped without close: nothing changes on disk.
    }
    {
        auto zip = ZipArchive::open(path);
        ASSERT_TRUE(zip.ok());
        EXPECT_EQ(text(zip->readText("keep.txt")), "v1");
        EXPECT_TRUE(zip->contains("drop.txt"));
    }
    {
        // The same edits as before, this time followed by close(), so the only difference between
        // the two blocks is the commit.
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Write);
        ASSERT_TRUE(zip.ok());
        ASSERT_TRUE(zip->writeText("keep.txt", "v2").ok());
        ASSERT_TRUE(zip->remove("drop.txt").ok());
        ASSERT_TRUE(zip->rename("old.txt", "new.txt").ok());
        ASSERT_TRUE(zip->close().ok());
    }
    auto zip = ZipArchive::open(path);
    ASSERT_TRUE(zip.ok());
    std::vector<std::string> names;
    for (const auto& e : zip->entries()) names.push_back(e.name);
    // Sorted because this check is about which names exist, not about their order after a
    // replacement and a rename.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"keep.txt", "new.txt"}));
    EXPECT_EQ(text(zip->readText("keep.txt")), "v2");
    EXPECT_EQ(zip->writeText("x", "y").kind(), ErrorKind::InvalidArgument);  // opened for reading
}

// An empty entry (an empty chart, manifest or record) once leaked its buffer,
// kept or discarded: the sanitizer build's leak check holds this test to it.
TEST(ZipArchive, EmptyEntriesReadBackEmptyAndHoldNoBuffer)
{
    TempDir dir;
    auto path = dir / "empty.zip";
    {
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Create);
        // The next three entries cover the ways empty data can be written: with default
        // compression, stored and encrypted.
        ASSERT_TRUE(zip.ok());
        ASSERT_TRUE(zip->writeText("plain.txt", "").ok());
        ASSERT_TRUE(zip->writeText("stored.txt", "", {.compression = ZipArchive::Compression::Store}).ok());
        ASSERT_TRUE(zip->writeText("sealed.txt", "", {.password = "s3cret"}).ok());
        ASSERT_TRUE(zip->close().ok());
    }
    {
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Write);
        ASSERT_TRUE(zip.ok());
        ASSERT_TRUE(zip->writeText("discarded.txt", "").ok());  // dropped without close
    }
    auto zip = ZipArchive::open(path);
    ASSERT_TRUE(zip.ok());
    // Only the three closed entries count; the one added and then dropped must not show up.
    EXPECT_EQ(zip->entries().size(), 3u);
    EXPECT_EQ(text(zip->readText("plain.txt")), "");
    EXPECT_EQ(text(zip->readText("stored.txt")), "");
    EXPECT_EQ(text(zip->readText("sealed.txt", "s3cret")), "");
}

TEST(ZipArchive, MemoryArchivesAndBadInputFailAsResults)
{
    TempDir dir;
    auto path = dir / "m.zip";
    {
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Create);
        ASSERT_TRUE(zip.ok());
        ASSERT_TRUE(zip->writeText("big.bin", std::string(100000, 'z')).ok());
        ASSERT_TRUE(zip->close().ok());
    }
    auto bytes = engine::files::readBytes(path);
    ASSERT_TRUE(bytes.ok());
    auto zip = ZipArchive::openMemory(*bytes);
    ASSERT_TRUE(zip.ok()) << zip.message();
    // This read must come before the limit is set, as it proves that the entry itself is readable.
    EXPECT_EQ(zip->read("big.bin")->size(), 100000u);
    // The limit of 1,000 bytes applies to the unpacked size: the entry holds 100,000 bytes, though
    // a run of one letter packs down to far less. This keeps a small archive from filling memory.
    zip->setMaxReadSize(1000);
    EXPECT_EQ(zip->read("big.bin").kind(), ErrorKind::InvalidArgument);

    EXPECT_EQ(ZipArchive::open(dir / "missing.zip").kind(), ErrorKind::NotFound);
    orvex::testing::writeFile(dir / "junk.zip", "this is not a zip archive at all");
    EXPECT_EQ(ZipArchive::open(dir / "junk.zip").kind(), ErrorKind::Parse);
    // The bytes start with the signature of a zip entry, but no directory follows, so recognising
    // the first four bytes is not enough to open it.
    EXPECT_FALSE(ZipArchive::openMemory(engine::asBytes("PK\x03\x04 broken")).ok());

    // A damaged entry is reported, not returned as data.
    engine::Bytes damaged = *bytes;
    // A zip entry starts with 30 fixed bytes and its name, here 7 characters, so offset 60 lies
    // beyond the name. The XOR flips all eight bits, which guarantees that the byte changes. The
    // copy leaves the bytes read earlier as they were.
    damaged[60] ^= 0xFF;
    auto hurt = ZipArchive::openMemory(damaged);
    // The damage may already be noticed on opening or only when the entry is read, and both
    // outcomes are accepted.
    if (hurt.ok()) {
        EXPECT_FALSE(hurt->read("big.bin").ok());
    }
}

TEST(ZipArchive, ExtractAllRefusesNamesThatLeaveTheFolder)
{
    TempDir dir;
    auto path = dir / "evil.zip";
    {
        auto zip = ZipArchive::open(path, ZipArchive::Mode::Create);
        ASSERT_TRUE(zip.ok());
        // The harmless entry is written first on purpose. An extraction that checked each name
        // only on reaching it would already have written this file before it got to the bad one.
        ASSERT_TRUE(zip->writeText("fine.txt", "ok").ok());
        ASSERT_TRUE(zip->writeText("../escape.txt", "bad").ok());
        ASSERT_TRUE(zip->close().ok());
    }
    auto out = dir / "out";
    std::filesystem::create_directory(out);
    auto zip = ZipArchive::open(path);
    ASSERT_TRUE(zip.ok());
    // One name that leads out of the folder refuses the whole archive, so all names must be
    // checked before the first write.
    EXPECT_EQ(zip->extractAll(out).kind(), ErrorKind::InvalidArgument);
    EXPECT_FALSE(engine::files::isFile(out / "fine.txt"));  // nothing written
    EXPECT_FALSE(engine::files::isFile(dir / "escape.txt"));

    auto goodPath = dir / "good.zip";
    {
        auto good = ZipArchive::open(goodPath, ZipArchive::Mode::Create);
        ASSERT_TRUE(good.ok());
        // The audio folder does not exist under out, so extractAll has to create it from the entry
        // name.
        ASSERT_TRUE(good->writeText("audio/song.ogg", "ogg").ok());
        ASSERT_TRUE(good->writeText("cover.png", "png").ok());
        ASSERT_TRUE(good->close().ok());
    }
    auto good = ZipArchive::open(goodPath);
    ASSERT_TRUE(good.ok());
    // The same target folder is used again; the refused archive left nothing behind that could get
    // in the way.
    ASSERT_TRUE(good->extractAll(out).ok());
    EXPECT_EQ(orvex::testing::readFile(out / "audio" / "song.ogg"), "ogg");
    EXPECT_EQ(orvex::testing::readFile(out / "cover.png"), "png");
}

}  // namespace
