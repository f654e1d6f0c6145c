// The shortcut targets of Tweens: transforms, materials, lights and audio.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A tween of one value of an engine object, read and written through
// `get`/`set` while the object lives.
template <class T, class Object, class Get, class Set>
Tween OnObject(Object& object, Get get, Set set, const T& end, float duration)
{
    // The handle is captured by value in both closures, so neither holds the caller's reference,
    // which may dangle once the object is destroyed. The null checks matter even with the link
    // below: TweenCore tests the link in Update, while Goto and Complete reach the getter and
    // setter without testing it.
    Handle<Object> handle(&object);
    Tween t = Tweens::To([handle, get]() -> T { return handle ? get(*handle.get()) : T{}; },
                         [handle, set](const T& v) {
                             if (Object* o = handle.get()) set(*o, v);
                         },
                         end, duration);
    // The address becomes the key for the by-target calls, so one Tweens::Kill on this object
    // stops its move, scale and rotate tweens together. The link ends the tween without callbacks
    // at the first update after the object is gone.
    return t.SetTarget(&object).SetLink(handle);
}

// The same for a material, which lives as long as someone holds it.
template <class T, class Get, class Set>
Tween OnMaterial(const std::shared_ptr<Material>& material, Get get, Set set, const T& end, float duration)
{
    // A null material gives a default handle, on which chained setters do nothing and IsActive
    // answers false.
    if (!material) return Tween();
    // A weak pointer keeps the tween from extending the material's life. A strong one in the
    // closures would hold the material until the tween released its callbacks, and the link could
    // never answer false.
    std::weak_ptr<Material> weak = material;
    Tween t = Tweens::To(
        [weak, get]() -> T {
            // The lock holds the material for the whole call, so it can't be freed between the
            // test and the read.
            auto m = weak.lock();
            return m ? get(*m) : T{};
        },
        [weak, set](const T& v) {
            if (auto m = weak.lock()) set(*m, v);
        },
        end, duration);
    // The raw address is only compared, never dereferenced, so it may outlive the material until
    // the link kills the tween.
    return t.SetTarget(material.get()).SetLink([weak] { return !weak.expired(); });
}

Tween AxisMove(Transform& transform, int axis, float end, float duration, bool local)
{
    return OnObject<float>(
        transform, [axis, local](const Transform& t) { return (local ? t.localPosition() : t.position())[axis]; },
        [axis, local](Transform& t, float v) {
            // The position is read again on every write and just one component replaced, so the
            // other axes keep whatever moved them meanwhile. With the position at (1, 2, 3), axis
            // 1 and v = 5, the result is (1, 5, 3). This lets MoveX and MoveZ run on one transform
            // at the same time.
            Vector3 p = local ? t.localPosition() : t.position();
            p[axis] = v;
            if (local)
                t.SetLocalPosition(p);
            else
                t.SetPosition(p);
        },
        end, duration);
}

Tween RotateTransform(Transform& transform, const Vector3& end, float duration, RotateMode mode, bool local)
{
    // Here the angles are tweened as three plain numbers, so going from 0 to 720 about one axis
    // passes through two full turns.
    if (mode == RotateMode::FastBeyond360) {
        return OnObject<Vector3>(
            transform, [local](const Transform& t) { return local ? t.localEulerAngles() : t.eulerAngles(); },
            [local](Transform& t, const Vector3& e) {
                if (local)
                    t.SetLocalEulerAngles(e);
                else
                    t.SetEulerAngles(e);
            },
            end, duration);
    }
    // A quaternion stores an orientation, not a number of turns: ends of 10 and 370 degrees about
    // an axis give the same final pose. Ends beyond a full turn therefore need the branch above.
    return OnObject<Quaternion>(
        transform, [local](const Transform& t) { return local ? t.localRotation() : t.rotation(); },
        [local](Transform& t, const Quaternion& q) {
            if (local)
                t.SetLocalRotation(q);
            else
                t.SetRotation(q);
        },
        Quaternion::Euler(end), duration);
}

// Only the address of this constant is used, as a key that no engine object can share; its value
// is never read.
const char LISTENER_TARGET = 0;

}  // namespace

