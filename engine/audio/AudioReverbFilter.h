#pragma once

namespace engine {

// A reverb effect on a source, kept as data (the game switches it on and off
// around practice loops); the headless mixer does not add reverb.
class AudioReverbFilter {
public:
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = true;
};

}  // namespace engine
