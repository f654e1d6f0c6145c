/*
 * Drives one entry of an avatar list: using the interactable passes the entry's index to the
 * callback given to Init. The label changes only when ToggleState is called, so that call has to
 * follow a change of `isLoaded`, while LateUpdate looks at the value every frame for the marker.
 */
#include "multiplayer/AvatarItem.h"
#include "engine/core/CensusEntry.h"

namespace orvex::Avatars {

void AvatarItem::Init(std::shared_ptr<engine::Texture> thumbnail, int index, std::function<void(int)> callback)
{
    if (m_Thumbnail) m_Thumbnail->setTexture(std::move(thumbnail));
    LoadCallback = std::move(callback);
    avatarIndex = index;
    if (engine::Interactable* i = interactable.get()) {
        // Dropping the earlier token keeps a second Init from making one press load twice.
        i->InteractableObjectUsed.Remove(m_useToken);
        m_useToken = i->InteractableObjectUsed.Add(
            [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnLoadAction(); });
    }
}

void AvatarItem::OnDestroy()
{
    // The handler captures `this`, so it must not outlive the entry.
    if (engine::Interactable* i = interactable.get()) i->InteractableObjectUsed.Remove(m_useToken);
}

void AvatarItem::OnLoadAction()
{
    if (LoadCallback) LoadCallback(avatarIndex);
}

void AvatarItem::ToggleState()
{
    engine::Text* label = m_buttonLabel.get();
    if (isLoaded != 0) {
        if (label) {
            label->setText(isLoaded == 1 ? "Loading..." : "Selected");
            label->gameObject()->SetActive(true);
        }
        return;
    }
    if (label) {
        label->setText("");
        label->gameObject()->SetActive(false);
    }
    if (m_SelectionMarker) m_SelectionMarker->SetActive(false);
}

void AvatarItem::LateUpdate()
{
    // ToggleState only hides the marker; it is shown here, during loading too.
    if (isLoaded != 0 && m_SelectionMarker && !m_SelectionMarker->activeSelf()) m_SelectionMarker->SetActive(true);
}

}  // namespace orvex::Avatars

ENGINE_DORMANT_COMPONENT(orvex::Avatars::AvatarItem, "nothing in the game sets up the avatar choice list");
