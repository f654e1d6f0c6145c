// The audio, body, play-area and calibration rows of the pause menu.
//
// Rows with a live copy change the driver's copy during a song (saved through
// the driver, which does nothing while the song plays) and the menu
// controller's property in the room (saved at once); the other rows change
// the settings object and leave the saving to the scene's next save.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "rig/ExtraSFXAudioController.h"
#include "rig/HeadPositionToUserHeight.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/BodyAdjustments.h"
#include "state/BodyPlacement.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseBodyRows.h"
#include "ui/pause/PauseMenuRows.h"

namespace orvex {

namespace {

using pause_rows::OnOff;
using pause_rows::Write;

// Heights are kept in metres; this factor is applied only when a label is written, so a stored
// height never changes with the chosen unit.
constexpr float FEET_PER_METRE = 3.281f;
// Upper bound in milliseconds for both latency setters below; the lower bound is 0.
constexpr int MAX_LATENCY = 250;
// Added to a stored orb coordinate on each press. The position labels multiply by 20, so one press
// moves the shown number by 0.2.
constexpr float ORB_POSITION_STEP = 0.01f;
constexpr float ORB_ROTATION_STEP = 5.0f;

// May be null, so callers test it. The rows ask for a paused song first and use this only when
// there is none, except the room adjustment, which stores here whenever the controller exists.
SongSelectionManager* Room() { return SongSelectionManager::s_instance; }

// Rounds instead of truncating, so a volume that float steps leave just short of a whole percent,
// such as 0.5499999, still reads 55%.
std::string Percent(float value) { return fmt::format("{}%", static_cast<int>(std::lround(value * 100.0f))); }

// Up to two decimals, without trailing zeros ("0.##").
std::string Short(float value)
{
    // The two decimals guarantee a point in the text of a finite number, and the zero stripping
    // stops there: 1.80 becomes "1.8", and 250.00 becomes "250." and then "250", keeping the zero
    // of the whole part.
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 formats as "-0.00" and is stripped to "-0", so the sign is
    // dropped here.
    return text == "-0" ? "0" : text;
}

// Shared by the music, effects and per-sound rows. The result is clamped to 0..1, so a press at
// either end leaves the volume where it is instead of wrapping round.
float StepVolume(float value, bool increment)
{
    return std::clamp(value + (increment ? Game_PauseMenu::VOLUME_STEP : -Game_PauseMenu::VOLUME_STEP), 0.0f, 1.0f);
}

// Halves to even, as the labels and the room adjustment round.
float RoundEven(float value) { return std::nearbyint(value); }

void PlayPreview(int clip)
{
    // Without an audio controller the preview is skipped silently; the setting has already been
    // stored by then.
    if (auto* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(clip);
}

}  // namespace

// ---------------------------------------------------------------- audio

void PauseBodyRows::OnSFXChange(bool increment)
{
    // The number of label keys decides how many effect types the row cycles through, so adding a
    // type means adding its label key as well.
    const int count = static_cast<int>(g.m_sfxLabelTypes.size());
    // Steps by one and wraps at both ends: with three labels, 2 goes up to 0 and 0 goes down to 2.
    auto step = [&](int type) {
        type += increment ? 1 : -1;
        if (type >= count) type = 0;
        if (type < 0) type = count - 1;
        return type;
    };
    int type = 0;
    // The pattern used by most rows here: a paused song wins and its copy is changed through a
    // reference, otherwise the room's property is set and saved, and with neither present nothing
    // is stored.
    if (PausedSong* song = PausedSong::Current()) {
        int& copy = song->Copies().sfxType;
        copy = type = step(copy);
    } else if (SongSelectionManager* room = Room()) {
        type = step(room->SFXType());
        room->SetSFXType(type);
        room->SaveSystemSettings();
    }
    // Goes through the menu, whose method of the same name forwards back to this class. The label
    // rereads the stored value, so it must come after the store.
    g.UpdateSFXText();
    // Type 0 plays no preview. That also covers the case with neither song nor room, where type
    // keeps its initial 0.
    if (type == 1)
        PlayPreview(6);
    else if (type >= 2)
        PlayPreview(7);
}

void PauseBodyRows::UpdateSFXText()
{
    // The empty check matters for the lookup below: its fallback to type 0 still needs a first
    // entry.
    if (!g.m_SFXButtonText || g.m_sfxLabelTypes.empty()) return;
    int type = 0;
    if (PausedSong* song = PausedSong::Current())
        type = song->Copies().sfxType;
    else if (SongSelectionManager* room = Room())
        type = room->SFXType();
    // A stored type outside the label list is shown as the first label. Only the local value
    // changes; the stored setting stays as it was until the next press.
    if (type < 0 || type >= static_cast<int>(g.m_sfxLabelTypes.size())) type = 0;
    g.m_SFXButtonText->setText(Game_PauseMenu::GetLabelLocale(g.m_sfxLabelTypes[static_cast<std::size_t>(type)]));
}

void PauseBodyRows::UpdateMusicVolume(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        float& copy = song->Copies().musicVolume;
        copy = StepVolume(copy, increment);
        // The track is already loaded during a song, so the driver is told about the new copy at
        // once; the effects volume row has no such call.
        song->UpdateTrackVolume();
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = Room()) {
        room->SetMusicVolume(StepVolume(room->MusicVolume(), increment));
        room->SaveSystemSettings();
    }
    g.UpdateMusicVolumeText();
}

void PauseBodyRows::UpdateMusicVolumeText()
{
    // With neither a song nor a room the label reads 0%.
    float value = 0;
    if (PausedSong* song = PausedSong::Current())
        value = song->Copies().musicVolume;
    else if (SongSelectionManager* room = Room())
        value = room->MusicVolume();
    Write(g.m_MusicVolumeText, Percent(value));
}

// Same path as the music volume, but on the effects copy or property and without touching the
// track.
void PauseBodyRows::UpdateSFXVolume(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        float& copy = song->Copies().sfxVolume;
        copy = StepVolume(copy, increment);
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = Room()) {
        room->SetSFXVolume(StepVolume(room->SFXVolume(), increment));
        room->SaveSystemSettings();
    }
    g.UpdateSFXVolumeText();
}

