#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// The fitness-tracker overlay's watch, which the overlay service shows on one
// of the player's wrists. No overlay service runs on this machine: the
// stand-in holds the hand the watch is on and says when it changes.
class FitnessWatch : public Behaviour {
public:
    // The overlay's hand states.
    static constexpr int LEFT_HAND = 0;
    static constexpr int RIGHT_HAND = 1;
    static constexpr int THIRD_HAND_STATE = 2;

    int handInUse() const { return m_hand; }
    // Raises HandChanged when the hand is another.
    void SetHandInUse(int hand)
    {
        if (hand == m_hand) return;
        m_hand = hand;
        HandChanged.Raise();
    }

    Event<> HandChanged;

    FitnessWatch() = default;
    // A copy starts without listeners.
    FitnessWatch(const FitnessWatch& other) : Behaviour(other), m_hand(other.m_hand) {}

private:
    int m_hand = LEFT_HAND;
};

}  // namespace engine
