#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "shell/Util_ModFinder.h"

namespace engine {
class Interactable;
class Text;
}  // namespace engine

namespace orvex {

// One row of the mods menu: name and author, description, and a button whose
// label tells the state. Its texts are the children "Name", "Description" and
// "ButtonLabel" and the Interactable on its object, found when it wakes, so a
// row works the same when copied from a template.
class Util_ModItemInfo : public engine::Behaviour {
public:
    enum State { Activate = 0, Deactivate = 1, Loading = 2, CantBeLoaded = 3 };

    engine::Text* m_nameField = nullptr;
    engine::Text* m_descField = nullptr;
    engine::Text* m_ButtonLabel = nullptr;
    engine::Interactable* m_Interactable = nullptr;

    void SetItemInfo(const std::string& modName, const std::string& modAuthor, const std::string& modDesc, int modIndex,
                     std::function<void(int, int)> callback);
    void SetModState(int state);
    // Using the row asks the menu to toggle its mod, except while it loads or can't be loaded.
    void OnModAction();

    const std::string& MountedError() const { return m_mountedError; }
    void SetMountedError(std::string text) { m_mountedError = std::move(text); }
    int ModState() const { return m_modState; }
    int ItemIndex() const { return m_itemIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void(int, int)> buttonCallback;
    int m_itemIndex = 0;
    int m_modState = 0;
    std::string m_mountedError;
    std::uint64_t m_usedToken = 0;
    engine::Handle<engine::Interactable> m_usedSource;
};

// The mods menu panel: the host's installed mods, m_maxModToShow rows a
// page from the host's LookupIndex, each switched on (loaded, then handed
// over) or off (instances removed, then unloaded). Switching changes the
// autoload list in memory; the host writes it when it goes.
class Util_ModsAdmin : public engine::Behaviour {
public:
    engine::GameObject* m_ModItem = nullptr;  // row template with a Util_ModItemInfo
    engine::GameObject* m_ModWrapper = nullptr;
    engine::GameObject* m_PreloaderLayer = nullptr;
    engine::GameObject* m_UpButton = nullptr;
    engine::GameObject* m_DownButton = nullptr;
    engine::GameObject* m_NoFoundLayer = nullptr;
    float m_itemsSpace = 2.0f;
    int m_maxModToShow = 4;

    void RefreshModList();
    void ClearList();
    void InstantiateModItem(int lookupIndex);
    void ToggleMod(int ModIndex, int ModState);
    void StartModLoadOperation(const ModItemHelper& modItem);
    // The row of that object name and its info, or nulls.
    std::pair<engine::GameObject*, Util_ModItemInfo*> GetItemInfoByModName(const std::string& modName) const;
    void ScrollDown();
    void ScrollUp();
    void ModsDemoFill();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine LoadMod(ModItemHelper record);
    bool itemsLoaded = false;
};

// Shows or hides the mods menu panel.
class Util_NoodlesMenu : public engine::Behaviour {
public:
    engine::GameObject* m_ModsMenu = nullptr;
    void ToggleModsMenu()
    {
        if (m_ModsMenu) m_ModsMenu->SetActive(!m_ModsMenu->activeSelf());
    }
};

}  // namespace orvex
