/*
 * Runs the first-run pages as one window in which a single page shows at a time. The handlers that
 * change a value write it to the menu controller, BodyPlacement or the settings, and then call
 * FillFieldsData, which reads the stored values back into the labels. The window therefore keeps
 * no copy of a setting. The menu controller and the records are looked up afresh on use, and steps
 * that need a missing one are skipped. Agreeing to the safety page either moves on to the height
 * page or, once onboarding is complete, leads straight to the home menu.
 */
#include "ui/widgets/OnboardingManagementController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/util/NumberText.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/AnalyticsSend.h"
#include "state/BodyPlacement.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"
#include "state/Strings.h"

#include <algorithm>

namespace orvex {

namespace {

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void SetText(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

std::string OnOff(bool on) { return LocalisedText::GetString(on ? "valueON" : "valueOFF"); }

InfoProviderRecords* Records() { return InfoProviderRecords::Current(); }
// Both the records and their settings object have to exist. The handlers test this before they
// touch InfoProviderSettings or BodyPlacement.
bool HasSettings() { return Records() && Records()->orvexSettings; }

SongSelectionManager* Menu() { return SongSelectionManager::s_instance; }

}  // namespace

void OnboardingManagementController::Awake()
{
    // The window stays hidden until ShowOnboardingPage or ShowSafetyAndWarningPage opens it.
    SetActive(OnboardingMainWrap, false);
    s_instance = this;
    // Registers the address of the static pointer, not its value, so that the pointer itself can
    // be cleared on a scene change.
    engine::SceneSingletons::Register<OnboardingManagementController, MenuOnboarding>(&s_instance);
}

void OnboardingManagementController::Start()
{
    // Once completed, the safety page alone has no way back to the language page.
    if (HasSettings() && Records()->OnboardingComplete()) SetActive(HealthAndSafetyBackButton, false);
}

void OnboardingManagementController::OnDestroy()
{
    // SetText skips null labels, so a FillFieldsData call after this point leaves them alone.
    playerHeightLabel = playerHeightUnits = playAreaScaleLabel = nullptr;
    flashEffectsLabel = particleEffectsLabel = movingStagesLabel = nullptr;
    selectLanguageLabel = languageTitleLabel = languageLabel = nullptr;
    // If another controller has already taken over s_instance in its Awake, that newer pointer
    // must survive this one's end.
    if (s_instance == this) s_instance = nullptr;
}

// Hides the other pages before it shows the wanted one. The wanted page is left out of the loop,
// so a page already showing is not switched off and on again. A null page leaves all of them
// hidden.
void OnboardingManagementController::ShowOnly(engine::GameObject* page)
{
    for (engine::GameObject* p :
         {LanguagePanel, SafetyPanel, HeightPanel, PlayAreaPanel, ColorsPanel, LightsMovementPanel})
        if (p != page) SetActive(p, false);
    SetActive(page, true);
}

int OnboardingManagementController::CurrentPage() const
{
    // The wrapper is tested first because hiding the window leaves the page's own active flag set;
    // without the test a closed window would still report its last page.
    if (!OnboardingMainWrap || !OnboardingMainWrap->activeSelf()) return -1;
    // The order must match the cases of Interface__ChangeSelectedOnboardingPanel: the position in
    // this array is the page number, so the language page comes last, as 5.
    const engine::GameObject* pages[] = {SafetyPanel, HeightPanel,         PlayAreaPanel,
                                         ColorsPanel, LightsMovementPanel, LanguagePanel};
    for (int i = 0; i < 6; ++i)
        if (pages[i] && pages[i]->activeSelf()) return i;
    // Also reached when the window is open but none of its pages is active.
    return -1;
}

void OnboardingManagementController::Interface__ShowSafetyAndWarningPanel()
{
    SetActive(OnboardingMainWrap, true);
    ShowOnly(SafetyPanel);
}

void OnboardingManagementController::Interface__ChangeSelectedOnboardingPanel(int panelIndex)
{
    SetActive(OnboardingMainWrap, true);
    // The labels are filled before the page appears, so it never opens with old values.
    FillFieldsData();
    switch (panelIndex) {
    case 1: ShowOnly(HeightPanel); break;
    case 2: ShowOnly(PlayAreaPanel); break;
    case 3: ShowOnly(ColorsPanel); break;
    case 4: ShowOnly(LightsMovementPanel); break;
    case 5: ShowOnly(LanguagePanel); break;
    // Page 0 and any number outside 1 to 5 end up on the safety page.
    default: ShowOnly(SafetyPanel); break;
    }
}

void OnboardingManagementController::Interface__OnSafetyAgree()
{
    if (!AllowSafetyAccept || !HasSettings()) return;
    // Stored before the branch, so it holds both for a first run and for a player who has already
    // finished.
    InfoProviderSettings::SetSafetyShow(true);
    // A player who has finished before saw the safety page alone, so the window closes here
    // instead of going on to the height page.
    if (Records()->OnboardingComplete()) {
        SetActive(OnboardingMainWrap, false);
        if (SongSelectionManager* menu = Menu()) menu->OpenHomeMenu();
        return;
    }
    Interface__OnDetectHeight();
    Interface__ChangeSelectedOnboardingPanel(1);
}

// The menu's standing update comes first, then the grid scale is set to the user's height, and
// last the labels are read back, so they show the result of both.
void OnboardingManagementController::Interface__OnDetectHeight()
{
    if (SongSelectionManager* menu = Menu()) menu->QuickStandingUpdate();
    if (HasSettings()) BodyPlacement::SetGridScaleToUserHeight();
    FillFieldsData();
}

void OnboardingManagementController::Interface__OnTrySetHeight(bool increment)
{
    SongSelectionManager* menu = Menu();
    if (!menu) return;
    const float height = menu->SavedHeight() + (increment ? HEIGHT_STEP : -HEIGHT_STEP);
    // The limits apply to the saved height, without HEAD_TOP: a press up at 2.6 gives 2.61 and is
    // cut back to 2.6, which the label shows as 2.7 m.
    menu->SetSavedHeight(std::clamp(height, MIN_HEIGHT, MAX_HEIGHT));
    // The grid scale follows the height, so it is set again after each step.
    if (HasSettings()) BodyPlacement::SetGridScaleToUserHeight();
    FillFieldsData();
    menu->PreviewHeightChange();
}

// Flips only the unit flag. The saved height stays in metres and FillFieldsData converts it for
// display.
void OnboardingManagementController::Interface__OnTryToggleHeightUnits()
{
    if (SongSelectionManager* menu = Menu()) menu->SetScaleInMeters(!menu->ScaleInMeters());
    FillFieldsData();
}

void OnboardingManagementController::Interface__OnTrySetPlayAreaScale(bool increment)
{
    if (!HasSettings()) return;
    const int sizes = static_cast<int>(BodyPlacement::HEIGHT_TO_GRIDSCALE.size());
    int scale = BodyPlacement::GridScale() + (increment ? 1 : -1);
    // The sizes form a ring: with five of them, a step up from 4 gives 5 and wraps to 0, and a
    // step down from 0 gives -1 and wraps to 4.
    if (scale >= sizes) scale = 0;
    if (scale < 0) scale = sizes - 1;
    BodyPlacement::SetGridScale(scale);
    FillFieldsData();
}

// The direction is ignored: with two colours, a step either way is the same swap, and a second
// press undoes the first.
void OnboardingManagementController::Interface__OnTrySwapControlCollors(bool)
{
    if (SongSelectionManager* menu = Menu())
        std::swap(menu->DefaultIndicatorColorLeft, menu->DefaultIndicatorColorRight);
    FillFieldsData();
}

void OnboardingManagementController::Interface__OnTryToggleFlash()
{
    if (HasSettings()) InfoProviderSettings::SetAllowFlashLights(!InfoProviderSettings::AllowFlashLights());
    FillFieldsData();
}

void OnboardingManagementController::Interface__OnTryToggleParticles()
{
    if (HasSettings()) {
        InfoProviderRecords& records = *Records();
        // The setting is a number, of which any positive value counts as on: 3 goes to 0, and the
        // next press gives 1, not 3 again.
        records.SetHitParticles(records.HitParticles() <= 0 ? 1 : 0);
    }
    FillFieldsData();
}

void OnboardingManagementController::Interface__OnTryToggleMovingStages()
{
    // The menu stores the opposite of what the page shows: a static background means moving stages
    // are off.
    if (SongSelectionManager* menu = Menu()) menu->SetStaticBackground(!menu->StaticBackground());
    FillFieldsData();
}

void OnboardingManagementController::Interface__OnTrySetLanguage(bool increment)
{
    const InfoProviderRecords* records = Records();
    if (!records || !records->orvexSettings || !records->orvexStrings) return;
    const std::vector<std::string> languages = records->orvexStrings->SupportedLanguages();
    // No language to choose from: the language stays as it is.
    if (languages.empty()) return;
    int index = InfoProviderSettings::CurrentLanguageIndex() + (increment ? 1 : -1);
    // Wraps at both ends: with three languages, 0 steps back to 2 and 2 steps on to 0. A stored
    // index too large for the list also ends at 0 through the second test.
    if (index < 0) index = static_cast<int>(languages.size()) - 1;
    if (index >= static_cast<int>(languages.size())) index = 0;
    InfoProviderSettings::SetCurrentLanguageIndex(index);
    // Index and name are stored together and must describe the same language. Both are set before
    // FillFieldsData looks up its texts.
    InfoProviderSettings::SetCurrentLangString(languages[static_cast<std::size_t>(index)]);
    FillFieldsData();
}

// The status only goes out with the analytics event; whatever its value, onboarding is marked
// complete when the settings exist.
void OnboardingManagementController::Interface__OnboardingFinish(int status)
{
    SendAnalyticsEvent("onboarding_status", {{"completed", std::to_string(status)}});
    SongSelectionManager* menu = Menu();
    if (menu) menu->SaveSystemSettings();
    SetActive(OnboardingMainWrap, false);
    if (HasSettings()) Records()->SetOnboardingComplete(true);
    if (menu) {
        menu->OpenHomeMenu();
        // The second save is the one that stores the completion.
        menu->SaveSystemSettings();
    }
}

void OnboardingManagementController::FillFieldsData()
{
    const SongSelectionManager* menu = Menu();
    // Without a menu controller the height reads as 0, in metres.
    const float height = menu ? menu->SavedHeight() + HEAD_TOP : 0.0f;
    // The factor doubles as the unit flag below: above 1 means feet.
    const float factor = menu && !menu->ScaleInMeters() ? FEET_PER_METRE : 1.0f;
    SetText(playerHeightUnits,
            engine::text::format("{0}", LocalisedText::GetString(factor > 1.0f ? "labelFeet" : "labelMeters")));
    // At most two decimals are shown: a saved 1.65 gives 1.75, shown as "1.75m", or, times 3.281,
    // as "5.74ft". These are decimal feet, not feet and inches.
    SetText(playerHeightLabel, engine::text::format("{0}{1}", engine::text::toString(height * factor, "0.##"),
                                                    std::string(factor > 1.0f ? "ft" : "m")));
    // The text key is built from the scale number, so scale 2 looks up "gridScale_2"; each size
    // needs a text of its own.
    if (HasSettings())
        SetText(playAreaScaleLabel,
                LocalisedText::GetString("gridScale_" + std::to_string(BodyPlacement::GridScale())));
    if (menu) {
        if (rightNoteColorRenderer) rightNoteColorRenderer->setColor(menu->DefaultIndicatorColorRight);
        if (leftNoteColorRenderer) leftNoteColorRenderer->setColor(menu->DefaultIndicatorColorLeft);
    }
    if (HasSettings()) {
        SetText(flashEffectsLabel, OnOff(InfoProviderSettings::AllowFlashLights()));
        SetText(particleEffectsLabel, OnOff(Records()->HitParticles() > 0));
    }
    // Negated to match the toggle; with no menu controller the label reads on.
    SetText(movingStagesLabel, OnOff(!(menu && menu->StaticBackground())));
    SetText(languageLabel, LocalisedText::GetString("labelLanguageName"));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::OnboardingManagementController);
