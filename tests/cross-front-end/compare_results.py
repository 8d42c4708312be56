#!/usr/bin/python3
"""Compares two front-ends' results of the cross-front-end table, case by
case: the pictures pixel for pixel, the lines under the picture and the boxes
word for word (a box's text where both front-ends can read it). Prints each
difference; exits 1 when there is one.

usage: compare_results.py CASES RESULTS_A RESULTS_B
"""
import os
import sys

from PIL import Image, ImageChops

from cases import read_cases

CASES, FIRST, SECOND = sys.argv[1:4]
names = (os.path.basename(FIRST.rstrip("/")), os.path.basename(SECOND.rstrip("/")))


def read(folder, name):
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


def picture_difference(a, b):
    first, second = Image.open(a).convert("RGB"), Image.open(b).convert("RGB")
    if first.size != second.size:
        return "the pictures are %s and %s" % (first.size, second.size)
    difference = ImageChops.difference(first, second)
    box = difference.getbbox()
    if box is None:
        return None
    count = sum(1 for pixel in difference.getdata() if pixel != (0, 0, 0))
    return "%d pixels differ, within %s" % (count, box)


differences = 0
for case in read_cases(CASES):
    name = case["name"]
    a, b = os.path.join(FIRST, name), os.path.join(SECOND, name)
    found = []
    for folder, label in ((a, names[0]), (b, names[1])):
        refused = read(folder, "run.txt")
        if refused is not None:
            found.append("%s refused the run: %s" % (label, refused.strip()))
    pictures = [os.path.join(folder, "picture.png") for folder in (a, b)]
    missing = [label for path, label in zip(pictures, names) if not os.path.isfile(path)]
    if missing:
        found.append("no picture from %s" % " and ".join(missing))
    else:
        difference = picture_difference(*pictures)
        if difference:
            found.append("picture: " + difference)
    for file, what in (("lines.txt", "lines"), ("boxes.txt", "boxes"), ("box-texts.txt", "box texts")):
        first, second = read(a, file), read(b, file)
        if file == "box-texts.txt" and (first is None or second is None):
            continue  # one of them cannot read a box's text
        if first is None or second is None:
            if first != second:
                found.append("no %s from %s" % (what, names[0] if first is None else names[1]))
        elif first != second:
            found.append("%s: %s %r, %s %r" % (what, names[0], first, names[1], second))
    if found:
        differences += 1
        print("DIFFERS %s:" % name)
        for line in found:
            print("  " + line)
    else:
        print("same    %s" % name)
print("%d of %d cases differ between %s and %s" % (differences, len(read_cases(CASES)), *names))
sys.exit(1 if differences else 0)
