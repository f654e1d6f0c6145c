/*
 * Wraps one libzip handle to read, extract and change zip archives, turning libzip failures into
 * the engine's Error values. Reads look up the name, open the entry and pump its decoded bytes in
 * chunks into memory or a temporary file. Changes are only queued in the handle; close() writes
 * them, and destroying or overwriting the object first drops them. An archive opened from memory
 * also owns the bytes that libzip reads from.
 */
#include "engine/util/ZipArchive.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zip.h>

#include "engine/util/Files.h"

namespace engine {

namespace {

// Damaged data maps to Parse, which pump later turns into WrongPassword for encrypted entries, so
// moving a code between these groups changes what a caller is told about passwords. The system
// error matters only for open and read failures, where ENOENT means a missing file.
ErrorKind kindOf(int zipError, int systemError)
{
    switch (zipError) {
    case ZIP_ER_NOENT: return ErrorKind::NotFound;
    case ZIP_ER_OPEN:
    case ZIP_ER_READ: return systemError == ENOENT ? ErrorKind::NotFound : ErrorKind::Io;
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF: return ErrorKind::Parse;
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return ErrorKind::WrongPassword;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_COMPNOTSUPP: return ErrorKind::Unsupported;
    case ZIP_ER_INVAL:
    case ZIP_ER_RDONLY:
    case ZIP_ER_EXISTS: return ErrorKind::InvalidArgument;
    default: return ErrorKind::Io;
    }
}

// Only reads `error`; a caller that initialised one must still call zip_error_fini, and only after
// this has built the message.
Error fromZipError(zip_error_t* error, const std::string& what)
{
    int code = zip_error_code_zip(error);
    int sys = zip_error_code_system(error);
    return makeError(kindOf(code, sys), what + ": " + zip_error_strerror(error));
}

// Lets ZipFile close the entry on each return path. An entry is held in a local variable, so it is
// closed while the archive handle is still open.
struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

using ZipFile = std::unique_ptr<zip_file_t, FileCloser>;

}  // namespace

// Takes over the handle. `memory` is null for an archive on disk; otherwise it holds the buffer
// the handle reads from.
ZipArchive::ZipArchive(zip* handle, bool readOnly, std::unique_ptr<Bytes> memory)
    : m_zip(handle),
      m_readOnly(readOnly),
      m_memory(std::move(memory))
{
}

// The source is left with a null handle, so its destructor discards nothing. Moving the unique_ptr
// keeps the Bytes object at its address, which libzip still points to.
ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : m_zip(std::exchange(other.m_zip, nullptr)),
      m_readOnly(other.m_readOnly),
      m_memory(std::move(other.m_memory)),
      m_password(std::move(other.m_password)),
      m_maxReadSize(other.m_maxReadSize),
      m_maxExtractSize(other.m_maxExtractSize)
{
}

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept
{
    if (this != &other) {
        // Drops this archive's own unsaved changes. It must come before m_memory is replaced,
        // because the old handle may still read from the old buffer.
        if (m_zip) zip_discard(m_zip);
        m_zip = std::exchange(other.m_zip, nullptr);
        m_readOnly = other.m_readOnly;
        m_memory = std::move(other.m_memory);
        m_password = std::move(other.m_password);
        m_maxReadSize = other.m_maxReadSize;
        m_maxExtractSize = other.m_maxExtractSize;
    }
    return *this;
}

ZipArchive::~ZipArchive()
{
    // Unsaved changes are lost here; call close() to keep them. Members are destroyed after this
    // body, so the memory buffer outlives the handle that uses it.
    if (m_zip) zip_discard(m_zip);
}

Result<ZipArchive> ZipArchive::open(const std::filesystem::path& file, Mode mode)
{
    // Write keeps an existing archive and creates a missing one. The remaining mode also creates,
    // but starts empty even if the file exists.
    int flags = mode == Mode::Read ? ZIP_RDONLY : mode == Mode::Write ? ZIP_CREATE : (ZIP_CREATE | ZIP_TRUNCATE);
    int code = 0;
    zip* handle = zip_open(file.c_str(), flags, &code);
    if (!handle) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        Error e = fromZipError(&error, "cannot open " + file.string());
        // zip_open hands back only a libzip code, so an open failure on a path that is not a file
        // is set to NotFound here, whatever the system error says.
        if (code == ZIP_ER_OPEN && !files::isFile(file)) e.kind = ErrorKind::NotFound;
        zip_error_fini(&error);
        return e;
    }
    return ZipArchive(handle, mode == Mode::Read, nullptr);
}

