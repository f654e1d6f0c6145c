#pragma once

#include "engine/core/Log.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvex::testing {

// Mods live in "<dir>/Mods", beside the application folder "<dir>/app". The
// sample mod records every call it receives, one line each, in "<dir>/mod.log";
// its other switches start off.
class ModTest : public GameTest {
protected:
    void SetUp() override
    {
        ResetProcess();
        engine::Log::SetConsoleEnabled(false);
        ConfigureFolders([this](engine::Application::Settings& s) { s.dataPath = (dir / "app").string(); });
        std::filesystem::create_directories(dir / "app");
        setenv("ORVEX_SAMPLE_MOD_LOG", modLog().c_str(), 1);
        unsetenv("ORVEX_SAMPLE_MOD_THROW");
        unsetenv("ORVEX_SAMPLE_MOD_SELECT");
    }
    void TearDown() override
    {
        GameTest::TearDown();
        for (const char* name : {"ORVEX_SAMPLE_MOD_LOG", "ORVEX_SAMPLE_MOD_THROW", "ORVEX_SAMPLE_MOD_SELECT"})
            unsetenv(name);
    }

    std::filesystem::path modsFolder() const { return dir / "Mods"; }
    std::string modLog() const { return (dir / "mod.log").string(); }

    // Installs the sample mod under `folder`, named `name` in its manifest.
    void install(const std::string& folder, const std::string& name, const std::string& library,
                 const std::string& description)
    {
        namespace fs = std::filesystem;
        fs::create_directories(modsFolder() / folder);
        fs::copy_file(ORVEX_SAMPLE_MOD_PATH, modsFolder() / folder / "libsample.so",
                      fs::copy_options::overwrite_existing);
        writeFile(modsFolder() / folder / "mod.json", R"({"name": ")" + name +
                                                          R"(", "author": "Tester", "description": ")" + description +
                                                          R"(", "library": ")" + library + R"("})");
    }
};

}  // namespace orvex::testing
