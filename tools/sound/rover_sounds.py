"""Sounds of the rover: skids, knocks, alarms, breakage and the engine."""

import random
from functools import partial

import pieces
from midi import hertz
from synth import (BUZZ, CHIME, HOLLOW, METAL, bubble, burst, decaying, echoing, faded, fluttering, mix, noise_loop,
                   overdriven, pebble, ratchet, scatter, scrap, shaped, strike, thump, tone, wrapped)

LOOP_SECONDS = 3
# Strokes a second at pitch 1. The high loops lie exactly an octave above the low ones, so that
# pitch curves in the ratio 2:1 keep the two in tune while they cross over.
LOW_STROKES, HIGH_STROKES = 44, 88


def _bed(frequency, q, flutter, depth):
    """Looping noise. `flutter` must be a whole number of hertz to meet itself at the seam."""
    return fluttering(noise_loop(LOOP_SECONDS, frequency, q), flutter, depth)


def _grains(count, grain, lowest, highest):
    return wrapped(scatter(LOOP_SECONDS, count, grain, lowest, highest, dying=False), LOOP_SECONDS)


def tyres_skid_ground():
    return mix(_bed(420, 1, 19, 0.45), (_bed(1050, 14, 7, 0.5), 0.45), (_grains(200, pebble, 600, 3000), 0.7))


def tyres_skid_liquid():
    return mix((_bed(900, 0.8, 5, 0.55), 0.8), _grains(150, bubble, 220, 1300))


def tyres_skid_sand():
    return mix(_bed(2600, 0.7, 9, 0.25), (_bed(500, 0.8, 4, 0.3), 0.5), (_grains(160, pebble, 3500, 7000), 0.3))


def tyres_skid_snow():
    return mix((_bed(750, 1.5, 27, 0.7), 0.6), _grains(330, partial(burst, 0.025, q=7), 900, 2600))


def tyres_skid_acid():
    return mix((_bed(5200, 1.5, 31, 0.5), 0.6), _grains(70, bubble, 130, 480), (_grains(160, bubble, 1500, 3600), 0.3))


def boost_active():
    return overdriven(mix(_bed(130, 0.9, 29, 0.45), (_bed(650, 0.7, 17, 0.3), 0.7), (_bed(2800, 1, 3, 0.15), 0.25),
                          (_bed(1750, 30, 2, 0.2), 0.2)), 1.6)


def part_ground_hit():
    return mix(thump(0.2, 85), (burst(0.16, 420), 0.8), (scrap(290), 0.45), (scatter(0.16, 6, pebble, 700, 2200), 0.25))


def part_liquid_hit():
    return mix(bubble(140), (burst(0.5, (2600, 900), 0.7), 0.8, 0.01), (scatter(0.45, 18, bubble, 350, 1600), 0.5, 0.05))


def part_sand_hit():
    return mix(thump(0.17, 72), (burst(0.14, 300), 0.6), (burst(0.38, (3200, 1800), 0.6), 0.45, 0.01))


def part_snow_hit():
    return mix((thump(0.16, 95), 0.8), scatter(0.17, 26, partial(burst, 0.025, q=6), 800, 2800), (burst(0.22, 650), 0.4))


def out_of_fuel():
    coughs = ((mix(thump(0.16, 95 - 8 * i), (burst(0.13, 520 - 50 * i), 0.8)), 1 - 0.1 * i, start)
              for i, start in enumerate((0, 0.11, 0.26, 0.47, 0.78)))
    run_down = shaped(tone(1.3, (260, 150, 48), BUZZ), 0, 1, 0.8, 0.6, 0.4, 0.2, 0)
    return mix(*coughs, (run_down, 0.2), (burst(0.8, (4200, 1800)), 0.3, 0.9))


def part_broken_explosion():
    blast = overdriven(mix(thump(0.6, 48), burst(1.1, (900, 160, 70), 0.7), (burst(0.22, 2600, 0.6), 0.7)), 3)
    return mix(blast, (scatter(0.8, 15, scrap, 500, 2600), 0.3, 0.12))


