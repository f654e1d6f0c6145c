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
#include "selection/menu/SongSelectionManager.h"
#include "stages/ContrastCorridor.h"
#include "state/AnalyticsSend.h"
#include "state/Game_InfoProvider.h"
#include "state/Strings.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseGraphicsRows.h"
#include "ui/pause/PauseMenuRows.h"

namespace orvex {

namespace {

using pause_rows::OnOff;
using pause_rows::Wrap;
using pause_rows::Write;

// Steps, toggles and labels the graphics, interface and colour settings of the pause menu. A key
// calls a Game_PauseMenu method, which forwards to the row method here; that changes the setting,
// in many rows saves it or marks a restart as required, and then calls the label method through
// the menu, which forwards back here. Settings live in one of three places: the paused song's
// copies, the menu room's controller, or Game_InfoProvider, and a row's label has to read the same
// place its step writes. The colour page works on pointers into the live song driver or room, with
// the picker's target kept in the menu's currentColorPicker between opening and picking.
constexpr int SCREEN_SIZE_COUNT = static_cast<int>(std::size(Game_PauseMenu::SCREEN_SIZES));

bool FirstGenerationHeadset() { return engine::XR::headsetType() == engine::HeadsetType::Quest; }

// The two tests are independent: if a song and a room both exist, both save, and if neither does,
// the call does nothing. The new value must already be set when this runs.
void SaveThroughControllers()
{
    if (PausedSong* song = PausedSong::Current()) song->SaveSystemSettingsDirect();
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->SaveSystemSettings();
}

void ApplyGraphics()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SetGraphicsQualtyValues();
}

}  // namespace

// ---------------------------------------------------------------- screen size

int PauseGraphicsRows::ScreenSizeOfScreen()
{
    // An exact match of width, height and mode is looked for through the whole table before the
    // looser pass by width. Two entries of equal width and different height are therefore told
    // apart as long as the screen really has one of those sizes.
    for (int i = 0; i < SCREEN_SIZE_COUNT; ++i) {
        const Game_PauseMenu::ScreenSize& size = Game_PauseMenu::SCREEN_SIZES[i];
        if (size.width == engine::Screen::width && size.height == engine::Screen::height &&
            size.fullScreen == engine::Screen::fullScreen)
            return i;
    }
    // A size of no entry: the nearest by width, full screen past the list.
    for (int i = 0; i < SCREEN_SIZE_COUNT; ++i)
        if (Game_PauseMenu::SCREEN_SIZES[i].width == engine::Screen::width && !engine::Screen::fullScreen) return i;
    // Reached in full screen with no exact match, or in a window whose width is in no entry. The
    // result is thus a valid index in every case, and callers need no test for "not found".
    return SCREEN_SIZE_COUNT - 1;
}

void PauseGraphicsRows::UpdateScreenResolutionText(bool increment)
{
    // The result is used as a subscript on the next line without another check, so this relies on
    // Wrap to keep it from 0 to SCREEN_SIZE_COUNT - 1. The new size goes to the screen at once,
    // before the label is rewritten.
    g.currentScreenResolution = Wrap(g.currentScreenResolution + (increment ? 1 : -1), SCREEN_SIZE_COUNT);
    const Game_PauseMenu::ScreenSize& size = Game_PauseMenu::SCREEN_SIZES[g.currentScreenResolution];
    engine::Screen::SetResolution(size.width, size.height, size.fullScreen);
    g.UpdateScreenResolutionText();
}

void PauseGraphicsRows::UpdateScreenResolutionText()
{
    // An index outside the table is put back to 0 in the menu itself, not just for this label, so
    // the next step starts from the entry that is shown.
    if (g.currentScreenResolution < 0 || g.currentScreenResolution >= SCREEN_SIZE_COUNT) g.currentScreenResolution = 0;
    Write(m_screenResolutionText,
          Game_PauseMenu::GetLabelLocale(Game_PauseMenu::SCREEN_SIZES[g.currentScreenResolution].label));
}

// ---------------------------------------------------------------- effects and look

void PauseGraphicsRows::UpdateHitEffectMode(bool increment)
{
    // The highest level depends on the headset: a Quest has levels 0 and 1, any other type has 0
    // to 3.
    const int top = FirstGenerationHeadset() ? 1 : 3;
    // Steps round from 0 to top. With top at 1, a step up from 1 gives 2 and goes to 0, and a step
    // down from 0 gives -1 and goes to 1. A stored 3 on such a headset goes to 0 in either
    // direction, since both 4 and 2 are above top.
    auto step = [&](int value) {
        value += increment ? 1 : -1;
        if (value > top) value = 0;
        if (value < 0) value = top;
        return value;
    };
    if (PausedSong* song = PausedSong::Current()) {
        // This has to be a reference: the step is written into the song's own copy, which is then
        // saved. A plain int would change nothing but the local value.
        int& copy = song->Copies().hitParticles;
        copy = step(copy);
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetHitParticles(step(room->HitParticles()));
        room->SaveSystemSettings();
    }
    g.UpdateHitEffectText();
}

