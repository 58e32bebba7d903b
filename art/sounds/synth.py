"""The few building blocks that every recipe is made of.

A sound is a numpy array of samples. Times are in seconds, pitches in hertz and levels in decibels. A curve is a list
of values spread evenly over the sound's length. Filters work on the whole spectrum at once, which treats a sound as a
ring: filtered noise therefore loops without a seam.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def note(name):
    """The pitch of a note such as "A4" or "F#5"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def curve(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def tone(seconds, pitch, overtones=()):
    """A sine at a pitch or along a curve of pitches, with the strengths of its 2nd, 3rd... harmonics."""
    phase = 2 * np.pi * np.cumsum(curve(pitch, samples(seconds))) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate((1, *overtones), start=1))


def band(sound, low, high):
    """Keeps what lies between two pitches, with gentle slopes that do not ring."""
    pitch = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / pitch) ** 6) * (1 + (pitch / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(dice, seconds, low, high):
    """A band of noise about as strong as a tone."""
    sound = band(dice.standard_normal(samples(seconds)), low, high)
    return 0.5 * sound / sound.std()


def drift(dice, seconds, rate):
    """Wanders between 0 and 1, turning up to `rate` times a second, and ends where it began."""
    spectrum = np.zeros(samples(seconds) // 2 + 1, complex)
    turns = max(1, int(rate * seconds))
    spectrum[1 : turns + 1] = np.exp(2j * np.pi * dice.random(turns))
    wander = np.fft.irfft(spectrum, samples(seconds))
    return (wander - wander.min()) / np.ptp(wander)


def struck(sound, attack=0.003):
    """Rises at once and dies away to nothing, like anything that is hit or plucked."""
    progress = np.linspace(0, 1, len(sound))
    rise = np.sin(np.pi / 2 * np.minimum(np.arange(len(sound)) / samples(attack), 1)) ** 2
    return sound * rise * np.exp(-4 * progress) * (1 - progress**4)


def swelled(sound):
    """Comes and goes smoothly, like a breath."""
    return sound * np.hanning(len(sound))


def mix(*parts):
    """Adds up parts given as (start, strength, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, strength, sound in parts:
        total[samples(start) :][: len(sound)] += strength * sound
    return total


def looped(sound, count):
    """Folds whatever rings on after `count` samples back onto the start, where a loop would still be hearing it."""
    ring = np.zeros((count, *sound.shape[1:]))
    for start in range(0, len(sound), count):
        lap = sound[start : start + count]
        ring[: len(lap)] += lap
    return ring


def scattered(dice, seconds, per_second, make):
    """A loop of small events, unevenly spaced and most of them far away. `make` gives each one from the dice."""
    count = round(seconds * per_second)
    starts = (np.arange(count) + dice.random(count)) / per_second
    return looped(mix(*((start, dice.uniform(0.45, 1) ** 2, make(dice)) for start in starts)), samples(seconds))


def echoed(sound, delay, strength, repeats=3):
    return mix(*((delay * repeat, strength**repeat, sound) for repeat in range(repeats + 1)))


def loudness(sound, window=None):
    """How loud the ear finds a sound (close to LUFS): over all of it, or over its loudest `window` seconds."""
    channels = np.atleast_2d(sound.T)
    count = 1 << (len(sound) + RATE).bit_length()
    square = np.fft.rfftfreq(count, 1 / RATE) ** 2
    ear = square / (square + 38**2) * np.sqrt((1 + 2.51 * (square / 1682**2) ** 2) / (1 + (square / 1682**2) ** 2))
    energy = np.cumsum((np.fft.irfft(np.fft.rfft(channels, count) * ear) ** 2).sum(axis=0))
    span = samples(window) if window else len(sound)
    return 10 * np.log10(max(energy[span], np.max(energy[span:] - energy[:-span])) / span) - 0.691


def at_loudness(sound, level, window=None):
    return sound * gain(level - loudness(sound, window))