void PauseBodyRows::UpdateSFXVolumeText()
{
    float value = 0;
    if (PausedSong* song = PausedSong::Current())
        value = song->Copies().sfxVolume;
    else if (SongSelectionManager* room = Room())
        value = room->SFXVolume();
    Write(g.m_SFXVolumeText, Percent(value));
}

// One table drives the step, the labels and the reset of the separate sound volumes. An entry
// holds a name, the getter, the setter and the value a reset restores.
const std::vector<Game_PauseMenu::SoundVolume>& Game_PauseMenu::SoundVolumes()
{
    using Audio = DisplayAndAudioOptions;
    // Built once, on the first call, and handed out by reference. The order is a contract: an
    // entry's place is both the index UpdateSoundVolume takes and the slot of its label in
    // m_soundVolumeFields. Index 0 is "master" and 13 is "arcade effects", so inserting a line
    // shifts whatever follows it.
    static const std::vector<SoundVolume> volumes{
        {"master", &Audio::SFXMasterVol, &Audio::SetSFXMasterVol, 0.4f},
        {"note hit", &Audio::NoteHitVol, &Audio::SetNoteHitVol, 1.0f},
        {"rail hit", &Audio::RailHitVol, &Audio::SetRailHitVol, 0.4f},
        {"special hit", &Audio::SpecialHitVol, &Audio::SetSpecialHitVol, 0.6f},
        {"special complete", &Audio::SpecialCompleteVol, &Audio::SetSpecialCompleteVol, 0.8f},
        {"special fail", &Audio::SpecialFailVol, &Audio::SetSpecialFailVol, 0.8f},
        {"note fail", &Audio::NoteFailVol, &Audio::SetNoteFailVol, 1.0f},
        {"wall hit", &Audio::WallHitVol, &Audio::SetWallHitVol, 1.0f},
        {"x6", &Audio::x6NotifVol, &Audio::Setx6NotifVol, 1.0f},
        {"game over", &Audio::GameOverVol, &Audio::SetGameOverVol, 0.7f},
        {"power-ups", &Audio::PowerupVol, &Audio::SetPowerupVol, 0.7f},
        {"menu", &Audio::MenuUIVol, &Audio::SetMenuUIVol, 0.5f},
        {"arcade music", &Audio::ArcadeMusicVol, &Audio::SetArcadeMusicVol, 0.3f},
        {"arcade effects", &Audio::ArcadeSFXVol, &Audio::SetArcadeSFXVol, 0.3f},
    };
    return volumes;
}

void PauseBodyRows::UpdateSoundVolume(int index, bool increment)
{
    const auto& volumes = Game_PauseMenu::SoundVolumes();
    // An index outside the table is ignored without touching a volume or a label.
    if (index < 0 || index >= static_cast<int>(volumes.size())) return;
    const Game_PauseMenu::SoundVolume& volume = volumes[static_cast<std::size_t>(index)];
    // Reads and writes through the table's function pointers, straight into the settings object.
    // There is no song or room branch here and no save.
    volume.set(StepVolume(volume.get(), increment));
    g.UpdateSFXVolFieldsText();
}

void PauseBodyRows::UpdateSFXVolFieldsText()
{
    const auto& volumes = Game_PauseMenu::SoundVolumes();
    // Stops at the shorter of the two lists, so a menu that supplies fewer labels than there are
    // volumes still shows the ones it has.
    for (std::size_t i = 0; i < volumes.size() && i < m_soundVolumeFields.size(); ++i)
        Write(m_soundVolumeFields[i], Percent(volumes[i].get()));
}

void PauseBodyRows::ResetSFXVolValues()
{
    // Restores the last column of the table, not full volume: "master" goes back to 40% and "note
    // hit" to 100%.
    for (const Game_PauseMenu::SoundVolume& volume : Game_PauseMenu::SoundVolumes()) volume.set(volume.reset);
    g.UpdateSFXVolFieldsText();
}

// ---------------------------------------------------------------- height, unit and grid

void PauseBodyRows::CenterOffsetUpdate(bool increment)
{
    // One press is one centimetre, and both branches keep the saved height between 0.8 and 2.3
    // metres.
    const float step = increment ? 0.01f : -0.01f;
    if (PausedSong* song = PausedSong::Current()) {
        float& height = song->Copies().savedHeight;
        height = std::clamp(height + step, 0.8f, 2.3f);
        // The song branch raises the restart flag in place of the height preview that the room
        // branch runs.
        Game_PauseMenu::ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = Room()) {
        room->SetSavedHeight(std::clamp(room->SavedHeight() + step, 0.8f, 2.3f));
        // The room branch also drops the eye offset, so the shown height can move by more than a
        // centimetre. With height 1.70 and offset 0.05 the label reads 1.85m; a press up stores
        // 1.71 and 0, and it reads 1.81m. The song branch leaves the offset alone.
        room->SetEyeCenterOffset(0);
        room->SaveSystemSettings();
        room->PreviewHeightChange();
    }
    // Comes after the new height is stored in either branch, and only when the info object exists.
    // It overrides a grid scale picked by hand with Interface__OnTrySetPlayAreaScale.
    if (InfoProviderStatics::ImAlive()) BodyPlacement::SetGridScaleToUserHeight();
    g.UpdatePlayAreaSettingMinText();
}

// Only flips the flag. No height is measured and the grid scale is not touched; the label is
// refreshed because it also shows ON or OFF.
void PauseBodyRows::OnAutoHeightChange()
{
    if (PausedSong* song = PausedSong::Current()) {
        bool& automatic = song->Copies().doAutoHeight;
        automatic = !automatic;
        Game_PauseMenu::ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = Room()) {
        room->SetDoAutoHeight(!room->DoAutoHeight());
        room->SaveSystemSettings();
    }
    g.UpdatePlayAreaSettingMinText();
}

