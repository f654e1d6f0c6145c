// The track controller's spiral pass: the notes of a spiral chart, pulled
// towards the grid centre, and the rails bent along the pipe's roll so that
// each point lies where the pipe will have turned it by the time it arrives.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "modes/spiral/SpiralModeManager.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/PlayInputs.h"
#include "state/PlaySpeed.h"
#include "state/SpiralConfig.h"

namespace orvex {

namespace {

// The point the position scaling pulls towards: a coordinate equal to it stays where it is, and
// the pull grows with the distance from it.
constexpr float GRID_CX = 0.001999974f;
constexpr float GRID_CY = 0.00120002f;
// The fallback height of the rail minimum without a spiral manager.
constexpr float FALLBACK_HEIGHT = 1.68f;

// Position scaling needs spiral mode and its own config switch both on. When this is false the two
// scaling functions return their input unchanged, so callers can run them on every coordinate
// without asking first.
bool SpiralScaling()
{
    return InfoProviderStatics::s_instance && ModifierSelection::SpiralModeEnabled() &&
           SpiralConfig::ApplyPositionScaling();
}

// The two halves meet at t = 0.5 with value 0.5. A quarter of the time gives 0.125 of the roll and
// three quarters give 0.875.
float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2; }

float Sign(const SpinEvent& e) { return e.clockwise ? 1.0f : -1.0f; }

// The roll of the event in progress at release time `t`, its part done so far.
float PartialRoll(const SpinEvent& e, float t, float degrees)
{
    // An event without a duration counts as fully done, which also avoids dividing by zero. The
    // clamp holds times before the start at 0 and times after the end at 1.
    const float done = e.duration > 0 ? std::clamp((t - e.time) / e.duration, 0.0f, 1.0f) : 1.0f;
    // With 90 degrees and magnitude 1, a clockwise event of 400 ms that began 100 ms ago is 0.25
    // done, eases to 0.125 and gives 11.25 degrees. The same event counter-clockwise gives -11.25.
    return EaseInOutQuad(done) * degrees * e.magnitude * Sign(e);
}

}  // namespace

float TrackController::GetSpiralScaledPositionX(Note::NoteType type, float u) const
{
    if (!SpiralScaling()) return u;
    // Shifts the point of no pull for each hand: it lies at about x = -0.19 for left-hand notes
    // and +0.20 for right-hand ones, so the two hands don't collapse onto each other. Other types
    // are pulled towards GRID_CX itself.
    const float d = type == Note::NoteType::LeftHanded    ? 0.1945f
                    : type == Note::NoteType::RightHanded ? -0.1945f
                                                          : 0.0f;
    const float a = u - GRID_CX + d;
    // The shift is the signed offset times a power of its size. With exponent 1 and factor 0.5, an
    // offset of 0.4 moves by 0.4 × 0.4 × 0.5 = 0.08 and becomes 0.32.
    return u - a * (std::pow(std::fabs(a), SpiralConfig::NotePositionScaleExponentX()) *
                    SpiralConfig::NotePositionScaleFactorX());
}

float TrackController::GetSpiralScaledPositionY(float u) const
{
    if (!SpiralScaling()) return u;
    const float a = u - GRID_CY;
    return u - a * (std::pow(std::fabs(a), SpiralConfig::NotePositionScaleExponentY()) *
                    SpiralConfig::NotePositionScaleFactorY());
}

