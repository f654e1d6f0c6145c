#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/vr/Interactable.h"

namespace engine {
class AudioSource;
class SnapDropZone;
struct SnapDropZoneEventArgs;
class Transform;
}  // namespace engine

namespace orvex {

class Game_Vinyl;

// A sleeve holding one record: the record shows while the sleeve is held,
// and a use slides it out (grabbable at the end) or back in. A record whose
// song is inactive stays inside.
class Game_VinylSleeve : public engine::Interactable {
public:
    engine::Transform* m_restPoint = nullptr;
    engine::Transform* m_useEndPoint = nullptr;
    float slideOutDuration = 0.5f;
    float slideInDuration = 0.3f;
    engine::AudioClipPtr m_useClip;

    Game_Vinyl* GetInteractable() const { return snappedInteractable; }
    engine::GameObject* UnsnapVinyl();
    void SlideOutSleeve();
    void SlideInSleeve();

    void Grabbed(engine::GameObject* grabbingObject) override;
    void Ungrabbed(engine::GameObject* grabbingObject) override;
    void StartUsing(engine::GameObject* usingObject) override;
    void StopUsing(engine::GameObject* usingObject) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Snapped(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e);
    void Unsnapped(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e);
    bool RecordPlayable() const;

    engine::SnapDropZone* dropZone = nullptr;
    engine::GameObject* snappedObject = nullptr;
    Game_Vinyl* snappedInteractable = nullptr;
    engine::AudioSource* audioSource = nullptr;
    std::uint64_t m_snapToken = 0, m_unsnapToken = 0;
};

}  // namespace orvex
