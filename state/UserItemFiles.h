#pragma once

#include "engine/math/Color.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvex {

// The file handling that playlists and custom profiles share: one JSON file
// per item, "{position:000000}__{letters and digits of the name}.{ext}", in an
// internal and an external folder.
//
// A save never loses what it did not read. Each folder remembers the names of
// the files its last read parsed; a save writes every item through a temporary
// file and a rename, and only after every write landed removes the files it
// read that the list no longer names. Files that could not be read, files past
// the reading limit, other files and sub-folders are never removed or
// replaced: one whose name a save is about to write is first renamed to
// "<name>.unreadable" (or the next free "<name>.unreadable<N>"), with a line
// in the error log.
struct UserItemFolder {
    std::filesystem::path path;
    std::vector<std::string> readNames;
};

namespace useritems {

// Letters and digits of `dirtyString` in order; "unnamed" when none remain.
std::string SanitizeString(std::string_view dirtyString);
// The stored file name of the item at `position`.
std::string FileName(int position, std::string_view name, std::string_view extension);
// The first `limit` files of `folder` ending in "." + `extension`, by name. A
// missing folder has none.
std::vector<std::filesystem::path> ListForRead(const std::filesystem::path& folder, std::string_view extension,
                                               int limit);
// Parses one file: nullopt (with the reason in `error`) when it cannot be read
// or is not a JSON object.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& error);

// "#RRGGBB", upper case, alpha dropped.
std::string ColorString(const engine::Color& color);
// `fallback` unless `text` holds a colour.
engine::Color ParseColor(const std::optional<std::string>& text, const engine::Color& fallback);

// The first `length` UTF-16 units of `text`, as the name and description
// limits count them.
std::string Cut(const std::string& text, std::size_t length);

struct PendingFile {
    std::string name;
    std::string text;
};
// Writes `files` into `folder` (created when missing), then removes the read
// files no longer written. On a failure stops at once, removes nothing and
// returns the reason; `folder.readNames` then still holds what was read.
// On success `folder.readNames` becomes the written names.
std::optional<std::string> Save(UserItemFolder& folder, const std::vector<PendingFile>& files);

// Internal and external folders for `targetFolder`. The external one is
// empty when it is not used: in the editor, or when it resolves to the
// internal folder (no storage root), which must not be read twice.
struct Folders {
    std::filesystem::path internal;
    std::filesystem::path external;
};
Folders Resolve(const std::string& targetFolder);

}  // namespace useritems
}  // namespace orvex
