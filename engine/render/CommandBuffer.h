#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class LightEvent {
    BeforeShadowMap = 0,
    AfterShadowMap = 1,
    BeforeScreenspaceMask = 2,
    AfterScreenspaceMask = 3,
    BeforeShadowMapPass = 4,
    AfterShadowMapPass = 5
};
enum class BuiltinRenderTextureType { CurrentActive = 1, CameraTarget = 2, Depth = 3 };
enum class ShadowSamplingMode { CompareDepths = 0, RawDepth = 1, None = 2 };

// A list of render commands kept as data. There is no GPU to replay it on:
// whoever fills a shadow map headless (a test) reads the list to know where
// the light's depth is meant to go.
class CommandBuffer {
public:
    struct Command {
        enum class Kind { SetShadowSamplingMode, Blit };
        Kind kind = Kind::Blit;
        BuiltinRenderTextureType source = BuiltinRenderTextureType::CurrentActive;
        ShadowSamplingMode mode = ShadowSamplingMode::CompareDepths;
        std::shared_ptr<RenderTexture> destination;
    };

    std::string name;

    void SetShadowSamplingMode(BuiltinRenderTextureType target, ShadowSamplingMode mode)
    {
        m_commands.push_back({Command::Kind::SetShadowSamplingMode, target, mode, nullptr});
    }
    void Blit(BuiltinRenderTextureType source, std::shared_ptr<RenderTexture> destination)
    {
        m_commands.push_back({Command::Kind::Blit, source, ShadowSamplingMode::CompareDepths, std::move(destination)});
    }
    void Clear() { m_commands.clear(); }
    const std::vector<Command>& commands() const { return m_commands; }
    int sizeInBytes() const { return static_cast<int>(m_commands.size() * sizeof(Command)); }

private:
    std::vector<Command> m_commands;
};

}  // namespace engine
