#pragma once

#include "charts/SongListMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Vector3.h"
#include "selection/CoverEditor.h"
#include "selection/menu/SingleModifier.h"
#include "state/CustomProfilesList.h"
#include "state/ModifiersProfile.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
class Image;
class Material;
class RecycledList;
class Sprite;
class Text;
}  // namespace engine

namespace orvex {

class CustomProfileModifierIcon;
class MenuKeyLook;
namespace Utils {
class ColorPicker;
}

// The modifier profiles panel of the menu: the default profiles of the
// scene and the player's custom ones, the eleven modifier rows that step the
// selected profile's values, the note points those values give, and the
// custom profiles' covers. Its scene-wide instance is cleared by every scene
// change.
class ProfilesManagementController : public engine::Behaviour {
public:
    static constexpr int TOTAL_AMOUNT_MODIFIERS_SUPPORTED = ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED;
    static constexpr int MAX_CUSTOM_PROFILES = CustomProfilesList::MAX_CUSTOM_PROFILES;
    // Names keep 19 characters.
    static constexpr int MAX_CUSTOM_PROFILE_TITLE_LENGHT = CustomProfilesList::MAX_CUSTOM_PROFILE_TITLE_LENGHT;
    static constexpr float CUSTOM_PROFILE_TITLE_OFFSET = 0.5f;
    static inline const std::string NEW_PROFILE_NAME = "new profile";
    static constexpr float REFRESH_DELAY = 0.5f;

    // Modifier positions the rows' rules name.
    enum Row {
        SPIN = 0,
        NO_FAIL = 1,
        OBSTACLES = 2,
        SPEED = 4,
        RAINBOW = 5,
        SUDDEN_DEATH = 6,
        NOTE_SIZE = 7,
        VANISH = 8,
        SPIN_STYLE = 9,
        SPIRAL = 10
    };

    static inline ProfilesManagementController* s_instance = nullptr;
    static ProfilesManagementController* GetInstance() { return s_instance; }

    // --- scene values --------------------------------------------------------------------
    // Entry 0 is the fallback selection; its value count is a new profile's.
    std::vector<ModifiersProfile> defaultModifiersProfiles;
    std::vector<SingleModifier> md_ModifiersItemList;
    int ns_NormalNoteBaseValue = 500;
    int ns_Special1NoteBaseValue = 1000;
    int ns_Special2NoteBaseValue = 2000;

    // --- state ---------------------------------------------------------------------------
    CustomProfilesList usercustomProfilesList;
    ModifiersProfile currentSelectedModifiersProfile;
    GameplayType currentGameplayType = GameplayType::RHYTHM;
    VisibilityLevel currentVisibilityLevel = VisibilityLevel::BASICS;
    OwnershipLevel currentProfilesDisplayed = OwnershipLevel::DEFAULT;
    int currentDefaultModifierIndex = 0;
    engine::Vector3 defaultPencilPosition;
    int currentTypeOfColorButtonSelected = 0;
    int currentCustomModifierIndex = 0;
    bool scrollListNeedRefresh = false;
    engine::Vector3 pickerPositionHidden{0, -2000, -2000};

    // --- events --------------------------------------------------------------------------
    engine::Event<const SingleModifier&> ProfileModifierClickAction;
    engine::Event<const ModifiersProfile&> ProfileItemClickAction;
    engine::Event<GameplayType> ProfileGamePlayTypeChanged;

    // --- scene parts (any may be missing) ------------------------------------------------
    engine::GameObject* rhythmHeaderIcon = nullptr;
    engine::GameObject* forceHeaderIcon = nullptr;
    engine::GameObject* rhythmWrapper = nullptr;
    engine::GameObject* forceWrapper = nullptr;
    engine::Text* gameplayTypeLabel = nullptr;
    engine::GameObject* modifiersPanel = nullptr;
    engine::GameObject* basicButtons = nullptr;
    engine::GameObject* extraButtons = nullptr;
    engine::GameObject* basicRows = nullptr;
    engine::GameObject* extraRows = nullptr;
    engine::Text* totalSelectedNumber = nullptr;
    engine::Text* totalSelectedLabel = nullptr;
    engine::GameObject* resetModifiersKey = nullptr;
    // Their looks: the reset key greyed while the default profile's
    // modifiers are as they came, the save key while the custom profile's
    // are as stored; either would change nothing.
    MenuKeyLook* resetModifiersKeyLook = nullptr;
    MenuKeyLook* saveToProfileKeyLook = nullptr;
    engine::Text* headerCopyLabel = nullptr;
    engine::Text* headerLabel = nullptr;
    engine::GameObject* defaultPageKey = nullptr;
    engine::GameObject* customPageKey = nullptr;
    engine::GameObject* defaultPage = nullptr;
    engine::GameObject* customPage = nullptr;
    engine::GameObject* saveToProfileKey = nullptr;
    engine::GameObject* customProfileHome = nullptr;
    engine::Text* profileNameField = nullptr;
    engine::GameObject* nameEditIcon = nullptr;
    engine::Text* homeTotalSelectedNumber = nullptr;
    engine::Text* homeTotalSelectedLabel = nullptr;
    CustomProfileModifierIcon* gameplayTypeIcons[2] = {nullptr, nullptr};
    std::vector<CustomProfileModifierIcon*> modifierSummaryIcons;
    engine::GameObject* editDefaultProfileKey = nullptr;
    engine::GameObject* coverEditor = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> cp_CustomProfileTextureOptionsList;
    std::vector<std::shared_ptr<engine::Sprite>> cp_CustomProfileIconsOptionsList;
    CoverEditorParts cover;
    engine::Text* notePointLabels[3] = {nullptr, nullptr, nullptr};
    engine::RecycledList* cellList = nullptr;
    // The cell list's arrows: their position follows a refill.
    ListScrollArrows* arrows = nullptr;
    engine::GameObject* keyboardAnchor = nullptr;
    engine::GameObject* deletePrompt = nullptr;
    engine::Text* deletePromptNameLabel = nullptr;

