#pragma once

#include <memory>
#include <utility>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

// A handle to a timeline of tweens and callbacks, made by `Tweens::NewSequence()`.
// Build it in the frame it is made (it starts on the next update); a tween
// added to it must not have started, and from then on only the sequence
// drives it. The whole sequence is a tween too: delay, loops, ease, time
// scale, callbacks, pause, kill. Killing it kills what it holds.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenControls(core), m_sequence(std::move(core)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween) { return Add(&detail::SequenceCore::Append, tween.core()); }
    Sequence& Append(const Sequence& sequence) { return Add(&detail::SequenceCore::Append, sequence.core()); }
    // At the start of the last tween appended, joined or inserted.
    Sequence& Join(const Tween& tween) { return Add(&detail::SequenceCore::Join, tween.core()); }
    Sequence& Join(const Sequence& sequence) { return Add(&detail::SequenceCore::Join, sequence.core()); }
    Sequence& Insert(float time, const Tween& tween)
    {
        if (m_sequence) m_sequence->Insert(time, tween.core());
        return *this;
    }
    Sequence& Insert(float time, const Sequence& sequence)
    {
        if (m_sequence) m_sequence->Insert(time, sequence.core());
        return *this;
    }
    Sequence& AppendInterval(float seconds)
    {
        if (m_sequence) m_sequence->AppendInterval(seconds);
        return *this;
    }
    Sequence& PrependInterval(float seconds)
    {
        if (m_sequence) m_sequence->PrependInterval(seconds);
        return *this;
    }
    Sequence& AppendCallback(TweenCallback callback)
    {
        if (m_sequence) m_sequence->AppendCallback(std::move(callback));
        return *this;
    }
    Sequence& InsertCallback(float time, TweenCallback callback)
    {
        if (m_sequence) m_sequence->InsertCallback(time, std::move(callback));
        return *this;
    }

    // The sequence as a plain tween handle (to store beside other tweens).
    Tween AsTween() const { return Tween(m_core); }
    operator Tween() const { return AsTween(); }

private:
    Sequence& Add(bool (detail::SequenceCore::*add)(const std::shared_ptr<detail::TweenCore>&),
                  const std::shared_ptr<detail::TweenCore>& tween)
    {
        if (m_sequence) (m_sequence.get()->*add)(tween);
        return *this;
    }

    std::shared_ptr<detail::SequenceCore> m_sequence;
};

}  // namespace engine
