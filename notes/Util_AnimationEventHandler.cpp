/*
 * Forwards two animation-end callbacks to Game_ScoreManager, reading s_instance afresh on each
 * call instead of keeping a pointer, so an event with no manager present is dropped.
 */
#include "notes/Util_AnimationEventHandler.h"

#include "engine/core/CensusEntry.h"
#include "notes/Game_ScoreManager.h"

namespace orvex {

void Util_AnimationEventHandler::OnAnimationEnd()
{
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->MultiplierAnimationEnd();
}

void Util_AnimationEventHandler::OnSpecialScoreAniEnd()
{
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->OnSpecialScoreEndOut();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_AnimationEventHandler);
