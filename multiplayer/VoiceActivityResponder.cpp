/*
 * Copies the voice view's speaking flag to the icon's sprite after each frame's updates, writing
 * only on a change; while disconnected, the icon keeps its last state.
 */
#include "multiplayer/VoiceActivityResponder.h"

#include "engine/core/CensusEntry.h"
#include "engine/services/RoomService.h"
#include "multiplayer/SessionPlayerScene.h"

namespace orvex {

void VoiceActivityResponder::LateUpdate()
{
    SessionVoiceView* view = voiceView.get();
    engine::SpriteRenderer* sprite = speakerActivitySprite.get();
    if (!engine::RoomService::Instance().isConnected() || !view || !sprite) return;
    if (sprite->enabled() != view->isSpeaking) sprite->SetEnabled(view->isSpeaking);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::VoiceActivityResponder);
