/*
 * Turns a single list of messages into fields, reader declarations and, in the source file, reader
 * definitions. ORVEX_STRING_VAULT_TABLE takes a macro X and applies it to each row, so adding a
 * message means adding one row, and the three expansions cannot drift apart. A row's first part
 * becomes both a function name and, after "m_", a field name, so it has to be a unique identifier.
 * Readers hand out the raw text: a caller of a message with "{0}" has to fill the placeholder
 * itself. Which text is read depends on s_instance, set by the first table to wake.
 */
#pragma once

#include <string>

#include "charts/Serializer.h"
#include "engine/core/Behaviour.h"

namespace orvex {

// Every message of the editor: property name and built-in text. "{0}" and
// "{1}" are filled by the caller.
#define ORVEX_STRING_VAULT_TABLE(X)                                                                                    \
    X(Alert_NoAudioData, "The loaded chart doesn't have audio data")                                                   \
    X(Alert_AudioLoadError, "There was a problem reading the audio file, please try again")                            \
    X(Alert_NoAudioSelected, "Please select an audio clip")                                                            \
    X(Alert_CoverImageWrongSize, "Artwork max size allowed is 512x512")                                                \
    X(Alert_NoImageSelected, "Please select an image file")                                                            \
    X(Alert_FileLoadError, Serializer::FILE_LOAD_ERROR_TEXT)                                                           \
    X(Alert_FileLoadNotAdmin, Serializer::FILE_LOAD_NOT_ADMIN_TEXT)                                                    \
    X(Alert_LongNoteModeWrongNote, "A long note only can be of type LeftHanded or RightHanded")                        \
    X(Alert_LongNoteLenghtBounds, "The long note duration must be between {0}s and {1}s")                              \
    X(Alert_LongNoteStartPoint, "A line segments must be after the line start time")                                   \
    X(Alert_LongNoteStartSegment, "A line segments must be after the previous segments")                               \
    X(Alert_LongNoteNotFinalized, "Please finish or abort LongNote mode before adding a new note")                     \
    X(Alert_MaxNumberOfNotes, "Max number of notes reached")                                                           \
    X(Alert_MaxNumberOfSpecialNotes, "Max number of special notes reached")                                            \
    X(Alert_MaxNumberOfTypeNotes, "Max number of {0} notes reached")                                                   \
    X(Alert_LongNoteNotFinalizedEffect, "Please finish or abort LongNote mode before toggling a effect")               \
    X(Alert_LongNoteNotFinalizedBookmark, "Please finish or abort LongNote mode before toggling a bookmar")            \
    X(Alert_MaxNumberOfEffects, "There can be only a maximun of {0} active Flash effects")                             \
    X(Alert_EffectsInterval, "The Flash effects, must had a minimun of {0} seconds between each other")                \
    X(Promt_ClearNotes, "Delete all Notes of the current selected Difficulty?")                                        \
    X(Promt_BackToMenu, "Return to Main Menu?")                                                                        \
    X(Promt_NotSaveChanges, "All unsaved changes will be losed")                                                       \
    X(Promt_CopyAllNotes, "Copy all the notes of the current selected Difficulty?")                                    \
    X(Promt_PasteNotes, "Replace the current notes with the content of the clipboard?")                                \
    X(Promt_SaveFile, "Save the Beatmap?")                                                                             \
    X(Promt_ExitApp, "Are you sure that you want to exit?")                                                            \
    X(Promt_ClearBookmarks, "Delete all Bookmarks?")                                                                   \
    X(Info_SaveAborted, "Save was aborted")                                                                            \
    X(Info_UserOnSpecialSection, "Working on Special Section")                                                         \
    X(Info_UserOnLongNoteMode, "Working on Long Note Section")                                                         \
    X(Info_NotNotesToCopy, "There is no notes to be copied")                                                           \
    X(Info_ClipBoardEmpty, "The clipboard is empty")                                                                   \
    X(Info_NotesCopied, "Notes copied succesfully")                                                                    \
    X(Info_FileSaved, "Chart Saved!")                                                                                  \
    X(Info_Metronome, "The Metronome is ")                                                                             \
    X(Info_LeftCameraLabel, "Left Camera")                                                                             \
    X(Info_RightCameraLabel, "Right Camera")                                                                           \
    X(Info_CenterCameraLabel, "Center Camera")                                                                         \
    X(Info_FreeCameraLabel, "Free Camera")                                                                             \
    X(Info_LongNoteModeEnabled, "LongNote mode enabled")                                                               \
    X(Info_LongNoteModeDisabled, "LongNote mode disabled")                                                             \
    X(Info_LongNoteModeFinalized, "LongNote mode finalized")                                                           \
    X(Info_LongNoteModeAborted, "LongNote mode aborted")                                                               \
    X(Info_NotePasteSuccess, "Notes pasted succesfully")                                                               \
    X(Info_SpecialModeStarted, "Starting new Special section")                                                         \
    X(Info_SpecialModeFinalized, "Special section finalized")                                                          \
    X(Info_FlashOn, "Flash effect turned on for the current time")                                                     \
    X(Info_FlashOff, "Flash effect turned off for the current time")                                                   \
    X(Info_BookmarkOn, "Bookmark add sucessfully")                                                                     \
    X(Info_BookmarkOff, "Bookmark turned off for the current time")                                                    \
    X(Info_JumpOn, "Jump section turned on for the current time")                                                      \
    X(Info_JumpOff, "Jump section turned off for the current time")                                                    \
    X(Info_CrouchOn, "Crouch section turned on for the current time")                                                  \
    X(Info_CrouchOff, "Crouch section turned off for the current time")                                                \
    X(Info_SlideOn, "Slide section turned on for the current time")                                                    \
    X(Info_SlideOff, "Slide section turned off for the current time")                                                  \
    X(Info_AdminMode, "The admin mode of the selected beatmpa is: {0}")                                                \
    X(Info_SycnMode, "The Synchronization of the playback and the track is: {0}")                                      \
    X(Info_LatencyUpdated, "The Latency was updated")                                                                  \
    X(Info_BookmarksCleared, "Bookmarks Cleared")                                                                      \
    X(Info_VSyncnMode, "The Vsync is: {0}")                                                                            \
    X(Info_SpectrumLoading, "Loding spectrum data...")

// The editor's message table: texts a scene may replace. The static
// properties read the live table, or the built-in text while there is none
// (the container reader asks for its alerts in scenes without a table).
//
// The first table detaches from its parent and lives across scene loads, so
// every later scene reads the texts of the first; a later table removes its
// whole object at once.
class StringVault : public engine::Behaviour {
public:
    // Built from the same constant as the Alert_FileLoadError row, so this default and that
    // message's built-in text agree when the constant changes. It is a constant of the class and
    // does not follow a text that a scene puts into m_Alert_FileLoadError; the current text comes
    // from Alert_FileLoadError().
    static inline const std::string DEFAULT_FILE_LOAD_ERROR = Serializer::FILE_LOAD_ERROR_TEXT;
    // The counterpart for the Alert_FileLoadNotAdmin row, under the same rule: a replaced scene
    // text changes what the reader function returns, not this value.
    static inline const std::string DEFAULT_FILE_LOAD_NOT_ADMIN = Serializer::FILE_LOAD_NOT_ADMIN_TEXT;

