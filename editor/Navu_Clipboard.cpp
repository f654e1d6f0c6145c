/*
 * Keeps one clipboard object alive between scenes and stores a deep copy of a chart's notes in it.
 * The static calls work through s_instance, which Awake claims and OnDestroy releases.
 */
#include "editor/Navu_Clipboard.h"

#include <mutex>

#include "editor/NotePlacement.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace orvex {

void Navu_Clipboard::Awake()
{
    static std::once_flag resettable;
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { s_instance = nullptr; }); });
    // A duplicate leaves before claiming the instance, and OnDestroy's own check keeps its removal
    // from clearing the first one.
    if (s_instance && s_instance != this) {
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(gameObject());
    s_instance = this;
}

void Navu_Clipboard::Start() { m_initialized = true; }

void Navu_Clipboard::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

void Navu_Clipboard::CopyTrackToClipboard(const NoteMap* notes, float bpm)
{
    if (!s_instance) return;
    s_instance->clipboardBPM = bpm;
    if (!notes || notes->empty()) return;
    s_instance->clipboardDict = NaVu::CopyNotes(*notes);
}

// Initialized comes first, so a missing instance is never dereferenced.
bool Navu_Clipboard::HasNotes() { return Initialized() && !s_instance->clipboardDict.empty(); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Navu_Clipboard);
