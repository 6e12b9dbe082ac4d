"""Looks for audible faults in an encoded file, as the game will decode it."""

from audio_files import frame_count, read_mono, statistics

HIGHEST_PEAK_DB = -2
LARGEST_OFFSET = 0.002
LARGEST_EDGE = 0.003
SEAM_FRAMES = 256


def faults_of(path, expected_frames, loops):
    faults = []
    figures = statistics(path)
    if frame_count(path) != expected_frames:
        faults.append("WRONG LENGTH")
    if float(figures["Pk lev dB"]) > HIGHEST_PEAK_DB:
        faults.append("NO HEADROOM")
    if abs(float(figures["DC offset"])) > LARGEST_OFFSET:
        faults.append("DC OFFSET")

    head = read_mono(path, "trim", 0, f"{SEAM_FRAMES}s")
    tail = read_mono(path, "trim", f"{expected_frames - SEAM_FRAMES}s")
    if loops:
        # A seam is heard when it jumps further than the waveform on either side of it does.
        usual_step = max(abs(b - a) for side in (head, tail) for a, b in zip(side, side[1:]))
        if abs(head[0] - tail[-1]) > max(usual_step, LARGEST_EDGE):
            faults.append("CLICK AT THE SEAM")
    elif max(abs(head[0]), abs(tail[-1])) > LARGEST_EDGE:
        faults.append("CLICK AT AN END")
    return faults
