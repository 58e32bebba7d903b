"""The effects. Each recipe is a function of its own seeded dice, and is baked as snd_<its name>.ogg.

They are heard hundreds of times, so they are made of sines and dark noise, with next to nothing above 6 kHz.
"""

import numpy as np

from .synth import at_loudness, clock, curve, drift, echoed, mix, noise, note, scattered, struck, swelled, tone

RECIPES = {}
MOMENT = 0.1  # the ear judges a short sound by about this many seconds of it


def effect(level):
    """Lists a recipe, with the loudness of its loudest moment."""

    def enlist(recipe):
        RECIPES[recipe.__name__] = lambda dice: at_loudness(recipe(dice), level, MOMENT)
        return recipe

    return enlist


# What the effects are played on.


def chime(name, seconds):
    pitch = note(name)
    return mix(
        (0, 1, struck(tone(seconds, pitch))),
        (0, 0.2, struck(tone(seconds, pitch * 1.004))),
        (0, 0.18, struck(tone(seconds / 2, pitch * 2))),
        (0, 0.06, struck(tone(seconds / 5, pitch * 3))),
    )


def wooden_bar(name, seconds):
    pitch = note(name)
    return mix((0, 1, struck(tone(seconds, pitch))), (0, 0.25, struck(tone(seconds / 4, pitch * 3.93))))


def bubble(pitch, seconds):
    """A bubble's pitch rises as it nears the surface."""
    return struck(tone(seconds, [pitch, pitch * 1.25, pitch * 1.9]), attack=0.002)


def pebble(dice, pitch):
    return mix((0, 1, struck(noise(dice, 0.05, pitch, pitch * 2), 0.001)), (0, 0.6, struck(tone(0.04, pitch), 0.001)))


def run(instrument, names, gap, seconds):
    return mix(*((index * gap, 1, instrument(name, seconds)) for index, name in enumerate(names.split())))


def pickup(names):
    return echoed(mix((0, 0.5, bubble(520, 0.05)), (0.01, 1, run(chime, names, 0.06, 0.36))), 0.11, 0.2, repeats=2)


def spring(dice, pitch):
    rise = tone(0.22, pitch * np.array([1, 1.45, 1.85, 2.1, 2.25, 2.3]), overtones=(0.28, 0.08))
    return mix((0, 1, struck(rise, attack=0.018)), (0, 0.1, struck(noise(dice, 0.07, 500, 1800))))


def tap(dice, name):
    return mix((0, 1, wooden_bar(name, 0.1)), (0, 0.2, struck(noise(dice, 0.02, 900, 2800), 0.001)))


# Rewards.


@effect(-13)
def orb(_):
    return pickup("G5 D6")


@effect(-13)
def orb_2(_):
    return pickup("A5 E6")


@effect(-12)
def level_finish(_):
    """A skip up the marimba, a turn, and a chord that rings out."""
    chord = mix((0, 0.8, run(chime, "G4 D5 B5 G6", 0.025, 1.7)), (0, 0.6, wooden_bar("G3", 1.2)))
    fanfare = mix(
        (0, 1, run(wooden_bar, "D5 B4 E5 G5", 0.11, 0.4)),
        (0, 0.6, wooden_bar("G3", 0.5)),
        (0.55, 0.9, run(chime, "E5 A5 F#5", 0.11, 0.45)),
        (0.55, 0.6, run(wooden_bar, "C4 D4", 0.22, 0.4)),
        (0.99, 1, chord),
    )
    return echoed(fanfare, 0.165, 0.2)


@effect(-12)
def hidden_item(_):
    """A curious climb with a raised fourth, left hanging on a twinkle."""
    climb, twinkle = run(chime, "C5 G5 D6 F#5 B5 E6", 0.085, 0.7), run(chime, "G6 D6 B6 G6", 0.07, 0.9)
    glow = swelled(tone(1.5, note("C4")) + tone(1.5, note("G4")) + tone(1.5, note("E5")))
    return echoed(mix((0, 1, climb), (0.6, 0.5, twinkle), (0.1, 0.13, glow)), 0.19, 0.3)


# Getting about. A footstep is dropped while the last one still sounds, so the three landings are kept very short.


@effect(-15)
def jump(dice):
    return spring(dice, 294)


@effect(-15)
def jump_2(dice):
    return spring(dice, 349)


@effect(-20)
def land(dice):
    thud = struck(tone(0.12, [260, 170, 135, 120], overtones=(0.35, 0.1)), attack=0.005)
    return mix((0, 1, thud), (0, 0.3, struck(noise(dice, 0.1, 450, 1700), attack=0.008)))


