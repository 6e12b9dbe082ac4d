#!/usr/bin/env python3
"""Makes the game's sounds and music from their recipes, and checks every file that it writes."""

import argparse
import random
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from functools import partial
from pathlib import Path
from typing import NamedTuple

import arranger
import audio_files
import interface_sounds
import pieces
import race_sounds
import rover_sounds
import synth
from checks import faults_of

CONTENT = Path(__file__).resolve().parents[2] / "content" / "sound"
# Levels in dB: one-shots are matched at their loudest, loops and music on average.
ONE_SHOT_LEVEL, LOOP_LEVEL, MUSIC_LEVEL, PEAK_LIMIT = -18, -21, -22, -3
EFFECT_QUALITY, MUSIC_QUALITY = 7, 4
INAUDIBLE = 0.004


class Sound(NamedTuple):
    """`recipe` is a piece for music, and otherwise a function that returns a signal."""

    folder: str
    name: str
    recipe: object
    loops: bool


def all_sounds():
    groups = (
        ("music", pieces.PIECES, True),
        ("engine", rover_sounds.ENGINE_LOOPS, True),
        ("effects", race_sounds.LOOPS | rover_sounds.LOOPS, True),
        ("effects", interface_sounds.ONE_SHOTS | race_sounds.ONE_SHOTS | rover_sounds.ONE_SHOTS, False),
    )
    return [Sound(folder, name, recipe, loops) for folder, recipes, loops in groups for name, recipe in recipes.items()]


def effect_signal(sound):
    signal = synth.normalised(synth.without_offset(sound.recipe(), sound.loops))
    if not sound.loops:
        end = max(i for i, sample in enumerate(signal) if abs(sample) > INAUDIBLE)
        # A moment of silence at both ends keeps the encoder's ringing off the first and last sample.
        margin = [0.0] * synth.frames(0.004)
        signal = margin + synth.faded(signal[:end], 0.0005, 0.01) + margin
    return synth.scaled(signal, 0.5)


def make(output, sound):
    """Writes one sound, and returns a line about it and its faults."""
    random.seed(sound.name)
    target = output / sound.folder / f"{sound.name}.ogg"
    is_music = isinstance(sound.recipe, arranger.Piece)
    with tempfile.TemporaryDirectory() as folder:
        master = Path(folder, "master.wav")
        if is_music:
            arranger.render_loop(sound.recipe, master)
        else:
            audio_files.write_mono(effect_signal(sound), master)
        levels = audio_files.levels(master)
        level = levels.average if sound.loops else levels.loudest
        wanted = MUSIC_LEVEL if is_music else LOOP_LEVEL if sound.loops else ONE_SHOT_LEVEL
        gain = min(wanted - level, PEAK_LIMIT - levels.peak)
        audio_files.encode(master, target, gain, MUSIC_QUALITY if is_music else EFFECT_QUALITY)
        frames = audio_files.frame_count(master)
    line = (f"{sound.folder + '/' + target.name:44}{frames / audio_files.RATE:8.3f} s  {'loop' if sound.loops else 'once'}"
            f"  level {level + gain:5.1f}  peak {levels.peak + gain:5.1f}")
    return line, faults_of(target, frames, sound.loops)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="names to make, such as 'tyres_*' (default: all)")
    parser.add_argument("--output", type=Path, default=CONTENT, help="folder to write to (default: content/sound)")
    parser.add_argument("--jobs", type=int, default=2, help="sounds to make at once (default: 2)")
    options = parser.parse_args()

    sounds = [sound for sound in all_sounds() if any(fnmatch(sound.name, pattern) for pattern in options.patterns)]
    if not sounds:
        parser.error("no sound has such a name")
    failed = False
    with ProcessPoolExecutor(options.jobs) as pool:
        for line, faults in pool.map(partial(make, options.output), sounds):
            print(line, *faults, sep="  ", flush=True)
            failed |= bool(faults)
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