void PauseGraphicsRows::UpdateHitEffectText()
{
    // Reads in the same order as UpdateHitEffectMode writes, the song before the room, so the
    // label shows the value the keys change. With neither present it stays 0 and reads as off.
    int value = 0;
    if (PausedSong* song = PausedSong::Current())
        value = song->Copies().hitParticles;
    else if (SongSelectionManager* room = SongSelectionManager::s_instance)
        value = room->HitParticles();
    // The position in the table is the stored level, so 2 reads as medium. The range test on the
    // next line shows a level outside 0 to 3 as off instead of reading past the table.
    static const char* const IDS[] = {"valueOFF", "valueLow", "valueMedium", "valueHigh"};
    Write(m_hitEffectText, Game_PauseMenu::GetLabelLocale(value >= 0 && value < 4 ? IDS[value] : "valueOFF"));
}

void PauseGraphicsRows::UpdateImmersonMode()
{
    if (PausedSong* song = PausedSong::Current()) {
        bool& copy = song->Copies().immersionMode;
        copy = !copy;
        // The copy is flipped first, then the score display is refreshed, so the change shows
        // while the song is still paused. The room branch has no such display to refresh.
        if (auto* display = ScoreInterfaceController::s_instance) display->RefreshDisplayedInterface();
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetImmersionMode(!room->ImmersionMode());
        room->SaveSystemSettings();
    }
    g.UpdateImmersionText();
}

void PauseGraphicsRows::UpdateImmersionText()
{
    // Stays off when there is neither a song nor a room, which also leaves the display toggles
    // below bright and usable.
    bool on = false;
    if (PausedSong* song = PausedSong::Current())
        on = song->Copies().immersionMode;
    else if (SongSelectionManager* room = SongSelectionManager::s_instance)
        on = room->ImmersionMode();
    Write(m_immersionText, OnOff(on));
    // The display toggles mean nothing while immersion hides the display:
    // they grey out and the laser passes them.
    for (engine::GameObject* row : g.m_scoreCounterItemsGroups) {
        if (!row) continue;
        // A row without a CanvasGroup gets one at its first refresh, and later refreshes find that
        // one. All three values are written both ways, so turning immersion off fully undoes the
        // dimming.
        auto* group = row->GetComponent<engine::CanvasGroup>();
        if (!group) group = row->AddComponent<engine::CanvasGroup>();
        group->alpha = on ? 0.2f : 1.0f;
        group->blocksRaycasts = !on;
        group->interactable = !on;
    }
}

void PauseGraphicsRows::UpdateAllowGlow(bool increase)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // Wrap gets a count of 4, so the provider's glow labels have to cover levels 0 to 3.
    Game_InfoProvider::SetGlowLevel(Wrap(Game_InfoProvider::GlowLevel() + (increase ? 1 : -1), 4));
    g.UpdateGlowText();
}

void PauseGraphicsRows::UpdateGlowText()
{
    if (m_glowText && Game_InfoProvider::ImAlive())
        m_glowText->setText(Game_InfoProvider::s_instance->GetGlowLevelLabelValue());
}

void PauseGraphicsRows::SetLightsIntensity(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    int value = Game_InfoProvider::LightsIntensity() + (increment ? 1 : -1);
    // The size is cast to int so that -1 is compared as a negative number; against an unsigned
    // size it would count as huge and be caught here. With three labels, a step up from 2 gives 3
    // and goes to 0.
    if (value >= static_cast<int>(g.m_lightsIntelabels.size())) value = 0;
    // Below the first entry it is the second one, whatever the list holds.
    if (value < 0) value = 1;
    Game_InfoProvider::SetLightsIntensity(value);
    // Saving comes after the provider has the new value, and the label last, since the label reads
    // the value back from the provider.
    SaveThroughControllers();
    g.UpdateLightsIntensity();
}

void PauseGraphicsRows::UpdateLightsIntensity()
{
    if (!m_lightsIntensityText || !Game_InfoProvider::ImAlive()) return;
    // The list holds string keys, not finished text: GetString turns the key at this index into
    // the label. An index outside the list blanks the label rather than leaving an old value
    // standing.
    const int value = Game_InfoProvider::LightsIntensity();
    m_lightsIntensityText->setText(
        value >= 0 && value < static_cast<int>(g.m_lightsIntelabels.size())
            ? Game_InfoProvider::GetString(g.m_lightsIntelabels[static_cast<std::size_t>(value)])
            : std::string());
}

// ---------------------------------------------------------------- language

void PauseGraphicsRows::Interface__UpdateLanguage(bool increment)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    int index = Game_InfoProvider::CurrentLanguageIndex() + (increment ? 1 : -1);
    Game_InfoProvider::SetCurrentLanguageIndex(index);
    if (!info->orvexStrings) return;
    // The list is kept in a local for the whole call because code, below, is a reference into it.
    const std::vector<std::string> languages = info->orvexStrings->SupportedLanguages();
    if (languages.empty()) return;
    index = Wrap(index, static_cast<int>(languages.size()));
    // The wrapped index replaces the raw one stored above, so the next step counts on from a
    // language that is in the list.
    Game_InfoProvider::SetCurrentLanguageIndex(index);
    const std::string& code = languages[static_cast<std::size_t>(index)];
    Game_InfoProvider::SetCurrentLangString(code);
    // The language code is set before this call, so the labels it rewrites can be looked up in the
    // new language. The event after it is sent only when a language was really chosen, as the
    // early returns skip both.
    g.UpdateAllSettingsStrings();
    SendAnalyticsEvent("selected_language", {{"play_language", code}});
}

