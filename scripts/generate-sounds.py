#!/usr/bin/env python3
"""Writes small placeholder WAV files (mono, 16-bit, 22050 Hz) beside the clip descriptions
under data/Sounds/ that have no recording: a two-second loop for music, a noise burst for
collisions, short tones and sweeps for everything else. Deterministic: the same files every run.
Usage: scripts/generate-sounds.py [DATA_DIR]"""

import json
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
MUSIC_SECONDS = 2.0
MAX_EFFECT_SECONDS = 1.5


def envelope(i, count):
    attack = min(count // 20 + 1, 200)
    return min(1.0, i / attack) * (1.0 - i / count)


def tone(seconds, start_hz, end_hz, level=0.5):
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        hz = start_hz + (end_hz - start_hz) * i / count
        phase += 2.0 * math.pi * hz / RATE
        out.append(level * envelope(i, count) * math.sin(phase))
    return out


def noise(seconds, seed, level=0.6):
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out, low = [], 0.0
    for i in range(count):
        low = 0.7 * low + 0.3 * rng.uniform(-1.0, 1.0)
        out.append(level * envelope(i, count) * low)
    return out


def music(seed):
    # Eight notes of a pentatonic arpeggio, each fading to zero, so the loop joins without a click.
    rng = random.Random(seed)
    scale = [220.0, 247.5, 277.2, 330.0, 370.0, 440.0]
    note_count = int(MUSIC_SECONDS * RATE / 8)
    out = []
    for _ in range(8):
        hz = rng.choice(scale)
        out += [0.35 * envelope(i, note_count) * math.sin(2.0 * math.pi * hz * i / RATE) for i in range(note_count)]
    return out


def effect(name, seconds, seed):
    if name.startswith("Collision"):
        return noise(seconds, seed)
    if name.startswith("Step") or name == "Scroll":
        return noise(seconds, seed, 0.3)
    if name.startswith("Jump") or name == "Coin" or name.startswith("Buy") or name == "ShowStar":
        return tone(seconds, 440.0, 880.0)
    if name.startswith("Crouch") or name == "MoveSide":
        return tone(seconds, 500.0, 250.0)
    return tone(seconds, 330.0 + 20.0 * (seed % 12), 660.0)


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in clipped))


def main():
    data = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data")
    for index, description in enumerate(sorted((data / "Sounds").rglob("*.json"))):
        clip = json.loads(description.read_text())
        name = clip.get("name", description.stem)
        if description.parent.name == "Music":
            samples = music(index)
        else:
            samples = effect(name, min(float(clip["length"]), MAX_EFFECT_SECONDS), index)
        write(description.with_suffix(".wav"), samples)


if __name__ == "__main__":
    main()
