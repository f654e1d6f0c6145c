/*
 * Runs the player's power-ups from pickup to expiry. A collected one is held until it is
 * activated; a boost then runs here, and in a room an event goes out that the receiving manager
 * turns into an effect or an attack for its shield to take. RunEffect sets a type's remaining time
 * and switches its effect on, Update counts the times down, and EndEffect switches it off again.
 * The power-up objects and their auras follow a separate list of countdowns that StartAura fills.
 * Init has to run before play, because it stores the settings and colours that ending effects put
 * back.
 */
#include "powerups/PowerupManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "notes/Game_ScoreManager.h"
#include "notes/OrbPowerups.h"
#include "powerups/ControlInvaders.h"
#include "powerups/Powerup.h"
#include "powerups/PowerupDriver.h"
#include "powerups/PowerupEffects.h"
#include "powerups/PowerupRandom.h"
#include "powerups/PowerupRoom.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvex {

namespace {

using Json = nlohmann::json;

// Throws instead of returning a default, so a short or misshapen event stops Read as a whole. The
// check covers just the index asked for: items after the sixth are ignored.
const Json& ItemAt(const Json& items, std::size_t index)
{
    if (!items.is_array()) throw std::runtime_error("the power-up event is not an array");
    if (index >= items.size())
        throw std::runtime_error("the power-up event has " + std::to_string(items.size()) + " items, not 6");
    return items[index];
}

// The number is fetched as 64 bits and checked before the cast, so 3000000000 throws instead of
// turning into a negative int. A float such as 1.0 is refused as well.
int IntItem(const Json& items, std::size_t index)
{
    const Json& v = ItemAt(items, index);
    if (!v.is_number_integer()) throw std::runtime_error("item " + std::to_string(index) + " is not an int32");
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error("item " + std::to_string(index) + " is not an int32");
    return static_cast<int>(n);
}

// The name a player without a placement, or a test send, goes by.
constexpr const char* kNobody = "Andromeda";

// Fills the first {0} with a and then the first {1} with b. A text that lacks a token keeps its
// wording and that value is left out.
std::string Format(std::string text, const std::string& a, const std::string& b)
{
    for (auto [token, value] : {std::pair<const char*, const std::string*>{"{0}", &a}, {"{1}", &b}}) {
        const auto at = text.find(token);
        // 3 is the length of either token, braces included.
        if (at != std::string::npos) text.replace(at, 3, *value);
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------- event 7

PowerupActivation PowerupActivation::Read(const Json& items)
{
    // The indexes must match the order in which Items writes the values. The cast lets a number
    // through that is no known type; RunEffect and EndEffect have a default branch for it.
    PowerupActivation a;
    a.type = static_cast<PType>(IntItem(items, 0));
    a.senderActor = IntItem(items, 1);
    a.senderPlace = IntItem(items, 2);
    a.targetActor = IntItem(items, 3);
    const Json& direct = ItemAt(items, 4);
    if (!direct.is_boolean()) throw std::runtime_error("item 4 is not a bool");
    a.direct = direct.get<bool>();
    const Json& name = ItemAt(items, 5);
    if (!name.is_string()) throw std::runtime_error("item 5 is not a string");
    a.senderName = name.get<std::string>();
    return a;
}

// The counterpart of Read: changing the order or the kind of a value here needs the same change
// there, or events between players stop being readable.
Json PowerupActivation::Items() const
{
    return Json::array({static_cast<std::int32_t>(type), senderActor, senderPlace, targetActor, direct, senderName});
}

// ---------------------------------------------------------------- lookups

std::string PowerupManager::GetPowerupNameByType(PType t)
{
    const char* key = PowerupKinds::NameKey(t);
    // A type with an empty key gets a plain word and no lookup.
    if (!*key) return "Powerup";
    return Game_InfoProvider::GetString(key);
}

// With a limit of 10, a name of 9 characters comes back whole, while one of 10 or more is cut to
// its first 9 and gets "..." after them.
std::string PowerupManager::CutName(const std::string& name)
{
    // Count code points: a UTF-8 lead byte starts one, continuation bytes
    // (10xxxxxx) do not.
    std::size_t points = 0, cut = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        // Reached on a lead byte, so the cut is a byte offset that does not split a character.
        if (points == MAX_USERNAME_LENGTH - 1) cut = std::min(cut, i);
        ++points;
    }
    if (points < MAX_USERNAME_LENGTH) return name;
    return name.substr(0, cut) + "...";
}

// Eases from s0 to the bonus scale in the first half of the duration and from there back to 1 in
// the second. With a duration of 8, a remaining time of 6 is halfway up, 4 is the full bonus
// scale, 2 is halfway back and 0 gives 1.
float PowerupManager::ZWarpScale(float s0, float duration, float remaining)
{
    // An ease in and out with overshoot: it runs from 0 to 2 as e does, hence the factor 0.5
    // below. It swings outside that range near both ends; e = 0.5 gives about -0.2.
    const auto ease = [](float e) {
        constexpr float c = 2.5949094f;
        if (e < 1) return e * e * ((c + 1) * e - c);
        const float f = e - 2;
        return f * f * ((c + 1) * f + c) + 2;
    };
    const float quarter = duration / 4;
    float scale;
    if (remaining > duration / 2)
        scale = s0 + (zWarpBonusScale - s0) * 0.5f * ease((duration - remaining) / quarter);
    else
        scale = zWarpBonusScale - (zWarpBonusScale - 1) * 0.5f * ease((duration / 2 - remaining) / quarter);
    // The overshoot can carry the scale past its end values, so it is held at a minimum.
    return std::max(scale, zWarpBonusScaleMin);
}

// Better-placed players get more and harder drones. With 4 placed and a count of 3, place 0 gets
// four Hard, place 1 three Medium, place 2 one Medium and place 3 one Easy.
std::vector<std::string> PowerupManager::ZorbitsDrones(int place, int placedCount, int count)
{
    std::vector<std::string> drones;
    const int last = placedCount - 1;
    drones.push_back(place == last ? "Easy" : place > 0 ? "Medium" : "Hard");
    // With nobody else placed (the victim alone, reached as the last-placed
    // attack) the ratio place / last has no value: the rest add none rather
    // than divide by zero.
    if (last > 0) {
        const float ratio = static_cast<float>(place) / static_cast<float>(last);
        for (int i = 1; i < count; ++i) {
            if (ratio < 1.0f / 3.0f)
                drones.push_back("Hard");
            else if (place != last && ratio < 2.0f / 3.0f)
                drones.push_back("Medium");
        }
    }
    // The leader's extra drone. A player placed alone is both first and last, so the result is one
    // Easy and one Hard.
    if (place == 0) drones.push_back("Hard");
    return drones;
}

// ---------------------------------------------------------------- life

void PowerupManager::Awake() { s_instance = this; }

void PowerupManager::OnDestroy()
{
    // Only what Init read from the player goes back; a manager that never
    // started leaves the player's settings alone.
    if (basesTaken && Game_InfoProvider::s_instance) {
        Game_InfoProvider::SetRainbowMode(baseRainbowMode);
        Game_InfoProvider::VanishMode = BaseVanishMode;
    }
    // Another manager may have taken s_instance over since; the instance and the room hook are
    // then left to it.
    if (s_instance == this) {
        s_instance = nullptr;
        RoomEventHooks::powerups = nullptr;
    }
}

// Passes the orbs' calls on to the current manager and does nothing without one. An object without
// a Powerup yields null, which the manager's CollectPowerup ignores. Activation is held back while
// the play is not running.
class PowerupManager::OrbLink : public OrbPowerups {
public:
    void CollectPowerup(engine::GameObject* object) override
    {
        if (s_instance && object) s_instance->CollectPowerup(object->GetComponent<Powerup>());
    }
    void ActivatePowerup() override
    {
        if (s_instance && s_instance->Running()) s_instance->ActivatePowerup(true, nullptr);
    }
};

OrbPowerups& PowerupManager::ForOrbs()
{
    // Holds nothing but reaches s_instance when called, so one serves every play.
    static OrbLink link;
    return link;
}

// The same kind of link for the room: with no manager it reports inactive and drops the event.
class PowerupManager::RoomLink : public RoomPowerups {
public:
    bool PowerupManagerActive() const override { return s_instance && s_instance->isActiveAndEnabled(); }
    void ReceivePowerupEvent(const Json& items, int senderActor) override
    {
        if (s_instance) s_instance->ReceivePowerupEvent(items, senderActor);
    }
};

RoomPowerups& PowerupManager::ForRoom()
{
    static RoomLink link;
    return link;
}

// Has to come before Init to replace the default, since Init creates a session room when none is
// set.
void PowerupManager::SetRoom(std::shared_ptr<PowerupRoom> room) { m_room = std::move(room); }

void PowerupManager::Init(PowerupDriver* d, Game_ScoreManager* score, Game_InfoProvider* info,
                          engine::GameObject* templateObject, PowerupEffects* fx)
{
    driver = d;
    scoreManager = score;
    settings = info;
    powerupTemplate = templateObject;
    effects = fx;
    s_instance = this;
    if (!m_room) m_room = std::make_shared<SessionPowerupRoom>();
    m_random = PowerupRandom::ForPlay();
    // The HUD beside the score, else the one the effects hold.
    hud = scoreManager && scoreManager->powerupHUD ? scoreManager->powerupHUD : effects ? effects->hud : nullptr;
    if (hud && !hud->effects) hud->effects = effects;
    if (effects)
        effects->manager = this;
    else
        engine::Log::Info("Effects object not found during powerup manager initiation!");
    mode = Game_InfoProvider::PowerupModeEnabled();
    // Cleared first so that a repeated Init does not list the types twice.
    enabledPowerupTypes.clear();
    // SpawnPowerup picks from the resulting list by a random index, so the order here decides
    // which type a given draw yields.
    const std::pair<bool, PType> order[] = {
        {scoreMultiplier, PType::Multiplier},
        {zWarp, PType::ZWarp},
        {vanishNotes, PType::Vanish},
        {shieldPowerup, PType::Shield},
        {colorPowerup, PType::Color},
        {prismatic, PType::Prismatic},
        {zorbits, PType::Zorbits},
        {smol, PType::Smol},
        {enbiggen, PType::Enbiggen},
    };
    for (auto [on, type] : order)
        if (on) enabledPowerupTypes.push_back(type);
    // Must be read while no effect is running: RunEffect overwrites both settings, and these
    // copies are what EndEffect and OnDestroy write back.
    if (Game_InfoProvider::s_instance) {
        baseRainbowMode = Game_InfoProvider::RainbowMode();
        BaseVanishMode = Game_InfoProvider::VanishMode;
        basesTaken = true;
    }
    // Brought to exactly four entries, whatever the driver returns, because RandomColors reads
    // entries 2 and 3 unchecked.
    defaultColors = driver ? driver->PlayerNoteColors() : std::vector<engine::Color>(4, engine::Color::white);
    defaultColors.resize(4, engine::Color::white);
    SetFlatPowerupNotes({});

    // The room reaches the play's manager, whichever it is now.
    RoomEventHooks::powerups = &ForRoom();
}

// ---------------------------------------------------------------- hosts

void PowerupManager::SetFlatPowerupNotes(NoteMap hosts)
{
    // New hosts start over at the first key. AdvanceHosts comes last because it reads the map, the
    // keys and the index set here.
    flatPowerupNotes = std::move(hosts);
    sortedFlatNoteKeys.clear();
    for (const auto& [key, notes] : flatPowerupNotes) sortedFlatNoteKeys.push_back(key);
    nextFlatNoteIndex = 0;
    AdvanceHosts();
}

// Loads the note for the current index but does not move the index itself; callers set it first.
// Past the last key, or at a key with no notes, a placeholder is loaded instead.
void PowerupManager::AdvanceHosts()
{
    if (nextFlatNoteIndex < sortedFlatNoteKeys.size() &&
        !flatPowerupNotes[sortedFlatNoteKeys[nextFlatNoteIndex]].empty()) {
        nextFlatNote = flatPowerupNotes[sortedFlatNoteKeys[nextFlatNoteIndex]].front();
        return;
    }
    // A note that matches nothing a chart can hold.
    nextFlatNote = Note(0, 0, 0, std::nullopt, -1, Note::NoteType::NoHand, Note::NoteDirection::None);
    nextFlatNote.Position = {};
}

// The index check makes this false once the hosts are used up, whatever the placeholder compares
// equal to. Type and position decide; the note's time is not compared.
bool PowerupManager::IsNextHost(const Note& note) const
{
    return nextFlatNoteIndex < sortedFlatNoteKeys.size() && note.Type == nextFlatNote.Type &&
           note.Position == nextFlatNote.Position;
}

// ---------------------------------------------------------------- the player's power-ups

Powerup* PowerupManager::MakePowerup(PType type)
{
    engine::GameObject* object =
        powerupTemplate ? engine::Object::Instantiate(powerupTemplate) : engine::GameObject::Create("Powerup");
    Powerup* p = object->GetComponent<Powerup>();
    if (!p) p = object->AddComponent<Powerup>();
    // None leaves the type as the template or the component's default has it; SpawnPowerup relies
    // on this and sets the type later through Init.
    if (type != PType::None) p->type = type;
    return p;
}

// With no type enabled, the power-up comes back without Init having been called and the host stays
// where it is.
Powerup* PowerupManager::SpawnPowerup()
{
    Powerup* p = MakePowerup(PType::None);
    if (enabledPowerupTypes.empty()) return p;
    PType type =
        enabledPowerupTypes[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(enabledPowerupTypes.size())))];
    // The last-placed player catches up: with n placed players the
    // multiplier comes with a chance of (n + 1) / 12.
    if (scoreMultiplier) {
        // Placement sorts by falling score, so back() is the last-placed player; someone placed
        // alone counts as last too.
        const auto placement = Placement();
        if (!placement.empty() && m_room && placement.back().actor == m_room->LocalActor()) {
            // The draw gives 0 to 11. With 3 placed players, 0 to 3 hit, which is 4 chances in 12.
            const int b = m_random.Range(0, 12);
            if (b <= static_cast<int>(placement.size())) type = PType::Multiplier;
        }
    }
    p->Init(type);
    // In flat mode the spawn uses up the current host, so IsNextHost compares with the next key
    // from here on.
    if (mode == PowerupMode::Flat && !sortedFlatNoteKeys.empty()) {
        ++nextFlatNoteIndex;
        AdvanceHosts();
    }
    return p;
}