void PauseGraphicsRows::UpdateLanguageText()
{
    // The language's name is itself a localised string, not the code, so it changes only when the
    // labels are written again after a switch.
    Write(m_languageText, Game_PauseMenu::GetLabelLocale("labelLanguageName"));
}

// ---------------------------------------------------------------- advanced graphics

namespace {

// Every row of the page wants a restart; some also apply at once.
void StepGraphics(int (*get)(), void (*set)(int), int count, bool increase, bool applyNow)
{
    // With no provider nothing happens, not even the restart mark. The getter and setter come in
    // as plain function pointers, which lets the six rows share this body and differ only in
    // setting, count and whether they apply now.
    if (!Game_InfoProvider::ImAlive()) return;
    set(Wrap(get() + (increase ? 1 : -1), count));
    PauseMenuView::ReestartRequired = true;
    // The setter has run by now. ApplyGraphics is given no value, so the order matters: the
    // provider can only apply what is already stored.
    if (applyNow) ApplyGraphics();
}

}  // namespace

void PauseGraphicsRows::Interface__TryChangeTexQuality(bool increase)
{
    // The count of 4 goes to Wrap and has to agree with the number of values
    // GetTexQualityLabelValue can name. The same holds for the counts in the rows below.
    StepGraphics(&Game_InfoProvider::TexQuality, &Game_InfoProvider::SetTexQuality, 4, increase, true);
    g.UpdateAdvancedGraphicsSettingsTest();
}

void PauseGraphicsRows::Interface__TryChangeAntiAliasing(bool increase)
{
    StepGraphics(&Game_InfoProvider::AntiAliasing, &Game_InfoProvider::SetAntiAliasing, 3, increase, true);
    g.UpdateAdvancedGraphicsSettingsTest();
}

void PauseGraphicsRows::Interface__TryChangeAnisoLevel(bool increase)
{
    StepGraphics(&Game_InfoProvider::AnisoLevel, &Game_InfoProvider::SetAnisoLevel, 3, increase, true);
    g.UpdateAdvancedGraphicsSettingsTest();
}

void PauseGraphicsRows::Interface__TrySoftParticles(bool increase)
{
    // An on/off setting held as an int: with a count of 2, a step either way from 0 should land on
    // 1, so both keys of the row act as a toggle.
    StepGraphics(&Game_InfoProvider::SoftParticles, &Game_InfoProvider::SetSoftParticles, 2, increase, true);
    g.UpdateAdvancedGraphicsSettingsTest();
}

void PauseGraphicsRows::Interface__TryWallsIntesity(bool increase)
{
    // The last argument is false: the new wall value is stored and the restart mark set, but
    // SetGraphicsQualtyValues is not called from here.
    StepGraphics(&Game_InfoProvider::WallsIntesity, &Game_InfoProvider::SetWallsIntesity, 4, increase, false);
    g.UpdateAdvancedGraphicsSettingsTest();
}

void PauseGraphicsRows::Interface__TryShowCosmeticWalls(bool increase)
{
    StepGraphics(&Game_InfoProvider::ShowCosmeticWalls, &Game_InfoProvider::SetShowCosmeticWalls, 2, increase, false);
    g.UpdateAdvancedGraphicsSettingsTest();
}

void PauseGraphicsRows::Interface__TryResetGraphicsSettings()
{
    // The provider decides what the defaults are. All six labels are read again afterwards,
    // because any of the settings may have changed.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SetAdvanceGraphicsSettingsToDefault();
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateAdvancedGraphicsSettingsTest();
}

void PauseGraphicsRows::UpdateAdvancedGraphicsSettingsTest()
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // With fewer than six labels bound, nothing is written at all, since the loop below indexes
    // six fields without checking each one.
    if (!info || m_advancedGraphicsFields.size() < 6) return;
    // The order here is the order of the labels in m_advancedGraphicsFields: texture quality,
    // anti-aliasing, aniso level, soft particles, wall intensity, cosmetic walls. Moving an entry
    // puts its value beside the wrong row.
    const std::string labels[] = {info->GetTexQualityLabelValue(),    info->GetAntiAliasingLabelValue(),
                                  info->GetAnisoLevelLabelVale(),     info->GetSoftParticlesLabelValue(),
                                  info->GetWallsIntesityLabelValue(), info->GetShowCosmeticWallsLabelValue()};
    for (std::size_t i = 0; i < 6; ++i) Write(m_advancedGraphicsFields[i], labels[i]);
}

}  // namespace orvex

namespace orvex {

// ---------------------------------------------------------------- display, effects and the heads-up display

void PauseGraphicsRows::Interface__OnTrySetDisplayFrecuency(bool increment)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const auto& rates = engine::XR::headset().availableRefreshRates;
    // An empty list of rates ends the call here, so Wrap is never given a count of 0.
    if (!info || rates.empty()) return;
    // The setting is an index into the headset's own list of rates, not a rate in hertz. It is
    // stored first and applied by the call that follows, which takes no argument.
    info->SetDisplayFrecuencySelected(
        Wrap(info->DisplayFrecuencySelected() + (increment ? 1 : -1), static_cast<int>(rates.size())));
    info->SetDisplayFrecuency();
    g.UpdateDipslayFrecuencyText();
}

