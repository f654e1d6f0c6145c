#pragma once

namespace orvex {

// The spiral intensity panel shown before a song in spiral play, as the
// menu's song selection uses it (the panel, in modes/, implements it).
class SpiralPanelView {
public:
    virtual ~SpiralPanelView() = default;
    virtual void Show(bool practiceMode) = 0;
    virtual void Hide() = 0;
    virtual bool Active() const = 0;
};

// What the spiral intensity panel asks of the menu's song selection. The
// song selection (selection/, a library beside the panel's) implements it
// and registers as it; without a song selection the panel's calls go
// nowhere. Found through the scene singletons (Current).
class SpiralPanelSongSelection {
public:
    virtual ~SpiralPanelSongSelection() = default;
    static SpiralPanelSongSelection* Current();

    // Keeps the first panel registered.
    virtual void SetSpiralTutorialPanelObject(SpiralPanelView* panel) = 0;
    virtual void HideKeyboard() = 0;
    virtual void HideExperiencePrePlayPanel() = 0;
    virtual bool IsSongListSortFilterPanelActive() const = 0;
    virtual void ToggleSongListSortFilterPanel() = 0;
    virtual void PlaySelectedSong(bool forcePlay) = 0;
    virtual void SongSelectionPracticePlayButtonAction() = 0;
};

}  // namespace orvex
