#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace orvex {

class Game_Stage;

// The record-player room's row of stage items: the Game_Stage components
// under it, lined up m_itemsPadding apart along x, the random-stage item
// last. Without fading the items start hidden and the stage slider shows
// one at a time.
class Game_StagesProvider : public engine::Behaviour {
public:
    float m_itemsPadding = 0.6f;
    bool m_allowFade = false;

    std::vector<Game_Stage*> stages;
    std::vector<std::vector<engine::MeshRenderer*>> stagesRenderers;
    std::vector<std::vector<engine::SpriteRenderer*>> spriteRenderers;
    Game_Stage* RamdomStageItem = nullptr;

    int GetTotalStages() const { return static_cast<int>(stages.size()); }
    // An index outside the list gives the first item (none without items).
    Game_Stage* GetStageByIndex(int index) const;
    engine::GameObject* GetItemObjectByIndex(int index) const;
    // The first item named exactly so, or none.
    Game_Stage* GetStageByName(const std::string& name) const;
    std::vector<engine::MeshRenderer*> GetRendererByStageIndex(int index) const;
    std::vector<engine::SpriteRenderer*> GetSpritesByStageIndex(int index) const;
    engine::GameObject* GetSpriteObjectByChildIndex(int index) const;
    // The first child of the provider with an active "[Stage Parent]/[Stage]/[Active]".
    engine::GameObject* GetItemObjectByVisibility() const;
    // Collects every item again, inactive ones too, the random one moved last.
    void RefreshItems();

protected:
    void Awake() override;
    void Start() override;

private:
    void Collect(bool includeInactive);
    void ArrangeItems();
};

}  // namespace orvex