void PauseGraphicsRows::UpdateDipslayFrecuencyText()
{
    if (!m_refreshRateText) return;
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const auto& rates = engine::XR::headset().availableRefreshRates;
    // The -1 stands for "no settings loaded" and fails the range test below, so the label reads
    // "N/A". An index too high for this headset's list reads the same.
    const int index = info && info->orvexSettings ? info->DisplayFrecuencySelected() : -1;
    m_refreshRateText->setText(index >= 0 && index < static_cast<int>(rates.size())
                                   ? fmt::format("{}Hz", rates[static_cast<std::size_t>(index)])
                                   : "N/A");
}

void PauseGraphicsRows::UpdateAllowFlash()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetAllowFlashLights(!Game_InfoProvider::AllowFlashLights());
    SaveThroughControllers();
    g.UpdateAllowFlashText();
}

void PauseGraphicsRows::UpdateAllowFlashText()
{
    // With no provider the row reads on, and the short circuit keeps the setting from being read
    // at all.
    Write(m_allowFlashText, OnOff(!Game_InfoProvider::ImAlive() || Game_InfoProvider::AllowFlashLights()));
}

void PauseGraphicsRows::GraphicsInterface_NoteSpawnEffect()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetNoteSpawnEffect(!Game_InfoProvider::NoteSpawnEffect());
    // The spawn effect is marked as needing a restart, unlike the flash lights row above, which
    // only saves.
    Game_PauseMenu::ReestartRequired = true;
    SaveThroughControllers();
    g.UpdateSpawnEffectText();
}

void PauseGraphicsRows::UpdateSpawnEffectText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_spawnEffectText, OnOff(Game_InfoProvider::NoteSpawnEffect()));
}

void PauseGraphicsRows::Interface__UpdateMissNoteParticles(bool increase)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // This setting is an int, although the row shows only on or off: UpdateMissParticlesText reads
    // anything above 0 as on.
    Game_InfoProvider::SetMissNoteParticle(Wrap(Game_InfoProvider::MissNoteParticle() + (increase ? 1 : -1), 2));
    g.UpdateMissParticlesText();
}

void PauseGraphicsRows::Interface__UpdateHitObstacleParticle(bool increase)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetHitObstacleParticle(Wrap(Game_InfoProvider::HitObstacleParticle() + (increase ? 1 : -1), 2));
    g.UpdateMissParticlesText();
}

void PauseGraphicsRows::UpdateMissParticlesText()
{
    if (!Game_InfoProvider::ImAlive()) return;
    // One method writes both particle labels, so the miss row and the obstacle row each refresh
    // the other as well.
    Write(m_missParticlesText, OnOff(Game_InfoProvider::MissNoteParticle() > 0));
    Write(m_obstacleParticlesText, OnOff(Game_InfoProvider::HitObstacleParticle() > 0));
}

void PauseGraphicsRows::UpdateShowTimeRemainingStage()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetShowTimeRemainingStage(!Game_InfoProvider::ShowTimeRemainingStage());
    g.UpdateShowTimeRemainingStageText();
}

void PauseGraphicsRows::UpdateShowTimeRemainingPractice()
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetShowTimeRemainingPractice(!Game_InfoProvider::ShowTimeRemainingPractice());
    g.UpdateShowTimeRemainingPracticeText();
}

void PauseGraphicsRows::UpdateShowTimeRemainingStageText()
{
    Write(m_timeRemainingStageText,
          Game_PauseMenu::GetLabelLocale(Game_InfoProvider::ShowTimeRemainingStage() ? "valueShowTimeRemainingTrue"
                                                                                     : "valueShowTimeRemainingFalse"));
}

void PauseGraphicsRows::UpdateShowTimeRemainingPracticeText()
{
    Write(m_timeRemainingPracticeText, Game_PauseMenu::GetLabelLocale(Game_InfoProvider::ShowTimeRemainingPractice()
                                                                          ? "valueShowTimeRemainingTrue"
                                                                          : "valueShowTimeRemainingFalse"));
}

// This table ties the display toggles together: an entry's position is the index ToggleHudFlag
// takes and also the label in m_interfaceDisplayFields. Reordering it without changing the scene's
// keys and labels would make a key switch another part.
const std::vector<Game_PauseMenu::HudFlag>& Game_PauseMenu::HudFlags()
{
    using I = Game_InfoProvider;
    // Built once, at the first call, and kept until the program ends, so the reference handed out
    // stays valid.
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

void PauseGraphicsRows::ToggleHudFlag(int index)
{
    const auto& flags = Game_PauseMenu::HudFlags();
    // An index outside the table is ignored, so a wrongly bound key does nothing. This test also
    // makes the cast to an unsigned index on the next line sound for negative input.
    if (!Game_InfoProvider::ImAlive() || index < 0 || index >= static_cast<int>(flags.size())) return;
    const Game_PauseMenu::HudFlag& flag = flags[static_cast<std::size_t>(index)];
    // Index 2, for instance, reads DisplayComboCounter and stores its opposite. The display is
    // refreshed after this, and only during a song, so that it finds the new value.
    flag.set(!flag.get());
    if (PausedSong::Current())
        if (auto* display = ScoreInterfaceController::s_instance) display->RefreshDisplayedInterface();
    SaveThroughControllers();
    g.UpdateInterfaceDisplayText();
}

void PauseGraphicsRows::UpdateInterfaceDisplayText()
{
    if (!Game_InfoProvider::ImAlive()) return;
    const auto& flags = Game_PauseMenu::HudFlags();
    // Stops at the shorter of the two lists: flags without a label are passed over, and so are
    // labels without a flag.
    for (std::size_t i = 0; i < flags.size() && i < m_interfaceDisplayFields.size(); ++i)
        Write(m_interfaceDisplayFields[i], OnOff(flags[i].get()));
}

}  // namespace orvex

