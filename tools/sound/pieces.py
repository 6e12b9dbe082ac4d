"""The scores of the game's music.

The game starts a piece at one of a few fixed times. Tempos and section lengths put a new section
on each of them, so change neither without changing the music controller's start times.
"""

import midi
from arranger import Figure, Groove, Instrument, Melody, Piece, SecondVoice, Theme

SNARE_FILL = {"kick": "X...x...", "snare": "x.xox...", "tom": ".....xx.", "low_tom": ".......X"}
HAND_FILL = {"bongo": "xoxo....", "conga": "....xx..", "low_conga": "X.....xX"}

# The menu and the garage are cross-faded in mid-bar, so they share form, chords, tempo and swing.
HOME_TURN = "C7"
HOME_VERSE = "F Dm Bb C F Am Gm,C F"
HOME_CHORUS = "Bb C Am Dm Gm Am Bb C"
HOME_BRIDGE = "Dm Bb F C Dm Bb Gm C"
HOME_TEMPO, HOME_SWING = 120, 0.08


def _menu():
    """A bandstand on the evening before the expedition: warm and broad, in F major."""
    turn = Theme(HOME_TURN, "r:2 G4 A4 Bb4:2 G4:2")
    verse = Theme(HOME_VERSE, """
        C5:2 F5:3 G5 A5:2 | A5:3 G5 F5:2 D5:2 | D5:2 F5:2 Bb5:3 A5 | G5:6 r:2 |
        C5:2 F5:3 G5 A5:2 | C6:3 A5 E5:2 A5:2 | Bb5:2 G5:2 E5:2 G5:2 | F5:6 r:2 |""")
    chorus = Theme(HOME_CHORUS, """
        F5:3 D5 F5:2 Bb5:2 | G5:3 E5 C5:4 | E5:3 C5 E5:2 A5:2 | F5:3 E5 D5:4 |
        D5:2 G5:2 Bb5:3 A5 | A5:2 E5:2 C6:3 A5 | Bb5:2 A5 G5 F5:2 D5:2 | G5:6 r:2 |""")
    bridge = Theme(HOME_BRIDGE, """
        A4:4 D5:3 E5 | F5:6 D5:2 | C5:4 A4:3 Bb4 | C5:6 r:2 | A4:4 D5:3 E5 | F5:4 G5:2 F5:2 | D5:4 Bb4:2 D5:2 | E5:6 r:2 |""")
    flute, horn = Instrument(midi.FLUTE, 0, 0.1), Instrument(midi.HORN, 0, -0.15)
    trumpet, bells = Instrument(midi.TRUMPET, -0.5, 0.15), Instrument(midi.GLOCKENSPIEL, -10, 0.45)
    second = SecondVoice(Instrument(midi.CLARINET, -7, -0.35))
    harp = Figure(Instrument(midi.HARP, -6, -0.45), "C3", "158t58t8")
    strings = Figure(Instrument(midi.STRINGS, -9, 0.35, 75), "G3", "c-c-")
    bass = Figure(Instrument(midi.UPRIGHT_BASS, -3, 0, 15), "E1", "1--.1-5.")
    kit = Instrument(midi.JAZZ_KIT, -7, 0, 35, is_kit=True)
    light = Groove(kit, kick="x...o...", rim="..x...x.", shaker="xoxoxoxo")
    march = Groove(kit, SNARE_FILL, kick="x...x..o", snare="..x..ox.", ride="x.xox.xo")
    return Piece(HOME_TEMPO, room=0.65, swing=HOME_SWING, sections=[
        (turn, Melody(flute), harp, bass, light),
        (verse, Melody(flute), harp, bass, light),
        (verse, Melody(horn, -1), Melody(bells), harp, strings, bass, light),
        (chorus, Melody(trumpet), second, harp, strings, bass, march),
        (bridge, Melody(horn, -1), harp, strings, bass, Groove(kit, triangle="o...", shaker="oooo")),
        (chorus, Melody(flute), second, Melody(bells), strings, bass, light),
        (verse, Melody(trumpet), second, Melody(bells), harp, strings, bass, march),
    ])


