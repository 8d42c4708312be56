#!/usr/bin/python3
"""Exploring by dragging in the page, as a user meets it: headless Chromium
against the built folder on a local server.

usage: page_drag_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON

The tracer and the planet centre dragged with the mouse and with one finger
while paused and during a run: the entries' texts and the displays follow,
the run goes on, and after release the picture equals the native renderer's
frame for the new entries. Undo and redo, by the buttons and the keys,
restore the texts and the pixels; the arrows nudge a focused handle; the
address after a drag opens the same curve in a fresh page. The explore
strip's ratio control steps through the fractions, and its length
sliders move l1 and l2 by the mouse, a finger and the keys. (The drag
step's figures are bench/web/measure_page_drag.py's.)
"""
import io
import os
import re
import subprocess
import sys

SITE, RENDER, SCRATCH, FORM = sys.argv[1:5]
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402
from selenium.webdriver.common.actions.pointer_input import PointerInput  # noqa: E402
from selenium.webdriver.common.actions import interaction  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_support import check, finish, start_browser, start_server, wait_for  # noqa: E402

ENTRY_IDS = ("Edit1", "Edit2", "Edit4", "Edit5")
TRACER, PLANET = 3, 2  # the handles by the field each sets

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script


def element(control):
    return driver.find_element(By.ID, control)


def texts():
    return tuple(element(control).get_attribute("value") for control in ENTRY_IDS)


def usable():
    return js("return !document.getElementById('Form1').inert && typeof window.zirkotaShownFrame === 'function'")


def open_page(query=""):
    driver.get(address + ("index.html?" + query if query else ""))
    check(wait_for(usable), "the page with ?%s becomes usable" % query)


def handle(field):
    return driver.find_element(By.CSS_SELECTOR, ".drag-handle[data-field='%d']" % field)


def picture():
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    return shot.crop((8, 8, 8 + 633, 8 + 553)).crop((2, 2, 631, 551))


def native(entries, frame):
    path = os.path.join(SCRATCH, "native-%s-%d.png" % ("_".join(entries), frame))
    v, w, l1, l2 = entries
    subprocess.run([RENDER, "--v", v, "--w", w, "--l1", l1, "--l2", l2, "--frame", str(frame), "--png", path],
                   check=True)
    return Image.open(path).convert("RGB").crop((2, 2, 631, 551))


def same_pixels(what):
    js("window.scrollTo(0, 0)")  # the strip under the form may have scrolled the page
    frame = js("return window.zirkotaShownFrame()")
    entries = texts()
    box = ImageChops.difference(picture(), native(entries, frame)).getbbox()
    check(box is None, "%s: the picture with %s differs from the native frame %d in %s" % (what, entries, frame, box))


def go_and_stop(frames):
    element("Button1").click()
    check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= frames, timeout=10), "the run draws")
    element("Button2").click()
    check(wait_for(lambda: element("Button1").is_enabled()), "STOP pauses")


