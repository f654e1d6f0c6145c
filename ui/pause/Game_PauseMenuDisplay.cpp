// The graphics and interface rows of the pause menu.

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "notes/ScoreInterfaceController.h"
#include "online/platform/AnalyticsHelper.h"
#include "selection/menu/SongSelectionManager.h"
#include "stages/ContrastCorridor.h"
#include "state/Game_InfoProvider.h"
#include "state/Strings.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseGraphicsRows.h"
#include "ui/pause/PauseMenuRows.h"

namespace orvex {

namespace {

using pause_rows::Write;
using pause_rows::OnOff;
using pause_rows::Wrap;

// The table's length sets the wrap range and both search loops below, so a new entry in
// SCREEN_SIZES joins the row without another change.
constexpr int SCREEN_SIZE_COUNT = static_cast<int>(std::size(Game_PauseMenu::SCREEN_SIZES));

// UpdateHitEffectMode asks this to choose how far its row may step.
bool FirstGenerationHeadset() { return engine::XR::headsetType() == engine::HeadsetType::Quest; }

// For rows that write straight into Game_InfoProvider and then need the setting saved. The two
// tests are independent: each controller that is present saves, and with neither present nothing
// is saved here.
void SaveThroughControllers()
{
    if (PausedSong* song = PausedSong::Current()) song->SaveSystemSettingsDirect();
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->SaveSystemSettings();
}

// StepGraphics calls this for the rows that take effect at once. Without a provider it does
// nothing.
void ApplyGraphics()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SetGraphicsQualtyValues();
}

}  // namespace

// ---------------------------------------------------------------- screen size

int Game_PauseMenu::ScreenSizeOfScreen()
{
    // An exact match on width, height and mode wins. A 1280x800 window fails this loop, since its
    // height differs, and the width loop below then gives entry 1, 1280x720.
    for (int i = 0; i < SCREEN_SIZE_COUNT; ++i) {
        const ScreenSize& size = SCREEN_SIZES[i];
        if (size.width == engine::Screen::width && size.height == engine::Screen::height &&
            size.fullScreen == engine::Screen::fullScreen)
            return i;
    }
    // A size of no entry: the nearest by width, full screen past the list.
    for (int i = 0; i < SCREEN_SIZE_COUNT; ++i)
        if (SCREEN_SIZES[i].width == engine::Screen::width && !engine::Screen::fullScreen) return i;
    return SCREEN_SIZE_COUNT - 1;
}

// Steps the row and changes the real screen in the same press. The step starts from
// currentScreenResolution, not from the screen itself, so that index has to agree with the screen
// beforehand.
void Game_PauseMenu::UpdateScreenResolutionText(bool increment)
{
    // The result indexes SCREEN_SIZES unchecked on the next line, so Wrap has to bring it into 0
    // to 3: up from 3 makes 4, which must become 0.
    currentScreenResolution = Wrap(currentScreenResolution + (increment ? 1 : -1), SCREEN_SIZE_COUNT);
    const ScreenSize& size = SCREEN_SIZES[currentScreenResolution];
    engine::Screen::SetResolution(size.width, size.height, size.fullScreen);
    UpdateScreenResolutionText();
}

void Game_PauseMenu::UpdateScreenResolutionText()
{
    // The index is a public field, so it is checked here before it reads the table; anything
    // outside 0 to 3 falls back to the first entry and is stored that way.
    if (currentScreenResolution < 0 || currentScreenResolution >= SCREEN_SIZE_COUNT) currentScreenResolution = 0;
    Write(m_graphicsRows->m_screenResolutionText, GetLabelLocale(SCREEN_SIZES[currentScreenResolution].label));
}

// ---------------------------------------------------------------- effects and look

void Game_PauseMenu::UpdateHitEffectMode(bool increment)
{
    // The highest mode the row can reach: off and low on the first-generation headset, up to high
    // on the others.
    const int top = FirstGenerationHeadset() ? 1 : 3;
    // Steps and wraps by hand against `top`. With top 3, down from 0 gives -1 and so 3. With top
    // 1, a stored 3 goes to 0 in either direction, because both 4 and 2 lie above the limit.
    auto step = [&](int value) {
        value += increment ? 1 : -1;
        if (value > top) value = 0;
        if (value < 0) value = top;
        return value;
    };
    // The song is asked first: while one is paused its own copies are what the row edits, and the
    // room is used only when there is no song.
    if (PausedSong* song = PausedSong::Current()) {
        int& copy = song->Copies().hitParticles;
        // `copy` is a reference, so this writes into the song's copies; the save has to follow it.
        copy = step(copy);
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetHitParticles(step(room->HitParticles()));
        room->SaveSystemSettings();
    }
    UpdateHitEffectText();
}