def _garage():
    """Tinkering at the bench: plucked and dry, over ticking wood blocks."""
    turn = Theme(HOME_TURN, "C5 r E5 r G5 E5 D5 Bb4")
    verse = Theme(HOME_VERSE, """
        A4 C5 r A4 F5:2 C5:2 | D5 F5 r D5 A4:2 r:2 | Bb4 D5 r F5 G5 F5 D5 Bb4 | C5:2 E5 D5 C5:2 r:2 |
        A4 C5 r A4 F5:2 A5:2 | E5 A5 r E5 C5:2 r C5 | D5 Bb4 G4 D5 E5 C5 G4 E5 | F5:2 C5 A4 F4:2 r:2 |""")
    chorus = Theme(HOME_CHORUS, """
        r D5 F5 D5 Bb4:2 D5:2 | r E5 G5 E5 C5:2 E5:2 | r C5 E5 G5 A5:2 E5:2 | F5 E5 D5 A4 D5:2 r:2 |
        r Bb4 D5 F5 G5:2 D5:2 | r C5 E5 G5 A5:2 E5:2 | F5 G5 F5 D5 Bb4:2 D5:2 | E5:2 D5 E5 C5:2 r:2 |""")
    bridge = Theme(HOME_BRIDGE, """
        D5:2 r A4 D5 E5 F5:2 | D5:2 Bb4:2 r:4 | C5:2 r A4 C5 D5 F5:2 | E5:2 C5:2 r:4 |
        D5:2 r A4 D5 E5 F5:2 | Bb5:2 F5:2 r D5 F5 D5 | G5:2 D5 Bb4 G4:2 Bb4:2 | C5:4 r:4 |""")
    marimba, clarinet = Instrument(midi.MARIMBA, 0, 0.15, 35), Instrument(midi.CLARINET, -1, -0.1, 35)
    bassoon, vibes = Instrument(midi.BASSOON, -1, -0.2, 35), Instrument(midi.VIBRAPHONE, -7, 0.4)
    guitar = Figure(Instrument(midi.NYLON_GUITAR, -7, -0.45, 30), "G3", "..c...cc")
    plucks = Figure(Instrument(midi.PIZZICATO, -8, 0.45), "C3", "1.5.8.53")
    squeeze = Figure(Instrument(midi.ACCORDION, -11, 0.3), "A3", "c--.c-..")
    tuba = Instrument(midi.TUBA, -4, 0, 15)
    oompah, walk = Figure(tuba, "Bb1", "1...1.5."), Figure(tuba, "Bb1", "1.3.1.5.")
    kit = Instrument(midi.JAZZ_KIT, -8, 0, 25, is_kit=True)
    clock = Groove(kit, kick="x...o...", block="o...o..o", low_block="..o...o.")
    busy = Groove(kit, kick="x...x...", rim="..x...x.", hat="xoxoxoxo", block=".....o.o")
    return Piece(HOME_TEMPO, room=0.35, swing=HOME_SWING, sections=[
        (turn, Melody(marimba), oompah, clock),
        (verse, Melody(marimba), guitar, oompah, clock),
        (verse, Melody(clarinet), guitar, plucks, oompah, busy),
        (chorus, Melody(marimba), SecondVoice(vibes), guitar, squeeze, walk, busy),
        (bridge, Melody(bassoon, -2), Figure(vibes, "C4", "c---...."), plucks, oompah, clock),
        (chorus, Melody(clarinet), SecondVoice(vibes), guitar, plucks, walk, busy),
        (verse, Melody(marimba), Melody(vibes), guitar, squeeze, walk, busy),
    ])


