#pragma once

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvex {
class Game_InfoProvider;
}

namespace orvex::testing {

// A fresh engine and process-wide state whose folders lie in one temporary
// folder, reset again when the test ends:
//   <dir>/data      internal data folder
//   <dir>/storage   the one storage root (not made; a test that needs it does)
// The state object itself is not made: tests that need it call
// Game_InfoProvider::Create() (or CreateState()) once their own set-up is in
// place. The calls into the state object are in GameTestFixture.cpp, so a test
// that only uses this fixture does not compile the state object's header.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcess();
        ConfigureFolders();
    }
    void TearDown() override { ResetProcess(); }

    static void ResetProcess();
    // Game_InfoProvider::Create().
    static Game_InfoProvider* CreateState();

    // The folders above; `adjust` may add to or change them before they apply.
    void ConfigureFolders(const std::function<void(engine::Application::Settings&)>& adjust = {})
    {
        engine::Application::Settings s;
        s.persistentDataPath = (dir / "data").string();
        s.storageRoots = {(dir / "storage").string()};
        if (adjust) adjust(s);
        engine::Application::Configure(s);
    }

    TempDir dir;
};

}  // namespace orvex::testing
