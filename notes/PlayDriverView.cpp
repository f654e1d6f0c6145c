/*
 * Answers the notes' questions about the current play and keeps the lists of released notes and
 * walls. The queries go through inputs(), which falls back to default values while there is no
 * state object, so they can be asked at any time. Three caches map an integer key to enablers, end
 * points and contact points for the track markers.
 */
#include "notes/PlayDriverView.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "notes/Game_Note.h"
#include "notes/SpinObstacle.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/PlaySpeed.h"

namespace orvex {

namespace {

const PlayInputs& DefaultInputs()
{
    // Built on the first call and kept until the program ends, so the reference handed out by
    // inputs() stays valid.
    static const PlayInputs defaults;
    return defaults;
}

}  // namespace

PlayDriverView* PlayDriverView::Current() { return engine::SceneSingletons::Find<PlayDriverView>(); }

// ---------------------------------------------------------------- queries

const PlayInputs& PlayDriverView::inputs() const { return hasStateObject() ? PlayInputs::Current() : DefaultInputs(); }

int PlayDriverView::SpeedSelected() const
{
    if (!hasStateObject()) return 0;
    const PlayInputs& in = inputs();
    return PlaySpeed::SpeedSelected(in.CurrentDifficulty, in.CustomDiffSpeed, speedSelected);
}

float PlayDriverView::SpeedLevel() const
{
    // Without a state object the base speed applies and speedSelected is not consulted.
    if (!hasStateObject()) return PlaySpeed::BASE_SPEED;
    const PlayInputs& in = inputs();
    return PlaySpeed::SpeedLevel(in.CurrentDifficulty, in.CustomDiffSpeed, speedSelected);
}

bool PlayDriverView::MirrorMode() const { return hasStateObject() && inputs().modifiers.MirrorMode; }

int PlayDriverView::SuddenDeath() const
{
    // Experience stages and tutorials report 0 whatever the modifier says.
    if (!hasStateObject() || IsExperienceStage() || tutorialMode) return 0;
    return inputs().modifiers.SuddenDeath;
}

ModifierScoreInput PlayDriverView::ScoreInput() const
{
    const PlayInputs& in = inputs();
    // The vanish mode comes from the statics and not from the inputs, so the default inputs do not
    // reset it.
    return in.modifiers.ScoreInput(in.CurrentDifficulty, in.CustomDiffSpeed, InfoProviderStatics::VanishMode,
                                   in.TutorialMode);
}

bool PlayDriverView::DirectionalNotes() const
{
    return InfoProviderStatics::s_instance && InfoProviderSettings::DirectionalNotes();
}

float PlayDriverView::LinesQuality() const
{
    // An index outside the list gives 1: with three entries, -1 and 3 both do.
    return lineQualitySelected >= 0 && lineQualitySelected < static_cast<int>(linesQuality.size())
               ? linesQuality[lineQualitySelected]
               : 1.0f;
}

// ---------------------------------------------------------------- released notes and walls

void PlayDriverView::AddNoteToActiveList(Game_Note* note)
{
    if (!note || note->isOnOtherRail) return;
    // A note is listed once however often it is released, so a single removal is enough.
    if (std::find(activeListNotes.begin(), activeListNotes.end(), note) == activeListNotes.end())
        activeListNotes.push_back(note);
}

void PlayDriverView::RemoveNoteFromActiveList(Game_Note* note)
{
    auto it = std::find(activeListNotes.begin(), activeListNotes.end(), note);
    if (it != activeListNotes.end()) activeListNotes.erase(it);
}

void PlayDriverView::AddWallToActiveList(engine::Transform* wall, float wallTime)
{
    if (!wall) return;
    // Spin play comes later: a wall rides unturned at its place.
    SpinObstacle record;
    // Taken before the warp below moves the wall, so the record keeps the unwarped place. With a
    // scale of 0.5, a wall at z 40 moves to 20 while its record still says 40.
    record.unspunVector = wall->localPosition();
    record.wall = wall->gameObject();
    // A wallTime of 10000 gives 6500.
    record.finalSpinTime = wallTime - 3500;
    activeListWalls.push_back(record);
    // Without an active warp the wall stays where it is.
    if (const auto w = ActiveZWarpScale()) {
        engine::Vector3 p = wall->localPosition();
        p.z *= *w;
        wall->SetLocalPosition(p);
    }
}

void PlayDriverView::RemoveWallFromActiveList(engine::Transform* wall)
{
    if (!wall) return;
    // Walls are added without a duplicate check, so this erases every record of the wall's object,
    // not just the first.
    std::erase_if(activeListWalls, [wall](const SpinObstacle& r) { return r.wall == wall->gameObject(); });
}

// ---------------------------------------------------------------- caches

void PlayDriverView::SaveToCache(int key, NoteEnabler* enabler) { enablerCache.Save(key, enabler); }
// The pointer type selects the cache, so the same key can stand in each of them without a clash.
void PlayDriverView::SaveToCache(int key, Game_NoteEndPoint* endPoint) { endPointCache.Save(key, endPoint); }
void PlayDriverView::SaveToCache(int key, Game_NoteContactPoint* contactPoint)
{
    contacPointCache.Save(key, contactPoint);
}

// The markers search by the instance id of the collider's object, so entries must be saved under
// that id to be found.
NoteEnabler* PlayDriverView::GetEnablerFromCache(int key) const { return enablerCache.Find(key); }

Game_NoteEndPoint* PlayDriverView::GetEndPointFromCache(int key) const { return endPointCache.Find(key); }

Game_NoteContactPoint* PlayDriverView::GetContactPointFromCache(int key) const { return contacPointCache.Find(key); }

}  // namespace orvex

ENGINE_SEAM(orvex::PlayDriverView);
