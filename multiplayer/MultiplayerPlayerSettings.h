#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace orvex {

class MultiplayerPlayerItem;

// The one panel a player row's settings button opens for that player: local
// mute and voice volume, and for the host the room-wide mute and the ban.
// Every action goes through the row; the panel only keeps its own display in
// step. Any of its parts may be missing; before the first Show the actions do
// nothing.
class MultiplayerPlayerSettings : public engine::Behaviour {
public:
    // --- scene values ---
    engine::Handle<engine::Text> playerNameField;
    engine::Handle<engine::Button> muteButton;
    engine::Handle<engine::Image> muteImage;
    std::shared_ptr<engine::Sprite> mutedSprite;
    std::shared_ptr<engine::Sprite> unmutedSprite;
    engine::Handle<engine::Text> volumeField;
    engine::Handle<engine::Button> volumeUpButton;
    engine::Handle<engine::Button> volumeDownButton;
    engine::Handle<engine::Button> defaultButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> banButton;
    engine::Handle<engine::GameObject> confirmBanWrap;
    engine::Handle<engine::Text> confirmText;
    engine::Handle<engine::Button> confirmBanButton;
    engine::Handle<engine::Button> cancelBanButton;
    engine::Handle<engine::Button> globalMuteButton;
    engine::Handle<engine::Button> globalUnmuteButton;
    engine::Handle<engine::Animator> animator;

    // The confirmation text of the ban, with the player's nickname.
    std::string confirmString;

    static inline const engine::Color MUTED_VOLUME_COLOR{0.5f, 0.5f, 0.5f, 1.0f};

    void Show(MultiplayerPlayerItem* playerItem);
    void Hide();
    // Closes the panel when open (whichever row asks), else shows the row.
    void Toggle(MultiplayerPlayerItem* playerItem);
    void UpdatePanel();

    // --- button actions ---
    void ToggleMuteAction();
    void ChangeLocalVolume(bool increment);
    void GlobalMuteAction();
    void GlobalUnmuteAction();
    void BanAction();
    void ConfirmBanAction();
    void CancelBanAction();
    void DefaultAction();
    void CloseAction() { Hide(); }

    MultiplayerPlayerItem* PlayerItem() const { return m_playerItem.get(); }
    bool Active() const { return m_active; }
    engine::GameObject* GlobalMuteGO() const { return globalMuteGO.get(); }
    engine::GameObject* GlobalUnmuteGO() const { return globalUnmuteGO.get(); }

    // "{0}%" of a stored volume, rounded to a whole percent.
    static std::string VolumeText(float volume);

protected:
    void Awake() override;

private:
    // The row's player can still be acted on.
    MultiplayerPlayerItem* BoundRow() const;
    void RefreshVolume();
    void RefreshMuteImage();
    static void SetShown(const engine::Handle<engine::GameObject>& object, bool on);

    // The objects of the room-wide mute buttons, taken when the panel wakes.
    engine::Handle<engine::GameObject> globalMuteGO;
    engine::Handle<engine::GameObject> globalUnmuteGO;
    engine::Handle<MultiplayerPlayerItem> m_playerItem;
    bool m_active = false;
};

}  // namespace orvex
