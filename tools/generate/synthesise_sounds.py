"""Synthesises the game's sound effects and music as mono WAV files."""

import io
import math
import random
import sys
import wave
from array import array
from functools import cache, partial
from operator import add
from pathlib import Path

from asset_files import cached, remove_others, write

# The effects' rate, and the one that every recipe below reads. The game converts an effect once, whole, at its first
# play; the music is read as it plays, so it is made at the sound device's rate, which then needs no resampling.
EFFECTS_RATE = 22050
MUSIC_RATE = 44100
RATE = EFFECTS_RATE
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# An instrument is its attack in seconds, then its partials: (multiple of the pitch, level, seconds to decay by 1/e).
PIANO = (0.006, ((1, 1, 0.9), (2, 0.3, 0.5), (3, 0.1, 0.3), (4, 0.04, 0.15)))
GUITAR = (0.004, ((1, 1, 0.4), (2, 0.45, 0.25), (3, 0.25, 0.15), (4, 0.1, 0.1), (5, 0.05, 0.06)))
BASS = (0.012, ((1, 1, 0.55), (2, 0.45, 0.35), (3, 0.15, 0.2)))
VIBES = (0.004, ((1, 1, 0.7), (4, 0.14, 0.16)))
BELL = (0.002, ((1, 1, 0.3), (2, 0.35, 0.18), (3.01, 0.16, 0.09), (4.2, 0.07, 0.05)))
MARIMBA = (0.002, ((1, 1, 0.1), (3.9, 0.25, 0.025)))
BLOCK = (0.0005, ((1, 1, 0.014), (2.4, 0.4, 0.007)))
THUD = (0.001, ((1, 1, 0.022), (1.7, 0.5, 0.012)))


def frequency(note):
    """The pitch of a note such as "A4", "F#3" or "Bb2"."""
    semitone = SEMITONES[note[0]] + {"#": 1, "b": -1}.get(note[1], 0) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


@cache
def tone(instrument, note, rate):
    attack, partials = instrument
    length = int(rate * 5 * max(decay for _, _, decay in partials))
    samples = [0.0] * length
    for multiple, level, decay in partials:
        turn = math.tau * frequency(note) * multiple / rate
        if turn < math.pi:
            fall = -1 / (decay * rate)
            samples = [value + level * math.exp(fall * i) * math.sin(turn * i) for i, value in enumerate(samples)]
    return [value * min(1, i / (attack * rate), 5 * (1 - i / length)) for i, value in enumerate(samples)]


def rustle(seconds, start, end, peak, seed):
    """Card on card or cloth: noise whose band glides from `start` to `end` hertz, loudest at the fraction `peak`."""
    noise = random.Random(seed)
    length = int(seconds * RATE)
    low = band = 0.0
    samples = []
    for i in range(length):
        progress = i / length
        coefficient = 2 * math.sin(math.pi * (start + (end - start) * progress) / RATE)
        low += coefficient * band
        band += coefficient * (noise.uniform(-1, 1) - low - 0.9 * band)
        envelope = progress / peak if progress < peak else (1 - progress) / (1 - peak)
        samples.append(band * envelope**2)
    return samples


class Track:
    def __init__(self):
        self.samples = []

    def add(self, seconds, samples, level=1.0):
        start = round(seconds * RATE)
        end = start + len(samples)
        self.samples += [0.0] * (end - len(self.samples))
        self.samples[start:end] = map(add, self.samples[start:end], (value * level for value in samples))
        return self

    def play(self, seconds, instrument, notes, step=0.0, level=1.0):
        """Plays notes `step` seconds apart; "-" is a rest."""
        for index, note in enumerate(notes.split()):
            if note != "-":
                self.add(seconds + index * step, tone(instrument, note, RATE), level)
        return self

    def echo(self):
        """A few soft reflections, which put the notes in a room."""
        dry = self.samples[:]
        for seconds, level in ((0.043, 0.16), (0.097, 0.13), (0.171, 0.1), (0.283, 0.06)):
            self.add(seconds, dry, level)
        return self

    def loop(self, seconds):
        """Folds what rings on after the end onto the start, so that the track repeats without a seam."""
        length = round(seconds * RATE)
        self.samples, tail = self.samples[:length], self.samples[length:]
        return self.add(0, tail)

    def wav(self, loudness):
        gain = 32767 * loudness / max(map(abs, self.samples))
        file = io.BytesIO()
        with wave.open(file, "wb") as output:
            output.setparams((1, 2, RATE, 0, "NONE", ""))
            output.writeframes(array("h", (round(value * gain) for value in self.samples)).tobytes())
        return file.getvalue()


def deal(variant):
    return Track().add(0, rustle(0.1 + 0.012 * variant, 1500 + 250 * variant, 3400, 0.4, variant))


def play(variant):
    track = Track().add(0, rustle(0.07, 1400, 2400, 0.8, variant), 0.3)
    track.add(0.055, rustle(0.05, 3300 - 300 * variant, 1300, 0.04, 10 + variant))
    return track.play(0.055, THUD, ("D3", "E3", "F#3")[variant - 1], level=0.6)


def cut():
    """A riffle, then the two halves knocked together."""
    track = Track()
    for card in range(20):
        track.add(0.4 * (card / 20) ** 0.85, rustle(0.03, 2200 + 55 * card, 1800, 0.1, card), 0.4 + 0.02 * card)
    for seconds in (0.52, 0.64):
        track.add(seconds, rustle(0.05, 2400, 1200, 0.05, 30), 0.7).play(seconds, THUD, "F3", level=0.6)
    return track


