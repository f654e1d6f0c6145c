/*
 * Shows a name banner with an animation picked by the rotation mode, and hides both through a
 * timed coroutine. The first instance to start claims the static pointer, and later ones destroy
 * themselves.
 */
#include "online/views/TwitchNameManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "state/ModifierSelection.h"

namespace orvex::Util::View {

void TwitchNameManager::Start()
{
    if (s_instance && s_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void TwitchNameManager::OnDestroy()
{
    // A duplicate destroyed by Start also ends here, and must not clear the pointer of the
    // instance that stays.
    if (s_instance == this) s_instance = nullptr;
}

void TwitchNameManager::UpdateName(const std::string& name, bool suppressSpikes)
{
    if (NameText) NameText->setText(name);
    if (NameObject) NameObject->SetActive(true);
    if (!suppressSpikes) {
        engine::GameObject* spikes =
            ModifierSelection::RotationModeEnabled() != RotationMode::NONE ? AnimateIn360 : AnimateIn;
        if (spikes) spikes->SetActive(true);
    }
    // With the old timer left running, a name set two seconds after another would vanish after
    // one.
    if (ResetRoutine) StopCoroutine(ResetRoutine);
    ResetRoutine = StartCoroutine(HideAfterWait());
}

engine::Routine TwitchNameManager::HideAfterWait()
{
    co_await WaitDuration;
    for (engine::GameObject* shown : {AnimateIn, AnimateIn360, NameObject})
        if (shown) shown->SetActive(false);
}

}  // namespace orvex::Util::View

ENGINE_DORMANT_COMPONENT(orvex::Util::View::TwitchNameManager,
                         "nothing in the game shows a viewer's name: the chat bot is a shell");