void PauseBodyRows::ResetUserHeight()
{
    if (PausedSong* song = PausedSong::Current()) {
        song->QuickStandingUpdate();
        // Zeroed after the measurement, so whatever offset was there before or is left by the
        // measuring call, the row ends with 0.
        song->Copies().eyeCenterOffset = 0;
        Game_PauseMenu::ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = Room()) {
        room->QuickStandingUpdate();
        room->SetEyeCenterOffset(0);
        room->SaveSystemSettings();
    }
    if (InfoProviderStatics::ImAlive()) BodyPlacement::SetGridScaleToUserHeight();
    g.UpdatePlayAreaSettingMinText();
}

// Tells beforehand whether a measurement would make a visible difference, without changing
// anything. Pass true for clearsOffset when the action also zeroes the eye offset, as
// ResetUserHeight does, because then a standing offset alone counts as a change.
bool PauseBodyRows::MeasureChangesHeight(bool clearsOffset)
{
    // During a song the driver measures from its own rig: the menu cannot tell.
    if (PausedSong::Current()) return true;
    const SongSelectionManager* room = Room();
    // With no song and no room there is no saved height to compare with, so the answer is no
    // change.
    if (!room) return false;
    if (clearsOffset && room->EyeCenterOffset() != 0.0f) return true;
    const float head = HeadPositionToUserHeight::GetUserHeight();
    // The height reads in centimetres: a head within half of one reads the same.
    if (std::fabs(head - room->SavedHeight()) >= 0.005f) return true;
    // The height may match while the grid does not, for instance after the scale was stepped by
    // hand. With a saved height of 1.70 and a head at 1.704 the check above passes over the 4 mm,
    // and the answer rests on whether the grid scale equals the one for 1.704.
    return InfoProviderStatics::ImAlive() && BodyPlacement::GridScale() != BodyAdjustments::GridScaleForHeight(head);
}

// Changes only how heights are displayed. The stored metres stay the same, so neither a restart
// flag nor a new grid scale is needed.
void PauseBodyRows::SetScaleUnit()
{
    if (PausedSong* song = PausedSong::Current()) {
        bool& metres = song->Copies().scaleInMeters;
        metres = !metres;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = Room()) {
        room->SetScaleInMeters(!room->ScaleInMeters());
        room->SaveSystemSettings();
    }
    g.UpdatePlayAreaSettingMinText();
}

void PauseBodyRows::Interface__OnTrySetPlayAreaScale(bool increment)
{
    const int count = static_cast<int>(BodyPlacement::GRID_SCALES.size());
    // Wraps at both ends of GRID_SCALES, so stepping up from the last scale selects 0 and stepping
    // down from 0 selects the last.
    int scale = BodyPlacement::GridScale() + (increment ? 1 : -1);
    if (scale >= count) scale = 0;
    if (scale < 0) scale = count - 1;
    BodyPlacement::SetGridScale(scale);
    // Raised in the room as well as during a song, since the grid scale has no separate live copy
    // in this row.
    Game_PauseMenu::ReestartRequired = true;
    g.UpdatePlayAreaSettingMinText();
}

// Redraws unit, height, automatic flag and grid scale together, so the rows that change one of
// them can share this call.
void PauseBodyRows::UpdatePlayAreaSettingMinText()
{
    float height = 0, offset = 0;
    // The defaults are what the labels show when there is neither a song nor a room: metres, OFF,
    // and a height of "0m", because known stays false and the fixed 0.1 is then left out.
    bool metres = true, automatic = false, known = false;
    if (PausedSong* song = PausedSong::Current()) {
        const SongSettingsCopy copy = song->Copies();
        height = copy.savedHeight, offset = copy.eyeCenterOffset, metres = copy.scaleInMeters;
        automatic = copy.doAutoHeight, known = true;
    } else if (SongSelectionManager* room = Room()) {
        height = room->SavedHeight(), offset = room->EyeCenterOffset(), metres = room->ScaleInMeters();
        automatic = room->DoAutoHeight(), known = true;
    }
    Write(g.m_unitScaleField, Game_PauseMenu::GetLabelLocale(metres ? "labelMeters" : "labelFeet"));
    // The shown height is the saved height plus the eye offset plus a fixed 0.1 m, converted last.
    // A saved 1.70 with no offset reads "1.8m", or 1.8 * 3.281 = 5.9058, shown as "5.91ft".
    const float shown = known ? (offset + height + 0.1f) * (metres ? 1.0f : FEET_PER_METRE) : 0.0f;
    Write(g.m_userHeightField, Short(shown) + (metres ? "m" : "ft"));
    Write(g.m_autoHeightField, automatic ? "ON" : "OFF");
    // The scale number is part of the text key, so scale 2 looks up "gridScale_2". A scale added
    // to GRID_SCALES needs a matching key.
    if (g.calibrationScaleLabel && InfoProviderStatics::ImAlive())
        g.calibrationScaleLabel->setText(
            LocalisedText::GetString(fmt::format("gridScale_{}", BodyPlacement::GridScale())));
}

// ---------------------------------------------------------------- grid adjustment and latency

void PauseBodyRows::CalibrationInterface_GridHeight()
{
    // Flips the settings object directly, with no song or room branch, so the flag set next is
    // raised wherever the row is used.
    InfoProviderSettings::SetNotesHeightAutoAdjust(!InfoProviderSettings::NotesHeightAutoAdjust());
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateScaleGridHeightText();
}

void PauseBodyRows::CalibrationInterface_GridWidth()
{
    InfoProviderSettings::SetNotesWidhtAutoAdjust(!InfoProviderSettings::NotesWidhtAutoAdjust());
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateScaleGridWidthText();
}

void PauseBodyRows::UpdateScaleGridHeightText()
{
    if (g.m_scaleGridHeight) g.m_scaleGridHeight->setText(OnOff(InfoProviderSettings::NotesHeightAutoAdjust()));
}

