#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace orvex {

// The cars that drive past outside the record-player room: a fixed set made
// once and reused in turn, one sent off every few seconds, each hidden again
// once it is far enough from the emitter.
class Room_CarEmitter : public engine::Behaviour {
public:
    static constexpr const char* CAR_NAME = "[Auto Generated][Car]";
    static constexpr const char* NO_CARS = "Not Cars baked, please call BakeCars method, before emiting an car";

    float m_carsAcceleration = 15.0f;
    float m_carsClipingDistance = 5.0f;
    int m_maxBakedCars = 20;
    float m_emitCarEvery = 3.0f;
    engine::GameObject* m_carPrefab = nullptr;
    std::vector<engine::GameObject*> m_carsStorage;
    int m_currentCar = 0;
    bool emitterActive = false;
    float m_particleClipingSqr = 25.0f;

    void BakeCars();
    engine::Routine EmitCar();
    void RecicleCar(engine::GameObject* car);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace orvex