def mouse_drag(field, dx, dy, steps=8):
    chain = ActionChains(driver).move_to_element(handle(field)).click_and_hold()
    for _ in range(steps):
        chain.move_by_offset(dx // steps, dy // steps)
    chain.release().perform()


def touch_drag(field, dx, dy, steps=8):
    rect = js("const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]",
              handle(field))
    actions = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    finger = actions.pointer_action
    finger.move_to_location(int(rect[0]), int(rect[1])).pointer_down()
    for k in range(1, steps + 1):
        finger.move_to_location(int(rect[0] + dx * k / steps), int(rect[1] + dy * k / steps))
    finger.pointer_up()
    actions.perform()


def settled():
    """The page has drawn its last coalesced step."""
    return js("return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))")


# The handles: hidden before GO, 44 x 44 CSS px targets that do not scroll.
open_page()
check(not handle(TRACER).is_displayed(), "no handle before a frame is on the screen")
go_and_stop(40)
for field in (TRACER, PLANET):
    box = js("const r = arguments[0].getBoundingClientRect(); return [r.width, r.height,"
             " getComputedStyle(arguments[0]).touchAction]", handle(field))
    check(box[0] >= 44 and box[1] >= 44 and box[2] == "none", "handle %d: a 44 px target without panning: %s"
          % (field, box))

# Dragging while paused: each drag moves its own entry, the displays follow.
start = texts()
shown_lambda = element("Edit6").get_attribute("value")
mouse_drag(TRACER, 40, -30)
settled()
after_tracer = texts()
check(after_tracer[:3] == start[:3] and after_tracer[3] != start[3], "a tracer drag sets l2 alone: %s" % (after_tracer,))
check(re.fullmatch(r"-?\d+(\.\d{1,3})?", after_tracer[3]) is not None, "l2's text is short: %r" % after_tracer[3])
check(element("Edit6").get_attribute("value") != shown_lambda, "lambda's display follows the drag")
same_pixels("after a mouse drag of the tracer")
touch_drag(PLANET, -30, 25)
settled()
after_planet = texts()
check(after_planet[2] != start[2] and after_planet[3] == after_tracer[3], "a finger on the planet centre sets l1")
same_pixels("after a finger drag of the planet centre")

# Undo and redo: a drag is one step, by the buttons and the keys.
element("UndoButton").click()
check(texts() == after_tracer, "Undo restores the texts before the last drag: %s" % (texts(),))
same_pixels("after Undo")
ActionChains(driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
check(texts() == start, "Ctrl+Z restores the texts GO accepted: %s" % (texts(),))
same_pixels("after Ctrl+Z")
ActionChains(driver).key_down(Keys.CONTROL).send_keys("y").key_up(Keys.CONTROL).perform()
check(texts() == after_tracer, "Ctrl+Y redoes the tracer's drag")
element("RedoButton").click()
check(texts() == after_planet, "Redo redoes the planet centre's drag")
check(not element("RedoButton").is_enabled(), "nothing left to redo")

# The arrows nudge the focused handle, and the value is said with its name.
handle(TRACER).send_keys(Keys.ARROW_UP)
nudged = texts()
check(float(nudged[3]) > float(after_planet[3]), "Up lengthens l2: %s to %s" % (after_planet[3], nudged[3]))
check(wait_for(lambda: js("return document.getElementById('DragText').textContent") == "l2 = %s length units"
               % nudged[3], timeout=3), "the nudged value is said with its name and unit")
js("document.activeElement.blur()")  # the focus ring lies over the picture
same_pixels("after a nudge")

# The address follows the curve: a fresh page on it shows the same curve.
query = js("return location.search")
check("l2=" + nudged[3] in query and js("return history.length") <= 2, "the address names the curve: %s" % query)
open_page(query[1:])
check(wait_for(lambda: texts() == nudged), "the address opens the same entries: %s" % (texts(),))
wait_for(lambda: js("return window.zirkotaFrameCount()") >= 20, timeout=10)
element("Button2").click()
same_pixels("the curve opened from the address")

# A drag during a run keeps it running.
element("Button1").click()
wait_for(lambda: js("return window.zirkotaFrameCount()") >= 5, timeout=10)
touch_drag(TRACER, 20, 20)
count = js("return window.zirkotaFrameCount()")
check(element("Button2").is_enabled() and wait_for(lambda: js("return window.zirkotaFrameCount()") > count + 3),
      "the run goes on after a drag")
element("Button2").click()
same_pixels("after a drag during a run, paused")


# The explore strip: shown by its shortcut and remembered; the ratio control
# steps v/w through the fractions with denominators up to 12 (Farey order,
# zero left out), by the arrows, the wheel and a drag, each one change.
ActionChains(driver).key_down(Keys.CONTROL).key_down(Keys.ALT).send_keys("e").key_up(Keys.ALT) \
    .key_up(Keys.CONTROL).perform()
check(element("ExploreStrip").is_displayed(), "Ctrl+Alt+E shows the explore strip")
ratio = element("RatioControl")
for start_v, start_w, key, expected in (("3", "1", Keys.ARROW_RIGHT, ("37", "12")),
                                        ("3", "1", Keys.ARROW_LEFT, ("35", "12")),
                                        ("1", "12", Keys.ARROW_DOWN, ("-1", "12")),
                                        ("-5", "7", Keys.ARROW_UP, ("-7", "10"))):
    js("arguments[0].value = arguments[1]; arguments[2].value = arguments[3]", element("Edit1"), start_v,
       element("Edit2"), start_w)
    element("Button1").click()
    wait_for(lambda: js("return window.zirkotaFrameCount()") >= 3, timeout=10)
    element("Button2").click()
    ratio.send_keys(key)
    check(texts()[:2] == expected, "from %s/%s the step gives %s, not %s" % (start_v, start_w, expected, texts()[:2]))
    check(ratio.text.startswith("i = %s/%s" % expected), "the control shows the new ratio: %r" % ratio.text)
    same_pixels("after a ratio step from %s/%s" % (start_v, start_w))
element("UndoButton").click()
check(texts()[:2] == ("-5", "7"), "Undo takes the ratio's step back")
ActionChains(driver).scroll_to_element(ratio).perform()
wheel_from = texts()[:2]
ActionChains(driver).scroll_from_origin(
    __import__("selenium.webdriver.common.actions.wheel_input", fromlist=["ScrollOrigin"]).ScrollOrigin.from_element(
        ratio), 0, -100).perform()
check(wait_for(lambda: texts()[:2] != wheel_from), "the wheel steps the ratio: %s" % (texts()[:2],))
swept_from = texts()[:2]
ActionChains(driver).move_to_element(ratio).click_and_hold().move_by_offset(20, 0).move_by_offset(20, 0) \
    .release().perform()
settled()
check(texts()[:2] != swept_from, "a sideways drag steps the ratio")
element("UndoButton").click()
check(texts()[:2] == swept_from, "a drag of the ratio is one change to undo: %s" % (texts()[:2],))

# The length sliders: a sweep with the mouse or a finger is one change to
# undo, in whole units, the picture the native frame's, the address
# following it without a new history entry; the arrows step a unit, Shift
# ten, and the value is said with its name and unit.
def slider_sweep(control, dx, touch=False):
    slider = element(control)
    ActionChains(driver).scroll_to_element(slider).perform()
    rect = js("const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]",
              slider)
    kind = interaction.POINTER_TOUCH if touch else interaction.POINTER_MOUSE
    actions = ActionBuilder(driver, mouse=PointerInput(kind, "finger" if touch else "mouse"))
    pointer = actions.pointer_action
    pointer.move_to_location(int(rect[0]), int(rect[1])).pointer_down()
    for k in range(1, 9):
        pointer.move_to_location(int(rect[0] + dx * k / 8), int(rect[1]))
    pointer.pointer_up()
    actions.perform()
    settled()


history_length = js("return history.length")
for control, field, touch in (("ExploreL2", 3, False), ("ExploreL1", 2, True)):
    before = texts()
    slider_sweep(control, 40, touch)
    after = texts()
    check(after[field] != before[field] and re.fullmatch(r"\d+", after[field]) is not None
          and after[:field] + after[field + 1:] == before[:field] + before[field + 1:],
          "a %s sweep of %s sets its entry alone, in whole units: %s to %s"
          % ("finger" if touch else "mouse", control, before, after))
    check(element(control).get_attribute("value") == after[field], "the slider shows the entry")
    check("%s=%s" % (control[-2:].lower(), after[field]) in js("return location.search")
          and js("return history.length") == history_length, "the address follows the sweep in place")
    same_pixels("after a sweep of " + control)
    element("UndoButton").click()
    check(texts() == before, "a sweep of %s is one change to undo: %s" % (control, texts()))
    check(element(control).get_attribute("value") == str(int(float(before[field]) + 0.5)),
          "the slider follows undo")
l1 = element("ExploreL1")
stepped_from = round(float(texts()[2]))
l1.send_keys(Keys.ARROW_RIGHT)
l1.send_keys(Keys.SHIFT, Keys.ARROW_RIGHT)
check(texts()[2] == str(stepped_from + 11), "Right steps l1 a unit, Shift+Right ten: %s" % texts()[2])
check(wait_for(lambda: l1.get_attribute("aria-valuetext") == "l1 = %d length units" % (stepped_from + 11),
               timeout=3), "the slider's value is said with its name and unit")
element("UndoButton").click()
check(texts()[2] == str(stepped_from + 1), "each key press is one change to undo")
same_pixels("after a slider's key steps and undo")

open_page()
check(element("ExploreStrip").is_displayed(), "the strip stays shown on the next visit")
ActionChains(driver).key_down(Keys.CONTROL).key_down(Keys.ALT).send_keys("e").key_up(Keys.ALT) \
    .key_up(Keys.CONTROL).perform()
check(not element("ExploreStrip").is_displayed(), "Ctrl+Alt+E hides it again")

finish("page drag")
