/*
 * Reads, replaces, appends to, copies, lists and removes files with POSIX calls and
 * std::filesystem, turning failed system calls in the reading and writing functions into error
 * results. A file is replaced by filling a temporary file beside it, flushing that and renaming it
 * over the target. writeAtomic and copyFile both work this way, and moveFile and
 * keepUnreadableCopy build on copyFile. The temporary names writeAtomic uses carry the process id,
 * which removeStaleTemporaries reads back to tell leftovers from files still being written.
 */
#include "engine/util/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {

namespace {

// The error number is passed in because cleanup such as close can change errno before the message
// is built. ENOTDIR, where a parent in the path is not a folder, counts as NotFound just as a
// missing file does.
Error ioError(const std::string& what, const fs::path& path, int err)
{
    ErrorKind kind = (err == ENOENT || err == ENOTDIR) ? ErrorKind::NotFound : ErrorKind::Io;
    return makeError(kind, what + " " + path.string() + ": " + std::strerror(err));
}

// Reads all of `file` into `out`.
Status readAll(const fs::path& file, std::string& out)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ioError("cannot open", file, errno);
    // Opening a folder read-only succeeds, so a folder is caught here by its type. The struct
    // starts zeroed: if fstat fails, st_size is 0 and reading goes on without a reserve.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return makeError(ErrorKind::Io, "cannot read " + file.string() + ": it is a folder");
    }
    // The size only prepares the buffer. The loop runs until read returns 0, so a file that grows
    // meanwhile or reports size 0 is still read to its end.
    if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return ioError("cannot read", file, err);
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return {};
}