#include "charts/OrvexsFinder.h"

namespace orvex {

void PauseGraphicsRows::UpdateStaticBackground()
{
    if (PausedSong* song = PausedSong::Current()) {
        bool& copy = song->Copies().staticBackground;
        copy = !copy;
        // Only a song needs a restart for this. In the room branch the value is just set and
        // saved.
        Game_PauseMenu::ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetStaticBackground(!room->StaticBackground());
        room->SaveSystemSettings();
    }
    g.UpdateStaticBackgroundText();
}

void PauseGraphicsRows::UpdateStaticBackgroundText()
{
    bool still = false;
    if (PausedSong* song = PausedSong::Current())
        still = song->Copies().staticBackground;
    else if (SongSelectionManager* room = SongSelectionManager::s_instance)
        still = room->StaticBackground();
    // The row is the animated background: on while it is not still.
    Write(m_staticBackgroundText, OnOff(!still));
}

void PauseGraphicsRows::SetMenuScene(bool increment)
{
    const OrvexsFinder* finder = OrvexsFinder::s_instance;
    // The list of stages must not be empty, because its size is the count handed to Wrap below.
    if (!Game_InfoProvider::ImAlive() || !finder || finder->mainStageAvailable.empty()) return;
    Game_InfoProvider::SetMenuScene(Wrap(Game_InfoProvider::MenuScene() + (increment ? 1 : -1),
                                         static_cast<int>(finder->mainStageAvailable.size())));
    // Only a room can reload itself into the new scene.
    if (SongSelectionManager::s_instance && g.m_reloadSceneButton) g.m_reloadSceneButton->SetActive(true);
    SaveThroughControllers();
    g.UpdateMenuSceneText();
}

void PauseGraphicsRows::ReloadMenuRoom()
{
    // Without a room this does nothing, in keeping with SetMenuScene, which shows the reload
    // button only when there is one.
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->ReestartScene();
}

void PauseGraphicsRows::UpdateMenuSceneText()
{
    // The scene number becomes part of the string key: scene 2 looks up "mainStageName_2". With no
    // provider, scene 0 is named.
    Write(m_menuSceneText, Game_PauseMenu::GetLabelLocale(fmt::format(
                               "mainStageName_{}", Game_InfoProvider::ImAlive() ? Game_InfoProvider::MenuScene() : 0)));
}

void PauseGraphicsRows::Interface__OnContrastCorridorChanged()
{
    if (!Game_InfoProvider::ImAlive()) return;
    // The setting is flipped before the corridor is told, as ToggleCorridor is called with no
    // value of its own.
    Game_InfoProvider::SetContrastCorridor(!Game_InfoProvider::ContrastCorridor());
    g.UpdateContrastCorridorText();
    // The stage's corridor follows the setting at once.
    if (ContrastCorridor* corridor = ContrastCorridor::s_instance) corridor->ToggleCorridor();
}

void PauseGraphicsRows::UpdateContrastCorridorText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_contrastCorridorText, OnOff(Game_InfoProvider::ContrastCorridor()));
}

void PauseGraphicsRows::SetOtherOculusAvatars(bool /*increment*/)
{
    // The direction is ignored, so both keys flip the setting. It changes only when a room exists;
    // during a song without one, the row merely writes its label again.
    if (SongSelectionManager* room = SongSelectionManager::s_instance; room && Game_InfoProvider::ImAlive()) {
        Game_InfoProvider::SetShowOtherOculusAvatars(!Game_InfoProvider::ShowOtherOculusAvatars());
        room->SaveSystemSettings();
    }
    g.UpdateOtherAvatarsText();
}

void PauseGraphicsRows::UpdateOtherAvatarsText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_otherAvatarsText, OnOff(Game_InfoProvider::ShowOtherOculusAvatars()));
}

// The driver takes no copy of the intro setting and the older room forwards
// it to the settings as they are, so outside the menu room the row changes
// the settings themselves.
void PauseGraphicsRows::UpdateOrvexIntro()
{
    // The room comes first here, the reverse of the hit effect and immersion rows.
    // UpdateOrvexIntroText tests in the same order, and the two have to stay alike.
    if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetOrvexIntroEnable(!room->OrvexIntroEnable());
        room->SaveSystemSettings();
    } else if (Game_InfoProvider::ImAlive() && Game_InfoProvider::s_instance->orvexSettings) {
        Game_InfoProvider::SetOrvexIntroEnable(!Game_InfoProvider::OrvexIntroEnable());
        if (PausedSong* song = PausedSong::Current()) song->SaveSystemSettingsDirect();
    }
    g.UpdateOrvexIntroText();
}

