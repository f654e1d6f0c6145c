#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>

namespace orvex {

class OrvexSessionPlayer;

// A row of the room panel's player list: one session player, with the host's
// kick, ban, host-change and mute controls and the local voice volume. The
// list tells it its cell index; it shows the room panel's filterPlayers at
// that index, numbered from 1.
//
// The row redraws only when something it shows changed, so a full room does
// not rebuild every label each frame.
class MultiplayerPlayerItem : public engine::Behaviour, public engine::IRecycledCell {
public:
    engine::Handle<OrvexSessionPlayer> baseClient;
    int searchIndex = 0;

    // --- scene values ---
    engine::Handle<engine::Text> numberField;
    engine::Handle<engine::Text> nameField;
    engine::Handle<engine::Text> scoreField;
    // Tinted by the player's state: in the room or in a song.
    engine::Handle<engine::Image> stateImage;
    engine::Handle<engine::GameObject> hostIcon;
    engine::Handle<engine::GameObject> readyIcon;
    engine::Handle<engine::GameObject> missingSongIcon;
    engine::Handle<engine::Button> settingsButton;
    engine::Handle<engine::Button> changeHostButton;
    // The host's kick, ban and room-wide mute, shown with its host settings.
    engine::Handle<engine::GameObject> ownerControls;
    engine::Handle<engine::Button> kickButton;
    engine::Handle<engine::Button> banButton;
    engine::Handle<engine::Button> globalMuteButton;
    engine::Handle<engine::Button> globalUnmuteButton;
    engine::Handle<engine::Image> muteIcon;
    std::shared_ptr<engine::Sprite> mutedSprite;
    std::shared_ptr<engine::Sprite> unmutedSprite;
    engine::Color inRoomColor{1, 1, 1, 1};
    engine::Color inGameColor{0.3254902f, 0.8235294f, 1, 1};
    engine::Color nameColor{1, 1, 1, 1};
    engine::Color hostNameColor{1, 0.8431373f, 0, 1};
    engine::Color mutedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color unmutedColor{1, 1, 1, 1};
    engine::Color roomMutedColor{1, 0.1137255f, 0.4196078f, 1};
    engine::Color speakingColor{0.3254902f, 1, 0.4f, 1};

    // The source the player's voice plays through; found on each refresh
    // while none is known.
    engine::Handle<engine::AudioSource> voiceSource;

    void ScrollCellIndex(int index) override;
    // Redraws when a shown value changed (a new binding always redraws).
    void Refresh();

    // --- row actions ---
    void KickPlayer();
    void BanPlayer();
    void ChangeHost();
    void GlobalMute();
    void GlobalUnmute();
    // Asks the room panel to open or close the per-player panel for this row.
    void OpenSettings();
    // Steps this player's stored voice volume by 0.1 within 0..1.
    void ChangeLocalVolume(bool increment);
    // Stored volume 1, the voice source unmuted.
    void ResetLocalVolume();
    void ToggleMuteLocalVolume();
    bool IsLocalVolumeMuted() const;

    // The user id the row's volume is stored under; empty without a player.
    std::string UserId() const;
    std::string Nickname() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // What the row last drew; equal values draw nothing.
    struct Shown {
        const OrvexSessionPlayer* player = nullptr;
        int row = 0;
        float volume = 1;
        bool isHost = false, localIsHost = false, ownerSettings = false, inGame = false, anyoneInGame = false,
             muted = false, speaking = false, ready = false, targetSong = false, roomMuted = false;
        int wins = 0, score = 0;
        bool operator==(const Shown&) const = default;
    };

    Shown Watched() const;
    void Draw(const Shown& now);
    void FindVoiceSource();
    void ApplyVolume();
    // The local player is the room's master client.
    static bool LocalIsHost();

    std::optional<Shown> m_shown;
};

}  // namespace orvex
