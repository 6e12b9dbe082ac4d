"""A small synthesiser. A signal is a list of samples; times are seconds and pitches hertz.

Wherever a frequency is asked for, a tuple of frequencies glides through them instead.
Noise comes from `random`, which is seeded with the sound's name before each recipe runs.
"""

import math
import random
from itertools import accumulate

from audio_files import RATE

# Overtones of struck things: (frequency ratio, strength).
WOOD = ((1, 1), (2.57, 0.45), (4.3, 0.2))
METAL = ((1, 1), (1.59, 0.7), (2.31, 0.6), (3.17, 0.4), (4.63, 0.3), (6.1, 0.15))
GLASS = ((1, 1), (2.32, 0.5), (4.25, 0.25))
CHIME = ((1, 1), (2, 0.3), (3.01, 0.12), (5.4, 0.06))
# Overtones of held tones.
SINE = ((1, 1),)
HOLLOW = ((1, 1), (3, 0.33), (5, 0.16), (7, 0.07))
BUZZ = tuple((n, 1 / n) for n in range(1, 11))


def frames(seconds):
    return round(seconds * RATE)


def _line(points, count):
    """`count` values along straight lines through evenly spaced points."""
    step = (len(points) - 1) / count
    values = []
    for i in range(count):
        index, fraction = divmod(i * step, 1)
        start, end = points[int(index)], points[int(index) + 1]
        values.append(start + (end - start) * fraction)
    return values


def _glide(frequency, count):
    if not isinstance(frequency, tuple):
        return [frequency] * count
    return [math.exp(value) for value in _line([math.log(f) for f in frequency], count)]


def scaled(signal, gain):
    return [sample * gain for sample in signal]


def normalised(signal, peak=1.0):
    return scaled(signal, peak / max(map(abs, signal)))


def mix(*layers):
    """Adds layers, each a signal, (signal, gain) or (signal, gain, start time)."""
    result = []
    for layer in layers:
        signal, gain, start = (*layer, 0)[:3] if isinstance(layer, tuple) else (layer, 1, 0)
        first = frames(start)
        last = first + len(signal)
        result += [0.0] * (last - len(result))
        result[first:last] = [a + b * gain for a, b in zip(result[first:last], signal)]
    return result


def tone(seconds, frequency, overtones=SINE):
    phases = list(accumulate(f * math.tau / RATE for f in _glide(frequency, frames(seconds))))
    return mix(*(([math.sin(phase * ratio) for phase in phases], gain) for ratio, gain in overtones))


def resonate(signal, frequency, q):
    """A band-pass filter (state-variable, so it stays stable while its frequency moves)."""
    band = low = 0.0
    result = []
    for sample, centre in zip(signal, _glide(frequency, len(signal))):
        g = math.tan(math.pi * centre / RATE)
        output = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        low += 2 * g * output
        band = 2 * output - band
        result.append(output)
    return normalised(result)


def noise(seconds, frequency, q=1.0):
    """Noise around a frequency; a larger `q` is narrower, and whistles."""
    white = [random.uniform(-1, 1) for _ in range(frames(seconds))]
    return resonate(resonate(white, frequency, q), frequency, 0.5)


def shaped(signal, *heights):
    """Follows an envelope through evenly spaced heights."""
    return [sample * height for sample, height in zip(signal, _line(heights, len(signal)))]


def faded(signal, fade_in, fade_out):
    rise, fall, last = frames(fade_in), frames(fade_out), len(signal) - 1
    return [sample * min(1, i / rise, (last - i) / fall) for i, sample in enumerate(signal)]


def decaying(signal, attack=0.001):
    """Dies away exponentially over the signal's length."""
    rate = -5.5 / len(signal)
    return faded([sample * math.exp(rate * i) for i, sample in enumerate(signal)], attack, 0.003)


def fluttering(signal, frequency, depth):
    wave = tone(len(signal) / RATE, frequency)
    return [sample * (1 - depth * (0.5 + 0.5 * w)) for sample, w in zip(signal, wave)]


def overdriven(signal, drive):
    return [math.tanh(sample) for sample in normalised(signal, drive)]


def echoing(signal, delay, feedback, repeats=3):
    return mix(*((signal, feedback**n, delay * n) for n in range(repeats + 1)))


def burst(seconds, frequency, q=1.0):
    return normalised(decaying(noise(seconds, frequency, q)))


def thump(seconds, frequency):
    """A drum-like blow that drops to `frequency`."""
    return decaying(tone(seconds, (frequency * 2.2, frequency * 1.2, frequency, frequency * 0.9)))


def strike(seconds, frequency, material):
    """A struck object, whose higher overtones die sooner."""
    partials = [
        (decaying(tone(seconds / ratio**0.6, frequency * ratio)), gain)
        for ratio, gain in material
        if frequency * ratio < 16000
    ]
    return normalised(mix(*partials, (burst(0.008, min(frequency * 3, 7000)), 0.4)))


def whoosh(seconds, *frequencies, q=1.5):
    return normalised(shaped(noise(seconds, frequencies, q), 0, 0.35, 1, 0.6, 0.2, 0))


def bubble(frequency):
    return decaying(tone(0.03 + 25 / frequency, (frequency, frequency * 1.9)), attack=0.003)


def scatter(seconds, count, grain, lowest, highest, dying=True):
    """Strews `grain(frequency)` about: thinning out like debris, or evenly when not `dying`."""
    layers = []
    for _ in range(count):
        when = random.random() ** (1.7 if dying else 1)
        gain = random.uniform(0.3, 1) * (1 - 0.85 * when if dying else 1)
        frequency = lowest * (highest / lowest) ** random.random()
        layers.append((grain(frequency), gain, when * seconds))
    return normalised(mix(*layers))


def pebble(frequency):
    return burst(0.04, frequency, 3)


def shard(frequency):
    return strike(0.16, frequency, GLASS)


def scrap(frequency):
    return strike(0.14, frequency, METAL)


def ratchet(count, interval, first, last):
    clicks = (strike(0.035, frequency, METAL) for frequency in _glide((first, last), count))
    return mix(*((click, 0.7 + 0.3 * (i % 2), i * interval) for i, click in enumerate(clicks)))


def wrapped(signal, seconds):
    """Makes a loop of separate events: what rings past the end is heard over the start."""
    length = frames(seconds)
    return mix([0.0] * length, *(signal[i : i + length] for i in range(0, len(signal), length)))


def noise_loop(seconds, frequency, q=1.0):
    """Steady noise whose end is cross-faded into its start at constant power."""
    overlap = 0.25
    signal, length, count = noise(seconds + overlap, frequency, q), frames(seconds), frames(overlap)
    for i in range(count):
        angle = i / count * math.pi / 2
        signal[i] = signal[i] * math.sin(angle) + signal[length + i] * math.cos(angle)
    return signal[:length]


def without_offset(signal, loops):
    """Removes DC and subsonic drift. A loop runs through twice, so the filter is settled at its seam."""
    drift = 0.0
    result = []
    for sample in signal * 2 if loops else signal:
        drift += (sample - drift) * math.tau * 22 / RATE
        result.append(sample - drift)
    return result[-len(signal) :]