// write may take fewer bytes than asked, so this goes on from where the last call stopped: if 60
// of 100 bytes are taken, data moves on by 60 and size drops to 40. On false, errno still holds
// the cause for the caller, and part of the data may already be written. Size 0 succeeds without a
// write.
bool writeFully(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Gives a suffix such as ".tmp-4711-0-1a2b3c4d": process id, a counter shared by all threads, and
// a random number from a per-thread generator. removeStaleTemporaries parses the decimal id up to
// the next dash, so the two must change together.
std::string temporarySuffix()
{
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 gen{std::random_device{}()};
    char buf[48];
    std::snprintf(buf, sizeof buf, ".tmp-%d-%u-%08x", static_cast<int>(::getpid()), counter++,
                  static_cast<unsigned>(gen()));
    return buf;
}

bool endsWith(std::string_view text, std::string_view suffix, bool ignoreCase)
{
    // Keeps the subtraction below from wrapping around. After the cut both texts have the same
    // length, which std::equal needs as it gets only one end. Case folding covers ASCII letters
    // only.
    if (suffix.size() > text.size()) return false;
    text = text.substr(text.size() - suffix.size());
    if (!ignoreCase) return text == suffix;
    return std::equal(text.begin(), text.end(), suffix.begin(), [](char a, char b) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

}  // namespace

Result<std::string> readText(const fs::path& file)
{
    std::string text;
    if (Status s = readAll(file, text); !s) return s.error();
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

Result<Bytes> readBytes(const fs::path& file)
{
    std::string text;
    if (Status s = readAll(file, text); !s) return s.error();
    return Bytes(text.begin(), text.end());
}

Status writeAtomic(const fs::path& file, std::string_view data)
{
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent path; "." lets the temporary file and the folder sync
    // use the current folder.
    if (folder.empty()) folder = ".";
    struct stat old {};
    bool hadOld = ::stat(file.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode))
        return makeError(ErrorKind::Io, "cannot replace " + file.string() + ": it is a folder");

    fs::path temp;
    int fd = -1;
    // O_EXCL refuses a name that already exists, and each further attempt draws a new suffix. Any
    // other error ends the loop at once; a missing folder arrives here as ENOENT and so becomes
    // NotFound.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder / ("." + file.filename().string() + temporarySuffix());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return ioError("cannot create a temporary file for", file, errno);
    }
    if (fd < 0) return makeError(ErrorKind::Io, "cannot create a temporary file for " + file.string());

    // Saves errno first, since close and unlink can overwrite it. A descriptor of -1 means the
    // file is already closed.
    auto fail = [&](const char* what) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Status(ioError(what, file, err));
    };
    // The rename puts a new file with its own mode in place, so the old permission bits are
    // carried over beforehand.
    if (hadOld) ::fchmod(fd, old.st_mode & 07777);
    if (!writeFully(fd, data.data(), data.size())) return fail("cannot write");
    // The data has to reach the disk before the rename; otherwise a power loss could leave the new
    // name in place without its content and the old file gone.
    if (::fsync(fd) != 0) return fail("cannot flush");
    int closed = ::close(fd);
    // Cleared before the result is tested, so that fail does not close the same number again;
    // another thread may have been given it by then.
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("cannot rename over");

    // The rename lives in the folder entry; sync it so it survives a power loss.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place here, so a folder that cannot be opened does not turn
    // the write into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

Status writeAtomic(const fs::path& file, ByteView data) { return writeAtomic(file, asText(data)); }

std::size_t removeStaleTemporaries(const fs::path& file)
{
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = "." + file.filename().string() + ".tmp-";
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // The writer's process id follows the prefix; a name of another form is not ours to remove.
        const std::string rest = name.substr(prefix.size());
        // For "save.json", the name ".save.json.tmp-4711-0-1a2b3c4d" leaves "4711-0-1a2b3c4d", so
        // the dash is at 4 and the id is 4711. A rest with no dash, or with anything but digits
        // before it, is skipped.
        const auto dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos ||
            !std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(dash),
                         [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        // Signal 0 delivers nothing and only tests whether the process exists; EPERM means it
        // exists but belongs to another user. The id must be positive because kill treats 0 and
        // negative numbers as process groups.
        const bool running =
            pid == ::getpid() || (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM));
        if (running) continue;
        // Separate from the loop's error code, so one file that cannot be removed does not end the
        // scan.
        std::error_code gone;
        if (it->is_regular_file(gone) && fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

// Creating or renaming entries in a folder takes search permission as well as write permission.
bool isWritableFolder(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

Status appendText(const fs::path& file, std::string_view text)
{
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return ioError("cannot open", file, errno);
    bool ok = writeFully(fd, text.data(), text.size());
    // Saved before close, which may set errno itself. It is used only when the write failed.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) return ioError("cannot append to", file, err);
    return {};
}

Status copyFile(const fs::path& from, const fs::path& to)
{
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return ioError("cannot open", from, errno);
    fs::path folder = to.parent_path().empty() ? fs::path(".") : to.parent_path();
    std::string pattern = (folder / ("." + to.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp fills in the X's, so from here on pattern is the real temporary name. It creates the
    // file for its owner only, hence the wider mode set below.
    int out = ::mkstemp(pattern.data());
    if (out < 0) {
        int err = errno;
        ::close(in);
        return ioError("cannot create a temporary file for", to, err);
    }
    ::fchmod(out, 0644);
    char buf[64 * 1024];
    const char* failure = nullptr;
    // The file the error message names: the target, unless reading the source fails.
    const fs::path* subject = &to;
    int err = 0;
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failure = "cannot read";
            subject = &from;
            err = errno;
            break;
        }
        if (n == 0) break;
        if (!writeFully(out, buf, static_cast<size_t>(n))) {
            failure = "cannot write";
            err = errno;
            break;
        }
    }
    ::close(in);
    if (!failure && ::fsync(out) != 0) failure = "cannot flush", err = errno;
    // close comes first in the condition so that it runs even after an earlier failure, whose
    // message and error number are then kept.
    if (::close(out) != 0 && !failure) failure = "cannot close", err = errno;
    if (!failure && ::rename(pattern.c_str(), to.c_str()) != 0) failure = "cannot rename over", err = errno;
    if (failure) {
        ::unlink(pattern.c_str());
        return ioError(failure, *subject, err);
    }
    return {};
}

Status moveFile(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    // Only a move across file systems falls back to copying. The source is removed after the copy
    // has succeeded, so a failed copy leaves it in place; if the removal fails, both files exist
    // and the error is returned.
    if (errno != EXDEV) return ioError("cannot move", from, errno);
    if (Status s = copyFile(from, to); !s) return s;
    return removeFile(from);
}

Result<fs::path> keepUnreadableCopy(const fs::path& file)
{
    for (int n = 1; n < 1000; ++n) {
        fs::path copy = file;
        copy += n == 1 ? ".bad" : ".bad" + std::to_string(n);
        std::error_code ec;
        // symlink_status does not follow links, so even a link whose target is gone counts as a
        // taken name.
        if (fs::exists(fs::symlink_status(copy, ec))) continue;
        if (Status copied = copyFile(file, copy); !copied) return copied.error();
        return copy;
    }
    return makeError(ErrorKind::Io, "no free name to keep a copy of " + file.string());
}

Result<std::uint64_t> fileSize(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return ioError("cannot read", file, errno);
    return static_cast<std::uint64_t>(st.st_size);
}

Status removeFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) return makeError(ErrorKind::Io, "cannot remove " + folder.string() + ": " + ec.message());
    return {};
}

Status createFolders(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return makeError(ErrorKind::Io, "cannot create folder " + folder.string() + ": " + ec.message());
    // Keeps an existing path that is not a folder from passing as success.
    if (!fs::is_directory(folder, ec)) return makeError(ErrorKind::Io, "not a folder: " + folder.string());
    return {};
}

Status removeFile(const fs::path& file)
{
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return ioError("cannot remove", file, errno);
    return {};
}

bool isFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension, ListOptions options)
{
    std::vector<fs::path> out;
    std::error_code ec;
    // Each entry gets its own error code, so one that cannot be examined is left out without
    // stopping the listing.
    auto consider = [&](const fs::directory_entry& entry) {
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc)) return;
        // The whole path ends as its file name does: an extension holds no separator.
        if (!extension.empty() && !endsWith(entry.path().native(), extension, options.ignoreCase)) return;
        out.push_back(entry.path());
    };
    if (options.recursive) {
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) consider(*it);
    } else {
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) consider(*it);
        // Every path is the folder's joined with a file name, so comparing
        // whole texts orders them as comparing part by part does, without
        // splitting each path at every comparison.
        std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
        return out;
    }
    // Paths from several folders need the comparison part by part: it puts "a/x" before "a-b/x",
    // while whole texts would reverse them because '-' sorts before '/'.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> listFolders(const fs::path& folder)
{
    std::vector<fs::path> out;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code dirEc;
        if (it->is_directory(dirEc)) out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

Result<fs::path> safeJoin(const fs::path& folder, std::string_view name, NameRule rule)
{
    auto refuse = [&](const char* why) {
        return makeError(ErrorKind::InvalidArgument, "unsafe name \"" + std::string(name) + "\": " + why);
    };
    if (name.empty()) return refuse("empty");
    // System calls read a path only up to the first NUL, so the name checked here would differ
    // from the one opened.
    if (name.find('\0') != std::string_view::npos) return refuse("contains NUL");
    if (name[0] == '/' || name[0] == '\\') return refuse("absolute path");
    if (name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        return refuse("drive letter");

    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end so that the last part is closed too. With Nested, "songs/./a.txt"
    // gives "songs" and "a.txt"; "a/../b" is refused although it would stay inside the folder.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/' || name[i] == '\\') {
            std::string_view part = name.substr(start, i - start);
            start = i + 1;
            if (part == "..") return refuse("leaves its folder");
            if (part.empty() || part == ".") continue;
            parts.push_back(part);
        }
    }
    if (parts.empty()) return refuse("names no file");
    // The separator search also catches "a/", which has only one part.
    if (rule == NameRule::SingleName && (parts.size() > 1 || name.find_first_of("/\\") != std::string_view::npos))
        return refuse("contains a folder separator");
    fs::path out = folder;
    for (std::string_view part : parts) out /= fs::path(std::string(part));
    return out;
}

}  // namespace engine::files