Result<ZipArchive> ZipArchive::openMemory(ByteView data)
{
    // A private copy, so the caller's view may go away after this call. The 0 passed below tells
    // libzip not to free it; m_memory does that.
    auto memory = std::make_unique<Bytes>(data.begin(), data.end());
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(memory->data(), memory->size(), 0, &error);
    if (!source) {
        Error e = fromZipError(&error, "cannot read archive from memory");
        zip_error_fini(&error);
        return e;
    }
    zip* handle = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!handle) {
        // libzip takes over the source only when the open succeeds, so on failure it has to be
        // freed here.
        zip_source_free(source);
        Error e = fromZipError(&error, "cannot read archive from memory");
        zip_error_fini(&error);
        return e;
    }
    zip_error_fini(&error);
    return ZipArchive(handle, true, std::move(memory));
}

// Reads the error stored in the handle, so it needs an open archive and must be called right after
// the libzip call that failed.
Error ZipArchive::lastError(const std::string& what) const { return fromZipError(zip_get_error(m_zip), what); }

void ZipArchive::setPassword(std::string password)
{
    m_password = std::move(password);
    // This default serves reads that pass no password, while the stored copy serves setEncryption
    // when writing. An empty password clears the default.
    if (m_zip) zip_set_default_password(m_zip, m_password.empty() ? nullptr : m_password.c_str());
}

// Needs an open archive; entries() and find() check that first. Flags of 0 describe the entry with
// its pending changes included.
std::optional<ZipArchive::EntryInfo> ZipArchive::statEntry(std::uint64_t index) const
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, index, 0, &st) != 0 || !st.name) return std::nullopt;  // deleted
    EntryInfo info;
    info.name = st.name;
    info.index = index;
    // `valid` tells which fields libzip filled in, and the others fall back to 0. A size of 0 can
    // thus mean unknown, which is why read and extract also count the bytes they receive.
    info.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    info.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    info.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
    info.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
    // Zip has no separate folder type here: a name such as "maps/" with a trailing slash marks
    // one.
    info.isFolder = !info.name.empty() && info.name.back() == '/';
    // Two values only: any method other than Store, or an unknown one, is reported as Deflate.
    info.compression =
        (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE ? Compression::Store : Compression::Deflate;
    info.modified = (st.valid & ZIP_STAT_MTIME) ? st.mtime : 0;
    return info;
}

std::vector<ZipArchive::EntryInfo> ZipArchive::entries() const
{
    std::vector<EntryInfo> out;
    if (!m_zip) return out;
    zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // A deleted entry keeps its slot until close(), so it is skipped and the indexes can have
        // gaps. After removing the second of three entries, the result holds indexes 0 and 2; use
        // `info.index`, not the position in the vector.
        if (auto info = statEntry(static_cast<std::uint64_t>(i))) out.push_back(std::move(*info));
    }
    return out;
}

// A closed archive and an unknown name both give nullopt; locate keeps them apart. A result
// therefore also proves that m_zip is set, which read and extract rely on.
std::optional<ZipArchive::EntryInfo> ZipArchive::find(std::string_view name) const
{
    auto index = locate(name);
    if (!index) return std::nullopt;
    return statEntry(static_cast<std::uint64_t>(*index));
}

Result<std::int64_t> ZipArchive::locate(std::string_view name) const
{
    if (!m_zip) return makeError(ErrorKind::InvalidArgument, "archive is closed");
    // libzip wants a null-terminated name, which a string_view does not promise. The lookup is
    // exact, including case.
    std::string key(name);
    zip_int64_t index = zip_name_locate(m_zip, key.c_str(), 0);
    if (index < 0) return makeError(ErrorKind::NotFound, "no entry \"" + key + "\" in the archive");
    return static_cast<std::int64_t>(index);
}

