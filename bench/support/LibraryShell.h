/*
 * Sets up and tears down the process-wide state one benchmark runs in. The constructor resets the
 * engine and points the application's paths into the scratch folder before it creates any object;
 * the destructor drops the objects and the finder's statics before it deletes that folder. Since
 * this state is global, keep one shell alive at a time, for as long as its objects are used.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "charts/OrvexsFinder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "state/Game_InfoProvider.h"

// Shared by the song list benchmarks: a started settings object and an idle
// song finder over a scratch folder, whose cache the benchmark fills itself.
namespace orvex::bench {

struct LibraryShell {
    std::filesystem::path dir;

    explicit LibraryShell(const std::string& name)
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        dir = std::filesystem::temp_directory_path() / ("orvex-" + name + "-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "root");
        engine::Application::Settings s;
        s.persistentDataPath = (dir / "data").string();
        s.streamingAssetsPath = (dir / "assets").string();
        s.storageRoots = {(dir / "root").string()};
        engine::Application::Configure(s);
        Game_InfoProvider::Create();
        auto* finderObject = engine::GameObject::Create("[OrvexsFinder]");
        // Inactive while the component is added, so GetFilesOnStart is already false when the
        // object is activated.
        finderObject->SetActive(false);
        finderObject->AddComponent<OrvexsFinder>()->GetFilesOnStart = false;
        finderObject->SetActive(true);
    }
    ~LibraryShell()
    {
        engine::ResetEngine();
        OrvexsFinder::ResetStatics();
        // With an error_code a failed delete is ignored; an exception leaving the destructor would
        // end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    LibraryShell(const LibraryShell&) = delete;
    LibraryShell& operator=(const LibraryShell&) = delete;
};

}  // namespace orvex::bench
