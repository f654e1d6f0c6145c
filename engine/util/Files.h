#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Bytes.h"
#include "engine/util/Result.h"

// File helpers for the user's data. Every user file the game rewrites goes
// through writeAtomic, so a crash or a full disk mid-write leaves the previous
// file whole instead of a truncated one. Errors come back as results.
namespace engine::files {

namespace fs = std::filesystem;

// The whole file. A missing file fails with ErrorKind::NotFound, which is
// distinct from an empty file (ok, ""). readText drops a leading UTF-8 byte
// order mark, as text readers of the original runtime do.
Result<std::string> readText(const fs::path& file);
Result<Bytes> readBytes(const fs::path& file);

// Replaces `file` with `data`: writes a temporary file in the same folder,
// flushes it to disk, renames it over the target and syncs the folder. On
// any failure the old file is left as it was and the temporary file removed.
// The folder must exist (NotFound otherwise). An existing file keeps its
// permission bits.
Status writeAtomic(const fs::path& file, std::string_view data);
Status writeAtomic(const fs::path& file, ByteView data);
// Removes the temporary files that writeAtomic left beside `file` when its
// process was killed mid-write (".<name>.tmp-<pid>-…" of a process that is
// gone); those of a process still running stay. Returns how many went.
std::size_t removeStaleTemporaries(const fs::path& file);
// Whether the process may create and replace files in `folder` (which exists).
bool isWritableFolder(const fs::path& folder);

// Appends to a file (created if missing); for logs, where a torn last line is
// acceptable and rewriting the whole file on every line is not.
Status appendText(const fs::path& file, std::string_view text);

// Copies `from` over `to` (atomically, like writeAtomic), streaming the data.
Status copyFile(const fs::path& from, const fs::path& to);
// Keeps a copy of a file the game could not read before anything writes over
// it: "<name>.bad" beside it, or "<name>.bad2", "<name>.bad3" … when that is
// taken, so no earlier copy is lost. Returns the copy's path.
Result<fs::path> keepUnreadableCopy(const fs::path& file);
// Renames `from` to `to`, replacing it; across file systems it copies and
// then removes the source.
Status moveFile(const fs::path& from, const fs::path& to);
// Size in bytes; NotFound when missing.
Result<std::uint64_t> fileSize(const fs::path& file);

// Creates the folder and any missing parents; ok when it already exists.
Status createFolders(const fs::path& folder);
// Removes a file; ok when it is already gone.
Status removeFile(const fs::path& file);
// Removes a folder and everything in it; ok when it is already gone.
Status removeFolder(const fs::path& folder);

bool isFile(const fs::path& path);
bool isFolder(const fs::path& path);

struct ListOptions {
    bool recursive = false;
    bool ignoreCase = true;  // "Song.ORVEX" counts as ".orvex"
};

// Regular files in `folder` whose names end with `extension` (".bin"; empty
// for every file), sorted by path. A missing folder gives an empty list.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension = {}, ListOptions options = {});
// Immediate sub-folders of `folder`, sorted by path.
std::vector<fs::path> listFolders(const fs::path& folder);

enum class NameRule {
    SingleName,  // one file or folder name: a chart name, a mod name
    Nested,      // a relative path with sub-folders: a zip entry
};

// `folder / name` for a name that comes from outside (a file, an archive, a
// peer). Refuses (InvalidArgument) an empty name, a NUL byte, an absolute
// path or drive letter, any ".." component, and a name that is only "." or
// separators; '\' counts as a separator. With SingleName, also any separator.
// Symbolic links inside `folder` are not resolved.
Result<fs::path> safeJoin(const fs::path& folder, std::string_view name, NameRule rule = NameRule::SingleName);

}  // namespace engine::files
