#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/CommandBuffer.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

// A light as data the game sets and tests read.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    float innerSpotAngle = 21.8f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowNearPlane = 0.2f;
    float shadowBias = 0.05f;
    int shadowCustomResolution = -1;
    // The shadow map's level: -1 takes the quality settings' shadow resolution, 0 (low) to 3 (very high).
    int shadowResolution = -1;
    int cullingMask = -1;
    LightRenderMode renderMode = LightRenderMode::Auto;

    // Command lists run at a point of the light's rendering (kept as data).
    void AddCommandBuffer(LightEvent event, std::shared_ptr<CommandBuffer> buffer)
    {
        m_commandBuffers.emplace_back(event, std::move(buffer));
    }
    void RemoveCommandBuffers(LightEvent event)
    {
        std::erase_if(m_commandBuffers, [&](const auto& entry) { return entry.first == event; });
    }
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(LightEvent event) const
    {
        std::vector<std::shared_ptr<CommandBuffer>> out;
        for (const auto& [e, buffer] : m_commandBuffers)
            if (e == event) out.push_back(buffer);
        return out;
    }
    int commandBufferCount() const { return static_cast<int>(m_commandBuffers.size()); }

private:
    std::vector<std::pair<LightEvent, std::shared_ptr<CommandBuffer>>> m_commandBuffers;
};

}  // namespace engine