// Collecting the power-up that is already held does not discard it. The platform, the HUD and the
// effects are told after the slot is filled.
void PowerupManager::CollectPowerup(Powerup* p)
{
    if (!p) return;
    // One power-up at a time: a newer one replaces the held one, whose
    // effect is lost.
    if (Powerup* held = collectedPowerup.get(); hasCollectedPowerup && held && held != p) held->Discard();
    hasCollectedPowerup = true;
    collectedPowerup = engine::Handle<Powerup>(p);
    p->Collect(platformPowerupAnchor);
    if (effects) {
        effects->Collect(p->Type());
        effects->EnablePlatform(p->Type());
    }
    if (hud) hud->Show(p->Type());
}

// Works on the held power-up when useCollected is set, and p is then ignored; otherwise on p,
// leaving the held one in its slot, as a deflected attack needs.
void PowerupManager::ActivatePowerup(bool useCollected, Powerup* p)
{
    if (useCollected) {
        if (!hasCollectedPowerup || !collectedPowerup.get()) return;
        // The slot is emptied before anything runs, so a second press finds nothing to activate.
        hasCollectedPowerup = false;
        p = collectedPowerup.get();
        collectedPowerup = {};
    }
    if (!p) return;
    p->Activate();
    const PType type = p->Type();
    const bool boost = PowerupKinds::GetPositiveByPType(type);
    if (effects) {
        effects->Activate(boost);
    }
    if (hud) hud->Hide();
    // A boost acts on this player at once. An attack has no effect here; it goes out through the
    // event below, so outside a room it does nothing to anyone.
    if (boost) {
        RunEffect(type);
        StartAura(p);
    }
    if (m_room && m_room->ConnectedAndInRoom() && m_room->HasLocalPlayer()) {
        SendPowerupEvent(type);
        if (!boost && effects) effects->TriggerAttack(true, type);
    }
}