    // --- the panel's keys ----------------------------------------------------------------
    void Interface__OnDefaultProfileClick(int index);
    void Interface__OnCustomProfileClick(int index);
    void Interface__SetProfilesDisplayed(int type);
    void Interface__SetGamePlayType(int type);
    void Interface__SetVisibilityLevel(int level);
    void Interface__SetModifierState(int index);
    void Interface__ResetModifiersToDefault();
    void Interface__TryToSaveCustomProfileFromDefault();
    void Interface__CreateCustomProfile();
    void Interface__EditCurrentCustomProfileModifiers();
    void Interface__SaveModifiersToCustomProfile();
    void Interface__ShowEditCustomProfileTitleKeyboard();
    void Interface__ShowCoverEditionPanel();
    void Interface__OnTypeOfColorSelectedChanged(int index);
    void Interface__ChangeSelectedModifiersProfileTexture(bool increment);
    void Interface__ChangeSelectedModifiersProfileIcon(bool increment);
    void Interface__ResetSelectedCustomProfileValues(int panelToReturm);
    void Interface__TryDeleteCurrentCustomSelectedProfile();
    void Interface__DeleteCurrentSelectedCustomProfileFromList();

    // --- for other parts -----------------------------------------------------------------
    const ModifiersProfile& CurrentSelectedModifiersProfile() const { return currentSelectedModifiersProfile; }
    // The selection as the headless runner chooses it: taken whole and redrawn.
    void TakeSelection(const ModifiersProfile& profile);
    void GetDefaultProfile(std::vector<ModifiersProfile>& localDefaultProfiles) const
    {
        localDefaultProfiles = defaultModifiersProfiles;
    }
    engine::GameObject* GetDefaultProfileObject() const { return defaultPage; }
    void ClearScroolCells();
    void UpdateSelectedModifiersProfileSelectedTextureIndex(int selectedTexture);
    void UpdateSelectedModifiersProfileSelectedIconIndex(int selectedIcon);
    // The rename's keyboard result (the keyboard calls it on Enter).
    void OnTitleEntered(const std::string& text);
    // A colour the picker committed, for the colour being edited.
    void OnColorSelected(const engine::Color& color);
    void RefreshCustomScrollListContent();
    // Where the name's edit icon stands now.
    engine::Vector3 editIconPosition;
    // The start item of the last refill of the cell list.
    int cellListStart = 0;

    // Adds (or finds) the profile of a shared text and selects it.
    static void TryParsinFromStringSingle(const std::string& profileString);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowKeysThatWouldChangeNothing();
    void LoadProfiles();
    void SaveProfiles();
    void SetSelectedModifier(const ModifiersProfile& modifier, int index);
    void UpdateSelectedMofidierDisplayedData();
    void ShowGameplayType();
    void ShowVisibilityLevel();
    void ShowProfilesPage();
    void LoadModifiersList();
    void UpdateModifierItemDisplay(SingleModifier target, int index);
    void DisplayTotalModifiersSelected();
    void UpdateNotesPointsCalculation();
    void CheckIsModIsSetForEdit();
    void ShowCustomProfileHome();
    void ShowModifiersHome();
    void DisplaySelectedCustomProfileTitle(const std::string& title);
    void DisplaySelectedCustomProfileModifiers();
    void DrawCoverPreview();
    void CreateCustomProfileFromDefault();
    // Whether a new custom profile would reach a file: the list was read and has room.
    bool CanCreateCustomProfile() const;
    ModifiersProfile NewCustomProfile(int n) const;
    void RefreshLater();
    CoverLook Look() const;
    int SelectionValue(int position) const;
    float Points(int row) const;
    void CloseKeyboard();

    engine::RoutineHandle refreshRoutine;
    PickerSubscription pickerSubscription;
    bool quiet = false;
};

}  // namespace orvex
