#pragma once

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "state/Game_InfoProvider.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvex::testing {

// A fresh engine and process-wide state whose folders lie in one temporary
// folder, reset again when the test ends:
//   <dir>/data      internal data folder
//   <dir>/storage   the one storage root (not made; a test that needs it does)
// The state object itself is not made: tests that need it call
// Game_InfoProvider::Create() once their own set-up is in place.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcess();
        ConfigureFolders();
    }
    void TearDown() override { ResetProcess(); }

    static void ResetProcess()
    {
        engine::ResetEngine();
        Game_InfoProvider::ResetStatics();
    }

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