// The ranking that places refer to, with 0 as the leader. Scores of 0, 500 and 900 give 900, then
// 500, and leave the first player unplaced. The stable sort keeps players with equal scores in the
// room's order.
std::vector<PowerupRoomPlayer> PowerupManager::Placement() const
{
    std::vector<PowerupRoomPlayer> placed;
    if (!m_room) return placed;
    for (const PowerupRoomPlayer& p : m_room->Players())
        if (p.score > 0 && p.currentlyPlaying) placed.push_back(p);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return placed;
}

// The result 0 stands for the leader, but also for having no room or not being placed, so callers
// cannot tell these apart.
int PowerupManager::LocalPlace(const std::vector<PowerupRoomPlayer>& placement) const
{
    if (!m_room) return 0;
    const int me = m_room->LocalActor();
    for (std::size_t i = 0; i < placement.size(); ++i)
        if (placement[i].actor == me) return static_cast<int>(i);
    return 0;
}

// Expects m_room to be set, which ActivatePowerup checks. An unplaced sender goes out as place 0
// under the stand-by name.
void PowerupManager::SendPowerupEvent(PType type)
{
    const int a = m_room->LocalActor();
    const auto placement = Placement();
    int d = 0;
    std::string name = kNobody;
    for (std::size_t i = 0; i < placement.size(); ++i) {
        if (placement[i].actor != a) continue;
        d = static_cast<int>(i);
        name = placement[i].name;
    }
    const int placed = static_cast<int>(placement.size());
    int targetActor = a;
    // With fewer than two placed there is no one to aim at: the target stays the sender and no
    // name is shown.
    if (placed >= 2) {
        int b;
        // Multiplier and Shield stay with the sender. Color and Enbiggen aim at the leader, the
        // rest at the player one place ahead; a leader aims at second place. From place 2, Color
        // goes to place 0 and Smol to place 1.
        switch (type) {
        case PType::Multiplier:
        case PType::Shield: b = d; break;
        case PType::Color:
        case PType::Enbiggen: b = d == 0 ? 1 : 0; break;
        default: b = d == 0 ? 1 : d - 1; break;
        }
        targetActor = placement[static_cast<std::size_t>(b)].actor;
        std::string text = CutName(placement[static_cast<std::size_t>(b)].name);
        // The wording follows who is hit in ReceivePowerupEvent: an attack from last place reaches
        // everyone else, and Enbiggen the players ahead, so a single name would not do.
        if (d + 1 == placed)
            text = Game_InfoProvider::GetString("powerupAllTargets");
        else if (type == PType::Enbiggen)
            text = Game_InfoProvider::GetString(d > 0 ? "powerupAllLeaders" : "powerupAllPursuers");
        ShowName(Format(Game_InfoProvider::GetString("powerupSendAttack"), text, GetPowerupNameByType(type)), false);
    }
    PowerupActivation event{type, a, d, targetActor, false, name};
    // By now a boost is already running, so a failed send is logged and does not interrupt the
    // play.
    try {
        if (!m_room->RaisePowerupEvent(event.Items())) engine::Log::Info("The power-up event could not be sent");
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("The power-up event could not be sent: ") + e.what());
    }
}

