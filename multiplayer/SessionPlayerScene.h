#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/services/NetworkView.h"
#include "state/SessionPlayerState.h"

namespace orvex {

// What the session player asks of the scene it is in.
struct SessionPlayerScene {
    // The menu's song selection is loaded (the menu room).
    static bool MenuSceneUp();
    // A gameplay driver runs (the song scene).
    static bool DriverUp();
    // The settings object's local session player, when there is one.
    static SessionPlayerState* LocalSessionPlayer();
};

// What the session player asks of the menu room: whether the menu lets
// other players' avatars show in the lobby. MenuRoomAvatarHost (shell; the
// menu room's builder places it with the avatar menus, PlaceMenuRoomAvatars)
// answers for the menu it was placed with while it is the scene's; without
// one no other player's avatar shows. Main thread only.
class SessionPlayerMenu {
public:
    virtual ~SessionPlayerMenu() = default;
    virtual bool AllowMultiplayerAvatarView() const = 0;
};

// The voice link of a player's object: the own copy's recording state and a
// remote copy's speaking state, as the voice service reports them.
//
// With the network back-end each frame takes both from the voice client,
// and a remote copy's speaker source plays that player's voice stream.
class SessionVoiceView : public engine::Behaviour {
public:
    bool isRecording = false;
    bool isSpeaking = false;
    // Scene values: the player's networked view and the source at its head.
    engine::Handle<engine::NetworkView> networkView;
    engine::Handle<engine::AudioSource> speakerSource;

protected:
    void Update() override;
};

}  // namespace orvex
