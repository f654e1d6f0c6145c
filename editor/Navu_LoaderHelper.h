#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

// The editor scenes' scene loader: it loads its scene behind the loading
// screen of its look, or at once where the game offers no such look.
class Navu_LoaderHelper : public engine::Behaviour {
public:
    static Navu_LoaderHelper* s_instance;

    // --- scene values ---------------------------------------------------------
    std::string m_PreloadPrefab = "Stock_Style";  // the loading screen's look
    std::string m_SceneToLoad = "Editor";

    void LauchPreloader();
    // Through the scene's loader when it has one, else straight to `fallback`.
    static void LoadNext(const std::string& fallback);

protected:
    void Awake() override { s_instance = this; }
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
};

}  // namespace orvex
