#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// A short list that shows `NumVisible` of its items at a time, one under the
// other, with keys to page down and up; a key is shown only while it has a
// page to go to.
class ScrollList : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> Items;
    float YOffset = -1.2f;
    int NumVisible = 2;
    engine::GameObject* UpButton = nullptr;
    engine::GameObject* DownButton = nullptr;
    int currentIndex = 0;
    std::vector<engine::Vector3> itemsPositions;

    void RefreshList();
    void ScrollDown();
    void ScrollUp();
    void ClearList();
    void DisplayItem(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    int Count() const { return static_cast<int>(Items.size()); }
};

}  // namespace orvex
