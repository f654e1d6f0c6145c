/*
 * Keeps the list of running tweens and advances it once per frame from a hook that is installed on
 * first use. Factories add a core to the list and return a handle; the frame update then steps
 * each top-level tween with scaled time, and the by-target calls act on a snapshot of the same
 * list. A shared counter marks when the list is being walked, and dead or nested entries are
 * erased only when it is back at zero. Reset empties the list without callbacks and restores the
 * time scale and random seed.
 */
#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::uint32_t DEFAULT_SEED = 0x7ee5u;

struct Registry {
    // The list shares ownership, so a tween keeps running when the caller drops its handle.
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    // A depth rather than a flag: a callback inside Update may call Kill, which walks the list
    // again, and the inner walk must not allow erasing while the outer one goes on.
    int updating = 0;
    std::mt19937 random{DEFAULT_SEED};
};

Registry& registry()
{
    static Registry r;
    static const bool hooked = [] {
        // After the frame's updates: a tween made in an Update takes its first
        // step in the same frame.
        Runtime::AddHook(
            FramePhase::PostUpdate, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }, 0, true);
        Runtime::AddResetHandler([] { Tweens::Reset(); });
        return true;
    }();
    (void)hooked;
    return r;
}

// Dead and nested tweens leave the list, except while an update walks it.
void Compact()
{
    Registry& r = registry();
    if (r.updating > 0) return;
    // A completed tween with auto-kill off is still active, so it stays listed and can be
    // restarted.
    std::erase_if(r.tweens, [](const auto& t) { return !t->active() || t->nested(); });
}

bool TopLevel(const detail::TweenCore& t) { return t.active() && !t.nested(); }

// Calls `f` on each live top-level tween that matches, over a snapshot so
// callbacks may add or kill tweens meanwhile.
template <class Match, class F>
int ForEach(Match match, F f)
{
    Registry& r = registry();
    ++r.updating;
    const auto snapshot = r.tweens;
    int count = 0;
    for (const auto& t : snapshot) {
        // Tested at the moment of the visit, so a tween killed by an earlier callback of this walk
        // is neither called nor counted.
        if (!TopLevel(*t) || !match(*t)) continue;
        f(*t);
        ++count;
    }
    --r.updating;
    Compact();
    return count;
}

}  // namespace

Tween Tweens::Register(std::shared_ptr<detail::TweenCore> core)
{
    registry().tweens.push_back(core);
    return Tween(std::move(core));
}

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core)
{
    if (!core || !core->active()) return Tween();
    return Register(std::move(core));
}

Tween Tweens::Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                   std::string endText, float duration, bool richText, ScrambleMode scramble, std::string scrambleChars)
{
    // The text tween keeps a raw pointer to the generator, which works because the registry is a
    // function-local static that never moves.
    return Register(std::make_shared<detail::TextTween>(std::move(getter), std::move(setter), std::move(endText),
                                                        duration, richText, scramble, std::move(scrambleChars),
                                                        &registry().random));
}

namespace {
// With the duration left at 0 the whole wait is the delay. For a delay of 0.5 and steps of 0.2,
// the third step reaches 0.6, the tween is at its end at once, and onComplete runs the callback.
// Even a delay of 0 waits for an update rather than calling back immediately.
class DelayedCallCore final : public detail::TweenCore {
protected:
    void Render(int, float, bool) override {}
};
}  // namespace

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool independentUpdate)
{
    auto core = std::make_shared<DelayedCallCore>();
    core->delay = delay > 0.0f ? delay : 0.0f;
    core->ease = Ease::Linear;
    core->independentUpdate = independentUpdate;
    core->onComplete = std::move(callback);
    return Register(core);
}

Sequence Tweens::NewSequence()
{
    auto core = std::make_shared<detail::SequenceCore>();
    registry().tweens.push_back(core);
    return Sequence(std::move(core));
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime)
{
    Registry& r = registry();
    ++r.updating;
    // Tweens made during this update start on the next one.
    const size_t count = r.tweens.size();
    // The size is checked again each time because a callback may call Reset, which empties the
    // list.
    for (size_t i = 0; i < count && i < r.tweens.size(); ++i) {
        // A copy, not a reference: a callback that adds a tween may reallocate the vector, and
        // Reset may drop its last owner.
        std::shared_ptr<detail::TweenCore> t = r.tweens[i];
        if (!TopLevel(*t)) continue;
        const float dt = (t->independentUpdate ? unscaledDeltaTime : deltaTime) * timeScale * t->timeScale;
        t->Update(dt);
    }
    --r.updating;
    Compact();
}

int Tweens::Kill(const void* target, bool complete)
{
    // A null target matches the top-level tweens that have no target set.
    return ForEach([target](const detail::TweenCore& t) { return t.target == target; },
                   [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete)
{
    return ForEach([](const detail::TweenCore&) { return true; },
                   [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int Tweens::Complete(const void* target)
{
    return ForEach([target](const detail::TweenCore& t) { return t.target == target && !t.complete(); },
                   [](detail::TweenCore& t) { t.Complete(); });
}

int Tweens::Pause(const void* target)
{
    return ForEach([target](const detail::TweenCore& t) { return t.target == target && t.playing(); },
                   [](detail::TweenCore& t) { t.Pause(); });
}

int Tweens::Play(const void* target)
{
    // Completed tweens are left out, since Play doesn't clear completion; they need Restart or
    // Rewind first.
    return ForEach([target](const detail::TweenCore& t) { return t.target == target && !t.playing() && !t.complete(); },
                   [](detail::TweenCore& t) { t.Play(); });
}

int Tweens::PauseAll()
{
    return ForEach([](const detail::TweenCore& t) { return t.playing(); }, [](detail::TweenCore& t) { t.Pause(); });
}

int Tweens::PlayAll()
{
    return ForEach([](const detail::TweenCore& t) { return !t.playing() && !t.complete(); },
                   [](detail::TweenCore& t) { t.Play(); });
}

bool Tweens::IsTweening(const void* target, bool alsoPaused)
{
    // Nothing here runs callbacks, so the list is read without a snapshot. TopLevel is still
    // needed, because dead entries remain until the next Compact.
    for (const auto& t : registry().tweens) {
        if (TopLevel(*t) && t->target == target && !t->complete() && (alsoPaused || t->playing())) return true;
    }
    return false;
}

int Tweens::TotalActiveTweens()
{
    int n = 0;
    for (const auto& t : registry().tweens) n += TopLevel(*t) ? 1 : 0;
    return n;
}

int Tweens::TotalPlayingTweens()
{
    int n = 0;
    for (const auto& t : registry().tweens) n += TopLevel(*t) && t->playing() ? 1 : 0;
    return n;
}

std::mt19937& Tweens::random() { return registry().random; }

void Tweens::SetRandomSeed(std::uint32_t seed) { registry().random.seed(seed); }

void Tweens::Reset()
{
    Registry& r = registry();
    // The list is moved out first, so anything that reaches the registry while the tweens release
    // their captures finds it empty. The depth counter is left alone for an enclosing walk to
    // balance.
    auto all = std::move(r.tweens);
    r.tweens.clear();
    for (const auto& t : all) t->KillSilently();
    timeScale = 1.0f;
    r.random.seed(DEFAULT_SEED);
}

}  // namespace engine
