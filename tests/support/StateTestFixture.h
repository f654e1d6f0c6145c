#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace orvex {
class Game_InfoProvider;
}

namespace statetest {

namespace fs = std::filesystem;
using orvex::testing::readFile;
using orvex::testing::writeFile;

// A fresh engine whose internal data folder, storage roots and packaged assets
// all lie in one temporary folder:
//   <tmp>/data      internal data folder (records, ErrorLog.txt, defaults.bin)
//   <tmp>/assets    packaged assets
//   <tmp>/roots/N   storage roots; only the ones a test makes exist
// The wall clock is fixed so log entries have a known time. The calls into the
// state object are in StateTestFixture.cpp, out of the users' compiles.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fs::path data() const { return m_tmp / "data"; }
    fs::path assets() const { return m_tmp / "assets"; }
    fs::path root(int n) const { return m_tmp / "roots" / std::to_string(n); }
    fs::path errorLog() const { return data() / "ErrorLog.txt"; }
    std::string logText() const { return readFile(errorLog()); }

    // Storage roots 0..count-1 are configured; none exists until made.
    void Configure(std::vector<int> roots, engine::RuntimePlatform platform = engine::RuntimePlatform::Android)
    {
        engine::Application::Settings s;
        s.persistentDataPath = data().string();
        s.streamingAssetsPath = assets().string();
        for (int n : roots) s.storageRoots.push_back(root(n).string());
        if (roots.empty()) s.storageRoots.push_back((m_tmp / "no-storage").string());
        s.platform = platform;
        engine::Application::Configure(s);
    }

    static void SetClock(int y, int mo, int d, int h, int mi, int s)
    {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        auto utc = std::chrono::system_clock::from_time_t(timegm(&tm));
        engine::Time::SetWallClock(utc, 0);
    }

    static void Frame(double dt = 1.0 / 72.0) { engine::Runtime::Step(dt); }

    // Game_InfoProvider::Create().
    orvex::Game_InfoProvider* CreateProvider();
    // Game_InfoProvider::ClearAllStaticRef(): the scene singletons a test set by hand.
    static void ClearStaticRefs();

    orvex::testing::TempDir m_tmp;
};

// Entries of the error log: the message of each "{time}: {message}\n\n" block.
inline std::vector<std::string> LogMessages(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\n\n", pos);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(pos, end - pos);
        std::size_t colon = entry.find(": ", 19);  // after "MM/dd/yyyy HH:mm:ss"
        out.push_back(colon == std::string::npos ? entry : entry.substr(colon + 2));
        pos = end + 2;
    }
    return out;
}

}  // namespace statetest
