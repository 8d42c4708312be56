#!/usr/bin/python3
"""Times one default frame drawn with pycairo onto a 633 x 553 RGB24 image:
the white erase disc, the mechanism and the 602-segment path, one pixel wide.

Run with Debian's interpreter (python3-cairo): /usr/bin/python3 bench/pycairo_frame.py
Prints one JSON line per variant with the median time of a frame in µs.
"""
import json
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import default_frame as f  # noqa: E402


def frame_drawer(antialias):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, f.WIDTH, f.HEIGHT)
    ctx = cairo.Context(surface)
    ctx.set_antialias(antialias)
    ctx.set_line_width(1)
    colours = f.COLOURS
    path = f.PATH

    def circle(colour, cx, cy, radius):
        ctx.new_path()
        ctx.arc(cx, cy, radius, 0, 6.283185307179586)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill_preserve()
        ctx.set_source_rgb(*colours[colour])
        ctx.stroke()

    def draw(phi):
        circle("white", f.CENTER_X, f.CENTER_Y, f.ERASE_RADIUS)
        circles, chains = f.mechanism(phi)
        for c in circles:
            circle(*c)
        for colour, points in chains:
            ctx.set_source_rgb(*colours[colour])
            ctx.move_to(*points[0])
            for p in points[1:]:
                ctx.line_to(*p)
            ctx.stroke()
        ctx.set_source_rgb(*colours["blue"])
        ctx.move_to(path[0][0], path[0][1])
        for x, y in path:
            ctx.line_to(x, y)
        ctx.stroke()
        surface.flush()

    return draw, surface


def main():
    for name, antialias in (("pycairo", cairo.ANTIALIAS_NONE),
                            ("pycairo-antialiased", cairo.ANTIALIAS_DEFAULT)):
        draw, surface = frame_drawer(antialias)
        micros = f.median_frame_time(draw)
        print(json.dumps({"name": name, "median_us": round(micros, 2)}))
        if len(sys.argv) > 1:  # a PNG of the last frame, to look at
            surface.write_to_png(f"{sys.argv[1]}/{name}.png")


if __name__ == "__main__":
    main()
