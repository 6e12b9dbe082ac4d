"""Sounds of the menus, the garage and the reward windows. Tuned ones keep to the menu music's F major."""

from functools import partial

import midi
from midi import hertz, phrase
from synth import (BUZZ, CHIME, HOLLOW, METAL, WOOD, bubble, burst, decaying, faded, fluttering, frames, mix, noise,
                   ratchet, resonate, scatter, scrap, shaped, shard, strike, thump, tone, whoosh)


def chimes(names, interval, ring=0.5):
    return mix(*((strike(ring, hertz(name), CHIME), 1, i * interval) for i, name in enumerate(names.split())))


def sparkle(seconds):
    return scatter(seconds, round(seconds * 28), shard, 3000, 6500)


def base_click():
    return mix(strike(0.09, hertz("C6"), WOOD), (thump(0.06, 260), 0.5))


def back_click():
    return mix((strike(0.07, hertz("A5"), WOOD), 0.8), (strike(0.11, hertz("D5"), WOOD), 1, 0.055))


def incorrect_action():
    def honk(seconds, frequency):
        return faded(mix(tone(seconds, frequency, HOLLOW), (tone(seconds, frequency * 1.06, BUZZ), 0.5)), 0.006, 0.04)

    return mix(honk(0.11, 220), (honk(0.2, 165), 1, 0.14))


def switch_click():
    return mix((strike(0.03, 1900, METAL), 0.6), (strike(0.06, 1250, METAL), 1, 0.045), (thump(0.05, 220), 0.5, 0.045))


def editor_clean():
    return mix(whoosh(0.55, 3200, 1500, 500), (scatter(0.45, 12, scrap, 500, 1800), 0.6, 0.12))


def put_part():
    return mix(thump(0.14, 140), (strike(0.2, 520, METAL), 0.7), (ratchet(2, 0.04, 1700, 2300), 0.45, 0.06))


def get_part():
    return mix((strike(0.07, 1100, METAL), 0.5), (bubble(380), 1, 0.015), (whoosh(0.15, 900, 2600), 0.25))


def rotate_part():
    return mix(ratchet(5, 0.034, 1100, 1800), (strike(0.08, 600, WOOD), 0.7, 0.17))


def part_out_of_zone():
    return mix((decaying(tone(0.4, (700, 230), HOLLOW), attack=0.02), 0.7), (whoosh(0.32, 2200, 600), 0.5))


def part_to_home_position_finish():
    return mix(strike(0.13, 330, WOOD), (strike(0.08, 440, WOOD), 0.4, 0.075), (thump(0.1, 130), 0.5))


def garage_change():
    shutter = shaped(ratchet(13, 0.036, 420, 760), 0.3, 1, 0.8)
    return mix((shutter, 0.6), (whoosh(0.5, 400, 1300), 0.5), (thump(0.25, 90), 1, 0.48), (scrap(310), 0.7, 0.48))


def part_upgrade():
    charge = shaped(fluttering(tone(0.7, (175, 700), HOLLOW), (12, 32), 0.6), 0, 0.5, 0.8, 1, 0)
    return mix((ratchet(9, 0.06, 800, 2200), 0.7), (charge, 0.45))


def part_upgrade_flash():
    return mix((strike(0.7, hertz("F5"), METAL), 0.7), (chimes("F6 A6 C7", 0.04, 0.9), 0.5),
               (thump(0.2, 110), 0.7), (sparkle(0.6), 0.25, 0.08))


def clothes_apply():
    zipper = shaped(fluttering(noise(0.2, (1500, 4200), 2), (55, 110), 0.9), 0, 1, 1, 0)
    return mix(zipper, (burst(0.1, 500), 0.6, 0.2), (chimes("A5 F6", 0.08), 0.5, 0.22))


def pause_enable():
    return mix(chimes("C6 F5", 0.09, 0.32), (burst(0.25, (3500, 900)), 0.25))


def pause_disable():
    return mix(chimes("F5 C6", 0.08, 0.28), (whoosh(0.2, 900, 3500), 0.2))


def open_race_end_window():
    return mix((whoosh(0.35, 400, 2400), 0.45), (phrase(150, (midi.VIBRAPHONE, "F4:.5 C5:.5 G5+A5:2")), 1, 0.1))


