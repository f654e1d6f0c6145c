#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The menu's start-up: waking, enabling and leaving the scene, the song library
// wait, the first panel, the per-frame step, the camera fade-in and the colours
// read from the settings.
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionStartUp {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionStartUp(SongSelectionManager& menu) : g(menu) {}

    void CompleteInit(HomePanelType panelToOpenOnFinish);
    void ShowSongsLoadingObject(HomePanelType panelToOpenOnFinish);
    void TogglePanelsOff();
    void FadeCameraIn();
    void SetRandomColorsValue();
    static std::string SongsLoadingText(bool customSongsListed, bool songScanFinished, int loadedSongs, int totalSongs,
                                        int loadedStages, int totalStages);
    void Awake();
    void OnEnable();
    void OnDisable();
    void LateUpdate();
    void OnDestroy();
    void OnTriggerEnter(engine::Collider& other);
    void ReadColors();
    void ChooseFirstPanel();

private:
    SongSelectionManager& g;
    bool m_ready = false;  // passed the library check of this enabling
    std::uint64_t m_resumeToken = 0, m_exitToken = 0;
    std::uint64_t m_clipLoadedToken = 0;
};

}  // namespace orvex