// Sends a direct event, which affects just the player at targetPlace. The sender -1 together with
// the direct flag is the pair ReceivePowerupEvent accepts without a matching actor. A place
// outside the ranking sends nothing.
void PowerupManager::SendArbitraryActivationEvent(PType type, int targetPlace)
{
    if (!m_room || !m_room->ConnectedAndInRoom()) return;
    const auto placement = Placement();
    if (targetPlace < 0 || targetPlace >= static_cast<int>(placement.size())) return;
    PowerupActivation event{type, -1, -1, placement[static_cast<std::size_t>(targetPlace)].actor, true, kNobody};
    m_room->RaisePowerupEvent(event.Items());
}

void PowerupManager::ReceivePowerupEvent(const Json& items, int fromActor)
{
    // Read throws on a malformed event, before anything has changed here.
    const PowerupActivation e = PowerupActivation::Read(items);
    if (!m_room || !m_room->LocalCurrentlyPlaying()) return;
    const int me = m_room->LocalActor();
    // An event names its own sender, or -1 on a direct test send. The room
    // server refuses anything else; one that gets through anyway would let
    // a player fire in another's name.
    if (e.senderActor != fromActor && !(e.senderActor == -1 && e.direct)) {
        engine::Log::Warning("A power-up event naming actor " + std::to_string(e.senderActor) + " but sent by " +
                             std::to_string(fromActor) + " was dropped");
        return;
    }
    const std::string text = Format(Game_InfoProvider::GetString("powerupReceiveAttack"), CutName(e.senderName),
                                    GetPowerupNameByType(e.type));
    bool affected = false;
    if (e.direct) {
        affected = e.targetActor == me;
    } else {
        if (!m_room->HasLocalPlayer() || e.senderActor == me) return;
        const auto placement = Placement();
        // Counted from this player's view of the room on arrival, while senderPlace is the place
        // the sender saw when firing.
        const int placed = static_cast<int>(placement.size());
        const int local = LocalPlace(placement);
        const bool attack = PowerupKinds::IsKnown(e.type) && !PowerupKinds::GetPositiveByPType(e.type);
        // Three ways to be hit: as the named target, by an attack from the last-placed player, or
        // by Enbiggen from behind. With 3 placed, an attack from place 2 hits both others since 2
        // + 1 == 3. Enbiggen from place 1 hits place 0, and from the leader it hits place 1.
        affected = e.targetActor == me || (e.senderPlace + 1 == placed && attack) ||
                   (e.type == PType::Enbiggen && (local < e.senderPlace || (e.senderPlace == 0 && local == 1)));
    }
    if (!affected) return;
    ShowName(text, true);
    // A boost starts at once. An attack is handed to the effects to show as a missile; without
    // effects there is no flight to wait for and it lands immediately.
    if (PowerupKinds::GetPositiveByPType(e.type))
        TriggerNewPowerup(e.type);
    else if (effects)
        effects->TriggerAttack(false, e.type);
    else
        IncomingAttackArrived(e.type);
}

