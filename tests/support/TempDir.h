#pragma once

#include <filesystem>
#include <string>

namespace orvex::testing {

// A fresh folder under the system temporary folder, removed with everything in
// it when the object goes away. Every file a test makes the game write goes here.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    std::string str() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

// Path of a file kept under tests/data.
std::filesystem::path testData(const std::string& relative);

// Whole contents of a file, or "" when it cannot be read.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace orvex::testing