    // One scene value per message, with its built-in text.
#define ORVEX_VAULT_FIELD(name, text) std::string m_##name = text;
    // Each row becomes a public string: X(Info_FileSaved, "Chart Saved!") gives m_Info_FileSaved,
    // starting as "Chart Saved!". A scene that sets nothing therefore reads the same words through
    // a live table as without one. A text set to empty is returned empty, because the reader falls
    // back when there is no table, not when a text is blank. Renaming a row renames its field and
    // its reader together, so callers and any scene value stored under the old name have to
    // follow.
    ORVEX_STRING_VAULT_TABLE(ORVEX_VAULT_FIELD)
#undef ORVEX_VAULT_FIELD

#define ORVEX_VAULT_PROPERTY(name, text) static std::string name();
    ORVEX_STRING_VAULT_TABLE(ORVEX_VAULT_PROPERTY)
#undef ORVEX_VAULT_PROPERTY

    static StringVault* instance() { return s_instance; }

protected:
    // The first table to wake takes s_instance, and any other that wakes while it lives destroys
    // its own object and returns before the linking step. Until the first one has run this,
    // readers give the built-in texts, so code that asks for a message earlier in the same scene
    // load does not see the scene's wording. The linking of the container reader's alerts comes
    // last, when s_instance already points here.
    void Awake() override;
    // Clears s_instance only if it still points at this object. Readers then go back to the
    // built-in texts, and the next table to wake becomes the live one, with the texts of its own
    // scene.
    void OnDestroy() override;

private:
    // The live table, or null. The class does not own it: the object lives in the engine, and this
    // pointer has to be cleared before the object is gone, which OnDestroy and the reset handler
    // do. Being static, it keeps its value when the runtime is reset without a new process, and a
    // stale value would make the next table take itself for a duplicate and remove itself.
    static inline StringVault* s_instance = nullptr;
};

}  // namespace orvex