void Game_PauseMenu::UpdateHitEffectText()
{
    // With neither a song nor a room the value stays 0 and the row reads as off.
    int value = 0;
    if (PausedSong* song = PausedSong::Current()) value = song->Copies().hitParticles;
    else if (SongSelectionManager* room = SongSelectionManager::s_instance) value = room->HitParticles();
    static const char* const IDS[] = {"valueOFF", "valueLow", "valueMedium", "valueHigh"};
    // The range check guards the four-entry table: a value such as 4 or -1 shows as off instead of
    // reading past the array.
    Write(m_graphicsRows->m_hitEffectText, GetLabelLocale(value >= 0 && value < 4 ? IDS[value] : "valueOFF"));
}

void Game_PauseMenu::UpdateImmersonMode()
{
    if (PausedSong* song = PausedSong::Current()) {
        bool& copy = song->Copies().immersionMode;
        copy = !copy;
        // The heads-up display is redrawn after the flag flips, so the change shows behind the
        // menu during the song. The room branch has no such call.
        if (auto* display = ScoreInterfaceController::s_instance) display->RefreshDisplayedInterface();
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetImmersionMode(!room->ImmersionMode());
        room->SaveSystemSettings();
    }
    UpdateImmersionText();
}

void Game_PauseMenu::UpdateImmersionText()
{
    // Reads from the same owner that UpdateImmersonMode writes to, song before room, so the label
    // shows the value just changed.
    bool on = false;
    if (PausedSong* song = PausedSong::Current()) on = song->Copies().immersionMode;
    else if (SongSelectionManager* room = SongSelectionManager::s_instance) on = room->ImmersionMode();
    Write(m_graphicsRows->m_immersionText, OnOff(on));
    // The display toggles mean nothing while immersion hides the display:
    // they grey out and the laser passes them.
    for (engine::GameObject* row : m_scoreCounterItemsGroups) {
        if (!row) continue;
        // The group is added the first time a row is seen without one; later refreshes find it and
        // only update its three values.
        auto* group = row->GetComponent<engine::CanvasGroup>();
        if (!group) group = row->AddComponent<engine::CanvasGroup>();
        // All three values are set on every refresh, in both directions, so leaving immersion mode
        // restores the rows fully.
        group->alpha = on ? 0.2f : 1.0f;
        group->blocksRaycasts = !on;
        group->interactable = !on;
    }
}

void Game_PauseMenu::UpdateAllowGlow(bool increase)
{
    // GlowLevel and SetGlowLevel work on the provider, so without one the press is dropped and the
    // label stays as it was.
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetGlowLevel(Wrap(Game_InfoProvider::GlowLevel() + (increase ? 1 : -1), 4));
    UpdateGlowText();
}

void Game_PauseMenu::UpdateGlowText()
{
    // ImAlive is the only guard before s_instance is dereferenced, so it must stay in this
    // condition.
    if (m_graphicsRows->m_glowText && Game_InfoProvider::ImAlive())
        m_graphicsRows->m_glowText->setText(Game_InfoProvider::s_instance->GetGlowLevelLabelValue());
}

void Game_PauseMenu::SetLightsIntensity(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // The label list also sets the range. With its two entries, up from 1 gives 2 and returns to
    // 0, and down from 0 gives -1 and goes to 1.
    int value = Game_InfoProvider::LightsIntensity() + (increment ? 1 : -1);
    if (value >= static_cast<int>(m_lightsIntelabels.size())) value = 0;
    // Below the first entry it is the second one, whatever the list holds.
    if (value < 0) value = 1;
    Game_InfoProvider::SetLightsIntensity(value);
    // The new value is stored before this call, so the controllers save with it already in place.
    SaveThroughControllers();
    UpdateLightsIntensity();
}

void Game_PauseMenu::UpdateLightsIntensity()
{
    if (!m_graphicsRows->m_lightsIntensityText || !Game_InfoProvider::ImAlive()) return;
    const int value = Game_InfoProvider::LightsIntensity();
    // A stored value with no label, for example 2 with two entries, gives an empty text rather
    // than a read past the list.
    m_graphicsRows->m_lightsIntensityText->setText(value >= 0 && value < static_cast<int>(m_lightsIntelabels.size())
                                       ? Game_InfoProvider::GetString(m_lightsIntelabels[static_cast<std::size_t>(value)])
                                       : std::string());
}

