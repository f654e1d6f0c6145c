#pragma once

namespace orvex {

// A part of a panel that fades in and out as one group (its labels, images
// and sprites) and switches its object off once faded out. The stages'
// fade effect is the one kind; a panel of a library below it finds one on
// the objects it shows and hides, and falls back to switching them on and
// off where there is none.
class PanelFade {
public:
    virtual ~PanelFade() = default;
    // Switches the object on and fades the group in.
    virtual void TriggerFadeON(bool fast) = 0;
    // Fades the group out; the object goes off when it is done.
    virtual void TriggerFadeOff(bool fast) = 0;
    // Where the group is heading: true while shown or fading in, false while
    // hidden or fading out.
    virtual bool Showing() const = 0;
    // A fade in or out is under way.
    virtual bool Fading() const = 0;
};

// An image that glitches into view and fades away again when asked; the
// stages' glitch effect is the one kind.
class PanelGlitch {
public:
    virtual ~PanelGlitch() = default;
    virtual void Glitch() = 0;
};

}  // namespace orvex
