#!/usr/bin/python3
"""The lines under the picture on the page, in Debian's headless Chromium: what
GO did, in words, for a table of entries; the readouts of the frame on the
screen against the native renderer's kinematics table of that frame after
STOP; and the live region a screen reader hears, at most once a second.

usage: page_lines_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON
"""
import csv
import math
import os
import subprocess
import sys
import time

SITE, RENDER, SCRATCH, FORM = sys.argv[1:5]
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from selenium.webdriver.common.by import By  # noqa: E402

from page_support import (check, console_errors, failures, set_entries, start_browser,  # noqa: E402
                          start_server, wait_for)

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script


def element(name):
    return driver.find_element(By.ID, name)


def text(name):
    return js("return document.getElementById(arguments[0]).textContent", name)


def enabled(name):
    return element(name).is_enabled()


def close_boxes():
    closed = 0
    while wait_for(lambda: js("return document.getElementById('MessageBox').open"), timeout=0.5):
        element("MessageOk").click()
        closed += 1
        wait_for(lambda: not js("return document.getElementById('MessageBox').open"), timeout=2)
    return closed


driver.get(address)
check(wait_for(lambda: js("return !document.getElementById('Form1').inert && !!window.zirkotaFrameCount"), 10),
      "the page never became usable")

# --- The strip: a plain block below the form, empty at start. ---
strip = js("""const form = document.getElementById('Form1').getBoundingClientRect();
    const strip = document.getElementById('StatusStrip');
    const r = strip.getBoundingClientRect(), s = getComputedStyle(strip);
    return [r.top - form.bottom, r.left - form.left, s.display, s.position]""")
check(strip[0] >= 0 and strip[1] == 8 and strip[2:] == ["block", "static"],
      "the strip flows as a block under the form at its left edge 8: %s" % strip)
check(text("GoStatus") == "" and text("Readouts") == "", "the lines are empty at start")
check(js("return document.getElementById('GoStatus').getAttribute('role')") == "status", "GO's line is a status")
check(js("return document.getElementById('ReadoutsLive').getAttribute('aria-live')") == "polite",
      "the readouts' live region is polite")
check(element("ReadoutsLive").accessible_name == "Readouts of the frame on the screen"
      and element("GoStatus").accessible_name == "What GO did", "the lines are named for a screen reader")

# --- GO's line for a table of entries; the classic display and boxes as ever. ---
# v, w, l1, l2, the line, Edit3 after GO, how many boxes.
CASES = [
    ("3", "1", "80", "20", "", "3.0000", 0),
    ("0", "1", "80", "20", "GO did nothing: v is 0", "3.0000", 0),
    ("3", "1", "0x50", "20", 'GO did nothing: l1 "0x50" reads as 0: "x" at position 2 ends the number', "3.0000", 0),
    ("3", "1", "8.5 ", "20", 'GO: l1 "8.5 " read as 85: a blank at position 4 ends the number', "3.0000", 0),
    ("3", "1", "1,5", "20", 'GO: l1 "1,5" read as 1: a comma ends the number, use a point', "3.0000", 0),
    ("-1234", "31", "80", "20", "GO: i = -39.80645161\u2026", "-39.8065", 0),
    ("1", "3", "80", "30", "GO: i = 0.3333333333\u2026; lambda = 2.666666666\u2026", "0.3333", 0),
    ("3", "0", "80", "20", "GO did nothing: w is 0, not above 0", "0.3333", 1),
    ("1a", "1", "80", "20", 'GO did nothing: v "1a": "a" at position 2 does not belong in a whole number', "0.3333", 1),
    ("3", "1", "1e400", "20", 'GO did nothing: l1 "1e400" is too large', "0.3333", 1),
]
for v, w, l1, l2, line, shown_i, boxes in CASES:
    set_entries(driver, v, w, l1, l2)
    element("Button1").click()
    check(close_boxes() == boxes, "%s %s %s %s: %d box(es)" % (v, w, l1, l2, boxes))
    check(text("GoStatus") == line, "%r %r %r %r: GO's line reads %r, not %r" % (v, w, l1, l2, text("GoStatus"), line))
    check(element("Edit3").get_attribute("value") == shown_i, "%s/%s: i shows %r" % (v, w, shown_i))
    if enabled("Button2"):
        element("Button2").click()
        check(wait_for(lambda: enabled("Button1")), "STOP after %s %s %s %s" % (v, w, l1, l2))

# --- The readouts: every tick, still after STOP, as the renderer's table has the frame. ---
element("Button3").click()  # REFRESH: the run starts afresh
check(wait_for(lambda: text("Readouts") == ""), "REFRESH clears the readouts")
js("document.querySelector('#TrackBar1 input').value = '20'")
js("""window.liveChanges = [];
    new MutationObserver(() => window.liveChanges.push([performance.now(),
        document.getElementById('ReadoutsLive').textContent]))
      .observe(document.getElementById('ReadoutsLive'), {childList: true, characterData: true, subtree: true});""")
set_entries(driver, "3", "1", "80", "40")
element("Button1").click()
check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 150, timeout=20), "the run goes on")
element("Button2").click()
check(wait_for(lambda: enabled("Button1")), "STOP pauses the run")
shown = text("Readouts")
frames = js("return window.zirkotaFrameCount()")
check(shown.startswith("frame %d, " % (frames - 1)), "the readouts are of the frame on the screen, %d: %r"
      % (frames - 1, shown))
table = os.path.join(SCRATCH, "kinematics.csv")
subprocess.run([RENDER, "--v", "3", "--w", "1", "--l1", "80", "--l2", "40", "--kinematics-csv", table], check=True)
with open(table, newline="") as rows:
    row = list(csv.DictReader(rows))[frames - 1]
phi_step = 2 * math.pi / 300
per_second = phi_step * 1000 / 30  # the fastest speed: 30 ms a frame
speed_, acceleration, curvature = float(row["speed"]), float(row["acceleration"]), row["curvature"]
expected = "frame %d, crank %.6g\u00b0: speed %.6g/s (%.6g/rad), acceleration %.6g/s\u00b2 (%.6g/rad\u00b2), " \
    "radius of curvature %s" % (frames - 1, float(row["phi"]) * 180 / math.pi, speed_ * per_second, speed_,
                                acceleration * per_second ** 2, acceleration,
                                "%.6g" % (1 / abs(float(curvature))) if curvature else "none")
check(shown.startswith(expected), "the readouts read %r, the renderer's table %r" % (shown, expected))
time.sleep(1.3)
check(text("Readouts") == shown, "the readouts stand still after STOP")
check(wait_for(lambda: text("ReadoutsLive") == shown, timeout=2), "the live region ends with the frame on the screen")
changes = js("return window.liveChanges")
times = [at for at, _ in changes]
gaps = [b - a for a, b in zip(times, times[1:])]
check(len(changes) >= 3, "the live region followed the run: %d changes" % len(changes))
check(all(gap >= 990 for gap in gaps), "the live region changes at most once a second: gaps %s" % gaps)
element("Button3").click()
check(wait_for(lambda: text("Readouts") == ""), "REFRESH clears the readouts")

errors = console_errors(driver)
check(not errors, "console errors: %s" % errors)
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all checks of the lines under the picture passed")