def gather():
    return Track().add(0, rustle(0.3, 2600, 900, 0.3, 40)).play(0.22, THUD, "E3", level=0.25)


# The music's bars: the bass's two notes, the chord, and the tune in quavers.
BARS = (
    ("F2 C3", "A3 C4 E4", "A4 - - C5 E5 - - -"),
    ("D2 A2", "F3 A3 C4", "D5 - C5 A4 - - - -"),
    ("G2 D3", "F3 Bb3 D4", "Bb4 - - D5 F5 - - D5"),
    ("C3 G2", "E3 Bb3 D4", "E5 - - - - - - -"),
    ("A2 E2", "G3 C4 E4", "E5 - - G5 E5 - C5 -"),
    ("D2 A2", "F3 A3 C4", "D5 - - A4 - - - -"),
    ("G2 D3", "F3 Bb3 D4", "Bb4 - A4 Bb4 D5 - - -"),
    ("C3 C2", "E3 G3 Bb3", "G4 - - - - - - -"),
    ("Bb2 F2", "F3 A3 D4", "D5 - - F5 A5 - - -"),
    ("Bb2 F2", "F3 G3 Db4", "G5 - F5 Db5 - - - -"),
    ("A2 E2", "G3 C4 E4", "C5 - - E5 G5 - E5 -"),
    ("D2 A2", "F#3 A3 C4", "D5 - - - - - A4 -"),
    ("G2 D3", "F3 Bb3 D4", "Bb4 - - D5 F5 - D5 -"),
    ("C3 G2", "E3 Bb3 D4", "E5 - - D5 C5 - G4 -"),
    ("F2 C3", "A3 C4 D4", "F4 - - - - - - -"),
    ("C3 C2", "G3 Bb3 D4", "- - - - - - G4 -"),
)


def music():
    """A slow café tune: once on the vibraphone, once an octave lower on the piano."""
    beat = 60 / 84
    brush = rustle(0.16, 3400, 2600, 0.15, 50)
    track = Track()
    for index, (bass, chord, tune) in enumerate(BARS * 2):
        start = index * 4 * beat
        track.play(start, BASS, bass, 2 * beat, 0.5)
        for offset, level in ((0, 0.13), (1.5, 0.1), (3, 0.08)):
            track.play(start + offset * beat, GUITAR, chord, 0.016, level)
        for offset in (1, 3):
            track.add(start + offset * beat, brush, 0.035)
        if index < len(BARS):
            track.play(start, VIBES, tune, beat / 2, 0.26)
        else:
            lower = " ".join(note if note == "-" else f"{note[:-1]}{int(note[-1]) - 1}" for note in tune.split())
            track.play(start, PIANO, lower, beat / 2, 0.28)
    return track.echo().loop(len(BARS) * 8 * beat)


def victory():
    track = Track().play(0, VIBES, "C5 F5 A5 C6 - A5 C6", 0.13).play(0, BASS, "F2 C3 F2", 0.52)
    return track.play(1.04, PIANO, "F3 A3 C4 F4", 0.02, 0.5).play(1.04, BELL, "F6 A6 C7", 0.09, 0.4).echo()


def defeat():
    track = Track().play(0, PIANO, "A4 G4 F4 E4 - D4", 0.24).play(0, BASS, "Bb2 A2 - D2", 0.4, 0.7)
    return track.play(1.2, GUITAR, "D3 F3 A3", 0.04, 0.4).echo()


# Each sound's recipe and its peak level. The levels are the mix: the game plays every file at full volume.
SOUNDS = {
    "click": (lambda: Track().play(0, BLOCK, "A5"), 0.3),
    **{f"deal_{variant}": (partial(deal, variant), 0.28) for variant in (1, 2, 3)},
    **{f"play_{variant}": (partial(play, variant), 0.5) for variant in (1, 2, 3)},
    "cut": (cut, 0.45),
    "trick": (gather, 0.3),
    "trick_won": (lambda: gather().play(0.16, BELL, "C6 F6", 0.09, 0.4).echo(), 0.4),
    "pass": (lambda: Track().play(0, MARIMBA, "A4 F4", 0.11), 0.32),
    "take": (lambda: Track().play(0, MARIMBA, "F4 A4 C5", 0.07).play(0.21, BELL, "F5").echo(), 0.45),
    "rezedivi": (lambda: Track().play(0, BELL, "F5 A5 C6 F6 A6", 0.075).echo(), 0.45),
    "timer_tick": (lambda: Track().play(0, BLOCK, "E6").play(0, MARIMBA, "E5", level=0.6), 0.4),
    "timer_end": (lambda: Track().play(0, MARIMBA, "E4 E4 Bb3", 0.12).play(0.24, GUITAR, "Bb2", level=0.6), 0.45),
    "jingle": (lambda: Track().play(0, VIBES, "A4 C5 E5 F5", 0.14).play(0.42, GUITAR, "F3 A3 C4", 0.02).echo(), 0.4),
    "victory": (victory, 0.55),
    "defeat": (defeat, 0.4),
    "music": (music, 0.2),
}


def main():
    global RATE
    folder = Path(sys.argv[1]) / "sounds"
    recipes = Path(__file__).read_bytes()
    paths = {name: folder / f"{name}.wav" for name in SOUNDS}
    for name, (make, loudness) in SOUNDS.items():
        RATE = MUSIC_RATE if name == "music" else EFFECTS_RATE
        write(paths[name], cached(recipes + name.encode(), lambda: make().wav(loudness)))
    remove_others(folder, set(paths.values()))


if __name__ == "__main__":
    main()