Tween Tweens::Move(Transform& transform, const Vector3& end, float duration)
{
    return OnObject<Vector3>(
        transform, [](const Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, end, duration);
}

// The axis argument is an index into the vector: 0 for x, 1 for y, 2 for z. The final flag picks
// world (false) or local (true) coordinates.
Tween Tweens::MoveX(Transform& transform, float end, float duration)
{
    return AxisMove(transform, 0, end, duration, false);
}
Tween Tweens::MoveY(Transform& transform, float end, float duration)
{
    return AxisMove(transform, 1, end, duration, false);
}
Tween Tweens::MoveZ(Transform& transform, float end, float duration)
{
    return AxisMove(transform, 2, end, duration, false);
}

Tween Tweens::LocalMove(Transform& transform, const Vector3& end, float duration)
{
    return OnObject<Vector3>(
        transform, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, end, duration);
}

// The local variants share the target key with the world ones, so a kill by transform ends both
// kinds.
Tween Tweens::LocalMoveX(Transform& transform, float end, float duration)
{
    return AxisMove(transform, 0, end, duration, true);
}
Tween Tweens::LocalMoveY(Transform& transform, float end, float duration)
{
    return AxisMove(transform, 1, end, duration, true);
}
Tween Tweens::LocalMoveZ(Transform& transform, float end, float duration)
{
    return AxisMove(transform, 2, end, duration, true);
}

Tween Tweens::Scale(Transform& transform, const Vector3& end, float duration)
{
    return OnObject<Vector3>(
        transform, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, end, duration);
}

// One end value serves all three axes, but the start is still read per axis, so an uneven scale
// becomes even: (1, 2, 4) with an end of 2 finishes at (2, 2, 2).
Tween Tweens::Scale(Transform& transform, float end, float duration)
{
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween Tweens::Rotate(Transform& transform, const Vector3& end, float duration, RotateMode mode)
{
    return RotateTransform(transform, end, duration, mode, false);
}

Tween Tweens::LocalRotate(Transform& transform, const Vector3& end, float duration, RotateMode mode)
{
    return RotateTransform(transform, end, duration, mode, true);
}

Tween Tweens::ColorTo(const std::shared_ptr<Material>& material, const engine::Color& end, float duration,
                      const std::string& property)
{
    // The property name is captured by copy, because the parameter is a reference that may be gone
    // long before the tween ends.
    return OnMaterial<engine::Color>(
        material, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, const engine::Color& c) { m.SetColor(property, c); }, end, duration);
}

Tween Tweens::Fade(const std::shared_ptr<Material>& material, float alpha, float duration, const std::string& property)
{
    return OnMaterial<float>(
        material, [property](const Material& m) { return m.GetColor(property).a; },
        [property](Material& m, float a) {
            // The colour is fetched again at each step so that just alpha changes: (0.2, 0.4, 0.6,
            // 1) with a = 0.5 becomes (0.2, 0.4, 0.6, 0.5). A ColorTo on the same property writes
            // alpha as well, so when both run, the one updated last in the frame decides it.
            engine::Color c = m.GetColor(property);
            c.a = a;
            m.SetColor(property, c);
        },
        alpha, duration);
}

Tween Tweens::Float(const std::shared_ptr<Material>& material, const std::string& property, float end, float duration)
{
    return OnMaterial<float>(
        material, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); }, end, duration);
}

Tween Tweens::ColorTo(Light& light, const engine::Color& end, float duration)
{
    return OnObject<engine::Color>(
        light, [](const Light& l) { return l.color; }, [](Light& l, const engine::Color& c) { l.color = c; }, end,
        duration);
}

Tween Tweens::Intensity(Light& light, float end, float duration)
{
    return OnObject<float>(
        light, [](const Light& l) { return l.intensity; }, [](Light& l, float v) { l.intensity = v; }, end, duration);
}

Tween Tweens::Volume(AudioSource& source, float end, float duration)
{
    // Volume and Pitch tweens of one source both use its address as target, so pausing or killing
    // by source affects the two together.
    return OnObject<float>(
        source, [](const AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.setVolume(v); }, end,
        duration);
}

Tween Tweens::Pitch(AudioSource& source, float end, float duration)
{
    return OnObject<float>(
        source, [](const AudioSource& s) { return s.pitch(); }, [](AudioSource& s, float v) { s.setPitch(v); }, end,
        duration);
}

Tween Tweens::ListenerVolume(float end, float duration)
{
    // There is no object to link to, so nothing ends this tween early except a kill or a reset.
    // The shared key set here is what callers pass to the by-target calls, as in
    // Tweens::Kill(Tweens::ListenerTarget()).
    return To([] { return AudioListener::volume(); }, [](float v) { AudioListener::setVolume(v); }, end, duration)
        .SetTarget(ListenerTarget());
}

const void* Tweens::ListenerTarget() { return &LISTENER_TARGET; }

}  // namespace engine