namespace {

// Opens an entry for reading; a wrong password, a missing one and an
// unsupported method each get their own error.
Result<ZipFile> openEntry(zip* z, std::uint64_t index, const std::string& name,
                          std::optional<std::string_view> password)
{
    zip_file_t* f = nullptr;
    // No password given means the archive's default from setPassword. An empty one is different:
    // it opens the entry with no password at all, even if a default is set.
    if (password) {
        std::string pw(*password);
        f = zip_fopen_index_encrypted(z, index, 0, pw.empty() ? nullptr : pw.c_str());
    } else {
        f = zip_fopen_index(z, index, 0);
    }
    if (!f) {
        Error e = fromZipError(zip_get_error(z), "cannot open entry \"" + name + "\"");
        // Covers both libzip cases, none given and not accepted, since kindOf merges them.
        if (e.kind == ErrorKind::WrongPassword) e.message = "wrong or missing password for entry \"" + name + "\"";
        return e;
    }
    return ZipFile(f);
}

// Reads the rest of an entry through `sink`; a failed check at the end
// (CRC, or the AES authentication code) is reported, never passed on as data.
template <class Sink>
Status pump(zip_file_t* f, bool encrypted, const std::string& name, Sink&& sink)
{
    // Chunks reach the sink before the check at the end of the entry has run. What the sink stored
    // is valid only if pump succeeds, so callers must throw away partial results: read drops its
    // buffer and extract deletes its temporary file.
    char buf[64 * 1024];
    for (;;) {
        zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0) {
            Error e = fromZipError(zip_file_get_error(f), "cannot read entry \"" + name + "\"");
            // A password that passes the quick check but is still wrong fails the MAC here.
            if (encrypted && e.kind == ErrorKind::Parse) {
                // Without encryption the same failure stays Parse, since a password cannot be the
                // cause.
                e.kind = ErrorKind::WrongPassword;
                e.message = "entry \"" + name + "\" failed its check: wrong password or damaged data";
            }
            return e;
        }
        if (n == 0) return {};
        // A sink can only say no, not why. A caller with a better reason must remember it itself,
        // as extract does with `overLimit`.
        if (!sink(buf, static_cast<size_t>(n))) return makeError(ErrorKind::Io, "cannot store entry \"" + name + "\"");
    }
}

}  // namespace

Result<Bytes> ZipArchive::read(std::string_view name, std::optional<std::string_view> password) const
{
    auto info = find(name);
    if (!info) return makeError(ErrorKind::NotFound, "no entry \"" + std::string(name) + "\" in the archive");
    // Refuses by the declared size before any data is decoded, which also bounds the reserve
    // below. Unlike the extract limit, 0 does not mean unlimited here.
    if (info->size > m_maxReadSize)
        return makeError(ErrorKind::InvalidArgument, "entry \"" + info->name + "\" is too large to read into memory");
    auto file = openEntry(m_zip, info->index, info->name, password);
    if (!file) return file.error();
    Bytes out;
    out.reserve(static_cast<size_t>(info->size));
    Status s = pump(file->get(), info->encrypted, info->name, [&](const char* data, size_t n) {
        // Counts the real bytes, for entries whose declared size is unknown or too small. With a
        // limit of 100 KiB, a first chunk of 64 KiB is kept and a second one, making 128, stops
        // the read.
        if (out.size() + n > m_maxReadSize) return false;
        out.insert(out.end(), data, data + n);
        return true;
    });
    if (!s) return s.error();
    return out;
}

