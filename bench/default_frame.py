"""The shapes of one frame at the default entries (v 3, w 1, l1 80, l2 20),
in the drawing area's pixels: what the Python drawing comparisons draw.

The path's 602 points are worked out once, as the program's path cache keeps
them; a frame draws the erase disc, the wheels, the crank and arm, the markers
and the 602 path segments.
"""
import math

CENTER_X, CENTER_Y = 315, 277
WIDTH, HEIGHT = 633, 553
ERASE_RADIUS = 273
V, W, L1, L2 = 3, 1, 80.0, 20.0
I = V / W
R1 = I * L1 / (3 + I)
R2 = L1 / (3 + I)
SCALE = 267 / max(4 * R2 + R1, L1 + L2)
PHI_STEP = W * 2 * math.pi / 300


def to_pixels(x, y):
    return CENTER_X + round(x), CENTER_Y - round(y)


def tracer(angle):
    arm = (1 - I) * angle
    return ((math.cos(angle) * L1 + math.cos(arm) * L2) * SCALE,
            (math.sin(angle) * L1 + math.sin(arm) * L2) * SCALE)


PATH = [to_pixels(*tracer(k * W * 2 * math.pi / 600)) for k in range(602)]


def mechanism(phi):
    """Circles as (colour, cx, cy, radius) and line chains as (colour, points)."""
    circles, chains = [], []
    sun = round(SCALE * R1)
    circles.append(("black", CENTER_X, CENTER_Y, sun))
    chains.append(("black", [(CENTER_X, CENTER_Y), (CENTER_X + sun, CENTER_Y)]))
    crank = SCALE * L1
    planet = (math.cos(phi) * crank, math.sin(phi) * crank)
    tip = tracer(phi)
    wheel = SCALE * R2
    circles.append(("red", *to_pixels(*planet), wheel))
    offset = (L1 - 2 * R2) * SCALE
    idler = (math.cos(phi) * offset, math.sin(phi) * offset)
    circles.append(("red", *to_pixels(*idler), wheel))
    idler_angle = (1 + I) * phi
    spoke = ((math.cos(phi) * (L1 - 2 * R2) + math.cos(idler_angle) * R2) * SCALE,
             (math.sin(phi) * (L1 - 2 * R2) + math.sin(idler_angle) * R2) * SCALE)
    chains.append(("red", [to_pixels(*idler), to_pixels(*spoke)]))
    chains.append(("red", [(CENTER_X, CENTER_Y), to_pixels(*planet), to_pixels(*tip)]))
    for point in (planet, tip, idler):
        circles.append(("red", *to_pixels(*point), 4))
    circles.append(("black", CENTER_X, CENTER_Y, 4))
    return circles, chains


COLOURS = {"white": (1, 1, 1), "black": (0, 0, 0), "red": (1, 0, 0), "blue": (0, 0, 1)}


def median_frame_time(draw_frame, frames=301, repetitions=15):
    """Median over repetitions of the mean CPU time of one frame of a whole run, in µs
    (CPU time, as the C++ figures are compared on theirs: the machine is shared)."""
    import statistics
    import time
    times = []
    for _ in range(repetitions):
        start = time.process_time()
        for k in range(frames):
            draw_frame(k * PHI_STEP)
        times.append((time.process_time() - start) / frames * 1e6)
    return statistics.median(times)