// ---------------------------------------------------------------- language

void Game_PauseMenu::Interface__UpdateLanguage(bool increment)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    int index = Game_InfoProvider::CurrentLanguageIndex() + (increment ? 1 : -1);
    Game_InfoProvider::SetCurrentLanguageIndex(index);
    if (!info->orvexStrings) return;
    // The list comes from the string table, and its order gives the language index its meaning.
    const std::vector<std::string> languages = info->orvexStrings->SupportedLanguages();
    if (languages.empty()) return;
    // The index reads `languages` unchecked below, so it has to be inside the list by then. With
    // five languages, up from 4 makes 5, which has to come back to 0.
    index = Wrap(index, static_cast<int>(languages.size()));
    Game_InfoProvider::SetCurrentLanguageIndex(index);
    const std::string& code = languages[static_cast<std::size_t>(index)];
    Game_InfoProvider::SetCurrentLangString(code);
    // Every localised label on the menu is now in the wrong language, so all refreshers run, and
    // only after the new language code is set.
    UpdateAllSettingsStrings();
    // Reached only when a language was really set: each early return above leaves the event
    // unsent.
    orvex::Data::Analytics::AnalyticsHelper::SendCustomAnalyticsEvent("selected_language", {{"play_language", code}});
}

// The name shown is itself a localised string, looked up in the current language, so each language
// supplies its own name and no list of names is kept here.
void Game_PauseMenu::UpdateLanguageText() { Write(m_graphicsRows->m_languageText, GetLabelLocale("labelLanguageName")); }

// ---------------------------------------------------------------- advanced graphics

namespace {

// Every row of the page wants a restart; some also apply at once.
void StepGraphics(int (*get)(), void (*set)(int), int count, bool increase, bool applyNow)
{
    // Without a provider neither the value nor the restart flag changes, so a dropped press
    // doesn't ask for a restart.
    if (!Game_InfoProvider::ImAlive()) return;
    set(Wrap(get() + (increase ? 1 : -1), count));
    // The flag is shared through PauseMenuView and is only ever raised here, so stepping a row
    // back to its first value still leaves the restart wanted.
    PauseMenuView::ReestartRequired = true;
    if (applyNow) ApplyGraphics();
}

}  // namespace

void Game_PauseMenu::Interface__TryChangeTexQuality(bool increase)
{
    // The number passed is how many values the row has, here 0 to 3. It must agree with what
    // GetTexQualityLabelValue can name.
    StepGraphics(&Game_InfoProvider::TexQuality, &Game_InfoProvider::SetTexQuality, 4, increase, true);
    UpdateAdvancedGraphicsSettingsTest();
}

void Game_PauseMenu::Interface__TryChangeAntiAliasing(bool increase)
{
    StepGraphics(&Game_InfoProvider::AntiAliasing, &Game_InfoProvider::SetAntiAliasing, 3, increase, true);
    UpdateAdvancedGraphicsSettingsTest();
}

void Game_PauseMenu::Interface__TryChangeAnisoLevel(bool increase)
{
    StepGraphics(&Game_InfoProvider::AnisoLevel, &Game_InfoProvider::SetAnisoLevel, 3, increase, true);
    UpdateAdvancedGraphicsSettingsTest();
}

void Game_PauseMenu::Interface__TrySoftParticles(bool increase)
{
    // With two values either direction is a toggle: from 0, up gives 1 and down gives -1, which
    // wraps to 1.
    StepGraphics(&Game_InfoProvider::SoftParticles, &Game_InfoProvider::SetSoftParticles, 2, increase, true);
    UpdateAdvancedGraphicsSettingsTest();
}

void Game_PauseMenu::Interface__TryWallsIntesity(bool increase)
{
    // This row and the cosmetic walls row pass false: their new value is stored and the restart
    // flag raised, but ApplyGraphics is not called.
    StepGraphics(&Game_InfoProvider::WallsIntesity, &Game_InfoProvider::SetWallsIntesity, 4, increase, false);
    UpdateAdvancedGraphicsSettingsTest();
}