@effect(-19)
def ice_hop(dice):
    glass = sum(strength * tone(0.14, pitch) for pitch, strength in ((1245, 1), (1930, 0.45), (3010, 0.15)))
    scrape = struck(noise(dice, 0.12, 1800, 4200), attack=0.01)
    return mix((0, 0.55, struck(glass)), (0, 0.7, struck(tone(0.08, [380, 260]))), (0, 0.22, scrape))


@effect(-18)
def rain_puddle(dice):
    splash = struck(noise(dice, 0.19, 800, 3400), attack=0.012)
    drops = ((0, 1, 380), (0.045, 0.6, 760), (0.085, 0.45, 590), (0.125, 0.3, 1080))
    return mix((0, 0.45, splash), *((start, strength, bubble(pitch, 0.065)) for start, strength, pitch in drops))


@effect(-15)
def ceiling_hit(dice):
    """A hollow bonk on the mushroom's cap."""
    cap = struck(tone(0.24, [400, 300, 270, 255, 250], overtones=(0.2,)))
    return mix((0, 1, cap), (0, 0.4, struck(tone(0.07, [830, 700]))), (0, 0.15, pebble(dice, 600)))


@effect(-13)
def bouncy_flower(_):
    time = clock(0.65)
    wobble = 1 + 0.2 * np.exp(-3.5 * time) * np.sin(2 * np.pi * 15 * time)
    boing = tone(0.65, curve([165, 300, 400, 470, 510, 530], len(time)) * wobble, overtones=(0.45, 0.2, 0.07))
    return mix((0, 0.5, struck(tone(0.1, [180, 100]))), (0.015, 1, struck(boing, attack=0.025)))


@effect(-14)
def teleport(dice):
    time = clock(0.6)
    whirl = curve([330, 440, 660, 1050, 1570], len(time)) * (1 + 0.09 * np.sin(2 * np.pi * 19 * time))
    beam = swelled(tone(0.6, whirl) + 0.4 * tone(0.6, whirl * 1.5) + 0.25 * noise(dice, 0.6, 900, 3000))
    departure, arrival = struck(tone(0.2, [880, 440, 330])), run(chime, "D6 A6", 0.05, 0.35)
    return echoed(mix((0, 0.8, departure), (0, 0.7, beam), (0.45, 0.45, arrival)), 0.09, 0.3)


# Things that give way.


@effect(-16)
def daisy(dice):
    """The stalk bows with a sigh, and the petals rustle."""
    time = clock(0.45)
    bow = curve([620, 740, 640, 520, 440, 400], len(time)) * (1 + 0.025 * np.sin(2 * np.pi * 22 * time))
    rustle = swelled(noise(dice, 0.35, 1500, 3800) * drift(dice, 0.35, 45))
    return mix((0, 1, struck(tone(0.45, bow, overtones=(0.1, 0.14)), attack=0.04)), (0, 0.13, rustle))


@effect(-16)
def crumble_rock(dice):
    fall = np.linspace(0, 1, 18) ** 1.5
    pebbles = ((0.55 * t + dice.uniform(0, 0.02), 0.6 - 0.48 * t, pebble(dice, dice.uniform(350, 1100))) for t in fall)
    rumble = struck(noise(dice, 0.7, 90, 480), attack=0.01)
    return mix((0, 0.6, struck(tone(0.18, [190, 110, 85], overtones=(0.4,)))), (0, 0.8, rumble), *pebbles)


# Loops.


@effect(-17)
def stone(dice):
    grind = noise(dice, 3, 110, 520) * (0.5 + drift(dice, 3, 26))
    grit = scattered(dice, 3, 30, lambda dice: pebble(dice, dice.uniform(450, 1100)))
    return grind + 0.55 * grit


@effect(-18)
def ice_skate(dice):
    hiss = noise(dice, 3, 1300, 3600) * (0.7 + 0.3 * drift(dice, 3, 7))
    singing = sum(noise(dice, 3, 5, 25) * tone(3, pitch) for pitch in (1245, 1930))
    return hiss + 0.4 * singing + 0.45 * noise(dice, 3, 250, 700)


@effect(-18)
def parachute(dice):
    air = noise(dice, 4, 220, 950) * (0.7 + 0.4 * drift(dice, 4, 1))
    flutter = noise(dice, 4, 700, 2200) * (0.5 + 0.5 * tone(4, 11)) ** 2
    return air + 0.5 * flutter * (0.4 + 0.6 * drift(dice, 4, 2))


# The on-screen keyboard.


@effect(-17)
def key_1(dice):
    return tap(dice, "E5")


@effect(-17)
def key_2(dice):
    return tap(dice, "G5")


@effect(-15)
def key_fail(_):
    """A gentle "uh-uh"."""
    first, second = (tone(0.16, [pitch, pitch * 0.94], overtones=(0.3, 0.25)) for pitch in (note("D#4"), note("B3")))
    return mix((0, 1, struck(first, attack=0.008)), (0.12, 1, struck(second, attack=0.008)))
