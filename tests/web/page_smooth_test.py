#!/usr/bin/python3
"""The page's smooth picture at 2 and 3 device pixels a CSS pixel, as the
screen shows it after a whole run: the path's left side, row by row, is as
wide everywhere and runs on without steps (the middle of its ink moves
evenly from row to row, as the curve through the path's unrounded points
does, not in jumps of whole picture pixels), beside the sun wheel and the
markers in the classic picture's full colours; and so again once a drag of
the tracer (drawn coarser while the pointer moves) is let go.

usage: page_smooth_test.py SITE_FOLDER SCRATCH_FOLDER
"""
import os
import sys

SITE, SCRATCH = sys.argv[1:3]
if not os.path.isfile(os.path.join(SITE, "index.html")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from page_support import check, console_errors, finish, screenshot, start_browser, start_server, wait_for  # noqa: E402

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script


def left_side(picture, rows):
    """On each row the path's left side (the first run of blue over white):
    its ink in device pixels and the middle of that ink."""
    sides = []
    for y in rows:
        row = [picture.getpixel((x, y)) for x in range(picture.width // 2)]
        start = next((x for x, (r, g, b) in enumerate(row) if b - r > 8), None)
        if start is None:
            continue
        end = start
        while end < len(row) and row[end][2] - row[end][0] > 8:
            end += 1
        inks = [(row[x][2] - row[x][0]) / 255 for x in range(start, end)]
        sides.append((sum(inks), sum((start + k + 0.5) * ink for k, ink in enumerate(inks)) / sum(inks)))
    return sides


def check_path(scale, when):
    """The path's left side on the screen: even, without steps."""
    box = js("const r = document.getElementById('PaintBox1').getBoundingClientRect();"
             "return [r.left, r.top, r.right, r.bottom]")
    picture = screenshot(driver).crop([round(v * scale) for v in box])
    rows = range(int(picture.height * 0.15), int(picture.height * 0.85))
    sides = left_side(picture, rows)
    inks = [ink for ink, _ in sides]
    middles = [middle for _, middle in sides]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(middles, middles[1:], middles[2:])]
    what = "x%d %s" % (scale, when)
    print("%s: over %d rows the path's left side has %.2f to %.2f device pixels of ink, its middle"
          " bending by at most %.2f device pixels from row to row, moving %.1f in all"
          % (what, len(sides), min(inks), max(inks), max(bends), max(middles) - min(middles)), flush=True)
    check(len(sides) == len(rows), "%s: the path's left side shows on every row" % what)
    check(max(middles) - min(middles) > 2 * scale, "%s: the rows measured follow a bend of the path" % what)
    check(max(inks) - min(inks) < 0.3, "%s: the path's ink is even along it: %.2f to %.2f"
          % (what, min(inks), max(inks)))
    check(max(bends) < 0.15, "%s: the path runs on without steps (its middle bends by %.2f device pixels"
          " between neighbouring rows)" % (what, max(bends)))
    colours = set(picture.getdata())
    check({(255, 0, 0), (0, 0, 0), (0, 0, 255)} <= colours,
          "%s: the picture has the classic picture's full colours" % what)


for scale in (2, 3):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1000, "height": 800, "deviceScaleFactor": scale, "mobile": False})
    driver.get(address + "index.html?speed=20&go")
    check(wait_for(lambda: js("return typeof window.zirkotaFrameCount === 'function'"), timeout=30),
          "x%d: the page loads" % scale)
    js("document.querySelector('#PictureView input[value=smooth]').click()")
    check(wait_for(lambda: js("return document.getElementById('PaintBox1').classList.contains('smooth')")),
          "x%d: the smooth picture is shown" % scale)
    check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 300, timeout=60),
          "x%d: the run comes to its end (its 300th frame)" % scale)
    check_path(scale, "after the run")
    # The tracer dragged a little with the mouse and let go.
    tracer = driver.find_element(By.CSS_SELECTOR, ".drag-handle[data-field='3']")
    chain = ActionChains(driver).move_to_element(tracer).click_and_hold()
    for _ in range(6):
        chain.move_by_offset(5, 0)
    chain.release().perform()
    shots = [screenshot(driver)]
    check(wait_for(lambda: shots.append(screenshot(driver)) or shots[-1] == shots[-2], timeout=10),
          "x%d: the picture comes to rest after the drag" % scale)
    check_path(scale, "after a drag")

check(not console_errors(driver), "console errors: %s" % console_errors(driver))
finish("page smooth picture")
