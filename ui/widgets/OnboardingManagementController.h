#pragma once

#include "engine/core/Behaviour.h"
#include "selection/menu/MenuScreens.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace orvex {

// Leads a new player through the first-run pages: 5 language, 0 health and
// safety, 1 body height, 2 play area, 3 note colours, 4 lights and movement.
// Finishing marks onboarding complete for good and opens the home menu. It
// reads and changes the menu controller of its scene at every step.
//
// A scene singleton: its instance is cleared by every scene change.
class OnboardingManagementController : public engine::Behaviour, public MenuOnboarding {
public:
    static constexpr float MIN_HEIGHT = 0.8f;
    static constexpr float MAX_HEIGHT = 2.6f;
    static constexpr float HEIGHT_STEP = 0.01f;
    static constexpr float FEET_PER_METRE = 3.281f;
    // The height shown is the headset's plus the top of the head above the eyes.
    static constexpr float HEAD_TOP = 0.1f;

    static inline OnboardingManagementController* s_instance = nullptr;
    static OnboardingManagementController* GetInstance() { return s_instance; }

    engine::GameObject* OnboardingMainWrap = nullptr;
    engine::GameObject* LanguagePanel = nullptr;
    engine::GameObject* SafetyPanel = nullptr;
    engine::GameObject* HealthAndSafetyBackButton = nullptr;
    engine::GameObject* HeightPanel = nullptr;
    engine::GameObject* PlayAreaPanel = nullptr;
    engine::GameObject* ColorsPanel = nullptr;
    engine::GameObject* LightsMovementPanel = nullptr;
    engine::GameObject* SafetyAgreeButton = nullptr;
    engine::GameObject* SafetyAgreeButton2 = nullptr;
    engine::GameObject* DisableButton = nullptr;
    engine::Text* playerHeightLabel = nullptr;
    engine::Text* playerHeightUnits = nullptr;
    engine::Text* playAreaScaleLabel = nullptr;
    engine::Image* rightNoteColorRenderer = nullptr;
    engine::Image* leftNoteColorRenderer = nullptr;
    engine::Text* flashEffectsLabel = nullptr;
    engine::Text* particleEffectsLabel = nullptr;
    engine::Text* movingStagesLabel = nullptr;
    engine::Text* selectLanguageLabel = nullptr;
    engine::Text* languageTitleLabel = nullptr;
    engine::Text* languageLabel = nullptr;
    bool AllowSafetyAccept = true;

    // The page shown now (-1: the window is hidden).
    int CurrentPage() const;

    void Interface__ShowSafetyAndWarningPanel();
    void Interface__ChangeSelectedOnboardingPanel(int panelIndex);
    void Interface__OnSafetyAgree();
    void Interface__OnDetectHeight();
    void Interface__OnTrySetHeight(bool increment);
    void Interface__OnTryToggleHeightUnits();
    void Interface__OnTrySetPlayAreaScale(bool increment);
    void Interface__OnTrySwapControlCollors(bool increment);
    void Interface__OnTryToggleFlash();
    void Interface__OnTryToggleParticles();
    void Interface__OnTryToggleMovingStages();
    void Interface__OnTrySetLanguage(bool increment);
    void Interface__OnboardingFinish(int status);
    void FillFieldsData();

    void ShowOnboardingPage(int page) override { Interface__ChangeSelectedOnboardingPanel(page); }
    void ShowSafetyAndWarningPage() override { Interface__ShowSafetyAndWarningPanel(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowOnly(engine::GameObject* page);
};

}  // namespace orvex