// Takes the same route as a received event but skips the room, sender and target checks and shows
// no name.
void PowerupManager::ForcePowerupEffect(PType type)
{
    if (PowerupKinds::GetPositiveByPType(type))
        TriggerNewPowerup(type);
    else if (effects)
        effects->TriggerAttack(false, type);
    else
        IncomingAttackArrived(type);
}

// The shield is looked at on arrival, not when the event comes in, so one raised in the meantime
// still counts.
void PowerupManager::IncomingAttackArrived(PType type)
{
    if (shieldActive)
        ShieldImpact(type);
    else
        AttackImpact(type);
}

void PowerupManager::AttackImpact(PType type)
{
    if (type == PType::None) return;
    TriggerNewPowerup(type);
    if (driver) driver->TriggerPowerupAttackHaptics();
}

void PowerupManager::ShieldImpact(PType type)
{
    // Within the deflect window the attack goes on to this player's own
    // target; later the shield just absorbs it.
    if (type != PType::None && shieldDeflectTimeRemaining > 0) ActivateNewPowerup(type);
}

// The new power-up is put straight into the collected state and then takes the normal activation
// path, so a deflected attack is sent on like one the player fired.
void PowerupManager::ActivateNewPowerup(PType type)
{
    Powerup* p = MakePowerup(type);
    p->Init(type);
    p->SetState(PState::Collected);
    ActivatePowerup(false, p);
}