void TrackController::SpawnSpiralPass(const NoteMap* notes)
{
    GameControlManager* driver = gameController;
    if (!driver) return;
    auto* pivotObject = engine::GameObject::Create("Rail Node Rotation Dummy");
    const float d = SpiralConfig::DegreesPerInterval();
    Spiral::SpiralModeManager* manager = driver->spiralManager;

    // Defaults for when the manager or one of its references is absent. P is the centre the rails
    // turn around and R a point at the least height a rail may have; only their distance r is used
    // as the limit.
    engine::Vector3 P(0, -SpiralConfig::PipeSize(), 0);
    engine::Vector3 R(0, FALLBACK_HEIGHT - SpiralConfig::MinUnscaledRailY(), 0);
    if (manager && manager->RailMinReference() && manager->NotesAnchorReference()) {
        // Runs the minimum through the same chain of scalings as the notes below, so that both are
        // measured alike. The reference has to be moved before its world position is read into R.
        const float minY =
            GetGridScaledPositionY(GetSpiralScaledPositionY(GetSeatedModePositionY(SpiralConfig::MinUnscaledRailY())));
        manager->RailMinReference()->transform()->SetLocalPosition(engine::Vector3(0, minY, 0));
        P = manager->NotesAnchorReference()->transform()->position();
        R = manager->RailMinReference()->transform()->position();
    }
    const float r = (R - P).magnitude();
    // The rails' line keeps its points out of the pipe the same way.
    driver->spiralPipeCentre = P;
    driver->spiralLeastRadius = r;

    // The spin queue must already be filled when this pass runs. The walk below only moves forward
    // through the events, so it relies on them being in time order.
    const std::vector<SpinEvent> events(driver->spin.spinQueue.begin(), driver->spin.spinQueue.end());
    const std::size_t count = events.size();
    const float T = GameControlManager::SHOW_NOTES_THRESHOLD;
    const bool mirror = driver->MirrorMode();
    const bool oneHand = driver->OneHandMode();
    const int pointer = driver->PointerController();
    const float speed = driver->SpeedLevel();
    const float heightTerms = driver->savedHeight - driver->shadownCenterOffset + driver->eyeCenterOffset;
    // A chart point's release time: its depth in this track's space, less the lead time.
    auto releaseTime = [&](float x, float y, float chartZ) {
        // A depth of twice BASE_SPEED in track space arrives at 2000 ms and is therefore released
        // at 2000 - T.
        return transform()->InverseTransformPoint(engine::Vector3(x, y, chartZ)).z / PlaySpeed::BASE_SPEED * 1000 - T;
    };

    if (notes) {
        for (const auto& [key, list] : *notes) {
            const float ms = MsFromKey(key);
            for (const Note& note : list) {
                if (oneHand) {
                    // In one-hand play the notes of the unused hand and the two-handed specials
                    // are dropped. Skipping them here also keeps them out of the note counts.
                    if (note.Type == Note::NoteType::LeftHanded && pointer == 0) continue;
                    if (note.Type == Note::NoteType::RightHanded && pointer == 1) continue;
                    if (note.Type == Note::NoteType::BothHandsSpecial) continue;
                }
                const float x = GetGridScaledPositionX(
                    GetSpiralScaledPositionX(note.Type, GetSeatedModePositionX(note.Position[0])));
                const float y =
                    GetGridScaledPositionY(GetSpiralScaledPositionY(GetSeatedModePositionY(note.Position[1])));
                const float z = speed * note.Position[2] / PlaySpeed::BASE_SPEED;
                if (!note.Segments || note.Segments->empty()) {
                    SpawnTemplate(x, y, z, note, ms, nullptr, 0);
                    AddNoteCounts(note.Type);
                    continue;
                }
                const std::vector<Note::Point>& segments = *note.Segments;
                // Release time of the rail's head in ms. The roll reached at this moment is the
                // reference for all points of the rail.
                const float h = ms - T;
                float A = 0;
                std::size_t j = 0;
                // Sums the signed roll of the events already over at the head's release. With d =
                // 90, a finished clockwise event of magnitude 1 and a counter-clockwise one of
                // magnitude 2 leave A at 90 - 180 = -90.
                while (j < count && h >= events[j].time + events[j].duration) {
                    A += d * events[j].magnitude * Sign(events[j]);
                    ++j;
                }
                const Note::Point& last = segments.back();
                const float lx =
                    GetGridScaledPositionX(GetSpiralScaledPositionX(note.Type, GetSeatedModePositionX(last[0])));
                const float ly = GetGridScaledPositionY(GetSpiralScaledPositionY(GetSeatedModePositionY(last[1])));
                const float endRelease = releaseTime(mirror ? -lx : lx, ly, last[2]);
                float E = 0;
                // Adds the part done of an event still in progress at the head's release, provided
                // the rail's end is released after that event began.
                if (j < count && endRelease > events[j].time && h >= events[j].time) E = PartialRoll(events[j], h, d);
                // Has to be fixed before the point loop, which goes on adding to A. Points are
                // turned only by what exceeds S, and SpawnTemplate gets S as the rail's start
                // angle.
                const float S = A + E;

                std::vector<Note::Point> turned;
                turned.reserve(segments.size());
                for (const Note::Point& point : segments) {
                    float px =
                        GetGridScaledPositionX(GetSpiralScaledPositionX(note.Type, GetSeatedModePositionX(point[0])));
                    // Mirrored before the release time and the turn are worked out, so the roll
                    // acts on the side where the point will really be.
                    if (mirror) px = -px;
                    const float scaledY =
                        GetGridScaledPositionY(GetSpiralScaledPositionY(GetSeatedModePositionY(point[1])));
                    float py = heightTerms + scaledY;
                    const float tk = releaseTime(px, scaledY, point[2]);
                    // A and j carry over from point to point, so the points must come in order of
                    // release: an event once added is not taken back for an earlier point.
                    while (j < count && tk > events[j].time + events[j].duration) {
                        A += d * events[j].magnitude * Sign(events[j]);
                        ++j;
                    }
                    const float Ek = j < count && tk >= events[j].time ? PartialRoll(events[j], tk, d) : 0.0f;
                    if (A + Ek != S) {
                        // If the roll is 30 degrees at the head's release and 75 at this point's,
                        // the point turns by 45 degrees around P.
                        const float theta = (A + Ek - S) * 3.14159265358979f / 180.0f;
                        const float c = std::cos(theta), s = std::sin(theta);
                        const float dx = px - P.x, dy = py - P.y;
                        px = P.x + dx * c - dy * s;
                        py = P.y + dx * s + dy * c;
                    }
                    const float dx = px - P.x, dy = py - P.y;
                    const float across = std::hypot(dx, dy);
                    // Pushes a point that lies too close to P straight outwards onto the circle of
                    // radius r. With r = 1, an offset of (0.3, 0.4) is 0.5 long and becomes (0.6,
                    // 0.8). A point exactly on P has no direction and stays.
                    if (across < r && across > 0) {
                        px = P.x + dx / across * r;
                        py = P.y + dy / across * r;
                    }
                    turned.push_back({px, py, point[2]});
                }
                SpawnTemplate(x, y, z, note, ms, &turned, S);
                AddNoteCounts(note.Type);
            }
        }
    }
    engine::Object::Destroy(pivotObject);
    // The latest end of any note or rail, as for the end marker: a long early
    // rail may still run when the most recent one has ended.
    spiralEndSeconds = std::max(lastNoteTime, LatestNoteEndTime()) / 1000;
    if (manager) manager->SetEndTime(spiralEndSeconds);
}

