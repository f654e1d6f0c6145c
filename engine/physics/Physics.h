#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Ray.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// One ray-cast hit. The collider stays valid until the end of the frame.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Scene queries and the layer collision matrix. Queries see the colliders in
// physics (enabled, active, not destroyed) at their current poses.
//
// Ray casts do not hit a collider whose volume contains the ray's origin.
struct Physics {
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr int IgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast".
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

    // Whether queries hit triggers when they ask UseGlobal (default: true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // Kept for the game to read (bodies are not simulated).
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first (ties by collider instance id).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, by instance id.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                std::uint32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into a caller's buffer, for queries made every frame: at most
    // results.size() colliders, the first met along the world's sweep axis
    // when more touch (the same ones for the same poses), by instance id.
    // Returns how many it wrote.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     std::uint32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: contacts between objects of two layers that
    // ignore each other never start (and end, with an exit, when set).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Runs one physics step now: finds the trigger contacts and delivers their
    // enter, stay and exit messages. The runtime calls it in its physics phase.
    static void Simulate();

    // Forgets every contact and restores the matrix and settings (for tests).
    static void Reset();
};

}  // namespace engine
