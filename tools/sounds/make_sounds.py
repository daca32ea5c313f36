#!/usr/bin/env python3
"""Synthesises every sound of the game into Resources/Sounds/*.ogg.

Pure standard library: each sound is built from sine, triangle and noise
voices with simple envelopes, written as a 22.05 kHz mono WAV, then encoded
to OGG Vorbis with sox. Run from anywhere: tools/sounds/make_sounds.py
The output is committed; rerun only when a sound changes.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "Sounds")

NOTE = {n: i for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def freq(name):
    """'A4' -> 440 Hz; 'C#5' etc."""
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((NOTE[pitch] + 12 * (octave - 4) - 9) / 12)


def buffer(seconds):
    return [0.0] * int(seconds * RATE)


def env(t, length, attack=0.005, release=0.08):
    """Attack-release envelope, 0..1."""
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def add_tone(buf, start, length, f, amp=0.3, shape="sine", decay=0.0, attack=0.005, release=0.08, slide=0.0):
    """Adds a tone; `decay` makes it fade exponentially, `slide` glides the pitch (Hz per second)."""
    s0 = int(start * RATE)
    n = int(length * RATE)
    phase = 0.0
    for i in range(n):
        if s0 + i >= len(buf):
            break
        t = i / RATE
        ff = max(20.0, f + slide * t)
        phase += 2 * math.pi * ff / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        elif shape == "pluck":  # bright start that mellows
            v = math.sin(phase) + 0.5 * math.exp(-t * 12) * math.sin(2 * phase) + 0.25 * math.exp(-t * 20) * math.sin(3 * phase)
        else:
            v = math.sin(phase)
        e = env(t, length, attack, release) * (math.exp(-decay * t) if decay else 1.0)
        buf[s0 + i] += amp * e * v


def add_noise(buf, start, length, amp=0.3, decay=6.0, smooth=0.0, seed=1):
    """Filtered noise burst; `smooth` (0..1) low-passes it."""
    rng = random.Random(seed)
    s0 = int(start * RATE)
    last = 0.0
    for i in range(int(length * RATE)):
        if s0 + i >= len(buf):
            break
        t = i / RATE
        x = rng.uniform(-1, 1)
        last = last * smooth + x * (1 - smooth)
        buf[s0 + i] += amp * last * math.exp(-decay * t) * env(t, length, 0.002, 0.05)


def write(name, buf, gain=0.9):
    peak = max(1e-9, max(abs(v) for v in buf))
    scale = gain / peak  # every sound peaks at its gain, so levels match
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, name + ".wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in buf))
        out = os.path.join(OUT, name + ".ogg")
        subprocess.run(["sox", wav_path, "-C", "3", out], check=True)
    print("wrote", os.path.relpath(out))


def music(name, bars, chords, melody, bpm, bass_shape="triangle", lead="pluck", pad_amp=0.06):
    """A loop of `bars` bars of 4 beats: one chord per bar, melody as (beat, note, beats)."""
    beat = 60.0 / bpm
    total = bars * 4 * beat
    buf = buffer(total)
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        root = chord[0]
        for b in range(4):  # bass on every beat, octave on the off-beats
            note = root[:-1] + str(int(root[-1]) - 1) if b % 2 == 0 else root
            add_tone(buf, t0 + b * beat, beat * 0.9, freq(note), 0.22, bass_shape, decay=3.0)
        for n in chord:  # soft pad
            add_tone(buf, t0, 4 * beat, freq(n), pad_amp, "sine", attack=0.3, release=0.4)
    for start, note, length in melody:
        add_tone(buf, start * beat, length * beat, freq(note), 0.2, lead, decay=2.5, release=0.05)
    # Soft hi-hat ticks on the off-beats.
    for i in range(bars * 8):
        if i % 2 == 1:
            add_noise(buf, i * beat / 2, 0.05, 0.05, decay=60, seed=i)
    write(name, buf, gain=0.7)


def main():
    if subprocess.run(["sox", "--version"], capture_output=True).returncode != 0:
        sys.exit("sox is needed (scripts/setup installs it)")

    # Main menu: bright and bouncy, C major, 8 bars at 112 bpm (about 17 s, loops seamlessly).
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2
    tune = ["E5", "G5", "C6", "G5", "A5", "G5", "E5", "D5", "C5", "E5", "A5", "E5", "F5", "E5", "D5", "B4",
            "C5", "E5", "G5", "E5", "A5", "C6", "A5", "E5", "F5", "A5", "C6", "A5", "G5", "F5", "D5", "B4"]
    melody = [(i, n, 0.9) for i, n in enumerate(tune)]
    music("BG_Main", 8, chords, melody, 112)

    # In a level: calmer, A minor, sparse, 8 bars at 96 bpm.
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["G3", "B3", "D4"]] * 2
    tune = [(0, "E5", 1.5), (2, "C5", 1.5), (4, "A4", 3), (8, "F5", 1.5), (10, "E5", 1.5), (12, "C5", 3),
            (16, "E5", 1), (17, "G5", 1), (18, "E5", 2), (20, "D5", 3), (24, "C5", 1.5), (26, "B4", 1.5),
            (28, "A4", 3)]
    music("BG_Level", 8, chords, tune, 96, lead="sine", pad_amp=0.05)

    # Win: a rising arpeggio with a sparkle on top.
    buf = buffer(1.6)
    for i, n in enumerate(["C5", "E5", "G5", "C6"]):
        add_tone(buf, i * 0.11, 0.9 - i * 0.1, freq(n), 0.3, "pluck", decay=3)
    for i, n in enumerate(["G6", "C7", "E7"]):
        add_tone(buf, 0.5 + i * 0.07, 0.5, freq(n), 0.08, "sine", decay=6)
    add_tone(buf, 0.44, 1.1, freq("C4"), 0.18, "triangle", decay=2)
    write("GameWin", buf)

    # Fail: a falling two-step with a sagging pitch.
    buf = buffer(1.4)
    add_tone(buf, 0.0, 0.35, freq("E4"), 0.3, "triangle", slide=-20)
    add_tone(buf, 0.35, 0.35, freq("D#4"), 0.3, "triangle", slide=-25)
    add_tone(buf, 0.7, 0.7, freq("D4"), 0.3, "triangle", slide=-60, decay=2)
    write("GameFail", buf)

    # Coin: two quick high notes.
    buf = buffer(0.35)
    add_tone(buf, 0.0, 0.09, freq("B5"), 0.3, "pluck", release=0.02)
    add_tone(buf, 0.08, 0.27, freq("E6"), 0.3, "pluck", decay=8)
    write("Coin_Get", buf)

    # Something picked up (action triggers): three bright rising notes.
    buf = buffer(0.4)
    add_tone(buf, 0.0, 0.08, freq("G5"), 0.28, "pluck", release=0.02)
    add_tone(buf, 0.07, 0.08, freq("C6"), 0.28, "pluck", release=0.02)
    add_tone(buf, 0.14, 0.26, freq("G6"), 0.25, "pluck", decay=9)
    write("GetSomething", buf)

    # Button: a short soft pop.
    buf = buffer(0.07)
    add_tone(buf, 0.0, 0.07, 900, 0.4, "sine", decay=40, slide=-6000, release=0.02)
    write("Btn_Click", buf, gain=0.6)

    # Drawing: a short crayon scratch, repeated while drawing.
    buf = buffer(0.12)
    add_noise(buf, 0, 0.12, 0.25, decay=10, smooth=0.55, seed=7)
    write("Draw_Line", buf, gain=0.35)

    # Explosion: a low rumble with a crack.
    buf = buffer(1.0)
    add_noise(buf, 0, 1.0, 0.6, decay=4, smooth=0.93, seed=3)
    add_noise(buf, 0, 0.08, 0.4, decay=30, smooth=0.2, seed=4)
    add_tone(buf, 0, 0.6, 70, 0.4, "sine", decay=5, slide=-40)
    write("Explosion", buf)

    # Hit: a dull thud.
    buf = buffer(0.18)
    add_tone(buf, 0, 0.18, 140, 0.5, "sine", decay=18, slide=-300)
    add_noise(buf, 0, 0.05, 0.2, decay=50, smooth=0.6, seed=9)
    write("Hit", buf)

    # Bow: a twang.
    buf = buffer(0.4)
    add_tone(buf, 0, 0.4, 220, 0.35, "pluck", decay=9, slide=-60)
    write("Bow_Shoot", buf)

    # Whoosh: wind and portals.
    buf = buffer(0.5)
    add_noise(buf, 0, 0.5, 0.35, decay=3, smooth=0.85, seed=11)
    write("Whoosh", buf, gain=0.6)


if __name__ == "__main__":
    main()
