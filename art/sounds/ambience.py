"""The sound of each place: one channel of it, as a loop of any length. A score names its own with %%ambience."""

import numpy as np

from .synth import drift, mix, noise, scattered, struck, swelled, tone

# A syllable's length in seconds, its pitch curve, the time from one to the next, and the most in one call.
BIRDSONGS = (
    (0.07, [3900, 3300, 2700], 0.13, 5),
    (0.20, [2200, 2900, 3000, 2500], 0.32, 3),
    (0.035, [3100, 3800], 0.06, 11),
    (0.13, [2700, 2400, 3300, 3500], 0.21, 4),
)


def bird_call(dice):
    seconds, pitches, gap, most = BIRDSONGS[dice.randint(len(BIRDSONGS))]
    voice = np.array(pitches) * dice.uniform(0.85, 1.1)
    strengths = np.hanning(dice.randint(2, most + 1) + 2)[1:-1]
    syllables = (swelled(tone(seconds, voice * dice.uniform(0.96, 1.04), overtones=(0.05,))) for _ in strengths)
    return mix(*zip(gap * np.arange(len(strengths)), strengths, syllables))


def cricket_song(dice):
    pulse = swelled(tone(0.024, dice.uniform(3500, 4300) * np.array([1, 0.98])))
    chirp = mix(*((0.033 * beat, 1, pulse) for beat in range(dice.randint(3, 5))))
    gap = dice.uniform(0.36, 0.55)
    return mix(*((gap * beat, strength, chirp) for beat, strength in enumerate(np.hanning(dice.randint(9, 18)))))


def raindrop(dice):
    pitch = dice.uniform(900, 3000)
    return struck(noise(dice, 0.02, pitch, pitch * 1.6), attack=0.001)


def drip(dice):
    return struck(tone(0.06, dice.uniform(600, 1400) * np.array([1, 1.2, 1.7])), attack=0.002)


def breeze(dice, seconds):
    return noise(dice, seconds, 250, 1500) * (0.3 + drift(dice, seconds, 0.15))


def gusts(dice, seconds, pitches):
    """The harder the wind blows, the higher the band that sings."""
    force = drift(dice, seconds, 0.2)
    bands = zip(np.linspace(0.2, 1, len(pitches)), pitches)
    howl = sum(noise(dice, seconds, pitch, pitch * 1.2) * np.exp(-20 * (force - at) ** 2) for at, pitch in bands)
    return (0.25 + force) * (howl + 0.6 * noise(dice, seconds, 120, 900))


def shower(dice, seconds, brightness):
    wash = noise(dice, seconds, 400, brightness) * (0.75 + 0.3 * drift(dice, seconds, 0.2))
    return wash + 3 * scattered(dice, seconds, 35, raindrop) + 2.5 * scattered(dice, seconds, 1.2, drip)


def birds(dice, seconds):
    return scattered(dice, seconds, 0.2, bird_call) + 0.07 * breeze(dice, seconds)


def crickets(dice, seconds):
    return scattered(dice, seconds, 0.25, cricket_song) + 0.08 * breeze(dice, seconds)


def wind(dice, seconds):
    return gusts(dice, seconds, (330, 450, 600, 800))


def night_wind(dice, seconds):
    return gusts(dice, seconds, (220, 300, 400, 520))


def rain(dice, seconds):
    return shower(dice, seconds, 3800)


def night_rain(dice, seconds):
    return shower(dice, seconds, 2400) + 0.25 * crickets(dice, seconds)


# Each with its loudness against the instruments'.
PLACES = {
    "birds": (birds, -16),
    "crickets": (crickets, -18),
    "wind": (wind, -15),
    "night_wind": (night_wind, -17),
    "rain": (rain, -10),
    "night_rain": (night_rain, -10),
}