void Game_PauseMenu::Interface__TryShowCosmeticWalls(bool increase)
{
    StepGraphics(&Game_InfoProvider::ShowCosmeticWalls, &Game_InfoProvider::SetShowCosmeticWalls, 2, increase, false);
    UpdateAdvancedGraphicsSettingsTest();
}

void Game_PauseMenu::Interface__TryResetGraphicsSettings()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SetAdvanceGraphicsSettingsToDefault();
    ReestartRequired = true;
    UpdateAdvancedGraphicsSettingsTest();
}

void Game_PauseMenu::UpdateAdvancedGraphicsSettingsTest()
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // The page is written whole or not at all: with fewer than six bound fields every label is
    // left alone, which also keeps the loop below inside the vector.
    if (!info || m_graphicsRows->m_advancedGraphicsFields.size() < 6) return;
    // The order here is the order in which the scene must bind m_advancedGraphicsFields. Swapping
    // two entries would show one setting's value beside another's name.
    const std::string labels[] = {info->GetTexQualityLabelValue(),  info->GetAntiAliasingLabelValue(),
                                  info->GetAnisoLevelLabelVale(),   info->GetSoftParticlesLabelValue(),
                                  info->GetWallsIntesityLabelValue(), info->GetShowCosmeticWallsLabelValue()};
    for (std::size_t i = 0; i < 6; ++i) Write(m_graphicsRows->m_advancedGraphicsFields[i], labels[i]);
}

}  // namespace orvex

namespace orvex {

// ---------------------------------------------------------------- display, effects and the heads-up display

void Game_PauseMenu::Interface__OnTrySetDisplayFrecuency(bool increment)
{
    // The setting is an index into the headset's own list of rates, not a frequency. With rates of
    // 72 and 90, index 1 means 90, and a step up makes 2, which wraps to 0.
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const auto& rates = engine::XR::headset().availableRefreshRates;
    // An empty list has no valid index and would make the wrap count zero, so the press is
    // dropped.
    if (!info || rates.empty()) return;
    info->SetDisplayFrecuencySelected(
        Wrap(info->DisplayFrecuencySelected() + (increment ? 1 : -1), static_cast<int>(rates.size())));
    // This call takes no rate, so the selection has to be stored before it.
    info->SetDisplayFrecuency();
    UpdateDipslayFrecuencyText();
}

void Game_PauseMenu::UpdateDipslayFrecuencyText()
{
    if (!m_graphicsRows->m_refreshRateText) return;
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const auto& rates = engine::XR::headset().availableRefreshRates;
    // Missing settings give -1, which fails the range test below and shows N/A. An index beyond
    // what this headset offers, such as 3 with two rates, ends the same way.
    const int index = info && info->orvexSettings ? info->DisplayFrecuencySelected() : -1;
    m_graphicsRows->m_refreshRateText->setText(index >= 0 && index < static_cast<int>(rates.size())
                                   ? fmt::format("{}Hz", rates[static_cast<std::size_t>(index)])
                                   : "N/A");
}

void Game_PauseMenu::UpdateAllowFlash()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetAllowFlashLights(!Game_InfoProvider::AllowFlashLights());
    SaveThroughControllers();
    UpdateAllowFlashText();
}

void Game_PauseMenu::UpdateAllowFlashText()
{
    // Without a provider the row reads as on, and the short circuit keeps the setting from being
    // read.
    Write(m_graphicsRows->m_allowFlashText, OnOff(!Game_InfoProvider::ImAlive() || Game_InfoProvider::AllowFlashLights()));
}

void Game_PauseMenu::GraphicsInterface_NoteSpawnEffect()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetNoteSpawnEffect(!Game_InfoProvider::NoteSpawnEffect());
    // Unlike the flash row, a change here asks for a restart.
    ReestartRequired = true;
    SaveThroughControllers();
    UpdateSpawnEffectText();
}

void Game_PauseMenu::UpdateSpawnEffectText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_graphicsRows->m_spawnEffectText, OnOff(Game_InfoProvider::NoteSpawnEffect()));
}

void Game_PauseMenu::Interface__UpdateMissNoteParticles(bool increase)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // The setting is an integer with two values, so both directions flip it; the label treats
    // anything above 0 as on.
    Game_InfoProvider::SetMissNoteParticle(Wrap(Game_InfoProvider::MissNoteParticle() + (increase ? 1 : -1), 2));
    UpdateMissParticlesText();
}

