#!/usr/bin/python3
"""The renderer's side of the cross-front-end table: for each case of CASES
its scripted run (--actions: the speed, GO, the case's frame's ticks, STOP,
then the case's actions) writes the picture the window's screen would show
and prints the lines under it (--lines). RESULTS/NAME/ gets picture.png (the
picture inside the two pixels that the screen's bevel covers), lines.txt,
boxes.txt (the kind of each box the run reported, in order) and
box-texts.txt (each box's kind and text); run.txt when the renderer refused
the run, with what it said.

usage: render_cases.py ZIRKOTA_RENDER CASES RESULTS
"""
import os
import re
import subprocess
import sys

from PIL import Image

from cases import read_cases

RENDER, CASES, RESULTS = sys.argv[1:4]
BOX = re.compile(r"^zirkota-render: (warning|error): (.*)$")


def scripted_run(case):
    actions = ["speed %s" % case["speed"], "go", "tick %d" % (case["frame"] + 1), "stop"]
    actions += [(word + " " + argument).strip() for word, argument in case["actions"]]
    return [RENDER, "--v", case["v"], "--w", case["w"], "--l1", case["l1"], "--l2", case["l2"],
            "--show", case["show"], "--actions", ";".join(actions)]


for case in read_cases(CASES):
    out = os.path.join(RESULTS, case["name"])
    os.makedirs(out, exist_ok=True)
    run = scripted_run(case)
    full = os.path.join(out, "rendered.png")
    drawn = subprocess.run(run + ["--png", full], capture_output=True, text=True)
    told = subprocess.run(run + ["--lines"], capture_output=True, text=True)
    if drawn.returncode != 0 or told.returncode != 0:
        said = (drawn.stderr or told.stderr).splitlines()[:1]
        with open(os.path.join(out, "run.txt"), "w", encoding="utf-8") as note:
            note.write("exit %d (--png), %d (--lines): %s\n" % (drawn.returncode, told.returncode, "".join(said)))
    if os.path.isfile(full):
        Image.open(full).convert("RGB").crop((2, 2, 631, 551)).save(os.path.join(out, "picture.png"))
    if told.returncode == 0:
        with open(os.path.join(out, "lines.txt"), "w", encoding="utf-8") as lines:
            lines.write(told.stdout)
    boxes = [BOX.match(line).groups() for line in drawn.stderr.splitlines() if BOX.match(line)]
    # A note that ends the readout line (constructions left out) is told on
    # standard error as a warning is, but no box opens for it.
    readouts = told.stdout.splitlines()[-1] if told.returncode == 0 and told.stdout else ""
    boxes = [(kind, text) for kind, text in boxes if not (kind == "warning" and readouts.endswith("; " + text))]
    with open(os.path.join(out, "boxes.txt"), "w", encoding="utf-8") as kinds:
        kinds.writelines("%s\n" % kind for kind, _ in boxes)
    with open(os.path.join(out, "box-texts.txt"), "w", encoding="utf-8") as texts:
        texts.writelines("%s: %s\n" % box for box in boxes)
    print("renderer: %s %s" % (case["name"], "done" if drawn.returncode == told.returncode == 0 else "refused"),
          flush=True)
