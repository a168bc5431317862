#!/usr/bin/env python3
"""Synthesises data/sounds: the looping tune, the button click and the new-soldier chime.

Run it from anywhere. The output is the same on every run, and is committed.
"""

import math
import random
import struct
import wave
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "data" / "sounds"
RATE = 22050
EIGHTH = 6300  # samples: 105 beats a minute
BAR = 8 * EIGHTH

# One bar a row: its chord, then eight eighth notes. "-" holds the note before it and "." is a rest.
VERSE = [
    ("C", "E5 -  G5 E5 C5 -  G4 C5"),
    ("Am", "E5 -  D5 C5 A4 -  -  . "),
    ("F", "A4 C5 F5 -  E5 -  C5 A4"),
    ("G", "D5 -  -  B4 G4 -  .  G4"),
    ("C", "E5 -  G5 E5 C5 -  D5 E5"),
    ("Am", "A5 -  G5 E5 C5 -  -  . "),
]
HALF_CLOSE = [("Dm", "F5 -  E5 D5 A4 -  C5 D5"), ("G", "D5 -  -  -  .  G4 B4 D5")]
FULL_CLOSE = [("G", "D5 -  F5 D5 B4 -  A4 B4"), ("C", "C5 -  -  -  .  .  .  . ")]
BRIDGE = [
    ("F", "A4 -  -  C5 F5 -  -  E5"),
    ("G", "D5 -  -  -  B4 -  G4 - "),
    ("Em", "G4 -  -  B4 E5 -  -  D5"),
    ("Am", "C5 -  -  -  A4 -  -  . "),
    ("Dm", "F4 -  A4 -  D5 -  E5 F5"),
    ("C", "E5 -  -  -  G5 -  E5 - "),
    ("F", "F5 -  E5 -  D5 -  C5 - "),
    ("G", "D5 -  -  -  -  -  .  G4"),
]
CHORDS = {  # the bass note first
    "C": "C3 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Em": "E3 G3 B3 E4",
    "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4",
    "Am": "A2 A3 C4 E4",
}


def frequency(note):
    semitone = "C.D.EF.G.A.B".index(note[0]) + 12 * int(note[1])
    return 440 * 2 ** ((semitone - 57) / 12)


def shaped(samples, attack, release):
    """Fades both ends, in seconds, so that a note never starts or stops with a click."""
    last = len(samples) - 1
    return [s * min(1, i / (attack * RATE), (last - i) / (release * RATE)) for i, s in enumerate(samples)]


def times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def struck(hertz, seconds, partials):
    """A struck or plucked note. A partial is (multiple of the pitch, level, decay per second)."""
    samples = [
        sum(level * math.exp(-decay * t) * math.sin(math.tau * hertz * multiple * t)
            for multiple, level, decay in partials)
        for t in times(seconds)
    ]
    return shaped(samples, 0.004, seconds / 4)


def marimba(hertz, seconds):
    return struck(hertz, seconds + 0.4, [(1, 1, 4), (2, 0.12, 7), (4, 0.16, 22)])


def harp(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, 6), (2, 0.35, 9), (3, 0.12, 14)])


def bass(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, 3), (2, 0.5, 5), (3, 0.18, 8)])


def bell(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, 4.5), (2, 0.3, 7), (3.01, 0.12, 11)])


def flute(hertz, seconds):
    def sample(t):
        phase = math.tau * hertz * t + min(t, 0.5) * math.sin(math.tau * 5 * t)
        return 0.55 * math.exp(-0.6 * t) * (math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.06 * math.sin(3 * phase))

    return shaped([sample(t) for t in times(seconds + 0.05)], 0.05, 0.12)


def brush(noise):
    """A soft tap on a toy drum."""
    samples, smoothed = [], 0
    for t in times(0.1):
        smoothed += 0.45 * (noise.uniform(-1, 1) - smoothed)
        samples.append(smoothed * math.exp(-45 * t))
    return shaped(samples, 0.003, 0.02)


def mix(track, start, samples, level):
    """What runs past the end of the track wraps to its start, which makes a loop seamless."""
    for i, sample in enumerate(samples):
        track[(start + i) % len(track)] += sample * level


def play_melody(track, start, bar, voice):
    notes = bar.split()
    for step, note in enumerate(notes):
        if note in "-.":
            continue
        length = 1
        while notes[step + length:step + length + 1] == ["-"]:
            length += 1
        mix(track, start + step * EIGHTH, voice(frequency(note), length * EIGHTH / RATE), 0.5)


def play_backing(track, start, chord, noise):
    root, *upper = (frequency(note) for note in CHORDS[chord].split())
    mix(track, start, bass(root, 0.9), 0.36)
    mix(track, start + 4 * EIGHTH, bass(root * 1.5, 0.8), 0.24)
    for step, string in ((1, 0), (2, 1), (3, 2), (5, 0), (6, 2), (7, 1)):
        mix(track, start + step * EIGHTH, harp(upper[string], 0.7), 0.16)
    for step, level in ((2, 0.16), (6, 0.16), (7, 0.08)):
        mix(track, start + step * EIGHTH, brush(noise), level)


def music():
    sections = [
        (VERSE + HALF_CLOSE, marimba),
        (VERSE + FULL_CLOSE, marimba),
        (BRIDGE, flute),
        (VERSE + FULL_CLOSE, flute),
    ]
    bars = [(chord, notes, voice) for section, voice in sections for chord, notes in section]
    track = [0.0] * (len(bars) * BAR)
    noise = random.Random(1)
    for index, (chord, notes, voice) in enumerate(bars):
        play_melody(track, index * BAR, notes, voice)
        play_backing(track, index * BAR, chord, noise)
    dry = list(track)
    for delay, level in ((1543, 0.12), (2711, 0.09), (EIGHTH, 0.1), (2 * EIGHTH, 0.05)):  # a small room
        mix(track, delay, dry, level)
    return track


def click():
    """A wooden pop that rises in pitch."""
    samples = [math.exp(-55 * t) * math.sin(math.tau * (520 * t + 4200 * t * t)) for t in times(0.09)]
    return shaped(samples, 0.001, 0.02)


def chime():
    track = [0.0] * int(1.2 * RATE)
    for step, note in enumerate("G5 C6 E6 G6".split()):
        mix(track, int(step * 0.07 * RATE), bell(frequency(note), 0.95), 1)
    return track


def write(name, samples, peak):
    """Writes 16-bit mono, scaled so that the loudest sample is `peak` of full scale."""
    gain = peak * 32767 / max(map(abs, samples))
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    # The three peaks add up to no more than full scale, so the mix cannot clip either.
    write("music", music(), 0.3)
    write("button", click(), 0.32)
    write("getSoldier", chime(), 0.38)


if __name__ == "__main__":
    main()