void PauseGraphicsRows::UpdateOrvexIntroText()
{
    bool on = false;
    if (SongSelectionManager* room = SongSelectionManager::s_instance)
        on = room->OrvexIntroEnable();
    else if (Game_InfoProvider::ImAlive() && Game_InfoProvider::s_instance->orvexSettings)
        on = Game_InfoProvider::OrvexIntroEnable();
    Write(m_orvexIntroText, OnOff(on));
}

void PauseGraphicsRows::UpdateCameraTypeText()
{
    // The first entry of the list is shown whatever it holds, and an empty list leaves the label
    // as it was.
    if (!g.m_CameraTypeLabel.empty())
        Write(m_cameraTypeText, Game_PauseMenu::GetLabelLocale(g.m_CameraTypeLabel.front()));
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
    // The pointers lead straight into the driver or the room, so a write through them changes the
    // live colour. They hold only while that object exists, which is why callers ask again each
    // time instead of keeping them. A song without a driver falls through to the room. The order
    // is left, right, one hand, two hands, and the swatch and default arrays below repeat it.
    if (PausedSong::Current())
        if (PlayDriverView* d = PlayDriverView::Current())
            return {&d->m_defaultIndicatorColorLeft, &d->m_defaultIndicatorColorRight,
                    &d->m_OneHandSpecialIndicatorColor, &d->m_TwoHandSpecialIndicatorColor};
    if (SongSelectionManager* room = SongSelectionManager::s_instance)
        return {&room->DefaultIndicatorColorLeft, &room->DefaultIndicatorColorRight,
                &room->OneHandSpecialIndicatorColor, &room->TwoHandSpecialIndicatorColor};
    return {nullptr, nullptr, nullptr, nullptr};
}

bool PickerShown(const engine::GameObject* picker) { return picker && picker->activeSelf(); }

}  // namespace

void PauseGraphicsRows::UpdateColorsPreviews()
{
    // With neither song nor room all four pointers are null and the swatches turn white.
    const auto colours = EditedColours();
    engine::Graphic* swatches[] = {g.m_leftHandNoteColor, g.m_rightHandNoteColor, g.m_oneHandNoteColor,
                                   g.m_twoHandNoteColor};
    for (std::size_t i = 0; i < 4; ++i)
        if (swatches[i]) swatches[i]->setColor(colours[i] ? *colours[i] : engine::Color::white);
    // While the picker is open the keys that open it are locked, so its target cannot change
    // midway. The methods that show or hide the picker therefore call this one afterwards.
    const bool picking = PickerShown(g.m_ColorPicker);
    for (engine::Button* key : m_colorPickerKeys)
        if (key) key->setInteractable(!picking);
    // The swap key also needs a song, matching DoSwapColors, which changes nothing without one.
    if (m_swapColorsKey) m_swapColorsKey->setInteractable(!picking && PausedSong::Current());
}

void PauseGraphicsRows::ResetAllColor()
{
    const auto colours = EditedColours();
    // The defaults are the menu's own colours, in the order of EditedColours, so entry i of one
    // belongs to entry i of the other.
    const engine::Color defaults[] = {g.m_defaultIndicatorColorLeft, g.m_defaultIndicatorColorRight,
                                      g.m_OneHandSpecialIndicatorColor, g.m_TwoHandSpecialIndicatorColor};
    for (std::size_t i = 0; i < 4; ++i)
        if (colours[i]) *colours[i] = defaults[i];
    if (PausedSong::Current()) Game_PauseMenu::ReestartRequired = true;
    g.UpdateColorsPreviews();
}

namespace {

// Numbers 0, 1 and 2 are the left, right and one hand colours, and every other number, such as 3
// or -1, means the two hands colour. The result may be null when nothing is being edited.
engine::Color* EditedColour(int picker)
{
    const auto colours = EditedColours();
    return colours[picker >= 0 && picker <= 2 ? static_cast<std::size_t>(picker) : 3];
}

}  // namespace

void PauseGraphicsRows::OpenColorPicker(int targetPicker)
{
    if (PickerShown(g.m_ColorPicker)) return;
    // Remembered because the choice arrives in a later call: OnColorPicked and ResetPicker use
    // this number to find the colour they act on.
    g.currentColorPicker = targetPicker;
    const engine::Color* colour = EditedColour(targetPicker);
    if (auto* picker = g.m_ColorPicker ? g.m_ColorPicker->GetComponent<Util_ColorPicker>() : nullptr)
        picker->m_DefaultColor = DefaultColour(targetPicker);
    if (g.m_ColorPicker) g.m_ColorPicker->SetActive(true);
    g.UpdateColorsPreviews();
    // The colour is handed over by value now, so the wait of one frame does not depend on the
    // driver or room still being there.
    g.StartCoroutine(LoadPickerNextFrame(colour ? *colour : engine::Color::white));
}

// The start colour must stay a value parameter: the coroutine then keeps its own copy across the
// wait, where a reference could outlive what it refers to.
engine::Routine PauseGraphicsRows::LoadPickerNextFrame(engine::Color start)
{
    // The picker wakes with the page; it takes a colour only once it is up.
    co_await engine::NextFrame{};
    Util_ColorPicker::SetColorPreview(start, false);
}

