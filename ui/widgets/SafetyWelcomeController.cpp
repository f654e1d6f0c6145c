/*
 * Shows full-screen notices by switching their layers on over a shared background. The static show
 * methods work through s_instance, which Awake sets, and they only switch layers on;
 * ToggleLayersOff has to run between two different notices or both stay visible. The two comfort
 * switches flip a stored setting and then read it back for their label.
 */
#include "ui/widgets/SafetyWelcomeController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Text.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"

namespace orvex {

namespace {

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void ShowOnOff(engine::Text* label, bool on)
{
    if (label) label->setText(LocalisedText::GetString(on ? "valueON" : "valueOFF"));
}

bool HasSettings() { return InfoProviderStatics::s_instance && InfoProviderRecords::Current()->orvexSettings; }

}  // namespace

void SafetyWelcomeController::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<SafetyWelcomeController, MenuNoticeLayers>(&s_instance);
    // Has to follow the assignment above, since ToggleLayersOff does nothing while s_instance is
    // null.
    ToggleLayersOff();
}

void SafetyWelcomeController::OnDestroy()
{
    // The two labels' objects go with the controller; one already marked for destruction is not
    // destroyed a second time.
    for (engine::Text* label : {staticBackgroundField, lightsEffectsField})
        if (label && !label->gameObject()->destroyRequested()) engine::Object::Destroy(label->gameObject());
    if (s_instance == this) s_instance = nullptr;
}

void SafetyWelcomeController::ToggleLayersOff()
{
    if (!s_instance) return;
    for (engine::GameObject* layer :
         {s_instance->backgroundLayer, s_instance->welcomeLayer, s_instance->healthLayer, s_instance->waterBreakLayer})
        SetActive(layer, false);
}

void SafetyWelcomeController::ShowWelcome()
{
    if (!s_instance) return;
    SetActive(s_instance->backgroundLayer, true);
    SetActive(s_instance->welcomeLayer, true);
}

void SafetyWelcomeController::ShowHealth()
{
    if (!s_instance) return;
    // Without settings the labels keep their old text, but the notice still appears.
    if (HasSettings()) {
        const SongSelectionManager* menu = SongSelectionManager::s_instance;
        // This label is on when the background stands still, the reverse of the moving-stages
        // label in onboarding. With no menu controller it reads off.
        ShowOnOff(s_instance->staticBackgroundField, menu && menu->StaticBackground());
        ShowOnOff(s_instance->lightsEffectsField, InfoProviderSettings::AllowFlashLights());
    }
    SetActive(s_instance->backgroundLayer, true);
    SetActive(s_instance->healthLayer, true);
}

void SafetyWelcomeController::ShowWaterBreak()
{
    if (!s_instance) return;
    SetActive(s_instance->backgroundLayer, true);
    SetActive(s_instance->waterBreakLayer, true);
}

void SafetyWelcomeController::SetStaticBackground()
{
    if (!HasSettings()) return;
    // The older menu room keeps its own copy of the switch; it sets it through its pause menu.
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) {
        menu->SetStaticBackground(!menu->StaticBackground());
        // Reads the value back from the menu, so the label shows what was stored.
        ShowOnOff(staticBackgroundField, menu->StaticBackground());
    }
}

void SafetyWelcomeController::SetFlashLights()
{
    if (!HasSettings()) return;
    InfoProviderSettings::SetAllowFlashLights(!InfoProviderSettings::AllowFlashLights());
    ShowOnOff(lightsEffectsField, InfoProviderSettings::AllowFlashLights());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SafetyWelcomeController);
