#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RecycledList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Interactable;
class Material;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace orvex {
struct CoverLook;
}

namespace orvex::Util::View {

// A list cell that shows a playlist or a modifier profile as its cover: the
// gradient, the tinted texture, and the icon or the name's initial. It owns
// no data: each fill reads its row from its panel and rewrites all it shows.
// The highlight stays on the panel's selected row; the hover's out and hide
// waits run as routines stopped when the hover is shown again.
class CoverListCell : public engine::Behaviour, public engine::IRecycledCell {
public:
    engine::Text* iconNameField = nullptr;
    engine::Image* ColorImage = nullptr;
    engine::Image* TextureImage = nullptr;
    engine::Text* nameField = nullptr;
    engine::Image* itemImage = nullptr;
    engine::GameObject* hoverObject = nullptr;
    engine::Interactable* interactable = nullptr;
    engine::Animator* animator = nullptr;
    float outWait = 0.0f;
    float hideWait = 0.0f;
    engine::RoutineHandle OutCoroutine;
    engine::RoutineHandle HideCoroutine;
    bool onOut = true;
    int itemIndex = 0;
    bool isBeignTouched = false;
    std::shared_ptr<engine::Material> textureItemMaterial;

    void OnTouch();
    void OnUntouch();
    void ShowHoverObject();
    void HideHoverObject();
    void HideHoverObjectQuick();
    virtual void OnUseAction() = 0;

protected:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    void Fill(const CoverLook& look, int idx, const Sprites& textures, const Sprites& icons);
    // Whether the cell's panel is there, and whether it stands for the row the panel has selected.
    virtual bool HasPanel() const = 0;
    virtual bool IsSelectedRow() const = 0;
    // Whether a use would change nothing: the cell's row is open and its
    // panel shows just what the use would show. Such a cell takes no use
    // while so (its highlight marks it as the open one).
    virtual bool UseChangesNothing() const { return false; }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::uint64_t m_useToken = 0;
};

// A playlist of the playlists panel.
class PlaylistScrollItem : public CoverListCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnUseAction() override;

protected:
    bool HasPanel() const override;
    bool IsSelectedRow() const override;
    bool UseChangesNothing() const override;
};

// A custom modifier profile of the profiles panel, or one of its fixed
// default-profile items, whose texts and pictures the scene sets.
class ProfileListItem : public CoverListCell {
public:
    bool IsDefaultProfileItem = false;

    void ScrollCellIndex(int idx) override;
    void OnUseAction() override;

protected:
    void Start() override;
    bool HasPanel() const override;
    bool IsSelectedRow() const override;
    bool UseChangesNothing() const override;
};

// The two pictures of a stage entry; it has no behaviour of its own.
class StageListItem : public engine::Behaviour {
public:
    engine::SpriteRenderer* CoverRenderer = nullptr;
    engine::SpriteRenderer* BacgkgroundRenderer = nullptr;
};

}  // namespace orvex::Util::View
