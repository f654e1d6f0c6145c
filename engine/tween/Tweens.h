#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class AudioSource;
class Light;
class Material;
class Transform;

// How a rotation tween turns: the shortest way to the end rotation, or
// through the Euler angles as given (so 0 -> 720 turns twice).
enum class RotateMode { Fast, FastBeyond360 };

// What the widget shortcuts need of a widget: an engine object with a colour
// (images, texts), an alpha (canvas groups), or a text.
template <class W>
concept HasColor = std::is_base_of_v<Object, W> && requires(W& w, const Color& c)
{
    {
        w.color()
        } -> std::convertible_to<Color>;
    w.setColor(c);
};
template <class W>
concept HasAlpha = std::is_base_of_v<Object, W> && requires(W& w, float a)
{
    {
        w.alpha()
        } -> std::convertible_to<float>;
    w.setAlpha(a);
};
template <class W>
concept HasAlphaField = std::is_base_of_v<Object, W> && requires(W& w)
{
    {
        w.alpha
        } -> std::convertible_to<float>;
    w.alpha = 0.5f;
};
template <class W>
concept HasText = std::is_base_of_v<Object, W> && requires(W& w, const std::string& s)
{
    {
        w.text()
        } -> std::convertible_to<std::string>;
    w.setText(s);
};

template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

// The tween manager: makes tweens, runs them every frame and finds them by
// target. Main thread only.
//
// A new tween plays from the next `Update` (in the frame loop, the same frame
// when it was made in a behaviour's Update): its start value is read when it
// starts (after its delay), its callbacks run inside `Update`. A finished
// tween is killed unless auto-kill was turned off. Each frame a tween moves by
// the frame time (unscaled with independent update) × `timeScale` × its own
// time scale. Value tweens ease OutQuad unless told otherwise; sequences,
// text tweens and delayed calls run linearly.
//
// Once engine/core's frame loop runs, the manager updates itself in the
// PostUpdate phase of every frame and is reset with the engine.
class Tweens {
public:
    // Scales every tween, whatever time it runs on.
    static inline float timeScale = 1.0f;

