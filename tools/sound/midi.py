"""Note names, tunes written as text, and playing them on the General MIDI sound font."""

import re
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

from audio_files import RATE, read_mono

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
DRUM_CHANNEL = 9
_TICKS_PER_BEAT = 960
_VOLUME, _PAN, _REVERB = 7, 10, 91
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 8, 9, 10, 11, 12
DULCIMER, ORGAN, ACCORDION, NYLON_GUITAR, STEEL_GUITAR = 15, 17, 21, 24, 25
MUTED_GUITAR, DRIVEN_GUITAR, UPRIGHT_BASS, FINGER_BASS, FRETLESS_BASS, SYNTH_BASS = 28, 29, 32, 33, 35, 38
CELLO, PIZZICATO, HARP, TIMPANI, STRINGS, CHOIR = 42, 45, 46, 47, 48, 52
TRUMPET, TUBA, MUTED_TRUMPET, HORN, BRASS = 56, 58, 59, 60, 61
OBOE, BASSOON, CLARINET, FLUTE, PAN_FLUTE, OCARINA = 68, 70, 71, 73, 75, 79
SQUARE_LEAD, SAW_LEAD, WARM_PAD, POLYSYNTH, HALO_PAD, SITAR, BANJO, KALIMBA = 80, 81, 89, 90, 94, 104, 105, 108
STANDARD_KIT, ROOM_KIT, ELECTRONIC_KIT, JAZZ_KIT = 0, 8, 24, 32


class Note(NamedTuple):
    """`start` and `length` are in beats."""

    start: float
    length: float
    key: int
    velocity: int = 96


class Track(NamedTuple):
    channel: int
    program: int
    notes: list
    volume: int = 100
    pan: float = 0.0
    reverb: int = 50


def pitch_class(name):
    return _STEPS[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:]]


def key_of(name):
    """The MIDI key of a name such as "F#4"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def parse_tune(text):
    """Reads "C5:2 E5 r G4+C5:4 | ...": lengths in eighths (1 if left out), r a rest, + a chord.

    A bar line must fall on the end of a 4/4 bar, which catches miscounted rhythms.
    """
    notes, beat = [], 0.0
    for word in text.split():
        if word == "|":
            if beat % 4:
                raise ValueError(f"bar line at beat {beat} in: {text}")
            continue
        names, eighths = re.fullmatch(r"([^:]+):?(.*)", word).groups()
        length = float(eighths or 1) / 2
        if names != "r":
            notes += [Note(beat, length, key_of(name)) for name in names.split("+")]
        beat += length
    return notes


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(tracks, tempo, beats):
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    for track in tracks:
        events.append((0, bytes([0xC0 | track.channel, track.program])))
        for control, value in (_VOLUME, track.volume), (_PAN, round(64 + 63 * track.pan)), (_REVERB, track.reverb):
            events.append((0, bytes([0xB0 | track.channel, control, value])))
        for note in track.notes:
            # Released a little early, so that the release cannot cut off a repeat of the same key.
            events.append((note.start, bytes([0x90 | track.channel, note.key, note.velocity])))
            events.append((note.start + note.length - 0.03, bytes([0x80 | track.channel, note.key, 0])))
    events.append((beats, b"\xff\x2f\x00"))

    body, now = bytearray(), 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * _TICKS_PER_BEAT)
        body += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_BEAT, b"MTrk", len(body)) + body


def render(tracks, tempo, target, tail, room=0.5):
    """Writes a stereo WAV file that runs on for at least `tail` seconds after the last note."""
    last = max(note.start + note.length for track in tracks for note in track.notes)
    score = target.with_suffix(".mid")
    score.write_bytes(_midi_file(tracks, tempo, last + tail * tempo / 60))
    settings = ["dynamic-sample-loading=1", "chorus.active=0", f"reverb.room-size={room}", "reverb.damp=0.3",
                "reverb.width=0.9", "reverb.level=0.7"]
    command = ["fluidsynth", "-niq", "-g", "0.3", "-r", str(RATE), "-O", "float", "-F", target]
    for setting in settings:
        command += ["-o", f"synth.{setting}"]
    subprocess.run([*command, SOUND_FONT, score], check=True, capture_output=True)


def phrase(tempo, *voices):
    """A short mono signal of (program, tune) pairs played together, peaking near 1."""
    tracks = [Track(channel, program, parse_tune(tune)) for channel, (program, tune) in enumerate(voices)]
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "phrase.wav")
        render(tracks, tempo, path, tail=1)
        return list(read_mono(path, "channels", 1, "gain", "-n", -1))
