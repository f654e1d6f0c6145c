#pragma once

#include "chartdata/TrackDifficulty.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

class Game_InfoProvider;
class Game_Track;
class RecordRoomHost;
class Room_SleeveArranger;

namespace Utils {
class VRTKButtonHelper;
}

// The record-player room's six difficulty keys: only the difficulties the
// shown song has notes in are offered, a selection the song lacks moves to
// its first one, and the title over the keys names the song's group (the
// built-in songs, two content packs, the user's songs).
class Util_DifficultySelector : public engine::Behaviour {
public:
    static inline Util_DifficultySelector* s_instance = nullptr;
    static inline TrackDifficulty selectedDifficulty = TrackDifficulty::Easy;
    static constexpr const char* NO_INFO_PROVIDER =
        "There is not a [InfoProvider] game object in the scene, the score will no be saved";

    Game_InfoProvider* infoProvider = nullptr;
    engine::GameObject* m_EasyButton = nullptr;
    engine::GameObject* m_NormalButton = nullptr;
    engine::GameObject* m_HardButton = nullptr;
    engine::GameObject* m_ExpertButton = nullptr;
    engine::GameObject* m_HyperButton = nullptr;  // serves Master
    engine::GameObject* m_CustomButton = nullptr;
    engine::GameObject* m_CustomButtomOff = nullptr;
    engine::Text* customLabelDis = nullptr;
    engine::Text* customLabelEna = nullptr;
    engine::GameObject* m_OSTTitleWrap = nullptr;
    engine::GameObject* m_Pack1TitleWrap = nullptr;
    engine::GameObject* m_Pack2TitleWrap = nullptr;
    engine::GameObject* m_CustomTitleWrap = nullptr;
    // Our two content packs' tags.
    static constexpr const char* PACK1_TAG = "orvex-pack-neon";
    static constexpr const char* PACK2_TAG = "orvex-pack-tide";
    std::string m_Pack1Tag = PACK1_TAG;
    std::string m_Pack2Tag = PACK2_TAG;
    Utils::VRTKButtonHelper* easyInteractable = nullptr;
    Utils::VRTKButtonHelper* normalInteractable = nullptr;
    Utils::VRTKButtonHelper* hardInteractable = nullptr;
    Utils::VRTKButtonHelper* expertInteractable = nullptr;
    Utils::VRTKButtonHelper* hyperInteractable = nullptr;
    Utils::VRTKButtonHelper* customInteractable = nullptr;
    Utils::VRTKButtonHelper* currentButton = nullptr;
    Room_SleeveArranger* m_SleeveArranger = nullptr;
    RecordRoomHost* m_roomManager = nullptr;

    static TrackDifficulty SelectedDifficulty() { return selectedDifficulty; }
    static void UpdateDifficultySettings();
    void SetTrackDifficulty(int difficulty);
    // The number of distinct note times of the difficulty in the shown song.
    int TotalNotesOfDifficulty(TrackDifficulty difficulty) const;
    void SetToFirstActiveDifficulty();
    void UpdateDifficultyDisplay();
    void DisableNoNotesButtons();
    static TrackDifficulty GetTrackDifficultyByIndex(int index);
    Utils::VRTKButtonHelper* GetInteractableFromDifficulty(TrackDifficulty difficulty) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Game_Track* ShownTrack() const;
};

}  // namespace orvex
