#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Interactable;
class RawImage;
class Text;
struct InteractableEventArgs;
}  // namespace engine

namespace orvex::Searching {

// One result row of the record-player room's search keyboard: the song's
// name, artist, mapper and tempo, and the callback that loads it when the
// row is used.
class SearchItem : public engine::Behaviour {
public:
    engine::Text* resutlLabel = nullptr;
    engine::GameObject* newRibbon = nullptr;  // not driven by the row
    engine::RawImage* CoverImage = nullptr;   // set by the search keyboard
    std::string resultName;
    int searchIndex = 0;
    engine::Interactable* interactable = nullptr;
    std::function<void(const std::string&)> LoadCallback;

    void Init(const std::string& name, const std::string& artist, const std::string& mapper, const std::string& bpm,
              int index, bool isNew, std::function<void(const std::string&)> callback);
    void OnLoadAction(engine::Interactable& sender, const engine::InteractableEventArgs& interactingObject);
};

}  // namespace orvex::Searching
