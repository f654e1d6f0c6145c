#pragma once

namespace engine {
class Text;
}  // namespace engine

namespace orvex {

// The labels of the pause menu's controls, multiplayer, avatar and other
// rows, bound by the scene; the menu's row methods write them.
struct PauseOtherRows {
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
};

}  // namespace orvex
