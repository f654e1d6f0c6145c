#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// What an object does when a prototype script sends it "Go" (an arrow's flash).
class GoReceiver {
public:
    virtual ~GoReceiver() = default;
    virtual void Go() = 0;
};

// Sends "Go" to every receiver on the object (none: nothing happens).
void SendGo(engine::GameObject* target);

}  // namespace orvex