def _terra():
    """Over the meadows with the top down: banjo and brass in G major."""
    verse = Theme("G G C G Em C D D", """
        D5 G5:2 A5 B5:2 G5:2 | A5 B5 A5 G5 D5:4 | E5 G5:2 A5 C6:2 G5:2 | B5 A5 G5 A5 B5:4 |
        B5 G5:2 E5 G5:2 B5:2 | C6 B5 A5 G5 E5:2 G5:2 | F#5:2 A5:2 D5 E5 F#5 G5 | A5:6 r:2 |""")
    chorus = Theme("C D G Em C D G,C G", """
        E5:3 G5:3 C6:2 | A5:3 F#5:3 D5:2 | D5 G5 A5 B5:3 A5 G5 | E5:6 r:2 |
        E5:3 G5:3 C6:2 | A5:3 B5 A5:2 F#5:2 | G5:2 B5:2 G5:2 E5 F#5 | G5:6 r:2 |""")
    bridge = Theme("Em Bm C G Am Em F D", """
        B4:4 E5:2 G5:2 | F#5:4 D5:4 | C5:2 E5:2 G5:3 E5 | D5:6 r:2 |
        C5:4 E5:2 A5:2 | G5:4 E5:2 B4:2 | C5:2 F5:2 A5:3 G5 | F#5:4 A5:2 r:2 |""")
    flute, trumpet = Instrument(midi.FLUTE, 0, 0.1), Instrument(midi.TRUMPET, 0, -0.1)
    accordion, marimba = Instrument(midi.ACCORDION, -1, -0.15), Instrument(midi.MARIMBA, -2, 0.25)
    horns = SecondVoice(Instrument(midi.BRASS, -6, 0.35), -1)
    banjo = Figure(Instrument(midi.BANJO, -8, 0.5, 30), "D3", "1.58t.581.58t85.")
    strum = Figure(Instrument(midi.STEEL_GUITAR, -8, -0.5, 30), "G3", "c-cc.ccc")
    strings = Figure(Instrument(midi.STRINGS, -10, -0.3, 70), "B3", "c-c-")
    bass = Instrument(midi.FINGER_BASS, -3, 0, 10)
    bounce, drive = Figure(bass, "E1", "1-.15-.5"), Figure(bass, "E1", "11851158")
    kit = Instrument(midi.STANDARD_KIT, -3, 0, 25, is_kit=True)
    trot = Groove(kit, SNARE_FILL, kick="X..xX...", snare="..X...X.", hat="xoxoxoxo")
    gallop = Groove(kit, SNARE_FILL, kick="X..xXx..", snare="..X...X.", hat="x.oox.oox.oox.oo", tambourine=".x.x")
    coast = Groove(kit, kick="X....x..", rim="..x...x.", shaker="xoxoxoxo")
    return Piece(120, sections=[
        (verse, Melody(flute), banjo, bounce, trot),
        (verse, Melody(accordion), banjo, strum, bounce, trot),
        (chorus, Melody(trumpet), horns, strum, strings, drive, gallop),
        (bridge, Melody(flute), strings, banjo, bounce, coast),
        (verse, Melody(marimba), strum, bounce, trot),
        (bridge, Melody(accordion), horns, strum, banjo, drive, trot),
        (chorus, Melody(flute), SecondVoice(marimba), strum, banjo, drive, gallop),
        (chorus, Melody(trumpet), Melody(marimba), horns, strum, banjo, strings, drive, gallop),
    ])