void Game_PauseMenu::Interface__UpdateHitObstacleParticle(bool increase)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetHitObstacleParticle(Wrap(Game_InfoProvider::HitObstacleParticle() + (increase ? 1 : -1), 2));
    UpdateMissParticlesText();
}

// Refreshes both particle rows together, so either of the two steppers can call it whichever
// setting changed.
void Game_PauseMenu::UpdateMissParticlesText()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Write(m_graphicsRows->m_missParticlesText, OnOff(Game_InfoProvider::MissNoteParticle() > 0));
    Write(m_graphicsRows->m_obstacleParticlesText, OnOff(Game_InfoProvider::HitObstacleParticle() > 0));
}

void Game_PauseMenu::UpdateShowTimeRemainingStage()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetShowTimeRemainingStage(!Game_InfoProvider::ShowTimeRemainingStage());
    UpdateShowTimeRemainingStageText();
}

void Game_PauseMenu::UpdateShowTimeRemainingPractice()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetShowTimeRemainingPractice(!Game_InfoProvider::ShowTimeRemainingPractice());
    UpdateShowTimeRemainingPracticeText();
}

void Game_PauseMenu::UpdateShowTimeRemainingStageText()
{
    // The value has its own pair of texts in place of the usual on and off, and the practice row
    // uses the same two ids.
    Write(m_graphicsRows->m_timeRemainingStageText, GetLabelLocale(Game_InfoProvider::ShowTimeRemainingStage()
                                                       ? "valueShowTimeRemainingTrue"
                                                       : "valueShowTimeRemainingFalse"));
}

void Game_PauseMenu::UpdateShowTimeRemainingPracticeText()
{
    Write(m_graphicsRows->m_timeRemainingPracticeText, GetLabelLocale(Game_InfoProvider::ShowTimeRemainingPractice()
                                                          ? "valueShowTimeRemainingTrue"
                                                          : "valueShowTimeRemainingFalse"));
}

// Ties each heads-up display setting to its getter and setter, so one toggle and one refresher
// serve all the rows.
const std::vector<Game_PauseMenu::HudFlag>& Game_PauseMenu::HudFlags()
{
    using I = Game_InfoProvider;
    // Built once, on the first call. An entry's position is both the index ToggleHudFlag takes and
    // the label's place in m_interfaceDisplayFields: Life Bar is entry 5 and writes to field 5. An
    // entry inserted in the middle shifts every later row, so the scene's bindings must move with
    // it.
    static const std::vector<HudFlag> flags{
        {"Score", &I::DisplayScoreCounter, &I::SetDisplayScoreCounter},
        {"Multiplier", &I::DisplayMultiplierCounter, &I::SetDisplayMultiplierCounter},
        {"Combo", &I::DisplayComboCounter, &I::SetDisplayComboCounter},
        {"End of Special", &I::DisplayEndOfSpecialCounter, &I::SetDisplayEndOfSpecialCounter},
        {"Rails", &I::DisplayLinesCounter, &I::SetDisplayLinesCounter},
        {"Life Bar", &I::DisplayHealthBar, &I::SetDisplayHealthBar},
        {"Force Bar", &I::DisplayForceBar, &I::SetDisplayForceBar},
        {"Time", &I::DisplayTimeCounter, &I::SetDisplayTimeCounter},
        {"Note Points", &I::DisplayNotesPointCounter, &I::SetDisplayNotesPointCounter},
        {"Spiral Distance", &I::DisplaySpiralCentimeter, &I::SetDisplaySpiralCentimeter},
    };
    return flags;
}

void Game_PauseMenu::ToggleHudFlag(int index)
{
    const auto& flags = HudFlags();
    // The index comes from outside the table, so one out of range is ignored rather than trusted.
    if (!Game_InfoProvider::ImAlive() || index < 0 || index >= static_cast<int>(flags.size())) return;
    const HudFlag& flag = flags[static_cast<std::size_t>(index)];
    flag.set(!flag.get());
    // Only a paused song has its display redrawn; elsewhere the flag is just stored and saved.
    if (PausedSong::Current())
        if (auto* display = ScoreInterfaceController::s_instance) display->RefreshDisplayedInterface();
    SaveThroughControllers();
    UpdateInterfaceDisplayText();
}