void PauseGraphicsRows::OnColorPicked()
{
    // A menu that is no longer the current one ignores the pick, so it cannot write into colours
    // that the current menu is editing.
    if (Game_PauseMenu::s_instance != (&g)) return;
    Util_ColorPicker::SetColorActionStatic();
    if (g.m_ColorPicker) g.m_ColorPicker->SetActive(false);
    // A restart is asked for only when a song is paused and the picker reports a change; picking
    // the same colour again does not ask for one.
    if (PausedSong::Current() && Util_ColorPicker::HasChange()) Game_PauseMenu::ReestartRequired = true;
    // The target is looked up again here rather than kept from the opening, so it is the driver or
    // room that exists now. If there is none, the choice is dropped.
    if (engine::Color* colour = EditedColour(g.currentColorPicker)) *colour = Util_ColorPicker::SelectedColor();
    g.UpdateColorsPreviews();
}

// Writes no colour, so closing this way keeps the one in use. The previews are refreshed after
// hiding, which unlocks the keys.
void PauseGraphicsRows::ClosePicker()
{
    if (g.m_ColorPicker) g.m_ColorPicker->SetActive(false);
    g.UpdateColorsPreviews();
}

// Uses the same numbering as EditedColour, with every number outside 0 to 2 meaning two hands. The
// two have to change together, or the picker would offer the default of another colour.
engine::Color PauseGraphicsRows::DefaultColour(int picker) const
{
    const engine::Color defaults[] = {g.m_defaultIndicatorColorLeft, g.m_defaultIndicatorColorRight,
                                      g.m_OneHandSpecialIndicatorColor, g.m_TwoHandSpecialIndicatorColor};
    return defaults[picker >= 0 && picker <= 2 ? picker : 3];
}

void PauseGraphicsRows::ResetPicker()
{
    // Puts the default into the picker's preview. The method itself writes no edited colour; that
    // is left to OnColorPicked.
    Util_ColorPicker::SetColorPreview(DefaultColour(g.currentColorPicker), true);
    if (PausedSong::Current()) Game_PauseMenu::ReestartRequired = true;
}

void PauseGraphicsRows::DoSwapColors()
{
    // The key is greyed out while the picker is open, but the method tests it again for calls that
    // come another way.
    if (g.m_ColorPicker && g.m_ColorPicker->activeSelf()) return;
    // The room's colours panel has its own swap: here only a song's colours change.
    if (PausedSong::Current()) {
        const auto colours = EditedColours();
        // Exchanges the colours themselves, not the local pointers: with red on the left and blue
        // on the right, the left is blue afterwards. The one hand and two hands colours stay as
        // they are.
        if (colours[0] && colours[1]) std::swap(*colours[0], *colours[1]);
        Game_PauseMenu::ReestartRequired = true;
    }
    g.UpdateColorsPreviews();
}

// ---------------------------------------------------------------- the menu's names

