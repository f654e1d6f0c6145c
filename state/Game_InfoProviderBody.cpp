/*
 * Gives the rest of the game static access to how play is fitted to the player's body and room:
 * grid scale, room offset, controller orbs and seated play, plus the lookup of the chosen note
 * texture. Grid scale and orb values live in the settings record, while the room and seated values
 * are fields of the instance. BodyAdjustments does the conversions, and the functions here pick
 * the source and decide what happens without an instance. Reads of the room offset, the seated
 * flag and the obstacle adjustments then answer zero or false; accessors that go through Self() or
 * Settings() throw.
 */
#include "state/Game_InfoProvider.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "state/RunningSong.h"

namespace orvex {

// --- grid scale ----------------------------------------------------------------------

int Game_InfoProvider::GridScale() { return TutorialMode ? 0 : Settings().GridScale; }
// Writes the record even in tutorial mode, where GridScale() keeps answering 0 until TutorialMode
// is off.
void Game_InfoProvider::SetGridScale(int value) { Settings().GridScale = value; }

int Game_InfoProvider::SetGridScaleToUserHeight()
{
    SetGridScale(BodyAdjustments::GridScaleForHeight(Self().SavedHeight));
    // Read back through the getter, so in tutorial mode the caller gets 0 although the scale
    // computed from SavedHeight has been stored.
    return GridScale();
}

// --- room adjustment -----------------------------------------------------------------

engine::Vector3 Game_InfoProvider::RoomAdjustPositionVector()
{
    if (!s_instance) return {};
    // Each axis is negated: a stored RoomAdjustX of 0.2 gives an x of -0.2.
    return {-s_instance->RoomAdjustX, -s_instance->RoomAdjustY, -s_instance->RoomAdjustZ};
}

engine::Vector3 Game_InfoProvider::RoomAdjustRotationVector()
{
    if (!s_instance) return {};
    // Only the turn about the vertical axis is adjustable; a stored 30 gives (0, -30, 0).
    return {0.0f, -s_instance->RoomAdjustRotation, 0.0f};
}

engine::Quaternion Game_InfoProvider::RoomAdjustRotationQuaternion()
{
    // Without an instance the angles are all zero, which makes this the identity rotation.
    return engine::Quaternion::Euler(RoomAdjustRotationVector());
}

// --- controller orbs -------------------------------------------------------------------

engine::Vector3 Game_InfoProvider::ControllersOrbsPositionRight()
{
    Game_InfoProvider& self = Self();
    // The record is the source: each read overwrites the live copy, so a value put only in the
    // member is lost at the next call. The flag false selects the right hand, true the left.
    self.m_controllersOrbsPositionRight = BodyAdjustments::ReadOrbPosition(Settings().ControllersOrbsPosition, false);
    return self.m_controllersOrbsPositionRight;
}
void Game_InfoProvider::SetControllersOrbsPositionRight(const engine::Vector3& value)
{
    // Fetched first because Settings() throws when there is no instance, before s_instance is
    // dereferenced on the next line.
    OrvexSettings& settings = Settings();
    s_instance->m_controllersOrbsPositionRight = value;
    BodyAdjustments::WriteOrb(settings.ControllersOrbsPosition, false, value, BodyAdjustments::DEFAULT_ORB_POSITIONS);
}

engine::Vector3 Game_InfoProvider::ControllersOrbsPositionLeft()
{
    Game_InfoProvider& self = Self();
    self.m_controllersOrbsPositionLeft = BodyAdjustments::ReadOrbPosition(Settings().ControllersOrbsPosition, true);
    return self.m_controllersOrbsPositionLeft;
}
void Game_InfoProvider::SetControllersOrbsPositionLeft(const engine::Vector3& value)
{
    // Same order as for the right hand: the throwing lookup comes before the live copy changes.
    OrvexSettings& settings = Settings();
    s_instance->m_controllersOrbsPositionLeft = value;
    BodyAdjustments::WriteOrb(settings.ControllersOrbsPosition, true, value, BodyAdjustments::DEFAULT_ORB_POSITIONS);
}

engine::Vector3 Game_InfoProvider::ControllersOrbsRotationRight()
{
    Game_InfoProvider& self = Self();
    // Rotations have their own record entry and defaults, apart from the positions, so changing
    // one leaves the other alone.
    self.m_controllersOrbsRotationRight = BodyAdjustments::ReadOrbRotation(Settings().ControllersOrbsRotation, false);
    return self.m_controllersOrbsRotationRight;
}
void Game_InfoProvider::SetControllersOrbsRotationRight(const engine::Vector3& value)
{
    OrvexSettings& settings = Settings();
    s_instance->m_controllersOrbsRotationRight = value;
    BodyAdjustments::WriteOrb(settings.ControllersOrbsRotation, false, value, BodyAdjustments::DEFAULT_ORB_ROTATIONS);
}

engine::Vector3 Game_InfoProvider::ControllersOrbsRotationLeft()
{
    Game_InfoProvider& self = Self();
    self.m_controllersOrbsRotationLeft = BodyAdjustments::ReadOrbRotation(Settings().ControllersOrbsRotation, true);
    return self.m_controllersOrbsRotationLeft;
}
void Game_InfoProvider::SetControllersOrbsRotationLeft(const engine::Vector3& value)
{
    OrvexSettings& settings = Settings();
    s_instance->m_controllersOrbsRotationLeft = value;
    BodyAdjustments::WriteOrb(settings.ControllersOrbsRotation, true, value, BodyAdjustments::DEFAULT_ORB_ROTATIONS);
}

namespace {

void PlaceOrb(engine::Transform* indicator, const engine::Vector3& position, const engine::Vector3& rotation)
{
    // A holder may have no orb to place for a hand; that hand is then skipped.
    if (!indicator) return;
    indicator->SetLocalPosition(position);
    indicator->SetLocalEulerAngles(rotation);
}

}  // namespace

void Game_InfoProvider::SetControllersOrbsPositions()
{
    // The values are read again for every holder, left hand first, which also refreshes the live
    // copies. With no holder in the scene, the settings are not touched.
    engine::SceneSingletons::ForEach<ControllerOrbsHolder>([](const ControllerOrbsHolder* holder) {
        PlaceOrb(holder->OrbToPlace(true), ControllersOrbsPositionLeft(), ControllersOrbsRotationLeft());
        PlaceOrb(holder->OrbToPlace(false), ControllersOrbsPositionRight(), ControllersOrbsRotationRight());
    });
}

// --- seated play -------------------------------------------------------------------------

bool Game_InfoProvider::SeatedModeEnabled() { return s_instance ? s_instance->seatedModeEnabled : false; }
void Game_InfoProvider::SetSeatedModeEnabled(bool value) { Self().seatedModeEnabled = value; }

float Game_InfoProvider::SeatedModeVertical()
{
    const Game_InfoProvider& self = Self();
    // The seated flag goes in with the stored value, so the result may differ from what the setter
    // was given.
    return BodyAdjustments::SeatedModeVertical(self.seatedModeEnabled, self.seatedModeVertical);
}
void Game_InfoProvider::SetSeatedModeVertical(float value) { Self().seatedModeVertical = value; }

float Game_InfoProvider::SeatedModeHorizontalScale()
{
    return BodyAdjustments::SeatedModeHorizontalScale(SeatedModeHorizontal());
}
float Game_InfoProvider::SeatedModeVerticalScale()
{
    // Starts from the getter, not the raw field, so the seated flag counts here too.
    return BodyAdjustments::SeatedModeVerticalScale(SeatedModeVertical());
}

float Game_InfoProvider::SeatedModeHorizontalObstacleAdjustment()
{
    return s_instance ? s_instance->seatedModeHorizontalObstacleAdjustment : 0.0f;
}
void Game_InfoProvider::SetSeatedModeHorizontalObstacleAdjustment(float value)
{
    // Unlike the matching read, which answers 0 without an instance, the write throws.
    Self().seatedModeHorizontalObstacleAdjustment = value;
}
float Game_InfoProvider::SeatedModeVerticalObstacleAdjustment()
{
    return s_instance ? s_instance->seatedModeVerticalObstacleAdjustment : 0.0f;
}
void Game_InfoProvider::SetSeatedModeVerticalObstacleAdjustment(float value)
{
    Self().seatedModeVerticalObstacleAdjustment = value;
}

// --- note textures ---------------------------------------------------------------------------

std::shared_ptr<engine::Texture> Game_InfoProvider::GetSelectedNoteTexture(int index) const
{
    // The ids come from s_instance, whereas NotesTexture below belongs to this object. A missing
    // instance or record gives null here instead of the exception Settings() would throw.
    if (!s_instance || !s_instance->orvexSettings) return nullptr;
    const OrvexSettings& settings = *s_instance->orvexSettings;
    const int id = BodyAdjustments::TextureIdForKind(index, settings.TextureIdNote, settings.TextureIdNote01,
                                                     settings.TextureIdNote02, settings.TextureIdNote03);
    // The table's size is passed in so the id can be matched to the textures present; a negative
    // slot means there is none, and the caller must handle null.
    const int slot = BodyAdjustments::TextureSlot(id, static_cast<int>(NotesTexture.size()));
    return slot < 0 ? nullptr : NotesTexture[static_cast<std::size_t>(slot)];
}

}  // namespace orvex

ENGINE_SEAM(orvex::ControllerOrbsHolder);
ENGINE_SEAM(orvex::RunningSong);