    // Tweens the value behind `getter`/`setter` from its value at the start to
    // `end` over `duration` seconds. The type comes from the getter: float,
    // double, integers, Vector2/3/4, Quaternion, Color, and any type with
    // TweenTraits.
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, const TweenValueOf<Getter>& end, float duration)
    {
        return Register(MakeValue(std::move(getter), std::move(setter), end, duration));
    }
    // From an explicit `start` instead of the value found at the start.
    template <class Getter, class Setter>
    static Tween FromTo(Getter getter, Setter setter, const TweenValueOf<Getter>& start,
                        const TweenValueOf<Getter>& end, float duration)
    {
        auto core = MakeValue(std::move(getter), std::move(setter), end, duration);
        core->SetStart(start);
        return Register(core);
    }
    // The value jumps to `from` (an offset from the current value with
    // `relative`) now and tweens back to its current value.
    template <class Getter, class Setter>
    static Tween From(Getter getter, Setter setter, const TweenValueOf<Getter>& from, float duration,
                      bool relative = false)
    {
        auto core = MakeValue(std::move(getter), std::move(setter), from, duration);
        core->SetRelative(relative);
        core->MakeFrom();
        return Register(core);
    }

    // Types `endText` into the text behind `getter`/`setter` over `duration`
    // (linear unless eased otherwise): by code points, with `richText` tags
    // kept whole and not counted. Without scramble the new text types over
    // the old one (a longer old text is typed away to its end); with it the
    // part not typed yet shows random characters of the scramble set
    // (`scrambleChars` for ScrambleMode::Custom), drawn again every frame.
    static Tween Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                      std::string endText, float duration, bool richText = true,
                      ScrambleMode scramble = ScrambleMode::None, std::string scrambleChars = {});

    // Calls `callback` after `delay` seconds (a tween with no value).
    static Tween DelayedCall(float delay, TweenCallback callback, bool independentUpdate = false);

    static Sequence NewSequence();

    // Shortcut targets. Each tween has the object as its target (so
    // `Kill(&transform)` stops it) and dies quietly with the object.
    static Tween Move(Transform& transform, const Vector3& end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween LocalMoveZ(Transform& transform, float end, float duration);
    static Tween Scale(Transform& transform, const Vector3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // To Euler angles `end`, in world or local space.
    static Tween Rotate(Transform& transform, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, const Vector3& end, float duration,
                             RotateMode mode = RotateMode::Fast);

    // A material's colour, alpha or float property; the target is the
    // material, and the tween dies when the last owner lets it go.
    static Tween ColorTo(const std::shared_ptr<Material>& material, const engine::Color& end, float duration,
                         const std::string& property = "_Color");
    static Tween Fade(const std::shared_ptr<Material>& material, float alpha, float duration,
                      const std::string& property = "_Color");
    static Tween Float(const std::shared_ptr<Material>& material, const std::string& property, float end,
                       float duration);
    static Tween ColorTo(Light& light, const engine::Color& end, float duration);
    static Tween Intensity(Light& light, float end, float duration);

    // Widgets (images, texts, anything with color()/setColor()), widget
    // groups with an alpha, and texts to type into; the widget is the target.
    template <class Widget>
    requires HasColor<Widget>
    static Tween ColorTo(Widget& widget, const engine::Color& end, float duration)
    {
        return OnWidget<engine::Color>(
            widget, [](const Widget& w) { return w.color(); }, [](Widget& w, const engine::Color& c) { w.setColor(c); },
            end, duration);
    }
    template <class Widget>
    requires HasColor<Widget> || HasAlpha<Widget> || HasAlphaField<Widget>
    static Tween Fade(Widget& widget, float alpha, float duration)
    {
        if constexpr (HasAlpha<Widget>) {
            return OnWidget<float>(
                widget, [](const Widget& w) { return w.alpha(); }, [](Widget& w, float a) { w.setAlpha(a); }, alpha,
                duration);
        } else if constexpr (HasAlphaField<Widget>) {
            return OnWidget<float>(
                widget, [](const Widget& w) { return static_cast<float>(w.alpha); },
                [](Widget& w, float a) { w.alpha = a; }, alpha, duration);
        } else {
            return OnWidget<float>(
                widget, [](const Widget& w) { return w.color().a; },
                [](Widget& w, float a) {
                    engine::Color c = w.color();
                    c.a = a;
                    w.setColor(c);
                },
                alpha, duration);
        }
    }
    template <class Widget>
    requires HasText<Widget>
    static Tween Text(Widget& widget, std::string endText, float duration, bool richText = true,
                      ScrambleMode scramble = ScrambleMode::None, std::string scrambleChars = {})
    {
        Handle<Widget> handle(&widget);
        return Text([handle] { return handle ? std::string(handle.get()->text()) : std::string(); },
                    [handle](const std::string& s) {
                        if (Widget* w = handle.get()) w->setText(s);
                    },
                    std::move(endText), duration, richText, scramble, std::move(scrambleChars))
            .SetTarget(&widget)
            .SetLink(handle);
    }

    static Tween Volume(AudioSource& source, float end, float duration);
    static Tween Pitch(AudioSource& source, float end, float duration);
    // The global listener volume; its target is ListenerTarget().
    static Tween ListenerVolume(float end, float duration);
    static const void* ListenerTarget();

    // Registers a tween made elsewhere (typed shortcuts build their own cores).
    static Tween Add(std::shared_ptr<detail::TweenCore> core);

    // One frame: `deltaTime` is the scaled frame time, `unscaledDeltaTime`
    // the real one.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // By-target calls act on the tweens (and sequences) given that target with
    // SetTarget, not on tweens nested in a sequence. Each returns how many it touched.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    static int PauseAll();
    static int PlayAll();
    // A live tween of `target` that is playing (or, with `alsoPaused`, paused).
    static bool IsTweening(const void* target, bool alsoPaused = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // The generator behind scrambled text; seeded, so runs repeat.
    static std::mt19937& random();
    static void SetRandomSeed(std::uint32_t seed);

    // Drops every tween without callbacks and restores the defaults (tests, scene resets).
    static void Reset();

private:
    template <class Getter, class Setter>
    static std::shared_ptr<detail::ValueTween<TweenValueOf<Getter>>>
    MakeValue(Getter getter, Setter setter, const TweenValueOf<Getter>& end, float duration)
    {
        using T = TweenValueOf<Getter>;
        return std::make_shared<detail::ValueTween<T>>(std::function<T()>(std::move(getter)),
                                                       std::function<void(const T&)>(std::move(setter)), end, duration);
    }
    static Tween Register(std::shared_ptr<detail::TweenCore> core);

    template <class T, class Widget, class Get, class Set>
    static Tween OnWidget(Widget& widget, Get get, Set set, const T& end, float duration)
    {
        Handle<Widget> handle(&widget);
        return To([handle, get]() -> T { return handle ? get(*handle.get()) : T{}; },
                  [handle, set](const T& v) {
                      if (Widget* w = handle.get()) set(*w, v);
                  },
                  end, duration)
            .SetTarget(&widget)
            .SetLink(handle);
    }
};

}  // namespace engine
