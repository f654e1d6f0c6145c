/*
 * Opens the gift box once, when either hand comes within reach, and skips straight to the finished
 * state if the saved flag says it was opened before. The flag is read on enable and on start;
 * after that the hands are tested each frame until the box opens. Opening starts the animation and
 * saves the flag at once, without waiting for the animation to end.
 */
#include "powerups/cabinet/GiftBox.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "powerups/cabinet/CabinetReach.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex::Utils {

void GiftBox::CheckOpened()
{
    // Without the settings holder the flag reads true: nothing can be saved, so nothing is wrapped.
    if (!InfoProviderSettings::ArcadeGiftOpened()) return;
    opened = true;
    if (engine::Transform* c = cabinet.get()) c->SetLocalScale(engine::Vector3::one);
    gameObject()->SetActive(false);
}

void GiftBox::Start() { CheckOpened(); }

void GiftBox::OnEnable() { CheckOpened(); }

void GiftBox::SetEffects(bool on)
{
    if (engine::GameObject* p = ps.get()) p->SetActive(on);
    if (engine::GameObject* s = sfx.get()) s->SetActive(on);
}

void GiftBox::OnDisable() { SetEffects(false); }

void GiftBox::Update()
{
    if (opened) return;
    const engine::Vector3 here = transform()->position();
    if (Cabinet::WithinReach(leftController, here, HAND_REACH_SQR) ||
        Cabinet::WithinReach(rightController, here, HAND_REACH_SQR))
        Open();
}

void GiftBox::Open()
{
    // Set before the routine starts, so the next Update cannot open the box a second time.
    opened = true;
    SetEffects(true);
    StartCoroutine(Opening());
    if (InfoProviderStatics::ImAlive()) {
        InfoProviderSettings::SetArcadeGiftOpened(true);
        InfoProviderRecords::Current()->Save();
    }
}

engine::Routine GiftBox::Opening()
{
    float p = 0.0f;
    while (p < 1.0f) {
        if (engine::Transform* c = cabinet.get()) {
            // The cabinet grows with the cube of the progress while the box flattens twice as
            // fast: at p = 0.5, after 1.25 s, the cabinet is at 0.125 and the box's height is
            // already 0.
            const float grown = std::max(p * p * p, 0.0f);
            c->SetLocalScale(engine::Vector3(grown, grown, grown));
        }
        transform()->SetLocalScale(engine::Vector3(1.0f, std::max(1.0f - 2.0f * p, 0.0f), 1.0f));
        co_await engine::NextFrame{};
        p += OPEN_RATE * engine::Time::deltaTime();
    }
    // The last step of the loop falls short of p = 1, so the exact full size is set here.
    if (engine::Transform* c = cabinet.get()) c->SetLocalScale(engine::Vector3::one);
    SetEffects(false);
    gameObject()->SetActive(false);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::GiftBox);
