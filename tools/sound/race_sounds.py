"""Sounds of the track: jingles, loot and hazards."""

import midi
from interface_sounds import chimes, sparkle
from midi import hertz, phrase
from synth import (GLASS, HOLLOW, METAL, WOOD, bubble, burst, decaying, fluttering, mix, noise, noise_loop, overdriven,
                   pebble, scatter, scrap, shaped, shard, strike, thump, tone, whoosh, wrapped)


def level_start():
    def steam_whistle(seconds):
        pipes = [(tone(seconds, (f * 0.95, f, f, f, f)), 0.3) for f in map(hertz, ("D5", "G5", "B5"))]
        return shaped(mix(*pipes, (noise(seconds, 2400, 2), 0.45)), 0, 1, 1, 0.9, 0.9, 0.8, 0.4, 0)

    return mix(steam_whistle(0.18), (steam_whistle(0.6), 1, 0.22))


def level_finish():
    return phrase(168, (midi.TRUMPET, "D5:.5 E5:.5 G5 D5 Eb5 G5 F5 A5 B5:5"),
                  (midi.BRASS, "r G4+B4:2 G4+Bb4:2 A4+C5:2 G4+B4+D5:5"), (midi.TUBA, "r G2:2 Eb2:2 F2:2 G2:5"),
                  (midi.TIMPANI, "r G2:2 Eb2:2 F2 F2 G2:4"), (midi.GLOCKENSPIEL, "r:7 G6:.5 B6:.5 D7:3"))


def level_fail():
    return phrase(132, (midi.MUTED_TRUMPET, "G4 Eb4 F4 D4 Db4:1.5 C4:3.5"), (midi.BASSOON, "Eb3:2 Ab2:2 G2:1.5 C2:3.5"),
                  (midi.TIMPANI, "r:5.5 C2:2"))


def default_item_collect():
    return mix(bubble(420), (chimes("G5 D6 G6", 0.05, 0.3), 0.6, 0.03))


def energy_collect():
    surge = shaped(fluttering(tone(0.42, (220, 520, 1175), HOLLOW), 26, 0.55), 0, 1, 0.9, 0.7, 0)
    return mix((surge, 0.6), (scatter(0.25, 5, bubble, 300, 700), 0.6), (chimes("D6", 0), 0.6, 0.32))


def coin_collect_start():
    return mix((strike(0.09, 2350, METAL), 0.6), (strike(0.3, hertz("G6"), GLASS), 1, 0.025), (chimes("D7", 0, 0.25), 0.4, 0.025))


def bell_collect_start():
    bell = ((0.5, 0.3), (1, 1), (1.006, 0.5), (1.2, 0.35), (2, 0.5), (2.67, 0.3), (4.1, 0.15))
    return mix(strike(0.6, hertz("E6"), bell), (strike(0.7, hertz("E6"), bell), 0.6, 0.11))


def checkpoint_collect():
    return mix(phrase(180, (midi.VIBRAPHONE, "D5:.5 G5:.5 A5:.5 D6:3"), (midi.HORN, "r:1.5 D4+A4:2")),
               (fluttering(whoosh(0.35, 600, 1400), 22, 0.8), 0.3))


def new_record():
    call = phrase(180, (midi.TRUMPET, "A4:.5 D5:.5 E5 D5:.5 E5:.5 A5:4"), (midi.BRASS, "r A3+E4 r D4+F#4+A4:4"))
    return mix(call, (sparkle(0.9), 0.2, 0.5))


def farming_new_record():
    tune = "F5:.5 G5:.5 A5 C6 Bb5:.5 C6:.5 D6 E6 F6:4"
    band = phrase(170, (midi.MARIMBA, tune), (midi.GLOCKENSPIEL, tune), (midi.BRASS, "F3+A4:3 Bb3+F4:2 C4+G4 F3+C4+A4:4"))
    return mix(band, (scatter(0.9, 22, scrap, 2000, 4000), 0.25, 1.05))


def pilot_hit():
    dizzy = decaying(tone(0.7, (520, 640, 450, 560, 390, 490, 330, 420, 290)), attack=0.04)
    return mix(strike(0.2, 390, WOOD), (thump(0.2, 110), 0.9), (strike(0.35, 830, METAL), 0.4), (dizzy, 0.45, 0.08))


def ice_wall_obstacle_hit():
    return mix((thump(0.14, 150), 0.7), (strike(0.3, 1250, GLASS), 0.7), (scatter(0.14, 12, pebble, 2000, 6000), 0.7))


def ice_wall_obstacle_destroy():
    crack = overdriven(mix(thump(0.35, 85), burst(0.35, (4500, 1500), 0.7)), 2)
    return mix(crack, (scatter(0.95, 60, shard, 1300, 6000), 0.9, 0.02))


def rock_whoosh():
    return mix(fluttering(whoosh(0.85, 1100, 520, 180), 13, 0.35), (scatter(0.15, 6, pebble, 500, 1600), 0.4))


def rock_damage():
    return overdriven(mix(thump(0.35, 75), (strike(0.55, 230, METAL), 0.9), (burst(0.2, 1100), 0.7),
                          (scatter(0.45, 14, pebble, 600, 2800), 0.4, 0.04)), 2)


def rock_fall():
    return overdriven(mix(thump(0.55, 52), burst(0.7, (600, 110)), (scatter(0.8, 36, pebble, 300, 2200), 0.5, 0.03)), 2)


def rock_demolition():
    """Looped by a rock fall but played once by a bridge, so it ebbs to silence at its seam."""
    seconds = 3
    rumble = mix(fluttering(noise_loop(seconds, 85), 7, 0.4), (fluttering(noise_loop(seconds, 260), 11, 0.6), 0.55),
                 (wrapped(scatter(seconds, 90, pebble, 250, 1800, dying=False), seconds), 0.45))
    return shaped(rumble, 0, *[1] * 11, 0.8, *[1] * 11, 0.6, 0)


def pumpking_smash():
    return mix(strike(0.14, 160, WOOD), fluttering(burst(0.4, (1700, 350), 2), 40, 0.6), (scatter(0.35, 12, bubble, 180, 700), 0.5, 0.03))


def acid_geyser_fx():
    jet = shaped(mix(noise(1.8, (900, 3200, 2600, 1500)), (noise(1.8, 240), 0.7)), 0, 1, 0.9, 0.8, 0.7, 0.5, 0.3, 0.1, 0)
    return mix(jet, (thump(0.3, 70), 0.6), (scatter(1.6, 44, bubble, 180, 1100), 0.5))


ONE_SHOTS = {
    recipe.__name__: recipe
    for recipe in (
        level_start, level_finish, level_fail, default_item_collect, energy_collect, coin_collect_start,
        bell_collect_start, checkpoint_collect, new_record, farming_new_record, pilot_hit, ice_wall_obstacle_hit,
        ice_wall_obstacle_destroy, rock_whoosh, rock_damage, rock_fall, pumpking_smash, acid_geyser_fx,
    )
}
LOOPS = {"rock_demolition": rock_demolition}
