#pragma once

#include "charts/BuiltInSongs.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "charts/SongsProvider.h"
#include "editor/charts/SerializerFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneManager.h"
#include "rig/ExtraSFXAudioController.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/StartupScenes.h"
#include "ui/widgets/OnboardingManagementController.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvex {
class Game_InfoProvider;
}

namespace menutest {

using orvex::Game_InfoProvider;
using orvex::SessionPlayState;
using orvex::SongSelectionManager;
using Panel = SongSelectionManager::HomePanelType;

// The menu room "1.Room" as the game builds it, over a started container
// reader and a song library that loads when asked to.
class MenuTest : public charttest::SerializerTest {
protected:
    // Registers the game's scenes and records the ones the menu leaves for.
    void SetUp() override;
    void TearDown() override
    {
        SessionPlayState::Reset();
        SerializerTest::TearDown();
    }

    void MakeLibrary(bool loaded)
    {
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        object->SetActive(false);
        auto* finder = object->AddComponent<orvex::OrvexsFinder>();
        finder->GetFilesOnStart = false;
        finder->UseThreadForTrackLoad = false;
        object->SetActive(true);
        if (loaded) LoadLibrary();
    }
    // The library over the packaged built-in songs, their clips read, loaded.
    // The built-in songs on a finder; `read` also reads them into the library.
    void MakeBuiltInLibrary(bool read = true)
    {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(ORVEX_SOURCE_DIR) / "content" / "songs";
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        object->SetActive(false);
        auto* finder = object->AddComponent<orvex::OrvexsFinder>();
        finder->GetFilesOnStart = false;
        finder->UseThreadForTrackLoad = false;
        auto songs = orvex::BuiltInSongs::AddComponents(*object, folder);
        ASSERT_TRUE(songs.ok()) << songs.message();
        finder->ostOrvexFiles = songs->songs;
        for (orvex::OSTMiddleware* song : songs->songs) {
            orvex::Chart chart;
            chart.Name = song->Name;
            chart.Author = song->Author;
            chart.AudioName = song->AudioName;
            auto clip = engine::AudioClip::LoadFromFile(orvex::BuiltInSongs::AudioPath(chart, folder));
            ASSERT_TRUE(clip.ok()) << clip.message();
            finder->dicKeys.push_back(song->OrvexFileName);
            finder->OSTAudioFiles.push_back(clip.value());
        }
        object->SetActive(true);
        if (read) LoadLibrary();
    }
    void LoadLibrary()
    {
        orvex::OrvexsFinder::UpdateOrvexsLists(false);
        for (int i = 0; i < 100 && !orvex::OrvexsFinder::FilesLoaded(); ++i) Frame();
        ASSERT_TRUE(orvex::OrvexsFinder::FilesLoaded());
    }
    void FirstRunDone(bool onboarding = true, bool safety = true);
    SongSelectionManager* Open()
    {
        engine::SceneManager::LoadSceneNow("1.Room");
        Frame();
        return SongSelectionManager::s_instance;
    }
    // A menu on its home panel, after a finished first run.
    SongSelectionManager* OpenAtHome()
    {
        MakeLibrary(true);
        FirstRunDone();
        SongSelectionManager* menu = Open();
        EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);
        return menu;
    }
    // Two user songs in the library ("Test Alpha", "Test Beta", by "Band"),
    // listed by a remembered search.
    void ListTwoUserSongs();
    static int Page() { return orvex::OnboardingManagementController::s_instance->CurrentPage(); }
    static int BackSounds()
    {
        auto* sounds = orvex::ExtraSFXAudioController::s_instance;
        return sounds && sounds->lastPlayedClip == 0 ? sounds->playedCount : 0;
    }
    // The panel views that show now, by name.
    static std::vector<std::string> ShownPanels(const SongSelectionManager& m)
    {
        std::vector<std::string> shown;
        for (engine::GameObject* view :
             {m.homePanel, m.songSelectionPanel, m.multiplayerLobbyPanel, m.multiplayerRoomPanel, m.passwordCheckPanel,
              m.howToPlayPanel, m.playableTutorialPanel, m.stageSelectionPanel, m.playlistPanel, m.creditsPanel,
              m.promptPanel, m.avatarFailPromptPanel, m.noAvatarPromptPanel})
            if (view && view->activeSelf()) shown.push_back(view->name());
        return shown;
    }

    Game_InfoProvider* info = nullptr;
    std::vector<std::string> reached;
};

}  // namespace menutest
