/*
 * Gives tests a private folder to write in and small helpers to find, read and write files. A
 * TempDir owns its folder from constructor to destructor.
 */
#include "support/TempDir.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace orvex::testing {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    // The process id separates test programs running at once, the counter separates folders within
    // one.
    static std::atomic<int> counter{0};
    std::random_device rd;
    for (;;) {
        auto name = "orvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                    std::to_string(rd() % 100000);
        m_path = fs::temp_directory_path() / name;
        std::error_code ec;
        // create_directories returns true only when it made the folder, so an existing name is
        // never shared: the loop draws another.
        if (fs::create_directories(m_path, ec)) break;
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    // With an error_code, a failed removal does not throw out of the destructor.
    fs::remove_all(m_path, ec);
}

fs::path testData(const std::string& relative)
{
    const char* root = std::getenv("ORVEX_TEST_DATA");
    fs::path base = root ? fs::path(root) : fs::path(ORVEX_SOURCE_DIR) / "tests" / "data";
    return base / relative;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& file, const std::string& text)
{
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace orvex::testing
