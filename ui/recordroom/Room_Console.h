#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/vr/Interactable.h"

#include <memory>
#include <string>

namespace engine {
class AudioSource;
class GameObject;
class Material;
class Renderer;
class SnapDropZone;
struct SnapDropZoneEventArgs;
class Text;
}  // namespace engine

namespace orvex {

class Game_Stage;

// The record-player room's console: a cartridge slot and three screens (lay
// a record on the player, put a cartridge in, ready). Only the cartridge of an
// unlocked stage lights the console; a locked one just sits in the slot.
class Room_Console : public engine::Interactable {
public:
    engine::GameObject* m_vinylScreen = nullptr;
    engine::GameObject* m_cartridgeScreen = nullptr;
    engine::GameObject* m_touchScreen = nullptr;
    engine::AudioClipPtr m_cartridgeAttachedClip, m_cartridgeRemovedClip;
    engine::AudioClipPtr m_useClip;
    engine::Renderer* m_led = nullptr;
    engine::Text* m_label = nullptr;
    std::shared_ptr<engine::Material> m_OnMaterial, m_OffMaterial;
    engine::Color m_OnTextColor = engine::Color::white;
    engine::Color m_OffTextColor = engine::Color::black;
    float fadeValue = 0.5f;
    float fadeDuration = 0.5f;

    Game_Stage* Stage() const { return _stage; }
    bool HasCartridge() const { return hasCartridge; }
    engine::SnapDropZone* DropZone() const { return dropZone; }

    void VinylInserted();
    void VinylMissing();
    void CartridgeInserted();
    void ButtonsOn();
    void ButtonsOff();
    void PlayStartSound();
    std::string GetCartridgeName() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetHighlight();
    void Snapped(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e);
    void Unsnapped(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e);
    void OneShot(const engine::AudioClipPtr& clip);

    engine::SnapDropZone* dropZone = nullptr;
    engine::GameObject* snappedObject = nullptr;
    engine::Interactable* snappedInteractable = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::Renderer* buttonRenderer = nullptr;
    Game_Stage* _stage = nullptr;
    bool hasVinyl = false;
    bool hasCartridge = false;
    std::uint64_t m_snapToken = 0, m_unsnapToken = 0;
};

}  // namespace orvex