def _desert():
    """A caravan in the heat: reeds and hand drums on D, with a flat second and a major third."""
    verse = Theme("D D Eb D Gm Cm Eb D", """
        D5:2 Eb5 F#5 A5:3 G5 | F#5 G5:.5 F#5:.5 Eb5 F#5 D5:4 | Eb5:2 G5 A5 Bb5:3 G5 | A5:.5 Bb5:.5 A5 G5 F#5 A5:4 |
        Bb5:2 A5 G5 D5:2 G5:2 | G5 F#5 G5 Eb5 C5:2 Eb5:2 | G5:2 F#5 G5 Eb5:3 F#5:.5 Eb5:.5 | D5:6 r:2 |""")
    chorus = Theme("Gm Gm Cm D Eb Cm Eb D", """
        G5:3 A5 Bb5:2 D6:2 | C6 Bb5 A5 Bb5 G5:4 | G5:3 Eb5 G5:2 C6:2 | Bb5 A5 G5 F#5 A5:4 |
        Bb5:3 G5 Eb5:2 G5:2 | C6:3 G5 Eb5:2 C5:2 | Eb5 F#5 G5 A5 Bb5:2 G5:2 | A5:2 F#5 Eb5 D5:4 |""")
    mirage = Theme("Cm D Cm D", "G5:6 Eb5:2 | F#5:6 r:2 | Eb5:4 C5:2 Eb5:2 | D5:6 r:2 |")
    oboe, sitar = Instrument(midi.OBOE, 0, 0.1), Instrument(midi.SITAR, 0, -0.15)
    pipe, violins = Instrument(midi.PAN_FLUTE, -1, 0.2, 80), Instrument(midi.STRINGS, -1, -0.2, 70)
    dulcimer = Figure(Instrument(midi.DULCIMER, -8, 0.5), "C3", "1.15.18.1.15.853")
    lute = Figure(Instrument(midi.NYLON_GUITAR, -7, -0.5), "F#3", "c-.c-.c.")
    drone = Figure(Instrument(midi.CELLO, -10, -0.3), "G2", "p")
    bass = Figure(Instrument(midi.FRETLESS_BASS, -3, 0, 10), "G1", "1--1..1.5-..1-8.")
    kit = Instrument(midi.ROOM_KIT, -3, 0, 35, is_kit=True)
    hands = {"low_conga": "X..x....X.......", "conga": "......x.....x.o.", "bongo": "..o.o.....oo...o"}
    amble = Groove(kit, **hands, shaker="xoxoxoxo", kick="x...x...")
    ride = Groove(kit, HAND_FILL, **hands, kick="X..x....X..x....", tambourine="o.oox.o.o.oox.oo", snare=".x.x")
    return Piece(100, room=0.6, sections=[
        (verse, Melody(sitar, -1), drone, bass, amble),
        (verse, Melody(oboe), dulcimer, drone, bass, ride),
        (chorus, Melody(violins), dulcimer, lute, bass, ride),
        (mirage, Melody(pipe), drone, lute, Groove(kit, **hands)),
        (mirage, Melody(oboe), drone, dulcimer, bass, amble),
        (verse, Melody(pipe), lute, dulcimer, bass, ride),
        (chorus, Melody(sitar, -1), lute, drone, bass, amble),
        (verse, Melody(oboe), Melody(sitar, -1), lute, dulcimer, bass, ride),
        (chorus, Melody(violins), SecondVoice(oboe, -1), lute, dulcimer, drone, bass, ride),
    ])


def _ice():
    """Gliding under the aurora: bells and harp in a bright, floating D major."""
    verse = Theme("DM7 E DM7 E Bm F#m GM7 A", """
        F#5:2 A5:2 C#6:3 A5 | B5:3 G#5 E5:4 | F#5:2 A5:2 D6:2 C#6 A5 | B5:6 r:2 |
        D6:3 B5 F#5:2 B5:2 | C#6:3 A5 F#5:4 | G5 A5 B5 D6 F#6:2 D6:2 | E6:4 C#6:2 r:2 |""")
    chorus = Theme("G A F#m Bm Em A D D", """
        B5:4 A5 G5 D5:2 | E5:2 A5:2 C#6:4 | C#6:3 B5 A5:2 F#5:2 | B5:6 r:2 |
        G5:3 A5 B5:2 E6:2 | C#6:3 B5 A5:2 E5:2 | F#5:2 A5:2 D6:3 C#6 | D6:6 r:2 |""")
    night = Theme("Bm GM7 Bm F#m Em GM7 Em A", """
        F#5:6 D5:2 | B4:6 r:2 | F#5:4 B5:3 A5 | A5:4 F#5:2 r:2 | G5:6 E5:2 | D5:4 F#5:4 | E5:2 G5:2 B5:4 | A5:6 r:2 |""")
    celesta, vibes = Instrument(midi.CELESTA, 0, 0.15, 90), Instrument(midi.VIBRAPHONE, -1, -0.15, 85)
    ocarina, violins = Instrument(midi.OCARINA, -2, 0.1, 90), Instrument(midi.STRINGS, -2, -0.2, 85)
    music_box = Instrument(midi.MUSIC_BOX, -8, 0.5, 90)
    harp = Figure(Instrument(midi.HARP, -6, -0.5, 75), "D3", "158twt85158twt85")
    glints = Figure(music_box, "A4", "8..5..t.")
    aurora = Figure(Instrument(midi.HALO_PAD, -9, 0.25, 100), "A3", "c")
    bass = Instrument(midi.FINGER_BASS, -4, 0, 15)
    glide, skate = Figure(bass, "E1", "1--1--5-"), Figure(bass, "E1", "1-111-58")
    kit = Instrument(midi.ROOM_KIT, -5, 0, 55, is_kit=True)
    drift = Groove(kit, kick="X..x....", rim="..x...x.", sleigh="o.o.o.o.")
    rush = Groove(kit, SNARE_FILL, kick="X.....x.X.x.....", snare=".x.x", hat="xoooxoooxoooxooo", sleigh="oooo")
    return Piece(100, room=0.8, sections=[
        (verse, Melody(celesta), harp, aurora, glide, drift),
        (verse, Melody(ocarina), harp, glints, aurora, skate, rush),
        (chorus, Melody(violins), Melody(music_box), harp, skate, rush),
        (night, Melody(vibes), glints, aurora, glide, Groove(kit, kick="x...", triangle="..o.", shaker="oooooooo")),
        (verse, Melody(celesta), SecondVoice(violins, -1), harp, skate, drift),
        (night, Melody(ocarina), harp, glints, aurora, skate, rush),
        (chorus, Melody(violins), Melody(celesta), SecondVoice(vibes, -1), harp, aurora, skate, rush),
    ])


