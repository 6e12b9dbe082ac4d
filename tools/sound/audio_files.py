"""Reading, writing and measuring audio files with sox."""

import subprocess
from array import array
from typing import NamedTuple

RATE = 44100
RAW_MONO = ["-t", "f32", "-r", RATE, "-c", 1]
FLOAT_WAV = ["-e", "floating-point", "-b", 32]

# Roughly the ear's sensitivity. The cut in front keeps the treble shelf from clipping.
_WEIGHTING_CUT_DB = 6
_WEIGHTING = ["gain", -_WEIGHTING_CUT_DB, "highpass", 60, "treble", 4, 1500]


class Levels(NamedTuple):
    """Levels in dB below full scale. `average` and `loudest` (a fifth of a second) are weighted."""

    peak: float
    average: float
    loudest: float


def sox(*arguments, data=None):
    """Runs sox repeatably and without dither, so that a recipe always gives the same bytes."""
    result = subprocess.run(["sox", "-R", "-D", *map(str, arguments)], input=data, capture_output=True)
    if result.returncode != 0 or b"clipped" in result.stderr:
        raise RuntimeError(f"sox {' '.join(map(str, arguments))}: {result.stderr.decode()}")
    return result


def read_mono(path, *effects):
    return array("f", sox(path, *RAW_MONO, "-", *effects).stdout)


def write_mono(samples, path):
    sox(*RAW_MONO, "-", *FLOAT_WAV, path, data=array("f", samples).tobytes())


def statistics(path, *effects):
    """The table of sox's `stats` effect, as a map from a row's name to its overall figure."""
    lines = sox(path, "-n", *effects, "stats", "-w", 0.2).stderr.decode().splitlines()
    return {line[:10].strip(): line[10:].split()[0] for line in lines}


def levels(path):
    # The padding lets a click that is shorter than the window be measured.
    weighted = statistics(path, *_WEIGHTING, "pad", 1, 0.2)
    return Levels(
        peak=float(statistics(path)["Pk lev dB"]),
        average=float(weighted["RMS lev dB"]) + _WEIGHTING_CUT_DB,
        loudest=float(weighted["RMS Pk dB"]) + _WEIGHTING_CUT_DB,
    )


def encode(source, target, gain_db, quality):
    target.parent.mkdir(parents=True, exist_ok=True)
    sox(source, "-C", quality, "--comment", "Brassmoor", target, "gain", f"{gain_db:.2f}")


def frame_count(path):
    return int(subprocess.run(["soxi", "-s", path], check=True, capture_output=True).stdout)
