#pragma once

#include "chartdata/ChartCollections.h"
#include "engine/core/Behaviour.h"

namespace orvex {

// The editor's clipboard: one difficulty's notes and the tempo they were
// copied at. It lives across scene loads, so notes copied from one chart
// paste into another; a second clipboard removes its own object.
class Navu_Clipboard : public engine::Behaviour {
public:
    static Navu_Clipboard* instance() { return s_instance; }
    static bool Initialized() { return s_instance && s_instance->m_initialized; }

    // Copies the notes (an empty or missing collection copies nothing).
    static void CopyTrackToClipboard(const NoteMap* notes, float bpm);
    // Holds at least one time to paste.
    static bool HasNotes();

    NoteMap clipboardDict;
    float clipboardBPM = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Navu_Clipboard* s_instance = nullptr;
    bool m_initialized = false;
};

}  // namespace orvex
