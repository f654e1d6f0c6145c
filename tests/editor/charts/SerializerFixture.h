/*
 * Gives tests a started Serializer over a temporary content folder, with helpers that build
 * containers and read back their entries and the error log. SetUp clears the static state,
 * prepares the folder and the log, then creates the components and runs a frame so that they
 * start. TearDown waits for background work before anything is taken down.
 */
#pragma once

#include "charts/Serializer.h"
#include "editor/Navu_DialogManager.h"
#include "engine/core/BackgroundTask.h"
#include "engine/util/Crypto.h"
#include "engine/util/ZipArchive.h"
#include "support/StateTestFixture.h"

#include <string>
#include <vector>

namespace charttest {

namespace fs = std::filesystem;
using orvex::Chart;
using orvex::Serializer;

// A started Serializer over a user content folder in a temporary folder,
// with an error log (Game_InfoProvider) and a dialog banner to catch alerts.
class SerializerTest : public statetest::StateTest {
protected:
    static constexpr const char* PASSWORD = "test-container-pass";

    struct Entry {
        std::string name;
        std::string data;
        bool encrypted = false;
    };

    void SetUp() override
    {
        StateTest::SetUp();
        // Static state outlives the objects, so it is cleared both before and after each test.
        Serializer::ResetStatics();
        Configure({0});
        fs::create_directories(root(0));
        CreateProvider();
        m_serializer = engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();
        // The same password encrypts entries in MakeZip, so the Serializer can open them.
        m_serializer->SetZipPassword(PASSWORD);
        m_dialogs = engine::GameObject::Create("[Dialogs]")->AddComponent<orvex::Navu_DialogManager>();
        Frame();
        ASSERT_TRUE(Serializer::Initialized());
    }

    void TearDown() override
    {
        // A worker may still be using the temporary files, so it must finish before the base class
        // cleans up.
        engine::WaitForBackgroundWork();
        StateTest::TearDown();
        Serializer::ResetStatics();
    }

    fs::path content() const { return root(0) / "OrvexTullasUC"; }

    fs::path MakeZip(const std::string& fileName, const std::vector<Entry>& entries) const
    {
        fs::path path = m_tmp / fileName;
        auto zip = engine::ZipArchive::open(path, engine::ZipArchive::Mode::Create);
        // EXPECT is used because ASSERT can't return from a function that has a result.
        EXPECT_TRUE(zip.ok()) << zip.message();
        for (const auto& e : entries) {
            engine::ZipArchive::WriteOptions options;
            if (e.encrypted) options.password = PASSWORD;
            EXPECT_TRUE(zip->writeText(e.name, e.data, options).ok()) << e.name;
        }
        // A zip's directory is written at its end, so the file is complete only after closing.
        EXPECT_TRUE(zip->close().ok());
        return path;
    }

    // Entry names of a container, in archive order.
    static std::vector<std::string> EntryNames(const fs::path& path)
    {
        std::vector<std::string> names;
        auto zip = engine::ZipArchive::open(path);
        // A container that can't be opened looks the same as one without entries.
        if (!zip) return names;
        for (const auto& e : zip->entries()) names.push_back(e.name);
        return names;
    }

    std::vector<std::string> ErrorLogLines() const
    {
        // No log file means no errors so far, which gives an empty list.
        return fs::exists(errorLog()) ? statetest::LogMessages(logText()) : std::vector<std::string>{};
    }

    Serializer* m_serializer = nullptr;
    orvex::Navu_DialogManager* m_dialogs = nullptr;
};

}  // namespace charttest