// Runs the effect on this player and sends nothing to the room. The state must be Activated, or
// Update would pass over the power-up when its time is up.
void PowerupManager::TriggerNewPowerup(PType type)
{
    Powerup* p = MakePowerup(type);
    p->Init(type);
    p->SetState(PState::Activated);
    RunEffect(type);
    StartAura(p);
    p->Hide();
}

void PowerupManager::StartAura(Powerup* p)
{
    if (effects && PowerupKinds::GetPersistentByPType(p->Type()))
        effects->ActivatePersistent(PowerupKinds::GetPositiveByPType(p->Type()), p);
    // Added for types without an aura too, because this countdown is also what deactivates the
    // power-up object.
    deactivations.push_back({engine::Handle<Powerup>(p), PowerupKinds::GetDurationByType(p->Type())});
}

// Drops the held power-up without running it.
void PowerupManager::GameOver()
{
    colorTimeRemaining = 0;
    hasCollectedPowerup = false;
    collectedPowerup = {};
    if (hud) hud->Hide();
}

// ---------------------------------------------------------------- effects

std::vector<engine::Color> PowerupManager::RandomColors(float hueRight, float hueLeft) const
{
    // Right hue first, then left, both at full saturation and brightness. The last two entries
    // keep the player's colours.
    return {engine::Color::HSVToRGB(hueRight, 1, 1), engine::Color::HSVToRGB(hueLeft, 1, 1), defaultColors[2],
            defaultColors[3]};
}

