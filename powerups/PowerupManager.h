#pragma once

#include "chartdata/ChartCollections.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "powerups/Powerup.h"
#include "powerups/PowerupTypes.h"
#include "state/PowerupRules.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvex {

class Game_InfoProvider;
class Game_ScoreManager;
class OrbPowerups;
class PowerupDriver;
class PowerupEffects;
class PowerupHUD;
class PowerupRoom;
class RoomPowerups;
struct PowerupRoomPlayer;

// Event 7 as read off the wire, every item checked for its type.
struct PowerupActivation {
    PType type = PType::None;
    int senderActor = 0;
    int senderPlace = 0;
    int targetActor = 0;
    bool direct = false;
    std::string senderName;

    // Throws std::runtime_error naming the item for too few items or a
    // wrong type: nothing past the array is read.
    static PowerupActivation Read(const nlohmann::json& items);
    nlohmann::json Items() const;
};

// Runs the power-ups of one play in a room: spawns them on their host
// notes, holds the collected one, fires it at the rival the live score
// placement picks, sends and receives room event 7 and runs every type's
// timed effect. The room's power-up rules are process-wide statics, its
// PowerupRules part.
class PowerupManager : public engine::Behaviour, public PowerupRules {
public:
    static inline PowerupManager* s_instance = nullptr;
    static constexpr int MAX_USERNAME_LENGTH = 15;

    // --- the fixed columns of the types ---
    static PTarget GetPTargetByPType(PType t) { return PowerupKinds::GetPTargetByPType(t); }
    static bool GetPersistentByPType(PType t) { return PowerupKinds::GetPersistentByPType(t); }
    static bool GetPositiveByPType(PType t) { return PowerupKinds::GetPositiveByPType(t); }
    static float GetDurationByType(PType t) { return PowerupKinds::GetDurationByType(t); }
    // The localised name; "Powerup" for a value outside 1..9.
    static std::string GetPowerupNameByType(PType t);
    // A name of 15 code points or more is cut to its first 14 and "...";
    // the cut never falls inside a UTF-8 sequence.
    static std::string CutName(const std::string& name);

    // Where a collected power-up waits, on the platform.
    engine::Transform* platformPowerupAnchor = nullptr;
    engine::Transform* PlatformPowerupAnchor() const { return platformPowerupAnchor; }

    // The driver Init was handed; null before it.
    PowerupDriver* Driver() const { return driver; }
    // What the orbs hand to the play's manager, whichever it is now (nothing
    // without one): the driver's power-up start gives it to the driver.
    static OrbPowerups& ForOrbs();
    // What room event 7 reaches: the current manager, whichever it is now
    // (nothing without one). Init hands it over; the current manager takes
    // it back when it goes.
    static RoomPowerups& ForRoom();
    // The driver, the score manager, the settings object, the template of a
    // power-up object and the effects (each may be missing). The room comes
    // from the game's room service unless one was set before.
    void Init(PowerupDriver* driver, Game_ScoreManager* scoreManager, Game_InfoProvider* settings,
              engine::GameObject* powerupTemplate, PowerupEffects* effects);
    void SetRoom(std::shared_ptr<PowerupRoom> room);

    // --- hosts ---
    void SetFlatPowerupNotes(NoteMap hosts);
    const Note& NextFlatNote() const { return nextFlatNote; }
    // The released chart note is the next host.
    bool IsNextHost(const Note& note) const;

    // --- the player's power-ups ---
    Powerup* SpawnPowerup();
    void CollectPowerup(Powerup* powerup);
    void ActivatePowerup(bool useCollected, Powerup* powerup);
    // Throws for an event that cannot be read; the caller logs it.
    // `fromActor` is the actor the room says sent it.
    void ReceivePowerupEvent(const nlohmann::json& items, int fromActor);
    void ForcePowerupEffect(PType type);
    void SendArbitraryActivationEvent(PType type, int targetPlace);
    void GameOver();
    void ResetRandomColors();