Result<std::string> ZipArchive::readText(std::string_view name, std::optional<std::string_view> password) const
{
    auto bytes = read(name, password);
    if (!bytes) return bytes.error();
    std::string text(asText(*bytes));
    // Drops one UTF-8 byte order mark, which would otherwise show up as an invisible first
    // character in comparisons and parsing.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

Status ZipArchive::extract(std::string_view name, const std::filesystem::path& target,
                           std::optional<std::string_view> password) const
{
    auto info = find(name);
    if (!info) return makeError(ErrorKind::NotFound, "no entry \"" + std::string(name) + "\" in the archive");
    // A limit of 0 means no limit.
    if (m_maxExtractSize > 0 && info->size > m_maxExtractSize)
        return makeError(ErrorKind::InvalidArgument,
                         "entry \"" + info->name + "\" is larger than " + std::to_string(m_maxExtractSize) + " bytes");
    auto file = openEntry(m_zip, info->index, info->name, password);
    if (!file) return file.error();

    // Stream into a temporary file beside the target, then rename over it.
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // The temporary file sits in the target's own folder, because rename cannot cross file
    // systems. For "save.dat" the pattern is ".save.dat.tmp-XXXXXX".
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp fills in the X's inside `pattern`, so from here on it names the real file for the
    // rename and the unlink. It creates the file for the owner only, so the mode is widened
    // afterwards.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return makeError(ErrorKind::Io, "cannot create " + target.string() + ": " + std::strerror(errno));
    ::fchmod(fd, 0644);
    std::uint64_t written = 0;
    bool overLimit = false;
    Status s = pump(file->get(), info->encrypted, info->name, [&](const char* data, size_t n) {
        // A size field can lie: the bytes themselves are counted too.
        written += n;
        if (m_maxExtractSize > 0 && written > m_maxExtractSize) {
            overLimit = true;
            return false;
        }
        while (n > 0) {
            // write may store less than asked, so the loop goes on with the rest, and a call
            // interrupted by a signal is simply repeated.
            ssize_t w = ::write(fd, data, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            data += w;
            n -= static_cast<size_t>(w);
        }
        return true;
    });
    // The data is flushed before the rename, so that after a crash the target name does not point
    // at contents that never reached the disk. The close is kept out of this condition because it
    // must run on failure too.
    bool flushed = s && ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    // The conditions run left to right, so the rename happens only when all before it succeeded.
    // On any failure the temporary file is removed and an existing target keeps its old contents.
    if (!s || !flushed || !closed || ::rename(pattern.c_str(), target.c_str()) != 0) {
        ::unlink(pattern.c_str());
        // Tested before `s`, which in this case holds only pump's general "cannot store" error.
        if (overLimit)
            return makeError(ErrorKind::InvalidArgument, "entry \"" + info->name + "\" is larger than " +
                                                             std::to_string(m_maxExtractSize) + " bytes");
        if (!s) return s;
        return makeError(ErrorKind::Io, "cannot write " + target.string() + ": " + std::strerror(errno));
    }
    return {};
}

Status ZipArchive::extractAll(const std::filesystem::path& folder) const
{
    auto all = entries();
    // Paths are worked out for all entries before anything is written, so a name that safeJoin
    // rejects leaves the disk untouched. The plan points into `all`, which must not change while
    // the plan is in use.
    std::vector<std::pair<const EntryInfo*, std::filesystem::path>> plan;
    for (const auto& e : all) {
        auto path = files::safeJoin(folder, e.name, files::NameRule::Nested);
        if (!path) return path.error();
        plan.emplace_back(&e, *path);
    }
    for (const auto& [entry, path] : plan) {
        if (entry->isFolder) {
            if (Status s = files::createFolders(path); !s) return s;
            continue;
        }
        // An archive may list a file without its folder, or before it, so the parent is made for
        // each file.
        if (Status s = files::createFolders(path.parent_path()); !s) return s;
        // Passes no password, so encrypted entries use the one from setPassword. The first failure
        // ends the loop, and files extracted earlier stay in place.
        if (Status s = extract(entry->name, path); !s) return s;
    }
    return {};
}

Status ZipArchive::setEncryption(std::uint64_t index, const WriteOptions& options)
{
    // A password in the options wins over the archive's, even when it is empty: with "abc" set on
    // the archive and "" in the options, no encryption is set for this entry.
    const std::string& password = options.password ? *options.password : m_password;
    if (password.empty()) return {};
    // The 1 asks about encrypting; a libzip build may lack AES support altogether.
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        return makeError(ErrorKind::Unsupported, "this libzip cannot write AES-256 entries");
    if (zip_file_set_encryption(m_zip, index, ZIP_EM_AES_256, password.c_str()) != 0)
        return lastError("cannot encrypt entry");
    return {};
}

// Queues the entry, replacing one of the same name. The data is copied because libzip reads it
// only when close() runs, when the caller's view may be gone.
Status ZipArchive::write(std::string_view name, ByteView data, const WriteOptions& options)
{
    if (!m_zip) return makeError(ErrorKind::InvalidArgument, "archive is closed");
    if (m_readOnly) return makeError(ErrorKind::InvalidArgument, "archive is open for reading only");
    if (name.empty()) return makeError(ErrorKind::InvalidArgument, "empty entry name");
    // libzip frees the copy once the archive is written or discarded. It
    // keeps no buffer of an empty entry, and would never free one given to
    // it, so an empty entry gets none.
    void* copy = nullptr;
    if (!data.empty()) {
        copy = std::malloc(data.size());
        if (!copy) return makeError(ErrorKind::Internal, "out of memory");
        std::memcpy(copy, data.data(), data.size());
    }
    // The last argument hands the copy to libzip. That takes effect only if the source is created,
    // so the failure branch still frees it.
    zip_source_t* source = zip_source_buffer(m_zip, copy, data.size(), copy != nullptr);
    if (!source) {
        std::free(copy);
        return lastError("cannot add entry");
    }
    std::string key(name);
    // Once added, the source belongs to the archive and must not be freed here. If adding fails it
    // is still ours, and freeing it releases the copied data too.
    zip_int64_t index = zip_file_add(m_zip, key.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return lastError("cannot add entry \"" + key + "\"");
    }
    auto i = static_cast<zip_uint64_t>(index);
    zip_int32_t method = options.compression == Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(m_zip, i, method, 0) != 0) return lastError("cannot set compression");
    // A `modified` of 0 means the caller gave no time, so none is set.
    if (options.modified != 0) zip_file_set_mtime(m_zip, i, options.modified, 0);
    return setEncryption(i, options);
}

// Like write, but libzip reads the data from disk at close(), so the source file must stay in
// place, with its contents unchanged, until then.
Status ZipArchive::addFile(std::string_view name, const std::filesystem::path& source, const WriteOptions& options)
{
    if (!m_zip) return makeError(ErrorKind::InvalidArgument, "archive is closed");
    if (m_readOnly) return makeError(ErrorKind::InvalidArgument, "archive is open for reading only");
    if (!files::isFile(source)) return makeError(ErrorKind::NotFound, "no file " + source.string());
    // Start 0 and length -1 take the whole file.
    zip_source_t* src = zip_source_file(m_zip, source.c_str(), 0, -1);
    if (!src) return lastError("cannot read " + source.string());
    std::string key(name);
    zip_int64_t index = zip_file_add(m_zip, key.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(src);
        return lastError("cannot add entry \"" + key + "\"");
    }
    auto i = static_cast<zip_uint64_t>(index);
    zip_int32_t method = options.compression == Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(m_zip, i, method, 0) != 0) return lastError("cannot set compression");
    if (options.modified != 0) zip_file_set_mtime(m_zip, i, options.modified, 0);
    return setEncryption(i, options);
}

