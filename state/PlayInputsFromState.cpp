/*
 * Moves a play's values between the process-wide state object and PlayInputs. FromState starts
 * from a default PlayInputs and overwrites it from the state passed in, from static members and
 * accessors, and from the settings record when there is one. StoreInState goes the other way with
 * far fewer fields: the difficulty and the practice flags, plus a cleared bail-out mark. A field
 * that FromState does not assign keeps the default from its declaration, so a new input needs a
 * line here to follow the state.
 */
#include "state/BodyAdjustments.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexSettings.h"
#include "state/PlayInputs.h"

namespace orvex {

PlayInputs PlayInputs::FromState(const Game_InfoProvider& state)
{
    PlayInputs in;
    in.beats = state.TrackBeats;
    in.effects = state.TrackEffects;
    in.jumps = state.TrackJumps;
    in.crouchs = state.TrackCrouchs;
    in.slides = state.TrackSlides;
    in.squares = state.TrackSquares;
    in.triangles = state.TrackTriangles;
    in.bookmarks = state.Bookmarks;
    in.lights = state.TrackLights;
    in.SongOffset = state.SongOffset;
    in.SongBPMFloat = state.SongBPMFloat;
    in.UsingBeatMeasure = state.UsingBeatMeasure;
    in.playDifficulty = state.PlayDifficulty;
    in.CurrentDifficulty = state.CurrentDifficulty;
    in.songDifficulty = state.SongDifficulty;
    // Passed on unclamped; PlaySpeed limits the value of a Custom chart to 1 to 1.5 itself.
    in.CustomDiffSpeed = state.CustomDiffSpeed;

    in.SongDataIntilialized = state.SongDataIntilialized;
    in.source = state.Track;
    in.pitch = state.Pitch;
    in.DurationOnSeconds = state.DurationOnSeconds;
    in.IsCustomSong = state.IsCustomSong;
    in.FilePath = state.FilePath;
    in.name = state.TrackName;
    in.author = state.Author;

    // The tutorial values are static, so they come from the class and not from the `state`
    // argument.
    in.TutorialMode = Game_InfoProvider::TutorialMode;
    in.TutorialType = static_cast<int>(Game_InfoProvider::TutorialType);
    in.PracticeMode = state.practiceMode;
    in.PauseButtonDelayValue = Game_InfoProvider::PauseButtonDelayValue();
    in.PracticePlaySpeed = state.practicePlaySpeed;
    in.PracticeTimeToStart = state.practiceTimeToStart;
    in.PracticeTimeToLoop = state.practiceTimeToLoop;
    in.PracticeLoopEnabled = state.practiceLoopEnabled;
    in.PracticeFlagForJump = state.practiceFlagForJump;
    in.PracticeFlagForLoop = state.practiceFlagForLoop;
    in.PracticeFlagLoopDisabled = state.practiceFlagLoopDisabled;
    // The spin amount is not read yet: spin play comes later.

    // The user's settings record (the defaults stand without one).
    if (const OrvexSettings* settings = state.orvexSettings.get()) {
        // PlayModifiers::FromState needs a settings record, so it runs only inside this check;
        // without one the modifiers keep their defaults, such as walls on and no-fail off. It
        // takes no argument and reads through accessors, not through `state`.
        in.modifiers = PlayModifiers::FromState();
        in.PointerController = settings->PointerController;
        in.SeatedModeEnabled = settings->SeatedModeEnabled;
        in.SeatedModeHorizontalScale = BodyAdjustments::SeatedModeHorizontalScale(settings->SeatedModeHorizontal);
        // The stored vertical setting counts only while seated mode is on; otherwise the scale is
        // 1.32, the same as the field's default. The horizontal scale above is converted in either
        // case.
        in.SeatedModeVerticalScale = settings->SeatedModeEnabled
                                         ? BodyAdjustments::SeatedModeVerticalScale(settings->SeatedModeVertical)
                                         : 1.32f;
        in.MusicFadeForVoiceChatEnabled = settings->MusicFadeForVoiceChatEnabled;
        in.ObstaclesColor = settings->ObstaclesColor;
        in.ObstaclesRimColor = settings->ObstaclesRimColor;
        in.DefaultPerfectPointsColor = settings->DefaultPerfectPointsColor;
        in.DefaultGoodPointsColor = settings->DefaultGoodPointsColor;
        in.DefaultBadPointsColor = settings->DefaultBadPointsColor;
        in.LatencyOffset = settings->LatencyOffset;
        in.HitParticles = settings->HitParticlesType;
    }
    // From here on the values come from the state object itself, so they are filled in even when
    // there is no settings record.
    in.SFXEnabled = state.SFXEnabled;
    in.SFXVolume = state.SFXVolume;
    in.GlichEnabled = state.GlichEnabled;
    in.RenderViewportScale = state.RenderViewportScale;
    in.ScaleUnit = state.ScaleUnit;
    in.ImmersionMode = state.ImmersionMode;
    in.StaticBackground = state.StaticBackground;
    in.LinesQuality = state.LinesQuality;
    in.LineColorFill = state.LineColorFill;
    in.TopOffset = state.TopOffset;
    in.BottomOffset = state.BottomOffset;
    in.GripScale = state.GripScale;
    in.RoomAdjustX = state.RoomAdjustX;
    in.RoomAdjustY = state.RoomAdjustY;
    in.RoomAdjustZ = state.RoomAdjustZ;
    in.RoomAdjustRotation = state.RoomAdjustRotation;
    in.SeatedModeHorizontalObstacleAdjustment = state.seatedModeHorizontalObstacleAdjustment;
    in.SeatedModeVerticalObstacleAdjustment = state.seatedModeVerticalObstacleAdjustment;
    in.SwitchControllColors = state.SwitchControllColors;
    in.MusicVolume = state.MusicVolume;
    in.AutoHeight = state.AutoHeight;
    in.SavedHeight = state.SavedHeight;
    in.CenterOffset = state.CenterOffset;
    in.DefaultIndicatorColorLeft = state.DefaultIndicatorColorLeft;
    in.DefaultIndicatorColorRight = state.DefaultIndicatorColorRight;
    in.OneHandSpecialIndicatorColor = state.OneHandSpecialIndicatorColor;
    in.TwoHandSpecialIndicatorColor = state.TwoHandSpecialIndicatorColor;
    return in;
}

void PlayInputs::StoreInState(Game_InfoProvider& state) const
{
    // All three difficulty fields go back together, so the state does not mix this play's values
    // with earlier ones.
    state.PlayDifficulty = playDifficulty;
    state.CurrentDifficulty = CurrentDifficulty;
    state.SongDifficulty = songDifficulty;
    state.practiceFlagForJump = PracticeFlagForJump;
    state.practiceFlagForLoop = PracticeFlagForLoop;
    state.practiceFlagLoopDisabled = PracticeFlagLoopDisabled;
    state.WasBailedOut = false;  // a new play has not bailed out
}

}  // namespace orvex