void Game_PauseMenu::UpdateInterfaceDisplayText()
{
    if (!Game_InfoProvider::ImAlive()) return;
    const auto& flags = HudFlags();
    // Stops at the shorter of the two lists, so a scene that binds fewer fields than there are
    // flags fills only those it has.
    for (std::size_t i = 0; i < flags.size() && i < m_graphicsRows->m_interfaceDisplayFields.size(); ++i)
        Write(m_graphicsRows->m_interfaceDisplayFields[i], OnOff(flags[i].get()));
}

}  // namespace orvex

#include "charts/OrvexsFinder.h"

namespace orvex {

void Game_PauseMenu::UpdateStaticBackground()
{
    if (PausedSong* song = PausedSong::Current()) {
        bool& copy = song->Copies().staticBackground;
        copy = !copy;
        // During a song the new background waits for a restart. The room branch stores the same
        // setting without raising the flag.
        ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetStaticBackground(!room->StaticBackground());
        room->SaveSystemSettings();
    }
    UpdateStaticBackgroundText();
}

void Game_PauseMenu::UpdateStaticBackgroundText()
{
    // Read from the song's copies first and then from the room, as the toggle does; with neither,
    // `still` is false and the row shows on.
    bool still = false;
    if (PausedSong* song = PausedSong::Current()) still = song->Copies().staticBackground;
    else if (SongSelectionManager* room = SongSelectionManager::s_instance) still = room->StaticBackground();
    // The row is the animated background: on while it is not still.
    Write(m_graphicsRows->m_staticBackgroundText, OnOff(!still));
}

void Game_PauseMenu::SetMenuScene(bool increment)
{
    const OrvexsFinder* finder = OrvexsFinder::s_instance;
    // The number of available stages is the wrap count below, so an empty list has to end the call
    // here.
    if (!Game_InfoProvider::ImAlive() || !finder || finder->mainStageAvailable.empty()) return;
    Game_InfoProvider::SetMenuScene(Wrap(Game_InfoProvider::MenuScene() + (increment ? 1 : -1),
                                         static_cast<int>(finder->mainStageAvailable.size())));
    // Only a room can reload itself into the new scene.
    if (SongSelectionManager::s_instance && m_reloadSceneButton) m_reloadSceneButton->SetActive(true);
    // Runs in a song as well as in the room: the choice is saved in both, though only the room
    // offers the reload button.
    SaveThroughControllers();
    UpdateMenuSceneText();
}

void Game_PauseMenu::ReloadMenuRoom()
{
    // Does nothing outside the room, where there is no manager to restart the scene.
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->ReestartScene();
}

void Game_PauseMenu::UpdateMenuSceneText()
{
    // The scene number forms the string id, so scene 2 looks up mainStageName_2. Without a
    // provider scene 0 is named.
    Write(m_graphicsRows->m_menuSceneText, GetLabelLocale(fmt::format("mainStageName_{}", Game_InfoProvider::ImAlive() ? Game_InfoProvider::MenuScene() : 0)));
}

void Game_PauseMenu::Interface__OnContrastCorridorChanged()
{
    if (!Game_InfoProvider::ImAlive()) return;
    // The setting flips before the corridor is told, because ToggleCorridor takes no value of its
    // own.
    Game_InfoProvider::SetContrastCorridor(!Game_InfoProvider::ContrastCorridor());
    UpdateContrastCorridorText();
    // The stage's corridor follows the setting at once.
    if (ContrastCorridor* corridor = ContrastCorridor::s_instance) corridor->ToggleCorridor();
}

void Game_PauseMenu::UpdateContrastCorridorText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_graphicsRows->m_contrastCorridorText, OnOff(Game_InfoProvider::ContrastCorridor()));
}

void Game_PauseMenu::SetOtherOculusAvatars(bool /*increment*/)
{
    // Needs the room as well as the provider: during a song the press changes nothing and only
    // refreshes the label. The direction is ignored because the setting is a plain flag.
    if (SongSelectionManager* room = SongSelectionManager::s_instance; room && Game_InfoProvider::ImAlive()) {
        Game_InfoProvider::SetShowOtherOculusAvatars(!Game_InfoProvider::ShowOtherOculusAvatars());
        room->SaveSystemSettings();
    }
    UpdateOtherAvatarsText();
}

void Game_PauseMenu::UpdateOtherAvatarsText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_graphicsRows->m_otherAvatarsText, OnOff(Game_InfoProvider::ShowOtherOculusAvatars()));
}