// Exceptions are logged and stopped here, so that Update can go on with the other countdowns.
void PowerupManager::ResetRandomColors()
{
    try {
        if (driver) {
            driver->SetColorPowerup(false);
            driver->ApplyNoteColors(defaultColors);
        }
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("There was a error reseting the color ") + e.what());
    }
}

void PowerupManager::RunEffect(PType type)
{
    // A second hit of a running type starts it over with the full time.
    const float duration = PowerupKinds::GetDurationByType(type);
    switch (type) {
    case PType::Multiplier:
        scoreMultiplierTimeRemaining = duration;
        if (scoreManager) {
            scoreManager->scoreMultiplierBonus = scoreMultiplierBonus;
            scoreManager->ActivateScoreMultiplierPowerup();
        }
        if (driver) driver->ActivateScoreMultiplierReward();
        break;
    case PType::Vanish:
        vanishTimeRemaining = duration;
        Game_InfoProvider::VanishMode = 1;
        if (driver) driver->SetVanishPowerup(true);
        break;
    case PType::ZWarp:
        // Starting from the current scale lets a second hit in mid-run continue smoothly instead
        // of jumping back to 1.
        zWarpStartScale = zWarpCurrentScale;
        zWarpBonusTimeRemaining = duration;
        break;
    case PType::Shield:
        // Two times start together: how long the shield holds, and how long it passes attacks on
        // instead of absorbing them.
        shieldTimeRemaining = shieldBonusDuration;
        shieldDeflectTimeRemaining = shieldDeflectDuration;
        shieldActive = true;
        if (effects) effects->ActivateShield();
        break;
    case PType::Color:
        if (colorTimeRemaining > 0) ResetRandomColors();
        colorTimeRemaining = duration;
        {
            // Both hues are drawn before the driver is checked, so the random sequence moves on
            // equally with or without one.
            const float a = m_random.Range(0.0f, 1.0f), b = m_random.Range(0.0f, 1.0f);
            if (driver) {
                // A draw of exactly 1 becomes 0, which is the same hue on the colour circle.
                driver->ApplyNoteColors(RandomColors(a >= 1 ? 0 : a, b >= 1 ? 0 : b));
                driver->SetColorPowerup(true);
            }
        }
        break;
    case PType::Prismatic:
        prismaticTimeRemaining = duration;
        if (Game_InfoProvider::s_instance) Game_InfoProvider::SetRainbowMode(true);
        if (driver) driver->SetPrismaticPowerup(true);
        break;
    case PType::Zorbits: {
        zorbitsTimeRemaining = duration;
        const auto placement = Placement();
        if (ControlInvaders* swarm = ControlInvaders::s_instance) {
            // The old swarm goes first, so a second hit replaces the drones instead of adding to
            // them.
            swarm->DestroyAllInvaders();
            for (const std::string& drone :
                 ZorbitsDrones(LocalPlace(placement), static_cast<int>(placement.size()), zorbitsCount))
                swarm->AddInvader(drone);
        }
        break;
    }
    case PType::Smol:
        smolTimeRemaining = duration;
        if (driver) driver->SetSmolPowerup(true);
        break;
    case PType::Enbiggen:
        enbiggenTimeRemaining = duration;
        if (driver) driver->SetEnbiggenPowerup(true);
        break;
    default: break;  // an unknown type runs nothing
    }
}

// Undoes what RunEffect switched on, so a type added there needs its case here. The remaining time
// is not touched; Update sets it to 0 before calling.
void PowerupManager::EndEffect(PType type)
{
    switch (type) {
    case PType::Multiplier:
        if (scoreManager) scoreManager->DeactivateScoreMultiplierPowerup();
        break;
    case PType::Vanish:
        Game_InfoProvider::VanishMode = BaseVanishMode;
        if (driver) driver->SetVanishPowerup(false);
        break;
    case PType::ZWarp:
        zWarpCurrentScale = 1;
        if (driver) driver->ResetZWarpPowerupScale();
        break;
    case PType::Shield:
        shieldActive = false;
        if (effects) effects->DeactivateShield();
        break;
    case PType::Color: ResetRandomColors(); break;
    case PType::Prismatic:
        if (Game_InfoProvider::s_instance) Game_InfoProvider::SetRainbowMode(baseRainbowMode);
        if (driver) driver->SetPrismaticPowerup(false);
        break;
    case PType::Zorbits:
        if (ControlInvaders* swarm = ControlInvaders::s_instance) swarm->DestroyAllInvaders();
        break;
    case PType::Smol:
        if (driver) driver->SetSmolPowerup(false);
        break;
    case PType::Enbiggen:
        if (driver) driver->SetEnbiggenPowerup(false);
        break;
    default: break;
    }
}

