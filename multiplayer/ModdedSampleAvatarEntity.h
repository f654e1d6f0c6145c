#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/services/AvatarService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The game's entity of the platform's avatar service: decides where an avatar
// comes from. The local entity asks the platform for the logged-in user and
// loads that user's avatar from the content network, falling back to the
// avatar files shipped with the game when any step fails; a user without an
// avatar raises `NoAvatar2ForUserEvent` so the menus can say so. Remote
// players' entities load the avatar of a given user id.
class ModdedSampleAvatarEntity : public engine::AvatarEntity {
public:
    using NoAvatar2ForUser = engine::Event<>;
    static inline NoAvatar2ForUser NoAvatar2ForUserEvent;

    enum class AssetSource { Zip = 0, StreamingAssets = 1 };

    // --- scene values ---
    bool loadUserFromCdn = true;
    std::string assetPostfixAndroid = "/QuestAll.glb";
    std::string assetPostfixDefault = "/RiftAll.glb";
    std::vector<std::string> assetPaths;
    int assetSource = static_cast<int>(AssetSource::Zip);
    bool fakeNoAvatar = false;
    int overrideStreamLod = 0;

    float ShaderDesatBlend() const { return shaderDesatBlend; }
    void SetShaderDesatBlend(float value);
    float ShaderGrayToSolidColorBlend() const { return shaderGrayToSolidColorBlend; }
    void SetShaderGrayToSolidColorBlend(float value);
    const engine::Color& ShaderSolidColor() const { return shaderSolidColor; }
    void SetShaderSolidColor(const engine::Color& value);
    void SetShaderDesat(float desatBlend, std::optional<float> grayToSolidBlend = std::nullopt,
                        std::optional<engine::Color> solidColor = std::nullopt);

    engine::Routine LoadCdnAvatar();
    engine::Routine LoadUserAvatar();
    void LoadLocalAvatar();
    void LoadRemoteUserCdnAvatar(std::uint64_t userId);
    void ReloadAvatarManually(const std::string& path, int source);
    void ReloadAvatarManually(const std::vector<std::string>& paths, int source);
    // Every object under the entity, itself included, on "PlayerAvatar".
    void AssignAvatarLightLayers();

    static int PlayerAvatarLayer();
    // Resets the static event (tests).
    static void ResetStatics() { NoAvatar2ForUserEvent.Clear(); }

protected:
    void Start() override;

private:
    engine::Routine StartRoutine();
    void LoadFromPaths(const std::vector<std::string>& paths, int source);
    void UpdateMaterials();

    float shaderDesatBlend = 0.0f;
    float shaderGrayToSolidColorBlend = 0.7f;
    engine::Color shaderSolidColor{0.12941177f, 0.19607843f, 0.3882353f, 0.0f};
    engine::AvatarCheckResult m_lastCheck = engine::AvatarCheckResult::Other;
};

}  // namespace orvex
