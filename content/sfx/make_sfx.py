#!/usr/bin/env python3
"""Writes the game's own hit and effect sounds: short mono 16-bit WAV files.

Three hit sets (blast, electric, noise), each with a normal, bad and perfect
hit and a rail start, rail and rail end, the shared miss, wall, section and
reward sounds, and the menu room's music (an intro and a loop). Run it again after changing a sound; the output is the
same on every machine (the noise is seeded).

    python3 content/sfx/make_sfx.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = 0.8 / peak
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * gain)) * 32767)) for s in samples))


def envelope(i, n, attack=0.004, power=2.0):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    return a * (1 - i / n) ** power


def tone(seconds, pitch, end_pitch=None, shape="sine", power=2.0, noise=0.0, seed=1):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    end_pitch = end_pitch or pitch
    phase = 0.0
    out = []
    for i in range(n):
        f = pitch + (end_pitch - pitch) * i / n
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        else:  # saw
            v = ((phase / (2 * math.pi)) % 1.0) * 2 - 1
            v *= 0.6
        v = v * (1 - noise) + (rng.uniform(-1, 1) * noise)
        out.append(v * envelope(i, n, power=power))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def then(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def low_pass(samples, amount):
    out, last = [], 0.0
    for s in samples:
        last += amount * (s - last)
        out.append(last)
    return out


SETS = {
    # A punchy thump with a burst of noise on top.
    "blast": lambda pitch, seed: mix(tone(0.14, pitch * 0.5, pitch * 0.25, power=3),
                                     tone(0.05, pitch, shape="sine", noise=0.9, power=3, seed=seed)),
    # A buzzing square that drops in pitch.
    "electric": lambda pitch, seed: tone(0.11, pitch * 1.5, pitch * 0.75, shape="square", power=2.5),
    # A soft, filtered click of noise.
    "noise": lambda pitch, seed: low_pass(tone(0.08, pitch, noise=1.0, power=4, seed=seed), min(0.9, pitch / 2000)),
}
KINDS = {"hit": 440, "hit_bad": 300, "hit_perfect": 660, "line_start": 520, "line": 390, "line_end": 780}


def main():
    for set_name, make in SETS.items():
        for seed, (kind, pitch) in enumerate(KINDS.items(), start=1):
            write(f"{set_name}_{kind}", make(pitch, seed))
    write("fail", tone(0.25, 220, 110, shape="saw", power=1.5))
    write("fail_wall", mix(tone(0.3, 90, 60, power=2), tone(0.12, 400, noise=1.0, power=3, seed=9)))
    write("combo", then(tone(0.08, 523), tone(0.08, 659), tone(0.12, 784)))
    write("combo_end", mix(tone(0.5, 523, power=1.5), tone(0.5, 659, power=1.5), tone(0.5, 784, power=1.5)))
    write("combo_fail", then(tone(0.12, 392, power=1), tone(0.2, 311, power=1.5)))
    write("reward", then(tone(0.07, 784), tone(0.07, 988), tone(0.07, 1175), tone(0.2, 1568)))
    # The menu music: soft chords, an intro that rises into a loop of four bars.
    chord = lambda root, seconds: mix(*(tone(seconds, root * r, power=0.6) for r in (1, 1.25, 1.5)))
    write("menu_intro", then(chord(196, 0.5), chord(220, 0.5)))
    write("menu_loop", then(chord(262, 0.75), chord(220, 0.75), chord(175, 0.75), chord(196, 0.75)))


if __name__ == "__main__":
    main()
