#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Bytes.h"
#include "engine/util/Result.h"

struct zip;

namespace engine {

enum class ZipCompression { Deflate, Store };

struct ZipEntryInfo {
    std::string name{};
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
    std::uint32_t crc = 0;
    bool encrypted = false;
    bool isFolder = false;  // name ends with '/'
    ZipCompression compression = ZipCompression::Deflate;
    std::time_t modified = 0;
};

struct ZipWriteOptions {
    ZipCompression compression = ZipCompression::Deflate;
    // Encrypts the entry with WinZip AES-256 under this password; when
    // unset, the archive's password (setPassword) applies, if any.
    std::optional<std::string> password = std::nullopt;
    std::time_t modified = 0;  // 0: now
};

// A zip archive over libzip: song containers, stage bundles, exports.
//
//   auto archive = ZipArchive::open(path, ZipArchive::Mode::Write);
//   if (!archive) ...archive.message()...
//   archive->write("beatmap.meta.bin", bytes, {.password = "secret"});  // WinZip AES-256
//   archive->close();                                                    // commits
//
// Entry names are UTF-8 (names stored in the old code page are converted on
// reading). Changes are kept in memory and written only by close(), which
// replaces the file in one step; an archive dropped without close() leaves
// the file as it was. An archive closed with no entries is removed, as libzip
// does. Every failure comes back as a Result or Status: a wrong or missing
// password is ErrorKind::WrongPassword, a missing entry NotFound, a damaged
// archive or entry Parse. Not thread-safe; use one archive per thread.
class ZipArchive {
public:
    enum class Mode {
        Read,    // existing archive, no changes
        Write,   // existing archive or a new one
        Create,  // a new, empty archive (an existing file is replaced on close)
    };

    using Compression = ZipCompression;
    using EntryInfo = ZipEntryInfo;
    using WriteOptions = ZipWriteOptions;

    static Result<ZipArchive> open(const std::filesystem::path& file, Mode mode = Mode::Read);
    // A read-only archive over bytes in memory (the bytes are copied).
    static Result<ZipArchive> openMemory(ByteView data);

    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&& other) noexcept;
    ~ZipArchive();

    // The password for reading encrypted entries and for encrypting new ones
    // without a password of their own. Empty clears it.
    void setPassword(std::string password);

    std::vector<EntryInfo> entries() const;
    std::optional<EntryInfo> find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name).has_value(); }

    // Entries larger than this are refused by read() (extract() streams and
    // has no limit), so a hostile size field cannot exhaust memory.
    void setMaxReadSize(std::uint64_t bytes) { m_maxReadSize = bytes; }
    // extract() stops at this many bytes, removes what it wrote and fails
    // (0: no limit), whatever size the entry claims.
    void setMaxExtractSize(std::uint64_t bytes) { m_maxExtractSize = bytes; }

    // The entry's bytes. `password` overrides the archive's password.
    Result<Bytes> read(std::string_view name, std::optional<std::string_view> password = std::nullopt) const;
    Result<std::string> readText(std::string_view name, std::optional<std::string_view> password = std::nullopt) const;
    // Streams the entry to `target` (replaced atomically; its folder must exist).
    Status extract(std::string_view name, const std::filesystem::path& target,
                   std::optional<std::string_view> password = std::nullopt) const;
    // Every file entry under `folder`, sub-folders created. Names that would
    // leave the folder ("../x", "/etc/x") refuse the whole extraction before
    // anything is written.
    Status extractAll(const std::filesystem::path& folder) const;

    // Adds the entry, or replaces the entry of that name.
    Status write(std::string_view name, ByteView data, const WriteOptions& options);
    Status write(std::string_view name, ByteView data) { return write(name, data, WriteOptions{}); }
    Status writeText(std::string_view name, std::string_view text, const WriteOptions& options = {})
    {
        return write(name, asBytes(text), options);
    }
    // Adds a file from disk; it is read when the archive is closed, so it must
    // still exist then.
    Status addFile(std::string_view name, const std::filesystem::path& source, const WriteOptions& options = {});
    Status remove(std::string_view name);
    Status rename(std::string_view from, std::string_view to);

    // Writes the changes and closes. The archive is unusable afterwards; on
    // failure it stays open with its changes, and the file is untouched.
    Status close();
    bool isOpen() const { return m_zip != nullptr; }

private:
    ZipArchive(zip* handle, bool readOnly, std::unique_ptr<Bytes> memory);
    Result<std::int64_t> locate(std::string_view name) const;
    std::optional<EntryInfo> statEntry(std::uint64_t index) const;
    Status setEncryption(std::uint64_t index, const WriteOptions& options);
    Error lastError(const std::string& what) const;

    zip* m_zip = nullptr;
    bool m_readOnly = true;
    std::unique_ptr<Bytes> m_memory;  // backing bytes of openMemory
    std::string m_password;
    std::uint64_t m_maxReadSize = 512ull * 1024 * 1024;
    std::uint64_t m_maxExtractSize = 0;
};

}  // namespace engine
