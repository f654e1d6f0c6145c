#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace orvex {

class SessionVoiceView;

// The speaker icon beside a room player's name: its sprite shows exactly
// while that player's voice view reports speech, checked after every frame's
// updates while connected. Without either scene value it stays as it is.
class VoiceActivityResponder : public engine::Behaviour {
public:
    engine::Handle<SessionVoiceView> voiceView;
    engine::Handle<engine::SpriteRenderer> speakerActivitySprite;

protected:
    void LateUpdate() override;
};

}  // namespace orvex
