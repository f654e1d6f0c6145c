/*
 * Shows one search result as rich text and, when the row is used, hands the song's name to the
 * callback given in Init.
 */
#include "selection/lists/SearchItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"

namespace orvex::Searching {

// Can be called again on the same row: text, name, index and callback are all replaced.
void SearchItem::Init(const std::string& name, const std::string& artist, const std::string& mapper,
                      const std::string& bpm, int index, bool /*isNew*/,
                      std::function<void(const std::string&)> callback)
{
    resultName = name;
    // "zzzz" is what a chart without a mapper carries.
    const std::string mapperSegment = mapper.empty() || mapper == "zzzz"
                                          ? std::string()
                                          : "<size=80%><color=#9A9292>mapped by " + mapper + "</color> - ";
    // The tempo closes the last line, after the mapper if there is one: "mapped by X - BPM 120",
    // or just "BPM 120".
    const std::string bpmSegment = "<size=80%><color=#9A9292>BPM " + bpm + "</color>";
    if (resutlLabel) resutlLabel->setText(name + "\n<size=80%>" + artist + "\n" + mapperSegment + bpmSegment);
    LoadCallback = std::move(callback);
    searchIndex = index;
    if (interactable) {
        // A row reused for another result must never call two callbacks.
        interactable->InteractableObjectUsed.Clear();
        interactable->InteractableObjectUsed.Add(this, &SearchItem::OnLoadAction);
    }
}

void SearchItem::OnLoadAction(engine::Interactable&, const engine::InteractableEventArgs&)
{
    // Calling an empty std::function would throw, so a row without a callback ignores the use.
    if (LoadCallback) LoadCallback(resultName);
}

}  // namespace orvex::Searching

ENGINE_COMPONENT(orvex::Searching::SearchItem);