void PauseBodyRows::UpdateScaleGridWidthText()
{
    if (g.m_scaleGridWidth) g.m_scaleGridWidth->setText(OnOff(InfoProviderSettings::NotesWidhtAutoAdjust()));
}

void PauseBodyRows::CalibrationInterface_LatencyOffset(bool increment)
{
    // The stored float is cut to whole milliseconds before the step, so 12.7 goes up to 13 and
    // down to 11. At 0 and at 250 the clamp holds the value.
    const int latency = static_cast<int>(InfoProviderSettings::LatencyOffset()) + (increment ? 1 : -1);
    InfoProviderSettings::SetLatencyOffset(static_cast<float>(std::clamp(latency, 0, MAX_LATENCY)));
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateLatencyOffset();
}

// Sets an absolute value where the bool overload steps by one. The argument type alone picks
// between them: an int or a double converts equally well to bool and to float and makes the call
// ambiguous, so pass a real float.
void PauseBodyRows::CalibrationInterface_LatencyOffset(float latency)
{
    // Fractions are dropped toward zero before the clamp, so 12.9 is stored as 12 and 300.5 ends
    // at 250.
    const float whole = std::trunc(latency);
    InfoProviderSettings::SetLatencyOffset(std::clamp(whole, 0.0f, static_cast<float>(MAX_LATENCY)));
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateLatencyOffset();
}

void PauseBodyRows::UpdateLatencyOffset()
{
    // Without the info object the label keeps its previous text, since there is no setting to
    // read.
    if (g.m_LatencyField && InfoProviderStatics::ImAlive())
        g.m_LatencyField->setText(fmt::format("{}ms", static_cast<int>(InfoProviderSettings::LatencyOffset())));
}

// ---------------------------------------------------------------- room adjustment

float PauseBodyRows::RoomAdjust(int axis)
{
    // Read order matters when several holders exist: the live settings win, then the paused song's
    // copy, then the room's property. With none of them the adjustment counts as 0.
    if (const InfoProviderLiveSettings* info = InfoProviderLiveSettings::Current()) {
        const float values[] = {info->RoomAdjustX, info->RoomAdjustY, info->RoomAdjustZ, info->RoomAdjustRotation};
        return values[axis];
    }
    if (PausedSong* song = PausedSong::Current()) {
        const SongSettingsCopy copy = song->Copies();
        const float values[] = {copy.roomAdjustX, copy.roomAdjustY, copy.roomAdjustZ, copy.roomAdjustRotation};
        return values[axis];
    }
    if (const SongSelectionManager* room = Room()) {
        const float values[] = {room->RoomAdjustX(), room->RoomAdjustY(), room->RoomAdjustZ(),
                                room->RoomAdjustRotation()};
        return values[axis];
    }
    return 0;
}

void PauseBodyRows::StoreRoomAdjust(int axis, float value)
{
    if (InfoProviderLiveSettings* info = InfoProviderLiveSettings::Current()) {
        float* stores[] = {&info->RoomAdjustX, &info->RoomAdjustY, &info->RoomAdjustZ, &info->RoomAdjustRotation};
        *stores[axis] = value;
    }
    if (PausedSong* song = PausedSong::Current()) {
        const SongSettingsCopy copy = song->Copies();
        float* stores[] = {&copy.roomAdjustX, &copy.roomAdjustY, &copy.roomAdjustZ, &copy.roomAdjustRotation};
        *stores[axis] = value;
        song->AdjustRoom();
    }
    // Not an else branch: the room's property is stored, saved and applied whenever the menu
    // controller exists, whatever the earlier blocks did.
    if (SongSelectionManager* room = Room()) {
        switch (axis) {
        case 0: room->SetRoomAdjustX(value); break;
        case 1: room->SetRoomAdjustY(value); break;
        case 2: room->SetRoomAdjustZ(value); break;
        // The rotation is the default case, matching index 3 of the arrays above.
        default: room->SetRoomAdjustRotation(value); break;
        }
        room->SaveSystemSettings();
        room->AdjustRoom();
    }
}

void PauseBodyRows::UpdateRoomAdjustX(bool increment)
{
    const float step = increment ? Game_PauseMenu::ROOM_ADJUST_STEP : -Game_PauseMenu::ROOM_ADJUST_STEP;
    // Clamps first and then rounds to tenths, which stops float error from building up over many
    // presses: a sum of 0.70000005 is stored as 0.7. ROOM_ADJUST_STEP must therefore stay above
    // 0.05, or the rounding could undo a press.
    StoreRoomAdjust(0, RoundEven(std::clamp(RoomAdjust(0) + step, -5.0f, 5.0f) * 10.0f) / 10.0f);
    g.UpdateRoomAdjustXText();
}

void PauseBodyRows::UpdateRoomAdjustY(bool increment)
{
    const float step = increment ? Game_PauseMenu::ROOM_ADJUST_STEP : -Game_PauseMenu::ROOM_ADJUST_STEP;
    // The vertical axis has the tighter range, 1 either way against 5 for X and Z.
    StoreRoomAdjust(1, RoundEven(std::clamp(RoomAdjust(1) + step, -1.0f, 1.0f) * 10.0f) / 10.0f);
    g.UpdateRoomAdjustYText();
}

void PauseBodyRows::UpdateRoomAdjustZ(bool increment)
{
    const float step = increment ? Game_PauseMenu::ROOM_ADJUST_STEP : -Game_PauseMenu::ROOM_ADJUST_STEP;
    StoreRoomAdjust(2, RoundEven(std::clamp(RoomAdjust(2) + step, -5.0f, 5.0f) * 10.0f) / 10.0f);
    g.UpdateRoomAdjustZText();
}

