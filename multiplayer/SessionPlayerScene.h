#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/services/NetworkView.h"
#include "state/SessionPlayerState.h"

#include <functional>

namespace orvex {

class OrvexSessionPlayer;

// What the session player asks of the scene it is in.
struct SessionPlayerScene {
    // The menu's song selection is loaded (the menu room).
    static bool MenuSceneUp();
    // A gameplay driver runs (the song scene).
    static bool DriverUp();
    // The settings object's local session player, when there is one.
    static SessionPlayerState* LocalSessionPlayer();
};

// What the session player hands on to parts of the game that come later
// (room voice, the menu's lobby). Each is empty until that part sets it.
struct SessionPlayerHooks {
    // Whether the menu lets other players' avatars show.
    std::function<bool()> allowMultiplayerAvatarView;
    // The own copy's push-to-talk step, each frame.
    std::function<void(OrvexSessionPlayer& player)> pushToTalk;
    // A controller button of the own copy: right or left hand, trigger or
    // grip, pressed or released.
    std::function<void(OrvexSessionPlayer& player, bool right, bool trigger, bool pressed)> controllerButton;
    // The driver's power-up activation.
    std::function<void()> activatePowerup;

    static SessionPlayerHooks& Get();
    static void Reset();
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
