/*
 * Fills a controller's tooltips to suit what the player is doing, and fades out the room's start
 * logo. InitialiseTips matches each tooltip object to an element by name, asks TextFor for its
 * text and hides the tips left without any. The texts are worked out only during that call, so a
 * change of room state shows after the next one. The logo part is independent: it collects its
 * sprites in Awake and later fades or hides them.
 */
#include "ui/recordroom/Util_ControllerToolTips.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Unicode.h"
#include "engine/vr/ObjectTooltip.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Room_SleeveArranger.h"

#include <algorithm>

namespace orvex {

namespace {

// The position of a name here is the index into the walking and music text arrays, so the order
// must match theirs. The names are lower case because the lookup lowers the object's name first.
constexpr std::array<const char*, Util_ControllerToolTips::ELEMENTS> ELEMENT_NAMES = {
    "trigger", "grip", "touchpad", "buttonone", "buttontwo", "startmenu"};

std::string Trimmed(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    // For " grip " the first kept character is at 1 and the last at 4, giving a length of 4 - 1 +
    // 1 = 4.
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

std::string Util_ControllerToolTips::TextFor(std::size_t element) const
{
    std::string text;
    if (m_RoomManager && m_RoomManager->RoomPlayerMovementEnabled()) text = m_WalkingTexts[element];
    // Tested second so that the music text replaces the walking text when both states hold. The
    // index is not checked: callers must pass a value below ELEMENTS.
    if (m_RoomManager && m_arranger && m_arranger->IsActive()) text = m_MusicTexts[element];
    return text;
}

void Util_ControllerToolTips::InitialiseTips()
{
    for (engine::ObjectTooltip* tip : GetComponentsInChildren<engine::ObjectTooltip>(true)) {
        std::string name = tip->gameObject()->name();
        // "TouchpadTooltip" becomes "Touchpad", then "touchpad", which is found at index 2. The
        // search for the 7-letter word is case-sensitive and so runs before the lowering.
        if (auto at = name.find("Tooltip"); at != std::string::npos) name.erase(at, 7);
        name = engine::unicode::toLowerInvariant(name);
        const auto known = std::find(ELEMENT_NAMES.begin(), ELEMENT_NAMES.end(), name);
        std::string text;
        engine::Transform* anchor = nullptr;
        if (known != ELEMENT_NAMES.end()) {
            text = TextFor(static_cast<std::size_t>(known - ELEMENT_NAMES.begin()));
            anchor = transform();  // the controller the element sits on
        }
        tip->UpdateText(areTooltipsEnabled ? text : std::string());
        // A line target that is already set is kept; only a recognised element without one gets
        // this controller.
        if (!tip->drawLineTo && anchor) tip->drawLineTo = engine::Handle<engine::Transform>(anchor);
        tip->ResetTooltip();
        // An unrecognised name has no anchor and is hidden, as is a tip whose text is empty or
        // only whitespace.
        const bool hidden = !anchor || Trimmed(tip->displayText).empty();
        tip->gameObject()->SetActive(!hidden);
    }
}

void Room_StartLogo::Awake()
{
    if (m_wrapper) m_wrapper->SetActive(true);
    m_renderes = GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void Room_StartLogo::DoOutAnimation(bool withAnimation)
{
    if (!withAnimation) {
        DisableRenderes();
        return;
    }
    if (m_fadeImage) engine::Tweens::Fade(*m_fadeImage, 0.0f, m_fadeOutDuration);
    for (engine::SpriteRenderer* sprite : m_renderes) {
        if (!sprite) continue;
        // The tween runs over later frames, so it holds a handle and checks it on each read and
        // write in case the sprite is destroyed meanwhile.
        engine::Handle<engine::SpriteRenderer> handle(sprite);
        engine::Tweens::To([handle] { return handle ? handle.get()->color.a : 0.0f; },
                           [handle](float a) {
                               if (engine::SpriteRenderer* s = handle.get()) s->color.a = a;
                           },
                           0.0f, m_fadeOutDuration)
            .SetTarget(sprite)
            .SetLink(handle);
    }
    // Waits as long as the fades last; hiding the objects at once would cut them short.
    Invoke([this] { DisableRenderes(); }, m_fadeOutDuration);
}

void Room_StartLogo::DisableRenderes()
{
    for (engine::SpriteRenderer* sprite : m_renderes)
        if (sprite) sprite->gameObject()->SetActive(false);
    if (m_wrapper) m_wrapper->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_StartLogo);
ENGINE_COMPONENT(orvex::Util_ControllerToolTips);