void PauseBodyRows::UpdateRoomAdjustRotation(bool increment)
{
    float turn = RoomAdjust(3) +
                 (increment ? Game_PauseMenu::ROOM_ADJUST_ROTATION_STEP : -Game_PauseMenu::ROOM_ADJUST_ROTATION_STEP);
    // Wraps round the circle instead of stopping: 190 becomes -170 and -190 becomes 170. Exactly
    // 180 and -180 are both left alone, so the same direction can be reached under either sign.
    if (turn < -180.0f) turn += 360.0f;
    if (turn > 180.0f) turn -= 360.0f;
    // The clamp only matters if a single wrap was not enough to bring the turn into range. The
    // result is kept to whole degrees.
    StoreRoomAdjust(3, RoundEven(std::clamp(turn, -180.0f, 180.0f)));
    g.UpdateRoomAdjustRotationText();
}

void PauseBodyRows::ResetRoomAdjust()
{
    // Goes through StoreRoomAdjust axis by axis, so in the room this saves and adjusts four times,
    // once per axis.
    for (int axis = 0; axis < 4; ++axis) StoreRoomAdjust(axis, 0);
    g.UpdateRoomAdjustXText();
    g.UpdateRoomAdjustYText();
    g.UpdateRoomAdjustZText();
    g.UpdateRoomAdjustRotationText();
}

bool Game_PauseMenu::RoomAdjusted()
{
    // An exact comparison works with the rows above, because their rounding brings a value stepped
    // back to the middle to zero itself rather than to a tiny remainder.
    for (int axis = 0; axis < 4; ++axis)
        if (PauseBodyRows::RoomAdjust(axis) != 0.0f) return true;
    return false;
}

// The plain format prints the shortest text that gives the float back, so these labels stay short
// only because the stored values are rounded to tenths.
void PauseBodyRows::UpdateRoomAdjustXText() { Write(g.m_RoomAdjustXAxisField, fmt::format("{}", RoomAdjust(0))); }
void PauseBodyRows::UpdateRoomAdjustYText() { Write(g.m_RoomAdjustYAxisField, fmt::format("{}", RoomAdjust(1))); }
void PauseBodyRows::UpdateRoomAdjustZText() { Write(g.m_RoomAdjustZAxisField, fmt::format("{}", RoomAdjust(2))); }
void PauseBodyRows::UpdateRoomAdjustRotationText()
{
    Write(g.m_RoomAdjustRotationField, fmt::format("{}°", RoomAdjust(3)));
}

// ---------------------------------------------------------------- seated mode

void PauseBodyRows::UpdateSeatedModeEnabled(bool /*increment*/)
{
    // The flag is flipped before the branches, so it changes even with neither song nor room. The
    // direction argument is ignored, as both buttons toggle.
    BodyPlacement::SetSeatedModeEnabled(!BodyPlacement::SeatedModeEnabled());
    if (PausedSong* song = PausedSong::Current()) {
        Game_PauseMenu::ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = Room()) {
        room->SaveSystemSettings();
    }
    g.UpdateSeatedModeEnabledText();
}

void PauseBodyRows::UpdateSeatedModeHorizontal(bool increment)
{
    const float reference = BodyPlacement::SeatedModeHorizontalDefault();
    // A press is 5% of the default, not of the current value, so ten presses cover the whole
    // range. With a default of 2.0 the step is 0.1 and the range is 1.0 to 2.0.
    float value = InfoProviderSettings::SeatedModeHorizontal() + (increment ? 1.0f : -1.0f) * reference * 0.05f;
    // The default is the upper limit and half of it the lower one. The default must not be
    // negative, because std::clamp needs its lower bound not to exceed its upper one.
    value = std::clamp(value, reference * 0.5f, reference);
    InfoProviderSettings::SetSeatedModeHorizontal(value);
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateSeatedModeHorizontalText();
}

void PauseBodyRows::UpdateSeatedModeVertical(bool increment)
{
    const float reference = BodyPlacement::SeatedModeVerticalDefault();
    float value = BodyPlacement::SeatedModeVertical() + (increment ? 1.0f : -1.0f) * reference * 0.05f;
    // Same rule as the horizontal row, with the vertical default as reference: from half of it up
    // to the whole.
    value = std::clamp(value, reference * 0.5f, reference);
    BodyPlacement::SetSeatedModeVertical(value);
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateSeatedModeVerticalText();
}

void PauseBodyRows::UpdateObstacleAdjustment(bool increment)
{
    // Moves both obstacle adjustments by the same step, each clamped on its own. Starting at 0.25
    // horizontal and 1.00 vertical, a press up gives 0.30 and 1.00, so a gap between them can
    // shrink at the ends of the range.
    const float step = increment ? 0.05f : -0.05f;
    BodyPlacement::SetSeatedModeHorizontalObstacleAdjustment(
        std::clamp(BodyPlacement::SeatedModeHorizontalObstacleAdjustment() + step, 0.0f, 1.0f));
    BodyPlacement::SetSeatedModeVerticalObstacleAdjustment(
        std::clamp(BodyPlacement::SeatedModeVerticalObstacleAdjustment() + step, 0.0f, 1.0f));
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateObstacleAdjustmentText();
}

void PauseBodyRows::UpdateObstacleAdjustmentVertical(bool increment)
{
    const float step = increment ? 0.05f : -0.05f;
    // Moves the vertical adjustment alone, which is how the two values come to differ. The shared
    // label method redraws both.
    BodyPlacement::SetSeatedModeVerticalObstacleAdjustment(
        std::clamp(BodyPlacement::SeatedModeVerticalObstacleAdjustment() + step, 0.0f, 1.0f));
    Game_PauseMenu::ReestartRequired = true;
    g.UpdateObstacleAdjustmentText();
}

