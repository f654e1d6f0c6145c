/*
 * Runs a ring of pre-made cars: a coroutine places the next one at the emitter and shows it, while
 * Update drives the visible ones and hides those out of range. Both work on m_carsStorage, where
 * the active flag alone tells whether a car is on the road. Awake must bake the cars before it
 * starts the coroutine, which gives up for good on an empty store.
 */
#include "ui/recordroom/Room_CarEmitter.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace orvex {

void Room_CarEmitter::Awake()
{
    // Squared once here so that Update can compare without a square root: a distance of 5 becomes
    // 25. Changing the distance later has no effect until this is computed again.
    m_particleClipingSqr = m_carsClipingDistance * m_carsClipingDistance;
    BakeCars();
    emitterActive = true;
    StartCoroutine(EmitCar());
}

void Room_CarEmitter::BakeCars()
{
    // Without a prefab the store stays empty, and EmitCar logs and ends after its first wait.
    if (!m_carPrefab) return;
    for (int i = 0; i < m_maxBakedCars; ++i) {
        engine::GameObject* car = engine::Object::Instantiate(m_carPrefab, transform());
        car->SetName(CAR_NAME);
        car->SetActive(false);
        m_carsStorage.push_back(car);
    }
}

engine::Routine Room_CarEmitter::EmitCar()
{
    while (emitterActive) {
        // Waiting comes first, so the first car leaves one interval after Awake.
        co_await engine::WaitForSeconds{m_emitCarEvery};
        if (m_carsStorage.empty()) {
            engine::Log::Info(NO_CARS);
            co_return;
        }
        if (m_currentCar < 0 || m_currentCar >= static_cast<int>(m_carsStorage.size())) m_currentCar = 0;
        engine::GameObject* car = m_carsStorage[static_cast<std::size_t>(m_currentCar)];
        // Position and rotation are reset before the car is shown, so it doesn't appear where its
        // last trip ended. A car still driving when its turn returns is pulled back to the start;
        // with 20 cars and 3 seconds, a turn comes round every 60 seconds.
        car->transform()->SetPosition(transform()->position());
        car->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        car->SetActive(true);
        // Wraps after the last baked car: with 20 cars, index 19 is followed by 0.
        m_currentCar = m_currentCar >= m_maxBakedCars - 1 ? 0 : m_currentCar + 1;
    }
}

void Room_CarEmitter::Update()
{
    const engine::Vector3 origin = transform()->position();
    const float step = engine::Time::deltaTime() * m_carsAcceleration;
    for (engine::GameObject* car : m_carsStorage) {
        if (!car || !car->activeSelf()) continue;
        engine::Transform* t = car->transform();
        // The range is tested before the move, so a car that crosses the limit is hidden on the
        // next frame. Cars drive along their own negative right axis.
        if ((t->position() - origin).sqrMagnitude() >= m_particleClipingSqr)
            RecicleCar(car);
        else
            t->SetPosition(t->position() - t->right() * step);
    }
}

void Room_CarEmitter::RecicleCar(engine::GameObject* car)
{
    if (car && car->activeSelf()) car->SetActive(false);
}

void Room_CarEmitter::OnDestroy()
{
    emitterActive = false;
    StopAllCoroutines();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_CarEmitter);