def part_disconnect():
    spring = fluttering(decaying(tone(0.38, (190, 330, 290), HOLLOW)), 28, 0.7)
    return mix(strike(0.28, 760, METAL), (burst(0.05, 2600), 0.8), (spring, 0.55, 0.02), (ratchet(3, 0.07, 2100, 1500), 0.3, 0.16))


def _beep(note):
    return faded(tone(0.15, hertz(note), HOLLOW), 0.006, 0.05)


def _ring(note):
    return strike(0.4, hertz(note), CHIME)


def _sonar(note):
    return echoing(decaying(tone(0.35, hertz(note)), attack=0.005), 30 / pieces.CAVE.tempo, 0.3, repeats=2)


def _siren(note):
    return faded(tone(0.17, (hertz(note) * 0.75, hertz(note), hertz(note)), BUZZ), 0.006, 0.04)


def _alarm(piece, voice, *notes):
    """One bar in the tempo and key of a piece: the game starts an alarm in step with the music."""
    beat = 60 / piece.tempo
    calls = ((voice(note), 1, (2 * half + i / 2) * beat) for half in range(2) for i, note in enumerate(notes))
    return wrapped(mix(*calls), 4 * beat)


def _engine(strokes, under_load):
    """A four-cylinder putter: uneven exhaust pulses, ticking valves and, under load, a gear whine."""
    body, rasp, drive = (150, 0.55, 2.2) if under_load else (115, 0.18, 0.9)
    body *= (strokes / LOW_STROKES) ** 0.7
    pulses = []
    for i in range(LOOP_SECONDS * strokes):
        pulse = mix(decaying(tone(0.04, body)), (decaying(tone(0.025, body * 2.7)), 0.5), (burst(0.022, body * 6), rasp))
        pulses.append((pulse, (1, 0.7, 0.88, 0.62)[i % 4] * random.uniform(0.88, 1), (i + random.uniform(0, 0.04)) / strokes))
        if i % 2:
            pulses.append((strike(0.015, 1900, METAL), 0.08, (i + 0.5) / strokes))
    exhaust = overdriven(wrapped(mix(*pulses), LOOP_SECONDS), drive)
    return mix(exhaust, (tone(LOOP_SECONDS, strokes), 0.2), (tone(LOOP_SECONDS, strokes * 9, HOLLOW), 0.04 if under_load else 0.015),
               (_bed(1500, 0.8, strokes // 2, 0.7), 0.08))


ONE_SHOTS = {
    recipe.__name__: recipe
    for recipe in (part_ground_hit, part_liquid_hit, part_sand_hit, part_snow_hit, out_of_fuel, part_broken_explosion,
                   part_disconnect)
}
LOOPS = {
    recipe.__name__: recipe
    for recipe in (tyres_skid_ground, tyres_skid_liquid, tyres_skid_sand, tyres_skid_snow, tyres_skid_acid, boost_active)
} | {
    # The desert and the ice share a tempo and a tonic, and so an alarm.
    "fuel_low_default": partial(_alarm, pieces.DESERT, _beep, "D6", "A5"),
    "fuel_low_terra": partial(_alarm, pieces.TERRA, _ring, "D6", "D6", "G5"),
    "fuel_low_cave": partial(_alarm, pieces.CAVE, _sonar, "C6", "G5"),
    "fuel_low_acid": partial(_alarm, pieces.ACID, _siren, "B5", "E5"),
}
ENGINE_LOOPS = {
    "acceleration_low": partial(_engine, LOW_STROKES, under_load=True),
    "acceleration_high": partial(_engine, HIGH_STROKES, under_load=True),
    "deceleration_low": partial(_engine, LOW_STROKES, under_load=False),
    "deceleration_high": partial(_engine, HIGH_STROKES, under_load=False),
}