void PauseBodyRows::ResetSeatedMode()
{
    // Both obstacle adjustments go back to 0.25, not to 0, and the two sizes return to the full
    // defaults, which are also their upper limits.
    BodyPlacement::SetSeatedModeHorizontalObstacleAdjustment(0.25f);
    BodyPlacement::SetSeatedModeVerticalObstacleAdjustment(0.25f);
    InfoProviderSettings::SetSeatedModeHorizontal(BodyPlacement::SeatedModeHorizontalDefault());
    BodyPlacement::SetSeatedModeVertical(BodyPlacement::SeatedModeVerticalDefault());
    BodyPlacement::SetSeatedModeEnabled(false);
    Game_PauseMenu::ReestartRequired = true;
    // The four labels are redrawn after the last store, since each rereads its own value.
    g.UpdateSeatedModeEnabledText();
    g.UpdateSeatedModeHorizontalText();
    g.UpdateSeatedModeVerticalText();
    g.UpdateObstacleAdjustmentText();
}

void PauseBodyRows::UpdateSeatedModeEnabledText()
{
    Write(g.m_seatedModeEnabledText, OnOff(BodyPlacement::SeatedModeEnabled()));
}

void PauseBodyRows::UpdateSeatedModeHorizontalText()
{
    const int percent = static_cast<int>(RoundEven(BodyPlacement::SeatedModeHorizontalScale() * 100.0f));
    Write(g.m_adjustedHorizontalField, fmt::format("{}%", percent));
}

void PauseBodyRows::UpdateSeatedModeVerticalText()
{
    const int percent = static_cast<int>(RoundEven(BodyPlacement::SeatedModeVerticalScale() * 100.0f));
    Write(g.m_adjustedVerticalField, fmt::format("{}%", percent));
}

void PauseBodyRows::UpdateObstacleAdjustmentText()
{
    Write(g.m_obstacleAdjustmentField, fmt::format("{:.2f}", BodyPlacement::SeatedModeHorizontalObstacleAdjustment()));
    Write(g.m_obstacleAdjustmentVerticalField,
          fmt::format("{:.2f}", BodyPlacement::SeatedModeVerticalObstacleAdjustment()));
}

// ---------------------------------------------------------------- orb calibration

void PauseBodyRows::TryUpdateOrbPosition(int axis, bool increment, int hand)
{
    // Rejects a bad axis before it is used to index the vector.
    if (axis < 0 || axis > 2) return;
    // Works on a local vector that is changed on one axis and stored whole, so the other two
    // coordinates are written back unchanged. Hand 0 is the right one; any other number means the
    // left.
    engine::Vector3 position =
        hand == 0 ? BodyPlacement::ControllersOrbsPositionRight() : BodyPlacement::ControllersOrbsPositionLeft();
    const float limit = BodyAdjustments::MAX_ORB_POSITION;
    position[axis] = std::clamp(position[axis] + (increment ? ORB_POSITION_STEP : -ORB_POSITION_STEP), -limit, limit);
    if (hand == 0)
        BodyPlacement::SetControllersOrbsPositionRight(position);
    else
        BodyPlacement::SetControllersOrbsPositionLeft(position);
    // Called after the hand's vector is stored, so that it works from the new value; the rotation
    // and reset methods keep the same order.
    BodyPlacement::SetControllersOrbsPositions();
    g.UpdateOrbsPositionText();
}

void PauseBodyRows::TryUpdateOrbRotation(int axis, bool increment, int hand)
{
    if (axis < 0 || axis > 2) return;
    engine::Vector3 rotation =
        hand == 0 ? BodyPlacement::ControllersOrbsRotationRight() : BodyPlacement::ControllersOrbsRotationLeft();
    // Stops at 0 and at the maximum and does not wrap as the room rotation does, so a press down
    // at 0 changes nothing.
    rotation[axis] = std::clamp(rotation[axis] + (increment ? ORB_ROTATION_STEP : -ORB_ROTATION_STEP), 0.0f,
                                BodyAdjustments::MAX_ORB_ROTATION);
    if (hand == 0)
        BodyPlacement::SetControllersOrbsRotationRight(rotation);
    else
        BodyPlacement::SetControllersOrbsRotationLeft(rotation);
    BodyPlacement::SetControllersOrbsPositions();
    g.UpdateOrbsPositionText();
}

namespace {
// The rest pose, shared by OrbsMoved and the reset. Keeping it in one place means that a reset
// leaves nothing for OrbsMoved to report.
const engine::Vector3 ORB_REST_POSITION(0, 0, 0);
const engine::Vector3 ORB_REST_ROTATION(180, 180, 90);
}  // namespace

bool Game_PauseMenu::OrbsMoved()
{
    // Without the info object there is no orb pose to compare, and the orbs count as unmoved.
    if (!InfoProviderStatics::ImAlive()) return false;
    return BodyPlacement::ControllersOrbsPositionRight() != ORB_REST_POSITION ||
           BodyPlacement::ControllersOrbsPositionLeft() != ORB_REST_POSITION ||
           BodyPlacement::ControllersOrbsRotationRight() != ORB_REST_ROTATION ||
           BodyPlacement::ControllersOrbsRotationLeft() != ORB_REST_ROTATION;
}

void PauseBodyRows::Interface__ResetOrbsPosRot()
{
    BodyPlacement::SetControllersOrbsPositionRight(ORB_REST_POSITION);
    BodyPlacement::SetControllersOrbsPositionLeft(ORB_REST_POSITION);
    BodyPlacement::SetControllersOrbsRotationRight(ORB_REST_ROTATION);
    BodyPlacement::SetControllersOrbsRotationLeft(ORB_REST_ROTATION);
    BodyPlacement::SetControllersOrbsPositions();
    g.UpdateOrbsPositionText();
}

