#pragma once

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex::testing {

// What each whole run of the game starts from and leaves behind: a fresh
// engine and process-wide state, and a quiet console.
void ResetForRun();

// A run whose data folder ("data") and one storage root ("storage") lie in
// `folder` (neither is made here), on the packaged content, printing no report.
inline RunOptions RunInFolder(const std::filesystem::path& folder)
{
    RunOptions run;
    run.dataDir = (folder / "data").string();
    run.storageRoots = {(folder / "storage").string()};
    run.contentDir = ORVEX_CONTENT_DIR;
    run.printReport = false;
    return run;
}

// Whole runs of the game in one temporary folder, reset before and after each
// test; a test that runs the game again calls Reset between the runs.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() { ResetForRun(); }

    RunOptions RunHere() const { return RunInFolder(m_tmp.path()); }

    TempDir m_tmp;
};

}  // namespace orvex::testing
