/*
 * Names, lists, parses and saves the item files of one folder. What ties the steps together is
 * `readNames`: the caller records there which files it parsed, and Save uses it to tell files it
 * may overwrite or remove from files it must leave to the player. Failures come back as a text or
 * an empty optional, so the caller decides what to log. Resolve tells which folders to work on.
 */
#include "state/UserItemFiles.h"

#include "engine/core/Application.h"
#include "engine/math/ColorUtility.h"
#include "engine/util/Files.h"
#include "engine/util/Json.h"
#include "engine/util/Unicode.h"
#include "engine/util/Utf.h"
#include "state/ErrorLogWriter.h"
#include "state/OrvexFileManager.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace orvex::useritems {

namespace fs = std::filesystem;
namespace files = engine::files;

// Works on code points, so letters outside ASCII survive whole: "My Song! 2" becomes "MySong2".
std::string SanitizeString(std::string_view dirtyString)
{
    std::string clean;
    for (char32_t c : engine::utf::toCodePoints(dirtyString)) {
        if (engine::unicode::isLetterOrDigit(c)) engine::utf::appendCodePoint(clean, c);
    }
    return clean.empty() ? "unnamed" : clean;
}

// Position 12 with the name "My Song!" and the extension "json" gives "000012__MySong.json". The
// zero padding makes text order equal number order for positions 0 to 999999.
std::string FileName(int position, std::string_view name, std::string_view extension)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%06d", position);
    return std::string(prefix) + "__" + SanitizeString(name) + "." + std::string(extension);
}

std::vector<fs::path> ListForRead(const fs::path& folder, std::string_view extension, int limit)
{
    // Sorted by name, so the six-digit prefix gives back the saved order.
    std::vector<fs::path> found = files::listFiles(folder, "." + std::string(extension), {false, false});
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    // Cut after the sort, so the lowest positions are the ones kept. `limit` must not be negative:
    // the cast would turn it into a huge size.
    if (static_cast<int>(found.size()) > limit) found.resize(static_cast<std::size_t>(limit));
    return found;
}

std::optional<nlohmann::json> ReadObject(const fs::path& file, std::string& error)
{
    auto text = files::readText(file);
    if (!text) {
        error = text.message();
        return std::nullopt;
    }
    engine::json::ParseError parseError;
    auto parsed = engine::json::parse(text.value(), &parseError);
    if (!parsed) {
        // Only the byte position or the depth is reported, none of the file's text.
        error = parseError.tooDeep ? "the JSON nests too deep"
                                   : "the text is not JSON at byte " + std::to_string(parseError.byte);
        return std::nullopt;
    }
    if (!parsed->is_object()) {
        error = "the file does not hold a JSON object";
        return std::nullopt;
    }
    return parsed;
}

std::string ColorString(const engine::Color& color) { return "#" + engine::ColorUtility::ToHtmlStringRGB(color); }

engine::Color ParseColor(const std::optional<std::string>& text, const engine::Color& fallback)
{
    engine::Color color = fallback;
    // A failed parse may have touched `color`, so the fallback is put back.
    if (text && !engine::ColorUtility::TryParseHtmlString(*text, color)) color = fallback;
    return color;
}

std::string Cut(const std::string& text, std::size_t length)
{
    // Lengths are UTF-16 units, not bytes: "é" counts one, a character beyond U+FFFF counts two.
    if (engine::utf::utf16Length(text) <= length) return text;
    return engine::utf::substringUtf16(text, 0, length);
}

namespace {

// A file of the name a save is about to write that the last read did not
// take in (it could not be parsed, or lay past the reading limit) is the
// player's, not ours: it is renamed "<name>.unreadable" (or the next free
// "<name>.unreadable<N>") and the move is logged, instead of being replaced.
std::optional<std::string> MoveAsideUnread(const fs::path& folder, const std::string& name,
                                           const std::set<std::string>& read)
{
    std::error_code ec;
    // A name in `read` was parsed earlier, so its content is in the list being saved and the file
    // may be overwritten in place.
    const fs::path target = folder / name;
    // Only a file: anything else at the name makes the write fail, as it should.
    if (read.contains(name) || !fs::is_regular_file(target, ec)) return std::nullopt;
    fs::path aside = folder / (name + ".unreadable");
    // For "a.json" this tries "a.json.unreadable", then "a.json.unreadable2", "a.json.unreadable3"
    // and so on, so an earlier kept file is not replaced.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = folder / (name + ".unreadable" + std::to_string(n));
    // The returned reason makes Save stop before it writes over the file that could not be moved.
    if (auto status = files::moveFile(target, aside); !status.ok()) return status.message();
    ErrorLogWriter::WriteToLogFile("The file " + target.string() + " could not be read; it was kept as " +
                                   aside.string() + " before a save took its name");
    return std::nullopt;
}

}  // namespace

// With A and B read and B and C pending, B and C are written, then A is removed, and `readNames`
// becomes B and C. The pending names must differ from each other: a name written a moment ago is
// not in `read`, so a second entry of that name would move the first aside.
std::optional<std::string> Save(UserItemFolder& folder, const std::vector<PendingFile>& pending)
{
    if (auto made = files::createFolders(folder.path); !made.ok()) return made.message();
    std::set<std::string> written;
    const std::set<std::string> read(folder.readNames.begin(), folder.readNames.end());
    for (const PendingFile& file : pending) {
        if (auto error = MoveAsideUnread(folder.path, file.name, read)) return error;
        if (auto status = files::writeAtomic(folder.path / file.name, file.text); !status.ok()) {
            return status.message();
        }
        written.insert(file.name);
    }
    // Runs after the write loop because a failed write returns from there; a renamed item thus has
    // its new file before its old one goes.
    for (const std::string& name : folder.readNames) {
        if (!written.contains(name)) {
            if (auto status = files::removeFile(folder.path / name); !status.ok()) return status.message();
        }
    }
    folder.readNames.assign(written.begin(), written.end());
    return std::nullopt;
}

Folders Resolve(const std::string& targetFolder)
{
    Folders folders;
    folders.internal = fs::path(OrvexFileManager::GetUserContentSaveFolder(targetFolder, true)).lexically_normal();
    if (engine::Application::isEditor()) return folders;
    fs::path external = fs::path(OrvexFileManager::GetUserContentSaveFolder(targetFolder, false)).lexically_normal();
    std::error_code ec;
    // The paths are compared as text first; `equivalent` then catches two spellings or links of
    // one folder. With `ec` it answers false instead of throwing when a folder is missing, and the
    // folders then count as different.
    const bool same = external == folders.internal || fs::equivalent(external, folders.internal, ec);
    if (!same) folders.external = external;
    return folders;
}

}  // namespace orvex::useritems
