#pragma once

#include "state/SessionPlayerState.h"

namespace orvex {

// The networked player of a room. The settings object hands every new badge of
// the local player to the current session player (its SessionPlayerBadge part).
class OrvexSessionPlayer : public SessionPlayerState {
public:
    // This client's own player while it exists.
    static inline OrvexSessionPlayer* LocalPlayerInstance = nullptr;

    // This client owns the player (set before Awake, as the network makes it).
    bool isMine = false;
    // Its voice is not heard in the room.
    bool isMuted = false;

    // The local player only: muted, and its microphone no longer sent to the room.
    void NormalizeMe();

    // Its owner's nickname in the room (set as the network makes it).
    std::string nickname;
    bool IsLocal() const override { return isMine; }
    std::string Nickname() const override { return nickname; }
    void ForceMuteMe() override;
    void ForceUnMuteMe() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Whether the voice was being sent when a play muted it.
    bool m_wasTransmitting = false;
};

}  // namespace orvex