// The shield's value can fall below 0 while its deflect time is still running. An unknown type
// gives 0.
float PowerupManager::TimeRemaining(PType type) const
{
    switch (type) {
    case PType::Multiplier: return scoreMultiplierTimeRemaining;
    case PType::Vanish: return vanishTimeRemaining;
    case PType::ZWarp: return zWarpBonusTimeRemaining;
    case PType::Shield: return shieldTimeRemaining;
    case PType::Color: return colorTimeRemaining;
    case PType::Prismatic: return prismaticTimeRemaining;
    case PType::Zorbits: return zorbitsTimeRemaining;
    case PType::Smol: return smolTimeRemaining;
    case PType::Enbiggen: return enbiggenTimeRemaining;
    default: return 0;
    }
}

// Without a driver the play counts as running, so the countdowns still work.
bool PowerupManager::Running() const { return !driver || driver->PowerupPlayRunning(); }

void PowerupManager::ShowName(const std::string& text, bool receiving)
{
    if (scoreManager) scoreManager->UpdatePowerupName(text, receiving);
}

void PowerupManager::Update()
{
    const float dt = engine::Time::deltaTime();
    // The colour also runs out while paused, so a pause cannot keep it.
    if (colorTimeRemaining > 0) {
        colorTimeRemaining -= dt;
        if (colorTimeRemaining <= 0) {
            colorTimeRemaining = 0;
            EndEffect(PType::Color);
        }
    }
    if (!Running()) return;
    // With 0.01 left and a frame of 0.02, the time is set to 0 and the effect ends; the first
    // check then keeps it from ending again next frame.
    const auto tick = [&](float& remaining, PType type) {
        if (remaining <= 0) return;
        remaining -= dt;
        if (remaining > 0) return;
        remaining = 0;
        EndEffect(type);
    };
    tick(scoreMultiplierTimeRemaining, PType::Multiplier);
    tick(vanishTimeRemaining, PType::Vanish);
    tick(prismaticTimeRemaining, PType::Prismatic);
    tick(zorbitsTimeRemaining, PType::Zorbits);
    tick(smolTimeRemaining, PType::Smol);
    tick(enbiggenTimeRemaining, PType::Enbiggen);
    // Kept apart from tick because the scale has to be worked out anew while the time runs.
    if (zWarpBonusTimeRemaining > 0) {
        zWarpBonusTimeRemaining -= dt;
        if (zWarpBonusTimeRemaining > 0)
            zWarpCurrentScale = ZWarpScale(zWarpStartScale, zWarpBonusDuration, zWarpBonusTimeRemaining);
        else {
            zWarpBonusTimeRemaining = 0;
            EndEffect(PType::ZWarp);
        }
    }
    if (shieldActive) {
        shieldTimeRemaining -= dt;
        shieldDeflectTimeRemaining -= dt;
        // Both times must be used up. With 5 and 1 seconds the shield ends after 5; the deflect
        // time is below 0 by then, which ShieldImpact treats as over.
        if (shieldTimeRemaining <= 0 && shieldDeflectTimeRemaining <= 0) {
            shieldTimeRemaining = shieldDeflectTimeRemaining = 0;
            EndEffect(PType::Shield);
        }
    }
    for (Countdown& c : deactivations) {
        c.remaining -= dt;
        Powerup* p = c.powerup.get();
        // A power-up that is gone or in another state is passed over; its entry still leaves the
        // list once its time is up.
        if (c.remaining > 0 || !p || p->State() != PState::Activated) continue;
        if (effects) {
            effects->Deactivate();
            // The aura is looked up by the power-up's address, so it is taken down before the
            // power-up itself is deactivated.
            if (PowerupKinds::GetPersistentByPType(p->Type())) effects->DeactivatePersistent(p);
        }
        p->Deactivate();
    }
    // Removal waits until the loop is done, since erasing inside it would invalidate the
    // iteration. An expired entry is thus handled once.
    std::erase_if(deactivations, [](const Countdown& c) { return c.remaining <= 0; });
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PowerupManager);
