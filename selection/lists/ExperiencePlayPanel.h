#pragma once

#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace orvex::Utils {

// A sub-panel of the pre-play panel, for the experience tag `ID`.
struct ExperiencePanelItem {
    std::string ID;
    engine::GameObject* PanelTarget = nullptr;
};

// Asks, before the play of a song that has its own experience stage, whether
// it plays there or on the stage chosen. It sits on the song panel's
// experience pre-play object and fills itself each time that shows.
class ExperiencePlayPanel : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> preview_ExperienceStageCover, preview_NormalStageCover;
    engine::Text* preview_ExperienceStageName = nullptr;
    engine::Text* preview_NormalStageName = nullptr;
    std::vector<ExperiencePanelItem> ExperiencePanels;
    engine::GameObject* DefaultPanelObject = nullptr;

    void OnPlayNormalClicked();
    void OnPlayExperienceClicked();
    // The sub-panel whose ID is the tag exactly, else the default one.
    engine::GameObject* GetExperienceTargetPanel(const std::string& target) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideSubPanels();
};

}  // namespace orvex::Utils
