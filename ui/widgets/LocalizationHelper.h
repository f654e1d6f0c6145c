#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Text;
}

namespace orvex {

// Put on a label: shows the text of its string id in the current language,
// from the first frame in which the settings object exists, and once more
// after each change of language. A missing text never empties the label: it
// keeps what it showed.
class LocalizationHelper : public engine::Behaviour {
public:
    engine::Text* m_UnityUIText = nullptr;
    engine::Text* m_TextMeshUI = nullptr;
    engine::Text* m_TextMeshField = nullptr;
    std::string StringID;
    std::string CurrentLanguage;

    void RefreshTextString();

protected:
    void Awake() override;
    void OnEnable() override { Check(); }
    void LateUpdate() override { Check(); }

private:
    void Check();
};

}  // namespace orvex
