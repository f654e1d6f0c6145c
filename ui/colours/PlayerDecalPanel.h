#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "state/PlayerDecalData.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace orvex {

class KeyFocus;
class PlayerDecal;
namespace Utils {
class ColorPicker;
class PlayerDecalPositionPicker;
class VRTKButtonHelper;
}  // namespace Utils

// The badge page of the settings menu. It edits one layer of the badge at a
// time (background, back icon, front icon, rim) on a working copy: sprite and
// season, shown or hidden, mirrored, position (pointed at on the badge
// image), scale, rotation and colour. A large preview shows every edit.
// Apply stores the badge, saves and, in a room, sends it to the others;
// Cancel and Reset reload the stored badge.
class PlayerDecalPanel : public engine::Behaviour {
public:
    enum ElementType { Background = 0, BackIcon = 1, FrontIcon = 2, Rim = 3 };

    int activeSeason = 2;
    int currentElementType = FrontIcon;
    int decalMin = 0, decalMax = 39, decalIncrement = 1;
    int seasonMin = 0, seasonMax = 3;
    engine::Text* decalText = nullptr;
    float rotationMin = 0, rotationMax = 360, rotationIncrement = 15;
    engine::Text* rotationText = nullptr;
    float scaleMin = 0.1f, scaleMax = 1.0f, scaleIncrement = 0.05f;
    engine::Text* scaleText = nullptr;
    engine::Text* subtitleText = nullptr;
    engine::Text* seasonNameText = nullptr;
    engine::Toggle* showToggle = nullptr;
    engine::Toggle* flipXToggle = nullptr;
    engine::Toggle* flipYToggle = nullptr;
    engine::Toggle* seasonalToggle = nullptr;
    engine::GameObject* seasonalLeftButton = nullptr;
    engine::GameObject* seasonalRightButton = nullptr;
    engine::Handle<PlayerDecal> panelDecal;  // a drawer missing its parts removes itself
    Utils::ColorPicker* colorPicker = nullptr;
    Utils::PlayerDecalPositionPicker* positionPicker = nullptr;
    // The four layer keys; exactly one, the edited layer's, is focused.
    std::array<KeyFocus*, 4> layerButtons{};
    std::vector<engine::GameObject*> hideForRim;
    // Cancel, greyed while the preview shows the stored badge (nothing to undo).
    Utils::VRTKButtonHelper* cancelKey = nullptr;
    // The badge shown beside the player outside a room (may be missing).
    engine::Handle<PlayerDecal> singlePlayerDecal;
    PlayerDecalData panelDecalData;
    PlayerDecalElement panelDecalElement;
    bool bypassToggleActions = false;

    void SetCurrentElement(int elementType);
    void ChangeDecal(bool increment);
    void ChangeSeason(bool increment);
    void ChangeRotation(bool increment);
    void ChangeScale(bool increment);
    void ShowToggleAction();
    void FlipXToggleAction();
    void FlipYToggleAction();
    void SeasonalAction() {}
    void Apply();
    void Cancel() { Reset(); }
    void Reset();
    void Show();
    void Hide();
    void UpdateSubtitleText();

    void OnColorSelected(const engine::Color& color, const engine::Vector3& position);
    void OnPositionSelected(const engine::Vector3& position);

    // The stored badge's four layers, switched on only for the composed badge (mode 1).
    void ShowStandardPlayerDecal();
    // The user's own image in place of the layers, when the single-play badge is set to it (mode 2).
    void ShowCustomPlayerDecal();

    void UpdateValues(const PlayerDecalData& data);
    void UpdateDecalMax();
    // What the preview badge was last given: the stored layers with the
    // working copy in its place, and whether it shows.
    const PlayerDecalData& PreviewData() const { return previewData; }
    bool PreviewShown() const { return previewShown; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    PlayerDecalElement& Layer(PlayerDecalData& data, int type);
    void LoadStored();
    void UpdatePanelDecal();
    void ShowCancel();
    void ShowAll();
    void UpdateButtons();
    void ShowDecalName();
    void ShowSeasonName();
    void ShowRotation();
    void ShowScale();
    bool started = false;
    PlayerDecalData previewData;
    bool previewShown = false;
    std::uint64_t colourToken = 0, positionToken = 0;
    // The pickers may go first when the scene is torn down.
    engine::Handle<Utils::ColorPicker> colourSource;
    engine::Handle<Utils::PlayerDecalPositionPicker> positionSource;
};

}  // namespace orvex