def _cave():
    """Creeping between crystals: C minor, with drips and a long echo."""
    verse = Theme("Cm Cm Ab G Cm Fm Ab,G Cm", """
        C5 r Eb5 G5 r F#5 G5:2 | Eb5 D5 C5:2 G4:2 r:2 | C5 r Eb5 Ab5 r G5 Ab5:2 | G5 F5 D5:2 B4:2 r:2 |
        C5 r Eb5 G5 r B5 C6:2 | Ab5 G5 F5:2 C5:2 F5:2 | Eb5:2 C5:2 D5:2 B4:2 | C5:5 r:3 |""")
    cavern = Theme("Ab Eb Fm Cm Db Ab Fm G", """
        Eb5:4 Ab5:3 Bb5 | G5:6 Eb5:2 | F5:3 G5 Ab5:2 C6:2 | G5:6 r:2 |
        F5:4 Ab5:3 F5 | Eb5:4 C5:2 Eb5:2 | F5:2 Ab5:2 G5 F5 Eb5 C5 | D5:6 r:2 |""")
    depths = Theme("Cm Db Cm Db Fm Db G G", """
        G4:3 C5 Eb5:2 r:2 | F5:3 Db5 Ab4:2 r:2 | G4:3 C5 Eb5:2 G5:2 | F5:6 r:2 |
        Ab5:3 F5 C5:2 r:2 | Db5:3 F5 Ab5:2 F5:2 | G5:4 D5:4 | B4:2 D5:2 G4:2 r:2 |""")
    vibes, clarinet = Instrument(midi.VIBRAPHONE, 0, 0.15, 100), Instrument(midi.CLARINET, -1, -0.15, 80)
    cello, crystal = Instrument(midi.CELLO, -1, -0.2, 80), Instrument(midi.CELESTA, -8, 0.5, 127)
    drips = Figure(Instrument(midi.KALIMBA, -7, -0.5, 110), "G3", "1..5..8..5t..8.5")
    steps = Figure(Instrument(midi.PIZZICATO, -7, 0.4, 80), "G2", "15851585")
    choir = Figure(Instrument(midi.CHOIR, -9, 0.2, 110), "G3", "c-c-")
    bass = Figure(Instrument(midi.UPRIGHT_BASS, -2, 0, 25), "F1", "1--...1.1-..5-1.")
    kit = Instrument(midi.ROOM_KIT, -4, 0, 70, is_kit=True)
    creep = Groove(kit, kick="X.....x.........", rim=".x.x", low_block="..........o....o", shaker="oooooooo")
    stalk = Groove(kit, HAND_FILL, kick="X.....x.X.......", snare=".x.x", low_tom="..........o...oo", hat="x.o.x.oox.o.x.o.")
    return Piece(90, room=0.88, sections=[
        (verse, Melody(vibes), steps, bass, creep),
        (verse, Melody(clarinet, -1), Melody(crystal), drips, steps, bass, stalk),
        (cavern, Melody(vibes), choir, drips, bass, stalk),
        (depths, Melody(cello, -1), Figure(crystal, "C5", "......85"), drips, bass, creep),
        (cavern, Melody(clarinet), SecondVoice(cello, -1), choir, steps, bass, stalk),
        (verse, Melody(vibes), Melody(crystal, 1), choir, drips, steps, bass, stalk),
    ])