// The driver takes no copy of the intro setting and the older room forwards
// it to the settings as they are, so outside the menu room the row changes
// the settings themselves.
void Game_PauseMenu::UpdateOrvexIntro()
{
    // The room is asked first here, while the rows with song copies ask the song first.
    if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetOrvexIntroEnable(!room->OrvexIntroEnable());
        room->SaveSystemSettings();
    } else if (Game_InfoProvider::ImAlive() && Game_InfoProvider::s_instance->orvexSettings) {
        Game_InfoProvider::SetOrvexIntroEnable(!Game_InfoProvider::OrvexIntroEnable());
        if (PausedSong* song = PausedSong::Current()) song->SaveSystemSettingsDirect();
    }
    UpdateOrvexIntroText();
}

void Game_PauseMenu::UpdateOrvexIntroText()
{
    // Follows the same order as UpdateOrvexIntro, so the label reads the place the toggle wrote.
    // With no settings at all it shows off.
    bool on = false;
    if (SongSelectionManager* room = SongSelectionManager::s_instance) on = room->OrvexIntroEnable();
    else if (Game_InfoProvider::ImAlive() && Game_InfoProvider::s_instance->orvexSettings)
        on = Game_InfoProvider::OrvexIntroEnable();
    Write(m_graphicsRows->m_orvexIntroText, OnOff(on));
}

void Game_PauseMenu::UpdateCameraTypeText()
{
    // An empty list has no front, so the label is then left unchanged.
    if (!m_CameraTypeLabel.empty()) Write(m_graphicsRows->m_cameraTypeText, GetLabelLocale(m_CameraTypeLabel.front()));
}

}  // namespace orvex

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "notes/PlayDriverView.h"
#include "ui/Util_ColorPicker.h"

