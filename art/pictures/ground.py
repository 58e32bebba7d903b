"""The grass and snow textures.

A floor repeats its texture sixty times and more, so any patch larger than a tuft would line up into a grid. Both
are therefore made of many small marks, wrapped around the edges, with the broad variations filtered out.
"""

import numpy as np

SIZE = 256

TURF = (72, 144, 50)
BLADES = [(62, 130, 46), (68, 138, 47), (80, 153, 54), (88, 161, 58), (97, 168, 62)]
SNOW = (226, 234, 245)
SNOW_RELIEF = (4.6, 3.7, 2.2)  # hollows turn blue rather than grey


def keep_detail(plane, fewest, most):
    """What repeats between `fewest` and `most` times across the tile."""
    steps = np.fft.fftfreq(SIZE, 1 / SIZE)
    repeats = np.hypot(steps[:, None], steps[None, :])
    band = (1 - np.exp(-((repeats / fewest) ** 6))) * np.exp(-((repeats / most) ** 2))
    band[0, :] = band[:, 0] = 0  # a row or column lighter than the rest would stripe the whole floor
    return np.fft.ifft2(np.fft.fft2(plane) * band).real


def scattered(random, across):
    """One point in each cell of a grid, in no order: even cover without rows."""
    cells = np.indices((across, across)).reshape(2, -1).T
    return random.permutation((cells + random.rand(*cells.shape)) * SIZE / across)


def blade_cover(root, heading, length):
    """How much of each pixel a slim, pointed leaf hides."""
    y, x = (np.indices((SIZE, SIZE)) - root[:, None, None] + SIZE / 2) % SIZE - SIZE / 2
    along = (x * np.cos(heading) + y * np.sin(heading)) / length
    aside = y * np.cos(heading) - x * np.sin(heading)
    half_width = 0.55 * length * along * (1 - along)
    return np.clip(half_width - np.abs(aside), 0, 1)[..., None]


def as_bytes(pixels):
    return np.clip(np.rint(pixels), 0, 255).astype(np.uint8)


def grass():
    random = np.random.RandomState(1)
    pixels = np.full((SIZE, SIZE, 3), TURF, float)
    for root in scattered(random, 19):
        # Tufts lean every way, because the camera looks at the floor from every side.
        lean = random.uniform(0, 2 * np.pi)
        colour = BLADES[random.randint(len(BLADES))]
        for spread in (-0.6, 0, 0.6):
            pixels += (colour - pixels) * blade_cover(root, lean + spread, random.uniform(17, 27))
    detail = np.dstack([keep_detail(pixels[..., channel], 7, SIZE) for channel in range(3)])
    return as_bytes(pixels.mean(axis=(0, 1)) + detail)


def snow():
    random = np.random.RandomState(2)
    drifts = keep_detail(random.randn(SIZE, SIZE), 5, 8)
    grains = keep_detail(random.randn(SIZE, SIZE), 20, 50)
    relief = 0.8 * drifts / drifts.std() + 0.45 * grains / grains.std()
    return as_bytes(SNOW + relief[..., None] * SNOW_RELIEF)


TEXTURES = {"grass": grass, "snow": snow}