def _acid():
    """Flat out through the marsh: snarling synthesisers and guitars in E minor."""
    verse = Theme("Em Em F Em Em Em F Em C D F B", """
        E5 r E5 G5 r E5 Bb5 B5 | r G5 E5 D5 E5:2 r:2 | F5 r F5 A5 r F5 B5 C6 | B5:2 G5 F5 E5:2 r:2 |
        E5 r E5 G5 r E5 Bb5 B5 | r D6 B5 A5 G5:2 E5:2 | F5 A5 C6 A5 F5:2 G5 F5 | E5:6 r:2 |
        G5:3 E5:3 C5:2 | A5:3 F#5:3 D5:2 | C6:3 A5:3 F5:2 | F#5:2 D#5:2 B4:2 r:2 |""")
    chorus = Theme("Am C Em Em Am C F B", """
        A5:3 C6:3 B5 A5 | G5:3 E5:3 G5:2 | B5:4 A5 G5 F#5 G5 | E5:6 r:2 |
        A5:3 C6:3 B5 A5 | G5:3 C6:3 E6:2 | C6:3 A5:3 F5:2 | B5:6 r:2 |""")
    fumes = Theme("Em Bb Em F Em Bb C B", """
        B4:6 G4:2 | Bb4:4 D5:2 F5:2 | E5:6 B4:2 | C5:6 r:2 | G5:6 E5:2 | F5:4 D5:2 Bb4:2 | C5:2 E5:2 G5:4 | F#5:4 D#5:4 |""")
    square, saw = Instrument(midi.SQUARE_LEAD, -1, 0.1, 45), Instrument(midi.SAW_LEAD, -1, -0.1, 55)
    organ, guitar = Instrument(midi.ORGAN, -2, 0.2), Instrument(midi.DRIVEN_GUITAR, -6, -0.45, 30)
    riff = Figure(guitar, "E2", "p-.p-.p.")
    chug = Figure(Instrument(midi.MUTED_GUITAR, -9, -0.5, 25), "E2", "1.111.811.111.58")
    bubbles = Figure(Instrument(midi.POLYSYNTH, -9, 0.5, 60), "B3", "1.85.8t.1.85.w8.")
    haze = Figure(Instrument(midi.WARM_PAD, -9, 0.3, 80), "G3", "c")
    bass = Instrument(midi.SYNTH_BASS, -3, 0, 5)
    pump, ooze = Figure(bass, "E1", "1.81.1811.81.158"), Figure(bass, "E1", "1--1--8.")
    kit = Instrument(midi.STANDARD_KIT, -2, 0, 20, is_kit=True)
    broken = Groove(kit, SNARE_FILL, kick="X.....x...X.....", snare="....X..o.o..X..o", hat="xoxoxoxo")
    stomp = Groove(kit, SNARE_FILL, kick="XXXX", snare=".X.X", clap=".x.x", open_hat=".o.o.o.o", hat="oo.ooo.ooo.ooo.o")
    half = Groove(kit, kick="X..x....", snare="..X.", hat="xoooxoooxoooxooo")
    return Piece(140, room=0.45, sections=[
        (verse, Melody(square, -1), chug, pump, broken),
        (verse, Melody(saw), riff, bubbles, pump, stomp),
        (verse, Melody(organ), chug, haze, pump, broken),
        (chorus, Melody(saw), SecondVoice(organ, -1), riff, bubbles, pump, stomp),
        (fumes, Melody(square), haze, bubbles, ooze, half),
        (fumes, Melody(organ), riff, chug, haze, pump, broken),
        (chorus, Melody(saw), Melody(square, -1), riff, bubbles, haze, pump, stomp),
        (verse, Melody(saw), SecondVoice(organ, -1), riff, chug, bubbles, pump, stomp),
    ])


TERRA, DESERT, CAVE, ACID = _terra(), _desert(), _cave(), _acid()
PIECES = {
    "music_menu": _menu(),
    "music_constructor": _garage(),
    "music_race_terra": TERRA,
    "music_race_desert": DESERT,
    "music_race_ice": _ice(),
    "music_race_cave": CAVE,
    "music_race_acid": ACID,
}
