#!/usr/bin/env python3
"""Writes zirkota.svg, the program's icon: the sun wheel with its radius line
(black), the planet wheel with the crank and the arm (red), and the closed
path of the tracer point (blue), for v = -3, w = 1, as the window draws them.

The drawing is in a 256 x 256 box, y downwards; the mechanism's y axis points
up, as in the window, so a model point (x, y) lands at (128 + x, 128 - y).
"""
import math
import sys

SIZE = 256
CX = CY = SIZE / 2
I = -3.0                  # external mesh: the planet turns 1 - i = 4 times per crank turn
SUN = 54.0                # sun wheel radius
PLANET = 18.0             # planet wheel radius: sun / planet = 3 = -i
L1 = SUN + PLANET         # crank
L2 = 30.0                 # arm: 4 * l2 > l1, so the path makes loops
PHI = math.radians(100)   # crank angle of the picture
STROKE = 7.0
POINTS = 240


def point(x, y):
    return f"{CX + x:.2f},{CY - y:.2f}"


def tracer(phi):
    return (math.cos(phi) * L1 + math.cos((1 - I) * phi) * L2,
            math.sin(phi) * L1 + math.sin((1 - I) * phi) * L2)


def main():
    path = " ".join(point(*tracer(2 * math.pi * k / POINTS)) for k in range(POINTS))
    px, py = math.cos(PHI) * L1, math.sin(PHI) * L1
    tx, ty = tracer(PHI)
    svg = f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- ZIRKOTA's icon, written by draw-icon.py: sun wheel, planet wheel with
     crank and arm, and the looped path of the tracer point (v = -3, w = 1). -->
<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <rect x="4" y="4" width="248" height="248" rx="36" ry="36" fill="#ffffff" stroke="#b0b0b0" stroke-width="3"/>
  <g fill="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="{STROKE}">
    <circle cx="{CX}" cy="{CY}" r="{SUN}" stroke="#000000"/>
    <line x1="{CX}" y1="{CY}" x2="{CX + SUN}" y2="{CY}" stroke="#000000"/>
    <circle cx="{CX + px:.2f}" cy="{CY - py:.2f}" r="{PLANET}" stroke="#ff0000"/>
    <polyline points="{point(0, 0)} {point(px, py)} {point(tx, ty)}" fill="none" stroke="#ff0000"/>
    <circle cx="{CX}" cy="{CY}" r="6" stroke="#000000" stroke-width="4"/>
    <circle cx="{CX + tx:.2f}" cy="{CY - ty:.2f}" r="6" stroke="#ff0000" stroke-width="4"/>
    <polygon points="{path}" fill="none" stroke="#0000ff" stroke-width="{STROKE * 0.8}"/>
  </g>
</svg>
"""
    out = sys.argv[1] if len(sys.argv) > 1 else "zirkota.svg"
    with open(out, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
