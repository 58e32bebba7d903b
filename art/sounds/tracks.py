"""Turns each score in art/music/ into a seamless stereo loop.

The scores are ordinary ABC, one voice after another, with three directives of our own:

    %%bars 32                          the loop's length, repeats included
    %%ambience birds                   the place it is heard in, from ambience.py
    %%mix level=-5 pan=0.4 pedal=1     a voice's loudness against the tune's, its seat from -1 (left) to 1, and
                                       whether its notes ring on to the end of each bar

Voices are rendered one at a time and then set to their level, so changing an instrument never upsets the balance.
"""

import re
import subprocess
import tempfile
from fractions import Fraction
from functools import partial
from pathlib import Path

import numpy as np

from .ambience import PLACES
from .synth import RATE, at_loudness, clock, looped, noise, samples

SCORES = Path(__file__).resolve().parent.parent / "music"
INSTRUMENT_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

TRACK_LOUDNESS = -24
PHRASE = 6  # seconds; a voice is judged by its loudest phrase, so that its rests do not count
EASING_SECONDS = 0.2
REVERB_SECONDS = 2.6
REVERB_STRENGTH = 0.42

# A light hand, chords slightly rolled, and the chord names left for the reader.
TOUCH = "%%MIDI beat 74 69 62 2\n%%MIDI chordattack 8\n%%MIDI gchordoff\n"
RING_OUT = "Z2 |\n"


def field(text, name):
    return re.search(rf"^{name}\s*(.*)", text, re.MULTILINE)[1]


def loop_seconds(header):
    beat, per_minute = field(header, "Q:").split("=")
    beats = int(field(header, "%%bars")) * Fraction(field(header, "M:")) / Fraction(beat)
    return float(60 * beats / int(per_minute))


def pedalled(notes):
    return "!ped!" + re.sub(r"(\|[]:]?)", r"\1 !ped-up!!ped!", notes)


def perform(abc):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "voice.abc").write_text(abc)
        for command in (
            "abc2midi voice.abc -silent -o voice.mid",
            f"fluidsynth -niq -R 0 -C 0 -r {RATE} -T raw -O float -F voice.raw {INSTRUMENT_BANK} voice.mid",
        ):
            subprocess.run(command.split(), cwd=folder, check=True)
        return np.fromfile(Path(folder, "voice.raw"), np.float32).reshape(-1, 2)


def stem(header, voice):
    desk = {name: float(value) for name, value in re.findall(r"(\w+)=(\S+)", field(voice, "%%mix"))}
    _, instrument, _, notes = voice.split("\n", 3)
    notes = pedalled(notes) if desk.get("pedal") else notes
    sound = perform(f"{header}{instrument}\n{TOUCH}{notes}{RING_OUT}")
    seated = sound * np.sqrt([1 - desk["pan"], 1 + desk["pan"]])
    return at_loudness(looped(seated, samples(loop_seconds(header))), desk["level"], PHRASE)


def reverberation(dice, ring):
    """The clearing's answer to one channel. It is worked out round the ring, so its tail lands on the loop's start."""
    progress = clock(REVERB_SECONDS) / REVERB_SECONDS
    warm = noise(dice, REVERB_SECONDS, 200, 1800) * np.exp(-7 * progress)
    bright = noise(dice, REVERB_SECONDS, 1800, 5000) * np.exp(-14 * progress)
    response = np.fft.rfft((warm + bright) * np.minimum(progress * 60, 1), len(ring))
    answer = np.fft.irfft(np.fft.rfft(ring) * response, len(ring))
    return answer * REVERB_STRENGTH * ring.std() / answer.std()


def evened(ring):
    """Eases the few chords that stick out, so that they never cover an effect."""
    window = np.hanning(samples(EASING_SECONDS))
    power = np.fft.irfft(np.fft.rfft((ring**2).sum(axis=1)) * np.abs(np.fft.rfft(window, len(ring))), len(ring))
    return ring / (1 + (power / (3 * power.mean())) ** 2)[:, None] ** 0.18


def track(score, dice):
    header, *voices = re.split(r"^V:", score.read_text(), flags=re.MULTILINE)
    dry = evened(sum(stem(header, voice) for voice in voices))
    players = dry + np.column_stack([reverberation(dice, channel) for channel in dry.T])

    place, level = PLACES[field(header, "%%ambience")]
    sides = np.column_stack([place(dice, loop_seconds(header)) for _ in range(2)])
    bed = sides + 0.3 * sides[:, ::-1]  # nothing outdoors is heard by one ear alone
    return at_loudness(at_loudness(players, 0) + at_loudness(bed, level), TRACK_LOUDNESS)


RECIPES = {score.stem: partial(track, score) for score in sorted(SCORES.glob("*.abc"))}
