#pragma once

#include <filesystem>

#include "engine/util/Files.h"
#include "engine/util/Json.h"

// Loading and saving a JSON record file in one call, for the user's ".bin"
// records and similar files the game rewrites.
namespace engine::json {

enum class LoadStatus {
    Loaded,     // the record was read (fields with problems kept their values)
    Missing,    // no file: the record is untouched
    Invalid,    // the file is not JSON / not an object: the record is untouched
    ReadError,  // the file exists but could not be read: the record is untouched
};

// Reads `file` into `record`. The caller decides what "Invalid" means (the
// game replaces such files with defaults and writes an error-log line).
template <class T>
LoadStatus loadFile(const std::filesystem::path& file, T& record, ReadReport* report = nullptr,
                    std::string* error = nullptr)
{
    auto text = files::readText(file);
    if (!text) {
        if (error) *error = text.message();
        return text.kind() == ErrorKind::NotFound ? LoadStatus::Missing : LoadStatus::ReadError;
    }
    if (!read(*text, record, report)) {
        if (error) *error = "not a valid JSON record: " + file.string();
        return LoadStatus::Invalid;
    }
    return LoadStatus::Loaded;
}

// Writes `record` to `file` through an atomic replace.
template <class T>
Status saveFile(const std::filesystem::path& file, const T& record, Indent indent = Indent::Two)
{
    return files::writeAtomic(file, write(record, indent));
}

}  // namespace engine::json