void PauseBodyRows::UpdateOrbsPositionText()
{
    // Needs the full set of labels: six per hand, three positions and then three rotations. The
    // right hand takes slots 0 to 5 and the left 6 to 11.
    if (m_orbLabels.size() < 12) return;
    const engine::Vector3 positions[] = {BodyPlacement::ControllersOrbsPositionRight(),
                                         BodyPlacement::ControllersOrbsPositionLeft()};
    const engine::Vector3 rotations[] = {BodyPlacement::ControllersOrbsRotationRight(),
                                         BodyPlacement::ControllersOrbsRotationLeft()};
    for (int hand = 0; hand < 2; ++hand) {
        engine::Text** position = &m_orbLabels[static_cast<std::size_t>(hand) * 6];
        engine::Text** rotation = position + 3;
        // A hand's three labels are written only together.
        if (position[0] && position[1] && position[2])
            for (int axis = 0; axis < 3; ++axis) position[axis]->setText(Short(positions[hand][axis] * 20.0f));
        if (rotation[0] && rotation[1] && rotation[2])
            for (int axis = 0; axis < 3; ++axis) rotation[axis]->setText(Short(rotations[hand][axis]));
    }
}

// ---------------------------------------------------------------- older play-area rows
//
// The grip scale and the eye offsets are the driver's own copies; outside a
// song these rows change nothing.

namespace {

// The eye offsets a grip scale sets: the bottom one is always a third of the top one.
void EyeOffsetsForGrip(SongSettingsCopy& copy)
{
    // The bounds decide the edge cases: exactly 1.0 gives a top offset of 0, 0.5 gives 0.6, and
    // 0.3 itself fails the strict comparison and falls through to 0.8, as does anything between
    // 0.5 and 1.0. For 0.6 the bottom offset becomes 0.2.
    if (copy.gripScale == 1.0f)
        copy.eyeTopOffset = 0.0f;
    else if (copy.gripScale > 0.3f && copy.gripScale <= 0.5f)
        copy.eyeTopOffset = 0.6f;
    else
        copy.eyeTopOffset = 0.8f;
    copy.eyeBottomOffset = copy.eyeTopOffset / 3.0f;
}

}  // namespace

void PauseBodyRows::GripScaleUpdate(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        SongSettingsCopy copy = song->Copies();
        copy.gripScale = std::clamp(copy.gripScale + (increment ? 0.5f : -0.5f), 0.3f, 1.0f);
        EyeOffsetsForGrip(copy);
        Game_PauseMenu::ReestartRequired = true;
    }
    g.UpdatePlayAreaSettingMinText();
}

void PauseBodyRows::TopOffsetUpdate(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        float& top = song->Copies().eyeTopOffset;
        // Steps the top offset alone, by a hundredth, so the one-third ratio set by
        // EyeOffsetsForGrip no longer holds after a press.
        top = std::clamp(top + (increment ? 0.01f : -0.01f), 0.0f, 1.15f);
        Game_PauseMenu::ReestartRequired = true;
    }
    g.UpdatePlayAreaSettingText();
}

void PauseBodyRows::BottomOffsetUpdate(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        float& bottom = song->Copies().eyeBottomOffset;
        // Has its own upper limit, 1.18 against 1.15 for the top offset, and does not compare the
        // two, so the bottom may end above the top.
        bottom = std::clamp(bottom + (increment ? 0.01f : -0.01f), 0.0f, 1.18f);
        Game_PauseMenu::ReestartRequired = true;
    }
    g.UpdatePlayAreaSettingText();
}

// Changes no latency; it only redraws the labels. The value is changed through
// CalibrationInterface_LatencyOffset.
void PauseBodyRows::LatencyOffsetUpdate(bool /*increment*/) { g.UpdatePlayAreaSettingText(); }

void PauseBodyRows::UpdatePlayAreaSettingText()
{
    float latency = 0, height = 0, offset = 0;
    if (PausedSong* song = PausedSong::Current()) {
        const SongSettingsCopy copy = song->Copies();
        latency = static_cast<float>(copy.latencyOffset), height = copy.savedHeight, offset = copy.eyeCenterOffset;
    } else if (SongSelectionManager* room = Room()) {
        latency = static_cast<float>(room->LatencyOffset()), height = room->SavedHeight(),
        offset = room->EyeCenterOffset();
    }
    // Writes the same field as UpdateLatencyOffset, but without the "ms" and from the song's copy
    // or the room's property instead of the settings object. Whichever method ran last decides the
    // text.
    Write(g.m_LatencyField, Short(latency));
    // The same sum as in UpdatePlayAreaSettingMinText, written to the same field but in both
    // units: a height of 1.70 with no offset reads "1.8m / 5.91ft". With neither song nor room the
    // fixed 0.1 still shows.
    const float metres = height + 0.1f + offset;
    Write(g.m_userHeightField, fmt::format("User Height\n{}m / {}ft", Short(metres), Short(metres * FEET_PER_METRE)));
}

// ---------------------------------------------------------------- the menu's names

bool Game_PauseMenu::MeasureChangesHeight(bool clearsOffset)
{
    // Calls the class directly and not through m_bodyRows, so it can answer without a rows object.
    return PauseBodyRows::MeasureChangesHeight(clearsOffset);
}

