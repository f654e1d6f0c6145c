/*
 * Keeps the text labels of a group of pause menu rows together with the methods that change the
 * settings behind them. A press reaches the menu, which forwards it here; the changer steps or
 * flips the setting and calls the menu's label method through g, which forwards back here to write
 * the text. The object holds no copy of a setting, so the labels are built from stored values at
 * the moment they are written. The menu must outlive this object.
 */
#pragma once

namespace engine {
class Text;
}  // namespace engine

namespace orvex {

// A forward declaration is enough, as this header just keeps a reference to the menu; code that
// uses its members needs the full type.
class Game_PauseMenu;

// The labels of the pause menu's controls, multiplayer, avatar and other
// rows, bound by the scene; the menu's row methods write them.
struct PauseOtherRows {
    // explicit keeps a menu from being converted silently where a row object is expected.
    explicit PauseOtherRows(Game_PauseMenu& menu) : g(menu) {}

    // Controls.
    engine::Text* m_handPointerText = nullptr;
    engine::Text* m_oneHandModeText = nullptr;
    engine::Text* m_hapticsText = nullptr;
    engine::Text* m_hapticsLineText = nullptr;
    engine::Text* m_bHapticsText = nullptr;

    // Multiplayer, avatar and the rest.
    engine::Text* m_activatePowerupButtonText = nullptr;
    engine::Text* m_pushToTalkText = nullptr;
    engine::Text* m_voiceChatText = nullptr;
    engine::Text* m_voiceChatFadeText = nullptr;
    engine::Text* m_announcerText = nullptr;
    engine::Text* m_audioPreviewText = nullptr;
    engine::Text* m_showPlayerDecalText = nullptr;
    engine::Text* m_showSPPlayerDecalText = nullptr;
    engine::Text* m_protectPersonalSpaceText = nullptr;
    engine::Text* m_showSendingUserText = nullptr;
    engine::Text* m_voiceInGameText = nullptr;
    engine::Text* m_ownAvatarText = nullptr;
    engine::Text* m_waterBreakText = nullptr;
    engine::Text* m_pauseButtonDelayText = nullptr;
    engine::Text* m_watchText = nullptr;

    // The page's row methods: Game_PauseMenu keeps each name and forwards it here.
    void Multiplayer__OnActivatePowerupButtonChange(bool increment);
    void Multiplayer__UpdateActivatePowerupButtonText();
    void Multiplayer__OnPushToTalkChange(bool increment);
    void Multiplayer__UpdatePushToTalkText();
    void Multiplayer__OnVoiceChatChange(bool increment);
    void Multiplayer__UpdateVoiceChatTypeText();
    void Multiplayer__OnVoiceChatFadeChange(bool increment);
    void Multiplayer__UpdateVoiceChatFadeText();
    void Multiplayer__OnAnnoucerChange(bool increment);
    void Multiplayer__UpdateAnnoucerText();
    // The direction is ignored here, as a press flips the setting.
    void Multiplayer__OnShowPlayerDecalChange(bool increment);
    void Multiplayer__UpdateShowPlayerDecalText();
    void Multiplayer__OnShowSPPlayerDecalChange(bool increment);
    void Multiplayer__UpdateShowSPPlayerDecalText();
    void ShowPlayerDecal();
    void Multiplayer__OnProtectPersonalSpace(bool increment);
    void Multiplayer__UpdateProtectPersonalSpaceText();
    void Multiplayer__UpdateShowSendingUser(bool increase);
    void UpdateShowSendingUserLabel();
    void Multiplayer__OnAudioPreviewChange(bool increment);
    void UpdateMissMultiplayerAudioPrevText();
    void UpdateVoiceInGame(bool increment);
    void UpdateVoiceInGameText();
    void SetWaterBreakTimer(bool increment);
    void UpdateWaterBreakText();
    void SetPauseButtonDelay(bool increment);
    void UpdatePauseButtonDelayText();
    void DisplaySettings_DisplayYURWatch(bool increment);
    void UpdateYURWatchDisplayText();
    void SetOculusAvatar(bool increment);
    // Flips the setting only if it is on now, so a second call leaves it off.
    void SetOculusAvatarOff();
    void UpdateOculusAvatarsText();
    void DisplayTwitchAuthSettings();
    void SaveTwitchAuthSettings();
    void UpdatePointerController(bool increment);
    void UpdateHandPointerText();
    void UpdateOneHandMode();
    void UpdateOneHandModeText();
    void UpdateHapticsIntensity(bool increment);
    void UpdateHapticsText();
    void UpdateHapticsIntensityLine(bool increment);
    void UpdateHapticsLineText();
    void UpdateBHapticsEnabled(bool increment);
    void UpdateEnableBHapticsText();

private:
    // Not owned. Being a reference, it is fixed at construction and leaves the struct without
    // assignment.
    Game_PauseMenu& g;
};

}  // namespace orvex
