#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"

#include <functional>
#include <memory>

namespace orvex::Avatars {

// One entry of an avatar choice list: a thumbnail, a load button and a
// state label.
class AvatarItem : public engine::Behaviour {
public:
    engine::Handle<engine::RawImage> m_Thumbnail;
    engine::Handle<engine::GameObject> m_LoadButton;
    engine::Handle<engine::Text> m_buttonLabel;
    engine::Handle<engine::GameObject> m_SelectionMarker;
    int avatarIndex = 0;
    // 0 not loaded, 1 loading, any other value selected.
    int isLoaded = 0;
    engine::Handle<engine::Interactable> interactable;
    std::function<void(int)> LoadCallback;

    void Init(std::shared_ptr<engine::Texture> thumbnail, int index, std::function<void(int)> callback);
    void OnLoadAction();
    void ToggleState();

protected:
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::Interactable::InteractableEvent::Token m_useToken = 0;
};

}  // namespace orvex::Avatars
