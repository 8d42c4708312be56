#!/usr/bin/python3
"""The letters over the constructions in a front-end's pictures of the
cross-front-end table: for each case that shows constructions (and does
nothing after reaching its frame), the picture has pixels of each letter's
ink inside the box where the placer put it, beside the point it names (a
drawn point), no two letter boxes overlap, and each edge arrow is drawn in
its point's ink. Cases named in EXPECTED must show that text or an edge
arrow. Prints each fault; exits 1 when there is one.

usage: check_letters.py CASES RESULTS OVERLAY_LABELS
"""
import os
import subprocess
import sys

from PIL import Image

from cases import read_cases

CASES, RESULTS, LABELS = sys.argv[1:4]
EDGE = 2  # the picture files start inside the two pixels of the bevel
EXPECTED = {"letters-cusp": "T = P", "letters-small": "P = C = T\u2080", "letters-edge": "arrow"}
faults = []


def labels_of(case):
    told = subprocess.run([LABELS, case["v"], case["w"], case["l1"], case["l2"], str(case["frame"]),
                           case["show"]], capture_output=True, text=True, check=True)
    letters, arrows = [], []
    if told.stdout.strip() == "left-out":
        return None, None
    for line in told.stdout.splitlines():
        word, ink, *rest = line.split(" ", 9)
        if word == "letter":
            box = tuple(int(v) - EDGE for v in rest[:4])
            anchor = (float(rest[4]) - EDGE, float(rest[5]) - EDGE)
            letters.append({"ink": ink, "box": box, "anchor": anchor, "leader": rest[6] == "1",
                            "text": rest[7]})
        elif word == "arrow":
            tail_x, tail_y, tip_x, tip_y = (float(v) - EDGE for v in rest[:4])
            arrows.append({"ink": ink, "tail": (tail_x, tail_y), "tip": (tip_x, tip_y)})
    return letters, arrows


def rgb(ink):
    return tuple(int(ink[k:k + 2], 16) for k in (0, 2, 4))


def count(picture, box, colour):
    left, top, right, bottom = box
    return sum(1 for x in range(max(left, 0), min(right, picture.width))
               for y in range(max(top, 0), min(bottom, picture.height))
               if picture.getpixel((x, y)) == colour)


def distance(box, point):
    left, top, right, bottom = box
    dx = max(left - point[0], 0, point[0] - right)
    dy = max(top - point[1], 0, point[1] - bottom)
    return (dx * dx + dy * dy) ** 0.5


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


checked = 0
for case in read_cases(CASES):
    if case["show"] == "none" or case["actions"]:
        continue
    name = case["name"]
    path = os.path.join(RESULTS, name, "picture.png")
    if not os.path.isfile(path):
        faults.append("%s: no picture" % name)
        continue
    picture = Image.open(path).convert("RGB")
    letters, arrows = labels_of(case)
    if letters is None:
        continue  # the constructions are left out, and their letters with them
    checked += 1
    if not letters:
        faults.append("%s: no letters over %s" % (name, case["show"]))
    for letter in letters:
        what = "%s: %r" % (name, letter["text"])
        if count(picture, letter["box"], rgb(letter["ink"])) < 6:
            faults.append("%s has no pixels of its ink %s in its box %s" % (what, letter["ink"], letter["box"]))
        # Beside its point unless a leader joins them; and the point is drawn.
        if distance(letter["box"], letter["anchor"]) > (200 if letter["leader"] else 16):
            faults.append("%s stands %.0f px from its point" % (what, distance(letter["box"], letter["anchor"])))
        x, y = (int(round(v)) for v in letter["anchor"])
        near = (x - 5, y - 5, x + 6, y + 6)
        if count(picture, near, (255, 255, 255)) == (near[2] - near[0]) * (near[3] - near[1]):
            faults.append("%s names nothing drawn at %s" % (what, letter["anchor"]))
    for k, first in enumerate(letters):
        for second in letters[k + 1:]:
            if overlap(first["box"], second["box"]):
                faults.append("%s: %r and %r overlap" % (name, first["text"], second["text"]))
    for arrow in arrows:
        (x0, y0), (x1, y1) = arrow["tail"], arrow["tip"]
        along = [(int(round(x0 + (x1 - x0) * t / 10)), int(round(y0 + (y1 - y0) * t / 10))) for t in range(11)]
        drawn = sum(1 for x, y in along if count(picture, (x - 1, y - 1, x + 2, y + 2), rgb(arrow["ink"])) > 0)
        if drawn < 9:
            faults.append("%s: the edge arrow %s to %s is not drawn in %s" % (name, arrow["tail"], arrow["tip"], arrow["ink"]))
    expected = EXPECTED.get(name)
    if expected == "arrow" and not arrows:
        faults.append("%s: no edge arrow to the point beyond the picture" % name)
    elif expected and expected != "arrow" and expected not in [letter["text"] for letter in letters]:
        faults.append("%s: no label %r among %s" % (name, expected, [letter["text"] for letter in letters]))

for fault in faults:
    print("LETTERS " + fault)
print("letters: %d cases checked in %s, %d faults" % (checked, RESULTS, len(faults)))
sys.exit(1 if faults or not checked else 0)