void Game_PauseMenu::UpdateScreenResolutionText(bool increment)
{
    // The forwarders from here on use m_graphicsRows without a test, so it has to be set before a
    // key or a label refresher can run. Row methods call their label methods through the menu, so
    // these names are used from both sides.
    m_graphicsRows->UpdateScreenResolutionText(increment);
}
// The overload without an argument only writes the label, and is the one the list of label
// refreshers takes.
void Game_PauseMenu::UpdateScreenResolutionText() { m_graphicsRows->UpdateScreenResolutionText(); }
void Game_PauseMenu::UpdateHitEffectMode(bool increment) { m_graphicsRows->UpdateHitEffectMode(increment); }
void Game_PauseMenu::UpdateHitEffectText() { m_graphicsRows->UpdateHitEffectText(); }
void Game_PauseMenu::UpdateImmersonMode() { m_graphicsRows->UpdateImmersonMode(); }
void Game_PauseMenu::UpdateImmersionText() { m_graphicsRows->UpdateImmersionText(); }
void Game_PauseMenu::UpdateAllowGlow(bool increase) { m_graphicsRows->UpdateAllowGlow(increase); }
void Game_PauseMenu::UpdateGlowText() { m_graphicsRows->UpdateGlowText(); }
void Game_PauseMenu::SetLightsIntensity(bool increment) { m_graphicsRows->SetLightsIntensity(increment); }
// Despite its name this only writes the label; SetLightsIntensity is the one that steps the value.
void Game_PauseMenu::UpdateLightsIntensity() { m_graphicsRows->UpdateLightsIntensity(); }
void Game_PauseMenu::Interface__UpdateLanguage(bool increment) { m_graphicsRows->Interface__UpdateLanguage(increment); }
void Game_PauseMenu::UpdateLanguageText() { m_graphicsRows->UpdateLanguageText(); }
void Game_PauseMenu::Interface__TryChangeTexQuality(bool increase)
{
    m_graphicsRows->Interface__TryChangeTexQuality(increase);
}
void Game_PauseMenu::Interface__TryChangeAntiAliasing(bool increase)
{
    m_graphicsRows->Interface__TryChangeAntiAliasing(increase);
}
void Game_PauseMenu::Interface__TryChangeAnisoLevel(bool increase)
{
    m_graphicsRows->Interface__TryChangeAnisoLevel(increase);
}
void Game_PauseMenu::Interface__TrySoftParticles(bool increase)
{
    m_graphicsRows->Interface__TrySoftParticles(increase);
}
void Game_PauseMenu::Interface__TryWallsIntesity(bool increase)
{
    m_graphicsRows->Interface__TryWallsIntesity(increase);
}
void Game_PauseMenu::Interface__TryShowCosmeticWalls(bool increase)
{
    m_graphicsRows->Interface__TryShowCosmeticWalls(increase);
}
void Game_PauseMenu::Interface__TryResetGraphicsSettings() { m_graphicsRows->Interface__TryResetGraphicsSettings(); }
// One call rewrites all six advanced labels, so each of the steppers above ends in it.
void Game_PauseMenu::UpdateAdvancedGraphicsSettingsTest() { m_graphicsRows->UpdateAdvancedGraphicsSettingsTest(); }
void Game_PauseMenu::Interface__OnTrySetDisplayFrecuency(bool increment)
{
    m_graphicsRows->Interface__OnTrySetDisplayFrecuency(increment);
}
void Game_PauseMenu::UpdateDipslayFrecuencyText() { m_graphicsRows->UpdateDipslayFrecuencyText(); }
void Game_PauseMenu::UpdateAllowFlash() { m_graphicsRows->UpdateAllowFlash(); }
void Game_PauseMenu::UpdateAllowFlashText() { m_graphicsRows->UpdateAllowFlashText(); }
void Game_PauseMenu::GraphicsInterface_NoteSpawnEffect() { m_graphicsRows->GraphicsInterface_NoteSpawnEffect(); }
void Game_PauseMenu::UpdateSpawnEffectText() { m_graphicsRows->UpdateSpawnEffectText(); }
void Game_PauseMenu::Interface__UpdateMissNoteParticles(bool increase)
{
    m_graphicsRows->Interface__UpdateMissNoteParticles(increase);
}
void Game_PauseMenu::Interface__UpdateHitObstacleParticle(bool increase)
{
    m_graphicsRows->Interface__UpdateHitObstacleParticle(increase);
}
void Game_PauseMenu::UpdateMissParticlesText() { m_graphicsRows->UpdateMissParticlesText(); }
void Game_PauseMenu::UpdateShowTimeRemainingStage() { m_graphicsRows->UpdateShowTimeRemainingStage(); }
void Game_PauseMenu::UpdateShowTimeRemainingPractice() { m_graphicsRows->UpdateShowTimeRemainingPractice(); }
void Game_PauseMenu::UpdateShowTimeRemainingStageText() { m_graphicsRows->UpdateShowTimeRemainingStageText(); }
void Game_PauseMenu::UpdateShowTimeRemainingPracticeText() { m_graphicsRows->UpdateShowTimeRemainingPracticeText(); }
void Game_PauseMenu::ToggleHudFlag(int index) { m_graphicsRows->ToggleHudFlag(index); }
void Game_PauseMenu::UpdateInterfaceDisplayText() { m_graphicsRows->UpdateInterfaceDisplayText(); }
void Game_PauseMenu::UpdateStaticBackground() { m_graphicsRows->UpdateStaticBackground(); }
void Game_PauseMenu::UpdateStaticBackgroundText() { m_graphicsRows->UpdateStaticBackgroundText(); }
void Game_PauseMenu::SetMenuScene(bool increment) { m_graphicsRows->SetMenuScene(increment); }
void Game_PauseMenu::ReloadMenuRoom() { m_graphicsRows->ReloadMenuRoom(); }
void Game_PauseMenu::UpdateMenuSceneText() { m_graphicsRows->UpdateMenuSceneText(); }
void Game_PauseMenu::Interface__OnContrastCorridorChanged() { m_graphicsRows->Interface__OnContrastCorridorChanged(); }
void Game_PauseMenu::UpdateContrastCorridorText() { m_graphicsRows->UpdateContrastCorridorText(); }
// The direction is passed on to keep the row's signature, though the row method does not use it.
void Game_PauseMenu::SetOtherOculusAvatars(bool increment) { m_graphicsRows->SetOtherOculusAvatars(increment); }
void Game_PauseMenu::UpdateOtherAvatarsText() { m_graphicsRows->UpdateOtherAvatarsText(); }
void Game_PauseMenu::UpdateOrvexIntro() { m_graphicsRows->UpdateOrvexIntro(); }
void Game_PauseMenu::UpdateOrvexIntroText() { m_graphicsRows->UpdateOrvexIntroText(); }
void Game_PauseMenu::UpdateCameraTypeText() { m_graphicsRows->UpdateCameraTypeText(); }
void Game_PauseMenu::UpdateColorsPreviews() { m_graphicsRows->UpdateColorsPreviews(); }
void Game_PauseMenu::ResetAllColor() { m_graphicsRows->ResetAllColor(); }
void Game_PauseMenu::OpenColorPicker(int targetPicker) { m_graphicsRows->OpenColorPicker(targetPicker); }
void Game_PauseMenu::OnColorPicked() { m_graphicsRows->OnColorPicked(); }
void Game_PauseMenu::ClosePicker() { m_graphicsRows->ClosePicker(); }
void Game_PauseMenu::ResetPicker() { m_graphicsRows->ResetPicker(); }
void Game_PauseMenu::DoSwapColors() { m_graphicsRows->DoSwapColors(); }

}  // namespace orvex