    // --- effects-side hooks ---
    void AttackImpact(PType type);
    void ShieldImpact(PType type);
    void ActivateNewPowerup(PType type);
    void TriggerNewPowerup(PType type);
    // An incoming attack's missile arrived (or arrives at once with no
    // effects to fly it).
    void IncomingAttackArrived(PType type);

    // Room players with a score above 0 that are playing, best first;
    // equal scores keep the room's order.
    std::vector<PowerupRoomPlayer> Placement() const;
    int LocalPlace(const std::vector<PowerupRoomPlayer>& placement) const;

    bool HasCollectedPowerup() const { return hasCollectedPowerup; }
    Powerup* CollectedPowerup() const { return collectedPowerup.get(); }
    bool AnyPowerupTypesEnabled() const { return !enabledPowerupTypes.empty(); }
    const std::vector<PType>& EnabledPowerupTypes() const { return enabledPowerupTypes; }
    PowerupMode Mode() const { return mode; }
    bool ShieldActive() const { return shieldActive; }
    // Seconds left of the type's running effect (the shield's own time for Shield).
    float TimeRemaining(PType type) const;
    float shieldDeflectTimeRemaining = 0;

    // Seconds of z-warp bonus left, and the stretch of the track while it lasts.
    float zWarpBonusTimeRemaining = 0;
    float zWarpCurrentScale = 1;
    bool ZWarpBonusActive() const { return zWarpBonusTimeRemaining > 0; }
    float ZWarpCurrentScale() const { return zWarpCurrentScale; }
    // The warp's depth scale from start scale s0 with `remaining` of `duration` left.
    static float ZWarpScale(float s0, float duration, float remaining);
    // The drones a swarm hit asks for at local place `place` of `placedCount`.
    static std::vector<std::string> ZorbitsDrones(int place, int placedCount, int count);

    // The four colours a colour hit gives from two hues.
    std::vector<engine::Color> RandomColors(float hueRight, float hueLeft) const;
    const std::vector<engine::Color>& DefaultColors() const { return defaultColors; }
    bool ColorPowerupActive() const { return colorTimeRemaining > 0; }

    engine::RandomGenerator& random() { return m_random; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    class OrbLink;
    class RoomLink;

    // A note may go with its power-up before the power-up's time ends.
    struct Countdown {
        engine::Handle<Powerup> powerup;
        float remaining = 0;
    };

    Powerup* MakePowerup(PType type);
    void RunEffect(PType type);
    void EndEffect(PType type);
    void StartAura(Powerup* powerup);
    void SendPowerupEvent(PType type);
    void ShowName(const std::string& text, bool receiving);
    bool Running() const;
    void AdvanceHosts();

    PowerupDriver* driver = nullptr;
    Game_ScoreManager* scoreManager = nullptr;
    Game_InfoProvider* settings = nullptr;
    engine::GameObject* powerupTemplate = nullptr;
    PowerupEffects* effects = nullptr;
    PowerupHUD* hud = nullptr;
    std::shared_ptr<PowerupRoom> m_room;
    engine::RandomGenerator m_random;

    NoteMap flatPowerupNotes;
    std::vector<float> sortedFlatNoteKeys;
    std::size_t nextFlatNoteIndex = 0;
    Note nextFlatNote;

    bool hasCollectedPowerup = false;
    engine::Handle<Powerup> collectedPowerup;
    std::vector<PType> enabledPowerupTypes;
    PowerupMode mode = PowerupMode::None;

    float scoreMultiplierTimeRemaining = 0, vanishTimeRemaining = 0, shieldTimeRemaining = 0, colorTimeRemaining = 0,
          prismaticTimeRemaining = 0, zorbitsTimeRemaining = 0, smolTimeRemaining = 0, enbiggenTimeRemaining = 0;
    bool shieldActive = false;
    float zWarpStartScale = 1;
    std::vector<Countdown> deactivations;
    std::vector<engine::Color> defaultColors;
    // The player's own settings were read, so going away may put them back.
    bool basesTaken = false;
};

}  // namespace orvex