def clouds_fly():
    return mix(whoosh(0.95, 300, 1200, 450, q=1), (whoosh(0.7, 1200, 3200, 1800, q=3), 0.25, 0.15))


def show_field():
    return mix((whoosh(0.22, 900, 3000), 0.4), (strike(0.2, hertz("G5"), WOOD), 0.8, 0.13))


def level_up():
    return phrase(190, (midi.TRUMPET, "C5:.5 F5:.5 A5:.5 C6:3"), (midi.HORN, "r:1.5 F4+A4+C5:3"),
                  (midi.GLOCKENSPIEL, "C6:.5 F6:.5 A6:.5 C7:2"))


def score_tick():
    return strike(0.045, hertz("A6"), CHIME)


def double_coins_proposal():
    return mix(chimes("A5 C6", 0.07), (chimes("C6 F6", 0.07, 0.8), 1, 0.24), (scatter(0.5, 10, scrap, 2200, 3600), 0.5, 0.3))


def add_reward_card(note):
    return mix((burst(0.07, (1800, 4500)), 0.5), (strike(0.45, hertz(note), CHIME), 1, 0.03), (thump(0.07, 200), 0.4, 0.03))


def chest_drop():
    landing = mix(thump(0.35, 70), (strike(0.25, 170, WOOD), 0.9), (scatter(0.25, 6, scrap, 600, 1500), 0.35, 0.03))
    return mix((whoosh(0.3, 1800, 500), 0.35), (landing, 1, 0.25))


def chest_open():
    creak = shaped(resonate(tone(0.25, (70, 130), tuple((n, 1) for n in range(1, 24))), (700, 1300), 5), 0, 1, 0.7, 0)
    glow = phrase(200, (midi.HARP, "F4:.25 A4:.25 C5:.25 G5:.25 A5:.25 C6:.25 F6:2"))
    glow = faded(glow[: frames(1.4)], 0.001, 0.8)
    return mix((ratchet(2, 0.05, 700, 1000), 0.7), (thump(0.2, 100), 0.6), (creak, 0.4, 0.05), (glow, 0.9, 0.12),
               (sparkle(0.7), 0.2, 0.25))


def chest_swing():
    knocks = ((strike(0.12, pitch, WOOD), 1 - 0.15 * i, 0.11 * i) for i, pitch in enumerate((210, 260, 200, 275)))
    return mix(*knocks, (scatter(0.4, 7, scrap, 1400, 2800), 0.25))


def chest_card_fly():
    return mix((bubble(260), 0.8), fluttering(whoosh(0.36, 700, 4200), 34, 0.5))


def chest_award():
    return mix(phrase(170, (midi.CELESTA, "A5:.5 C6:.5 F6+A6:3"), (midi.PIZZICATO, "F3 F4+C5:2")), (sparkle(0.5), 0.15, 0.2))


def chest_new_part():
    fanfare = phrase(160, (midi.BRASS, "F4+Bb4+D5 G4+C5+E5 A4+C5+F5:4"), (midi.TIMPANI, "Bb2 C3 F2:3"),
                     (midi.GLOCKENSPIEL, "D6 E6 F6:.5 A6:.5 C7:2"))
    return mix(fanfare, (sparkle(1), 0.15, 0.4))


ONE_SHOTS = {
    recipe.__name__: recipe
    for recipe in (
        base_click, back_click, incorrect_action, switch_click, editor_clean, put_part, get_part, rotate_part,
        part_out_of_zone, part_to_home_position_finish, garage_change, part_upgrade, part_upgrade_flash,
        clothes_apply, pause_enable, pause_disable, open_race_end_window, clouds_fly, show_field, level_up,
        score_tick, double_coins_proposal, chest_drop, chest_open, chest_swing, chest_card_fly, chest_award,
        chest_new_part,
    )
} | {
    # A row of reward cards climbs the chord, one variant for each card.
    f"add_reward_card{suffix}": partial(add_reward_card, note)
    for suffix, note in (("", "F5"), ("_1", "A5"), ("_2", "C6"), ("_3", "F6"))
}
