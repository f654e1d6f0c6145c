/*
 * Plays fade effects on text elements through static calls that read their settings from the
 * instance Start registered. DoForwardEffect animates a copy and leaves the element alone, while
 * DoOutEffect fades and destroys the very element it is given. Both do nothing before Start has
 * run or for a null element.
 */
#include "ui/widgets/Util_ForwardEffect.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace orvex {

void Util_ForwardEffect::Start()
{
    s_instance = this;
    engine::SceneSingletons::Register<Util_ForwardEffect>(&s_instance);
}

void Util_ForwardEffect::DoForwardEffect(engine::GameObject* element)
{
    Util_ForwardEffect* self = s_instance;
    if (!self || !element) return;
    engine::GameObject* copy = engine::Object::Instantiate(element, element->transform()->parent());
    copy->transform()->SetLocalScale(element->transform()->localScale());
    copy->transform()->SetLocalPosition(element->transform()->localPosition());
    engine::Text* text = copy->GetComponentInChildren<engine::Text>(true);
    // Without a text there is nothing to fade, so the copy goes without any tween.
    if (!text) {
        engine::Object::Destroy(copy, DESTROY_DELAY);
        return;
    }
    engine::Color c = text->color();
    // Starting transparent makes the first fade to 1 visible as a fade in.
    c.a = 0.0f;
    text->setColor(c);
    engine::Transform& t = *copy->transform();
    engine::Vector3 target = t.localPosition();
    target.y -= self->m_moveFactor;
    target.z -= self->m_moveFactor;
    // Joined tweens run beside the first fade and the last one follows them. With the defaults the
    // copy fades in, grows fivefold and moves by -5 in y and z during the first second, then fades
    // out during the next.
    auto sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Fade(*text, 1.0f, self->m_fadeDuration));
    sequence.Join(engine::Tweens::Scale(t, t.localScale() * self->m_scaleFactor, self->m_scaleDuration));
    sequence.Join(engine::Tweens::LocalMove(t, target, self->m_moveDuration));
    sequence.Append(engine::Tweens::Fade(*text, 0.0f, self->m_fadeDuration));
    sequence.SetEase(self->m_transitionInEase);
    engine::Handle<engine::GameObject> handle(copy);
    // The handle lets the callback notice that the copy has already gone before the sequence
    // ended.
    sequence.OnComplete([handle] {
        if (engine::GameObject* object = handle.get()) engine::Object::Destroy(object, DESTROY_DELAY);
    });
}

void Util_ForwardEffect::DoOutEffect(engine::GameObject* element, engine::Text* textElement)
{
    Util_ForwardEffect* self = s_instance;
    if (!self || !element) return;
    engine::Handle<engine::GameObject> handle(element);
    auto done = [handle] {
        if (engine::GameObject* object = handle.get()) engine::Object::Destroy(object, DESTROY_DELAY);
    };
    if (textElement)
        engine::Tweens::Fade(*textElement, 0.0f, self->m_fadeDuration).OnComplete(done);
    else
        done();
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_ForwardEffect, "nothing in the game asks for its fly-forward effect");