namespace orvex {

// ---------------------------------------------------------------- colours page

namespace {

// The four note colours being edited: the driver's during a song, the menu
// controller's in the room, none elsewhere.
std::array<engine::Color*, 4> EditedColours()
{
    // Needs both the paused song and its driver view; if either is missing the room is tried next.
    // The pointers lead into the live owner, so writing through one changes the real colour, and
    // they should be fetched again for each use rather than kept.
    if (PausedSong::Current())
        if (PlayDriverView* d = PlayDriverView::Current())
            return {&d->m_defaultIndicatorColorLeft, &d->m_defaultIndicatorColorRight, &d->m_OneHandSpecialIndicatorColor,
                    &d->m_TwoHandSpecialIndicatorColor};
    if (SongSelectionManager* room = SongSelectionManager::s_instance)
        return {&room->DefaultIndicatorColorLeft, &room->DefaultIndicatorColorRight, &room->OneHandSpecialIndicatorColor,
                &room->TwoHandSpecialIndicatorColor};
    // Callers must test each pointer before use, since with no owner all four are null.
    return {nullptr, nullptr, nullptr, nullptr};
}

bool PickerShown(const engine::GameObject* picker) { return picker && picker->activeSelf(); }

}  // namespace

void Game_PauseMenu::UpdateColorsPreviews()
{
    // The swatches below are listed in the same order as these colours: left, right, one-hand,
    // two-hand. A swatch with no colour behind it turns white.
    const auto colours = EditedColours();
    engine::Graphic* swatches[] = {m_leftHandNoteColor, m_rightHandNoteColor, m_oneHandNoteColor, m_twoHandNoteColor};
    for (std::size_t i = 0; i < 4; ++i)
        if (swatches[i]) swatches[i]->setColor(colours[i] ? *colours[i] : engine::Color::white);
    // While the picker is shown its opening keys and the swap key are locked. Code that shows or
    // hides the picker therefore calls this method afterwards.
    const bool picking = PickerShown(m_ColorPicker);
    for (engine::Button* key : m_graphicsRows->m_colorPickerKeys)
        if (key) key->setInteractable(!picking);
    // Swapping acts on a song's colours only, so outside a song the key stays locked even with the
    // picker closed.
    if (m_graphicsRows->m_swapColorsKey) m_graphicsRows->m_swapColorsKey->setInteractable(!picking && PausedSong::Current());
}

void Game_PauseMenu::ResetAllColor()
{
    const auto colours = EditedColours();
    // The defaults are the menu's own fields, not the driver's or the room's fields of the same
    // names, which are the targets being overwritten.
    const engine::Color defaults[] = {m_defaultIndicatorColorLeft, m_defaultIndicatorColorRight,
                                      m_OneHandSpecialIndicatorColor, m_TwoHandSpecialIndicatorColor};
    for (std::size_t i = 0; i < 4; ++i)
        if (colours[i]) *colours[i] = defaults[i];
    if (PausedSong::Current()) ReestartRequired = true;
    UpdateColorsPreviews();
}

namespace {

engine::Color* EditedColour(int picker)
{
    const auto colours = EditedColours();
    // Any number outside 0 to 2 falls to slot 3, so 3, 7 and -1 all edit the two-hand special
    // colour. DefaultColour maps numbers the same way, which keeps a colour and its default
    // paired.
    return colours[picker >= 0 && picker <= 2 ? static_cast<std::size_t>(picker) : 3];
}

}  // namespace

void Game_PauseMenu::OpenColorPicker(int targetPicker)
{
    // Returning before currentColorPicker changes keeps an open picker tied to the note kind it
    // was opened for; otherwise its accept would write to another kind.
    if (PickerShown(m_ColorPicker)) return;
    currentColorPicker = targetPicker;
    const engine::Color* colour = EditedColour(targetPicker);
    if (auto* picker = m_ColorPicker ? m_ColorPicker->GetComponent<Util_ColorPicker>() : nullptr)
        picker->m_DefaultColor = DefaultColour(targetPicker);
    // Shown before the previews refresh, because that refresh reads the picker's state to lock the
    // keys.
    if (m_ColorPicker) m_ColorPicker->SetActive(true);
    UpdateColorsPreviews();
    // The colour is passed as a copy, so the routine holds no pointer into the song or room while
    // it waits a frame.
    StartCoroutine(LoadPickerNextFrame(colour ? *colour : engine::Color::white));
}

// `start` is taken by value on purpose: the routine resumes after OpenColorPicker has returned,
// when a reference to its temporary would be dangling.
engine::Routine Game_PauseMenu::LoadPickerNextFrame(engine::Color start)
{
    // The picker wakes with the page; it takes a colour only once it is up.
    co_await engine::NextFrame{};
    Util_ColorPicker::SetColorPreview(start, false);
}

void Game_PauseMenu::OnColorPicked()
{
    // The picker is read through static calls that name no menu, so only the registered instance
    // may take its result.
    if (s_instance != this) return;
    Util_ColorPicker::SetColorActionStatic();
    // Hidden before the refresh at the end, which then finds no picker and unlocks the keys.
    if (m_ColorPicker) m_ColorPicker->SetActive(false);
    // Accepting an unchanged colour asks for no restart, and outside a song none is needed.
    if (PausedSong::Current() && Util_ColorPicker::HasChange()) ReestartRequired = true;
    if (engine::Color* colour = EditedColour(currentColorPicker)) *colour = Util_ColorPicker::SelectedColor();
    UpdateColorsPreviews();
}

// Closes without writing a colour, so the note kind keeps the one it had; the refresh then unlocks
// the keys.
void Game_PauseMenu::ClosePicker()
{
    if (m_ColorPicker) m_ColorPicker->SetActive(false);
    UpdateColorsPreviews();
}

engine::Color Game_PauseMenu::DefaultColour(int picker) const
{
    const engine::Color defaults[] = {m_defaultIndicatorColorLeft, m_defaultIndicatorColorRight,
                                      m_OneHandSpecialIndicatorColor, m_TwoHandSpecialIndicatorColor};
    return defaults[picker >= 0 && picker <= 2 ? picker : 3];
}

void Game_PauseMenu::ResetPicker()
{
    // Changes only what the picker shows. The note kind's colour stays as it is until
    // OnColorPicked stores the selection.
    Util_ColorPicker::SetColorPreview(DefaultColour(currentColorPicker), true);
    if (PausedSong::Current()) ReestartRequired = true;
}

void Game_PauseMenu::DoSwapColors()
{
    // The open picker was loaded from one hand's colour, and its accept writes back to that slot,
    // so the two hands may not trade places under it.
    if (m_ColorPicker && m_ColorPicker->activeSelf()) return;
    // The room's colours panel has its own swap: here only a song's colours change.
    if (PausedSong::Current()) {
        const auto colours = EditedColours();
        // Swaps the values through the pointers, so the driver's own left and right colours
        // change; the two special colours in slots 2 and 3 are not touched.
        if (colours[0] && colours[1]) std::swap(*colours[0], *colours[1]);
        ReestartRequired = true;
    }
    UpdateColorsPreviews();
}

}  // namespace orvex