// From here down the menu's methods hand over to m_bodyRows, which must exist before one is
// called. The rows also redraw their labels through these names, so a press passes here twice:
// once for the change and once for the text.
void Game_PauseMenu::OnSFXChange(bool increment) { m_bodyRows->OnSFXChange(increment); }
void Game_PauseMenu::UpdateSFXText() { m_bodyRows->UpdateSFXText(); }
void Game_PauseMenu::UpdateMusicVolume(bool increment) { m_bodyRows->UpdateMusicVolume(increment); }
void Game_PauseMenu::UpdateMusicVolumeText() { m_bodyRows->UpdateMusicVolumeText(); }
void Game_PauseMenu::UpdateSFXVolume(bool increment) { m_bodyRows->UpdateSFXVolume(increment); }
void Game_PauseMenu::UpdateSFXVolumeText() { m_bodyRows->UpdateSFXVolumeText(); }
void Game_PauseMenu::UpdateSoundVolume(int index, bool increment) { m_bodyRows->UpdateSoundVolume(index, increment); }
void Game_PauseMenu::UpdateSFXVolFieldsText() { m_bodyRows->UpdateSFXVolFieldsText(); }
void Game_PauseMenu::ResetSFXVolValues() { m_bodyRows->ResetSFXVolValues(); }
void Game_PauseMenu::CenterOffsetUpdate(bool increment) { m_bodyRows->CenterOffsetUpdate(increment); }
void Game_PauseMenu::OnAutoHeightChange() { m_bodyRows->OnAutoHeightChange(); }
void Game_PauseMenu::ResetUserHeight() { m_bodyRows->ResetUserHeight(); }
void Game_PauseMenu::SetScaleUnit() { m_bodyRows->SetScaleUnit(); }
void Game_PauseMenu::Interface__OnTrySetPlayAreaScale(bool increment)
{
    m_bodyRows->Interface__OnTrySetPlayAreaScale(increment);
}
void Game_PauseMenu::UpdatePlayAreaSettingMinText() { m_bodyRows->UpdatePlayAreaSettingMinText(); }
void Game_PauseMenu::CalibrationInterface_GridHeight() { m_bodyRows->CalibrationInterface_GridHeight(); }
void Game_PauseMenu::CalibrationInterface_GridWidth() { m_bodyRows->CalibrationInterface_GridWidth(); }
void Game_PauseMenu::UpdateScaleGridHeightText() { m_bodyRows->UpdateScaleGridHeightText(); }
void Game_PauseMenu::UpdateScaleGridWidthText() { m_bodyRows->UpdateScaleGridWidthText(); }
// The two overloads are forwarded separately, and the parameter type must match in each, because
// it selects the stepping or the absolute version.
void Game_PauseMenu::CalibrationInterface_LatencyOffset(bool increment)
{
    m_bodyRows->CalibrationInterface_LatencyOffset(increment);
}
void Game_PauseMenu::CalibrationInterface_LatencyOffset(float latency)
{
    m_bodyRows->CalibrationInterface_LatencyOffset(latency);
}
void Game_PauseMenu::UpdateLatencyOffset() { m_bodyRows->UpdateLatencyOffset(); }
void Game_PauseMenu::UpdateRoomAdjustX(bool increment) { m_bodyRows->UpdateRoomAdjustX(increment); }
void Game_PauseMenu::UpdateRoomAdjustY(bool increment) { m_bodyRows->UpdateRoomAdjustY(increment); }
void Game_PauseMenu::UpdateRoomAdjustZ(bool increment) { m_bodyRows->UpdateRoomAdjustZ(increment); }
void Game_PauseMenu::UpdateRoomAdjustRotation(bool increment) { m_bodyRows->UpdateRoomAdjustRotation(increment); }
void Game_PauseMenu::ResetRoomAdjust() { m_bodyRows->ResetRoomAdjust(); }
void Game_PauseMenu::UpdateRoomAdjustXText() { m_bodyRows->UpdateRoomAdjustXText(); }
void Game_PauseMenu::UpdateRoomAdjustYText() { m_bodyRows->UpdateRoomAdjustYText(); }
void Game_PauseMenu::UpdateRoomAdjustZText() { m_bodyRows->UpdateRoomAdjustZText(); }
void Game_PauseMenu::UpdateRoomAdjustRotationText() { m_bodyRows->UpdateRoomAdjustRotationText(); }
// Passes the direction on although the row ignores it and toggles.
void Game_PauseMenu::UpdateSeatedModeEnabled(bool increment) { m_bodyRows->UpdateSeatedModeEnabled(increment); }
void Game_PauseMenu::UpdateSeatedModeHorizontal(bool increment) { m_bodyRows->UpdateSeatedModeHorizontal(increment); }
void Game_PauseMenu::UpdateSeatedModeVertical(bool increment) { m_bodyRows->UpdateSeatedModeVertical(increment); }
void Game_PauseMenu::UpdateObstacleAdjustment(bool increment) { m_bodyRows->UpdateObstacleAdjustment(increment); }
void Game_PauseMenu::UpdateObstacleAdjustmentVertical(bool increment)
{
    m_bodyRows->UpdateObstacleAdjustmentVertical(increment);
}
void Game_PauseMenu::ResetSeatedMode() { m_bodyRows->ResetSeatedMode(); }
void Game_PauseMenu::UpdateSeatedModeEnabledText() { m_bodyRows->UpdateSeatedModeEnabledText(); }
void Game_PauseMenu::UpdateSeatedModeHorizontalText() { m_bodyRows->UpdateSeatedModeHorizontalText(); }
void Game_PauseMenu::UpdateSeatedModeVerticalText() { m_bodyRows->UpdateSeatedModeVerticalText(); }
void Game_PauseMenu::UpdateObstacleAdjustmentText() { m_bodyRows->UpdateObstacleAdjustmentText(); }
void Game_PauseMenu::TryUpdateOrbPosition(int axis, bool increment, int hand)
{
    m_bodyRows->TryUpdateOrbPosition(axis, increment, hand);
}
void Game_PauseMenu::TryUpdateOrbRotation(int axis, bool increment, int hand)
{
    m_bodyRows->TryUpdateOrbRotation(axis, increment, hand);
}
void Game_PauseMenu::Interface__ResetOrbsPosRot() { m_bodyRows->Interface__ResetOrbsPosRot(); }
void Game_PauseMenu::UpdateOrbsPositionText() { m_bodyRows->UpdateOrbsPositionText(); }
void Game_PauseMenu::GripScaleUpdate(bool increment) { m_bodyRows->GripScaleUpdate(increment); }
void Game_PauseMenu::TopOffsetUpdate(bool increment) { m_bodyRows->TopOffsetUpdate(increment); }
void Game_PauseMenu::BottomOffsetUpdate(bool increment) { m_bodyRows->BottomOffsetUpdate(increment); }
void Game_PauseMenu::LatencyOffsetUpdate(bool increment) { m_bodyRows->LatencyOffsetUpdate(increment); }
void Game_PauseMenu::UpdatePlayAreaSettingText() { m_bodyRows->UpdatePlayAreaSettingText(); }

}  // namespace orvex
