#!/usr/bin/python3
"""Times one default frame drawn with matplotlib (Agg) at 633 x 553 pixels:
the erase disc, the mechanism and the 602-segment path, redrawn per frame.

Run with Debian's interpreter (python3-matplotlib): /usr/bin/python3 bench/matplotlib_frame.py
Prints one JSON line with the median time of a frame in µs.
"""
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.patches import Circle  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import default_frame as f  # noqa: E402


def frame_drawer():
    dpi = 100
    fig = plt.figure(figsize=(f.WIDTH / dpi, f.HEIGHT / dpi), dpi=dpi)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(0, f.WIDTH)
    ax.set_ylim(f.HEIGHT, 0)
    ax.set_axis_off()
    path_x = [p[0] for p in f.PATH]
    path_y = [p[1] for p in f.PATH]

    def draw(phi):
        for artist in list(ax.patches) + list(ax.lines):
            artist.remove()
        ax.add_patch(Circle((f.CENTER_X, f.CENTER_Y), f.ERASE_RADIUS, facecolor="white",
                            edgecolor="white", linewidth=1, antialiased=False))
        circles, chains = f.mechanism(phi)
        for colour, cx, cy, radius in circles:
            ax.add_patch(Circle((cx, cy), radius, facecolor="white", edgecolor=colour,
                                linewidth=1, antialiased=False))
        for colour, points in chains:
            ax.plot([p[0] for p in points], [p[1] for p in points], color=colour,
                    linewidth=1, antialiased=False)
        ax.plot(path_x, path_y, color="blue", linewidth=1, antialiased=False)
        fig.canvas.draw()

    return draw, fig


def main():
    draw, fig = frame_drawer()
    micros = f.median_frame_time(draw, frames=60, repetitions=5)
    print(json.dumps({"name": "matplotlib", "median_us": round(micros, 2)}))
    if len(sys.argv) > 1:
        fig.savefig(f"{sys.argv[1]}/matplotlib.png")


if __name__ == "__main__":
    main()
