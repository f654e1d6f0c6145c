/*
 * Finds out whether the data folder can be used by doing it: the folder is created with its
 * missing parents, then a temporary file is made in it and removed.
 */
#include "app/DataFolder.h"

#include "engine/core/Application.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

namespace orvex {

bool DataFolderWritable(std::string& error)
{
    const std::string folder = engine::Application::persistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code decides, because create_directories also returns false for a folder that
    // already exists.
    if (ec) {
        error = "the data folder '" + folder + "' cannot be made: " + ec.message();
        return false;
    }
    // Permissions alone do not tell (a read-only mount, a full disk): a file is tried.
    std::string probe = (std::filesystem::path(folder) / ".write-check-XXXXXX").string();
    // mkstemp fills in the X's in place, so `probe` then names the file to unlink.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = "the data folder '" + folder + "' cannot be written: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace orvex