void TrackController::SnapToSpiralRail(Game_Note* note, engine::Vector3 position, float ms, bool rail, float railEnd)
{
    if (!note) return;
    engine::Transform* object = note->transform();
    auto found = latestSpiralRails.find(note->NoteRef.Type);
    // Both ends of the span count: a rail from 1000 to 1800 ms catches notes at 1000 and at 1800,
    // but not at 1801.
    if (found != latestSpiralRails.end() && found->second.StartTime <= ms && ms <= found->second.EndTime) {
        const Spiral::SpiralRailInfoForSnapping& record = found->second;
        object->SetLocalPosition(Spiral::GetRailSnappedPosition(position, record.SmoothedPoints));
        Game_Note* railNote = record.Note.get();
        // A rail is moved onto the earlier rail but not attached to it. A single note is attached
        // only while the handle still yields the rail's note; otherwise it just keeps the snapped
        // position.
        if (!rail && railNote) {
            note->isOnOtherRail = true;
            note->railParent = record.Note;
            object->SetParent(railNote->transform(), true);
            // Read after the change of parent, because the local position is now relative to the
            // rail.
            note->unspunVector = object->localPosition();
            note->spin = 0;
        }
    }
    if (rail && note->m_line) {
        // Taken after any snapping above, so the record starts where the rail really ended up,
        // expressed in this track's space. It replaces the previous record of the type, so later
        // notes see this rail alone.
        const engine::Vector3 start = transform()->InverseTransformPoint(object->position());
        latestSpiralRails[note->NoteRef.Type] =
            Spiral::SpiralRailInfoForSnapping(note, ms, start, note->m_line->smoothedPoints, railEnd);
    }
}

}  // namespace orvex