Status ZipArchive::remove(std::string_view name)
{
    if (m_readOnly) return makeError(ErrorKind::InvalidArgument, "archive is open for reading only");
    auto index = locate(name);
    if (!index) return index.error();
    // Pending until close(). The other entries keep their indexes meanwhile.
    if (zip_delete(m_zip, static_cast<zip_uint64_t>(*index)) != 0) return lastError("cannot delete entry");
    return {};
}

Status ZipArchive::rename(std::string_view from, std::string_view to)
{
    if (m_readOnly) return makeError(ErrorKind::InvalidArgument, "archive is open for reading only");
    auto index = locate(from);
    if (!index) return index.error();
    std::string key(to);
    // A name that another entry already has makes libzip fail, which is reported as
    // InvalidArgument; unlike write, nothing is replaced.
    if (zip_file_rename(m_zip, static_cast<zip_uint64_t>(*index), key.c_str(), ZIP_FL_ENC_UTF_8) != 0)
        return lastError("cannot rename entry");
    return {};
}

// Carries out all queued changes, so errors from compressing, encrypting or reading added files
// can first appear here. Closing again does nothing and succeeds.
Status ZipArchive::close()
{
    if (!m_zip) return {};
    // On failure libzip keeps the handle open, so m_zip stays set: lastError can read it, and the
    // caller may try again or let the destructor discard it.
    if (zip_close(m_zip) != 0) return lastError("cannot write archive");
    // A successful zip_close has freed the handle, and the null stops the destructor from
    // discarding it a second time. Later calls see the archive as closed.
    m_zip = nullptr;
    return {};
}

}  // namespace engine
