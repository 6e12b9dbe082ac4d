"""Turns a piece (themes, and who plays what in each section) into a seamless stereo loop."""

import math
import random
import re
from collections import defaultdict
from typing import NamedTuple

import midi
from audio_files import FLOAT_WAV, RATE, levels, sox
from midi import Note, Track

_TAIL_SECONDS = 6
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "M7": (0, 4, 7, 11)}
_DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 43, "open_hat": 46, "tom": 47, "crash": 49,
    "ride": 51, "tambourine": 54, "bongo": 60, "conga": 63, "low_conga": 64, "shaker": 70, "block": 76,
    "low_block": 77, "triangle": 81, "sleigh": 83,
}
_DRUM_VELOCITIES = {"X": 108, "x": 84, "o": 58}


class Instrument(NamedTuple):
    """`level` is its loudness in dB against the others, however loud the sound font made it."""

    program: int
    level: float
    pan: float = 0.0
    reverb: int = 55
    is_kit: bool = False


class Theme:
    """Chords, one word a bar ("Gm,C" splits a bar), and the tune over them."""

    def __init__(self, chords, tune=""):
        self.bars = [[self._parse_chord(name) for name in bar.split(",")] for bar in chords.split()]
        self.beats = 4 * len(self.bars)
        self.tune = midi.parse_tune(tune)
        if any(note.start + note.length > self.beats for note in self.tune):
            raise ValueError(f"the tune outlasts its chords: {tune}")

    @staticmethod
    def _parse_chord(name):
        root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
        return [midi.pitch_class(root) + interval for interval in _QUALITIES[quality]]

    def chord_at(self, beat):
        bar = self.bars[int(beat // 4)]
        return bar[int(beat % 4 / 4 * len(bar))]


class Melody(NamedTuple):
    """Plays the theme's tune."""

    instrument: Instrument
    octaves: int = 0

    def notes(self, theme):
        for note in theme.tune:
            yield note._replace(key=note.key + 12 * self.octaves, velocity=100 if note.start % 2 == 0 else 91)


class SecondVoice(NamedTuple):
    """Follows the tune's longer notes on the nearest chord tone a third or more below."""

    instrument: Instrument
    octaves: int = 0

    def notes(self, theme):
        for note in theme.tune:
            if note.length >= 1:
                tones = {tone % 12 for tone in theme.chord_at(note.start)}
                key = next(key for key in range(note.key - 3, 0, -1) if key % 12 in tones)
                yield note._replace(key=key + 12 * self.octaves)


class Figure(NamedTuple):
    """Accompanies with a bar of even steps, in the octave from the note `lowest` up.

    1, 3, 5, 8, t (the tenth) and w (the twelfth) are tones of the chord, c is all of it and p its
    root and fifth; - holds and . rests.
    """

    instrument: Instrument
    lowest: str
    steps: str

    def notes(self, theme):
        step = 4 / len(self.steps)
        for bar in range(0, theme.beats, 4):
            for match in re.finditer(r"[^-.]-*", self.steps):
                start = bar + match.start() * step
                for key in self._keys(match[0][0], theme.chord_at(start)):
                    yield Note(start, len(match[0]) * step, key, 94 if start % 1 == 0 else 82)

    def _keys(self, symbol, chord):
        lowest = midi.key_of(self.lowest)
        close = [lowest + (tone - lowest) % 12 for tone in chord]
        if symbol == "c":
            return close
        third = chord[1] - chord[0]
        intervals = {"1": [0], "3": [third], "5": [7], "8": [12], "t": [12 + third], "w": [19], "p": [0, 7]}
        return [close[0] + interval for interval in intervals[symbol]]


class Groove:
    """A bar of even steps for each drum (X hard, x medium, o soft).

    With a `fill`, a section opens on a cymbal and ends with the fill in place of its last half bar.
    """

    def __init__(self, instrument, fill=None, **drums):
        self.instrument, self._fill, self._drums = instrument, fill, drums

    def notes(self, theme):
        hits = [hit for bar in range(0, theme.beats, 4) for hit in self._hits(self._drums, bar, 4)]
        if not self._fill:
            return hits
        fill_start = theme.beats - 2
        cymbal = Note(0, 1, _DRUM_KEYS["crash"], _DRUM_VELOCITIES["x"])
        return [cymbal, *(hit for hit in hits if hit.start < fill_start), *self._hits(self._fill, fill_start, 2)]

    @staticmethod
    def _hits(drums, start, beats):
        for drum, steps in drums.items():
            for i, symbol in enumerate(steps):
                if symbol != ".":
                    yield Note(start + i * beats / len(steps), 0.2, _DRUM_KEYS[drum], _DRUM_VELOCITIES[symbol])


class Piece(NamedTuple):
    """Each section is (theme, *players). `swing` delays off-beat eighths, in beats."""

    tempo: int
    sections: list
    room: float = 0.5
    swing: float = 0.0

    @property
    def frames(self):
        return round(sum(theme.beats for theme, *_ in self.sections) * 60 / self.tempo * RATE)


def _notes_by_instrument(piece):
    def swung(beat):
        return beat + piece.swing * (1 - abs(beat % 1 * 2 - 1))

    notes, offset = defaultdict(list), 0
    for theme, *players in piece.sections:
        for player in players:
            for note in player.notes(theme):
                start, end = swung(note.start), swung(note.start + note.length)
                velocity = note.velocity + random.randint(-5, 5)
                notes[player.instrument].append(Note(offset + start, end - start, note.key, velocity))
        offset += theme.beats
    return notes


def _excess_loudness(instrument, track, tempo, folder):
    """How many dB above its wanted level an instrument is in its four busiest bars, heard alone."""
    passages = defaultdict(list)
    for note in track.notes:
        passages[note.start // 16].append(note._replace(start=note.start % 16))
    path = folder / "solo.wav"
    midi.render([track._replace(notes=max(passages.values(), key=len))], tempo, path, tail=0.2)
    return levels(path).loudest - instrument.level


def _balanced_tracks(piece, folder):
    channels = (channel for channel in range(16) if channel != midi.DRUM_CHANNEL)
    tracks, excesses = [], []
    for instrument, notes in _notes_by_instrument(piece).items():
        channel = midi.DRUM_CHANNEL if instrument.is_kit else next(channels)
        tracks.append(Track(channel, instrument.program, notes, 127, instrument.pan, instrument.reverb))
        excesses.append(_excess_loudness(instrument, tracks[-1], piece.tempo, folder))
    # The weakest stays at full volume; MIDI volume falls by 40 dB a decade.
    return [track._replace(volume=round(127 * math.pow(10, (min(excesses) - excess) / 40)))
            for track, excess in zip(tracks, excesses)]


def render_loop(piece, target):
    """Writes a WAV file of exactly the piece's length, whose last notes ring on over its first."""
    folder = target.parent
    played, filtered, tail = (folder / f"{name}.wav" for name in ("played", "filtered", "tail"))
    midi.render(_balanced_tracks(piece, folder), piece.tempo, played, _TAIL_SECONDS, piece.room)
    sox(played, *FLOAT_WAV, filtered, "highpass", 28, "treble", 2, 5000)
    sox(filtered, tail, "trim", f"{piece.frames}s", "fade", "t", 0, -0, 1)
    sox("-m", "-v", 1, filtered, "-v", 1, tail, target, "trim", 0, f"{piece.frames}s")
