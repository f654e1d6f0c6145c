/*
 * Gathers the stage items below this object, spaces them in a row and answers lookups by index,
 * name or visibility. Awake fills the stage list and Start arranges it, building the renderer
 * lists that run parallel to it. Until then the renderer lookups return empty lists even though
 * the stages can already be found.
 */
#include "stages/room/Game_StagesProvider.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "stages/room/Game_Stage.h"

namespace orvex {

namespace {

// Makes each material fully transparent but keeps its colour; the alpha is fixed at 0.
void SetAlpha(engine::Renderer* renderer)
{
    if (!renderer) return;
    for (auto& material : renderer->materials()) {
        if (!material) continue;
        engine::Color c = material->color();
        c.a = 0.0f;
        material->setColor(c);
    }
}

}  // namespace

void Game_StagesProvider::Awake() { Collect(false); }

void Game_StagesProvider::Start() { ArrangeItems(); }

void Game_StagesProvider::Collect(bool includeInactive)
{
    // The last stage found is taken as the random one, so the order of the children matters.
    stages = GetComponentsInChildren<Game_Stage>(includeInactive);
    RamdomStageItem = stages.empty() ? nullptr : stages.back();
}

Game_Stage* Game_StagesProvider::GetStageByIndex(int index) const
{
    if (stages.empty()) return nullptr;
    if (index < 0 || index >= GetTotalStages()) return stages.front();
    return stages[static_cast<std::size_t>(index)];
}

engine::GameObject* Game_StagesProvider::GetItemObjectByIndex(int index) const
{
    Game_Stage* stage = GetStageByIndex(index);
    return stage ? stage->gameObject() : nullptr;
}

Game_Stage* Game_StagesProvider::GetStageByName(const std::string& name) const
{
    for (Game_Stage* stage : stages)
        if (stage->m_stageName == name) return stage;
    return nullptr;
}

std::vector<engine::MeshRenderer*> Game_StagesProvider::GetRendererByStageIndex(int index) const
{
    // Outside the range this gives an empty list, unlike GetStageByIndex, which falls back to the
    // first stage.
    if (index < 0 || static_cast<std::size_t>(index) >= stagesRenderers.size()) return {};
    return stagesRenderers[static_cast<std::size_t>(index)];
}

std::vector<engine::SpriteRenderer*> Game_StagesProvider::GetSpritesByStageIndex(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= spriteRenderers.size()) return {};
    return spriteRenderers[static_cast<std::size_t>(index)];
}

engine::GameObject* Game_StagesProvider::GetSpriteObjectByChildIndex(int index) const
{
    auto sprites = GetSpritesByStageIndex(index);
    return sprites.empty() ? nullptr : sprites.front()->gameObject();
}

engine::GameObject* Game_StagesProvider::GetItemObjectByVisibility() const
{
    engine::Transform* own = transform();
    for (std::size_t i = 0; i < own->childCount(); ++i) {
        engine::Transform* active = own->GetChild(i)->Find("[Stage Parent]/[Stage]/[Active]");
        if (active && active->gameObject()->activeInHierarchy()) return own->GetChild(i)->gameObject();
    }
    return nullptr;
}

void Game_StagesProvider::RefreshItems()
{
    stages.clear();
    if (RamdomStageItem) {
        // The random item's parent is moved before collecting, because Collect picks the last
        // stage found as the random one.
        if (engine::Transform* parent = RamdomStageItem->transform()->parent()) parent->SetParent(transform());
    }
    // Inactive items must be included: without fading, ArrangeItems has switched them off and they
    // would drop out of the list.
    Collect(true);
    ArrangeItems();
}

void Game_StagesProvider::ArrangeItems()
{
    // Both lists are reset to one empty entry per stage, so the same index fits all three lists.
    stagesRenderers.assign(stages.size(), {});
    spriteRenderers.assign(stages.size(), {});
    for (std::size_t i = 0; i < stages.size(); ++i) {
        engine::Transform* item = stages[i]->transform();
        engine::Vector3 position = item->localPosition();
        // Only x changes: with a padding of 0.6 the item at index 3 sits at 1.8.
        position.x = m_itemsPadding * static_cast<float>(i);
        item->SetLocalPosition(position);
        stagesRenderers[i] = stages[i]->GetComponentsInChildren<engine::MeshRenderer>(true);
        engine::Transform* parent = item->parent();
        engine::Transform* grandparent = parent ? parent->parent() : nullptr;
        // Sprites are searched from two levels above the item, so they may lie beside it and not
        // just under it; without a grandparent the entry stays empty.
        if (grandparent)
            spriteRenderers[i] = grandparent->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
        if (m_allowFade) {
            // Fading clears at most the first two mesh renderers and the first sprite; the others
            // keep their alpha.
            for (std::size_t r = 0; r < stagesRenderers[i].size() && r < 2; ++r) SetAlpha(stagesRenderers[i][r]);
            if (!spriteRenderers[i].empty()) SetAlpha(spriteRenderers[i].front());
        } else {
            stages[i]->gameObject()->SetActive(false);
        }
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_StagesProvider);
