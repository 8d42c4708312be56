#!/usr/bin/python3
"""The panels of the named curves in the page, as a user meets them:
headless Chromium against the built folder on a local server.

usage: page_curves_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER AXE_JS

"Curve family…": a click in the map sets v and w to the nearest fraction
with a denominator up to 12 and l2 to l1/|lambda| of the point (l1 kept), a
drag follows the pointer and undoes as one step, and after each the picture
equals the native renderer's frame for the entries. The pointer over a
named point, and the arrow keys, show its name, entries and path.
"Design a curve…": the proposals listed are the native renderer's --design
lines for the same wish, in its order, and Enter on the first puts its
entries in and runs them as the renderer draws them. axe-core finds no
serious fault with either panel open.
"""
import io
import os
import subprocess
import sys

SITE, RENDER, SCRATCH, AXE = sys.argv[1:5]
if not os.path.isfile(os.path.join(SITE, "index.html")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

from page_support import axe_audit, check, finish, native_frame, start_browser, start_server, wait_for  # noqa: E402

ENTRY_IDS = ("Edit1", "Edit2", "Edit4", "Edit5")
server, address = start_server(SITE)
# Wide enough for the panels to lie beside the form, not over its picture.
driver = start_browser(SCRATCH, width=2000, height=1000)
js = driver.execute_script


def element(control):
    return driver.find_element(By.ID, control)


def texts():
    return tuple(element(control).get_attribute("value") for control in ENTRY_IDS)


def same_pixels(what):
    frame = js("return window.zirkotaShownFrame()")
    entries = texts()
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    screen = shot.crop((8, 8, 8 + 633, 8 + 553)).crop((2, 2, 631, 551))
    native = native_frame(RENDER, SCRATCH, entries, frame).crop((2, 2, 631, 551))
    box = ImageChops.difference(screen, native).getbbox()
    check(box is None, "%s: the picture with %s differs from the native frame %d in %s" % (what, entries, frame, box))


def run_and_stop():
    element("Button1").click()
    check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 30, timeout=10), "the run draws")
    element("Button2").click()
    check(wait_for(lambda: element("Button1").is_enabled()), "STOP pauses")


def shortcut(key):
    ActionChains(driver).key_down(Keys.CONTROL).key_down(Keys.ALT).send_keys(key).key_up(Keys.ALT) \
        .key_up(Keys.CONTROL).perform()


def map_place(i, magnitude):
    """The client point of the map at i and |lambda| (the plot: i -6..6 across x 70..1070, |l|/(|l| + 1)
    from 0 to 1 up y 570..50 of the 1100 x 760 picture)."""
    box = js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height]",
             element("FamilyMap"))
    x = 70 + (i + 6) * 1000 / 12
    y = 570 - magnitude / (magnitude + 1) * 520
    return round(box[0] + x * box[2] / 1100), round(box[1] + y * box[3] / 760)


def move_to(i, magnitude):
    x, y = map_place(i, magnitude)
    actions = ActionChains(driver)
    actions.w3c_actions.pointer_action.move_to_location(x, y)
    return actions


driver.get(address)
check(wait_for(lambda: js("return !document.getElementById('Form1').inert && "
                          "typeof window.zirkotaShownFrame === 'function'")), "the page becomes usable")
run_and_stop()

# The family map: clicks, each with v and w expected (twelfths at most).
shortcut("f")
check(wait_for(lambda: element("FamilyPanel").is_displayed()), "Ctrl+Alt+F opens the family map")
check(element("FamilyMap").find_elements(By.TAG_NAME, "svg"), "the panel shows the map's picture")
for i, magnitude, want in ((4, 3, ("4", "1")), (-2.4, 2, ("-12", "5")), (0.52, 0.5, ("1", "2")),
                           (1.46, 1, ("16", "11"))):
    move_to(i, magnitude).click().perform()
    got = texts()
    check(got[:3] == want + ("80",), "a click at i %s, |lambda| %s gives %s, not %s 80" % (i, magnitude, got, want))
    ratio = float(got[2]) / abs(float(got[3]))
    check(abs(ratio - magnitude) < 0.02 * magnitude, "a click at |lambda| %s: l2 %s" % (magnitude, got[3]))
    same_pixels("after a click at i %s, |lambda| %s" % (i, magnitude))

before = texts()
actions = move_to(-1, 1)
actions.click_and_hold()
for i, magnitude in ((0.3, 0.25), (2.5, 4)):
    x, y = map_place(i, magnitude)
    actions.w3c_actions.pointer_action.move_to_location(x, y)
actions.release().perform()
dragged = texts()
check(dragged[:3] == ("5", "2", "80"), "the drag ends on 5 2 80: %s" % (dragged,))
same_pixels("after a drag in the map")
element("UndoButton").click()
check(texts() == before, "Undo takes the whole drag back: %s, not %s" % (texts(), before))

# A named point under the pointer, then by the arrow keys.
move_to(4, 3).perform()
check(wait_for(lambda: "astroid" in element("FamilyPoint").text), "the astroid's point names it: %r"
      % element("FamilyPoint").text)
check(element("FamilyThumbnail").find_elements(By.CSS_SELECTOR, "svg path"), "the astroid's path is shown")
element("FamilyMap").send_keys(Keys.ARROW_RIGHT)
named = element("FamilyPoint").text
element("FamilyMap").send_keys(Keys.ENTER)
check(named.endswith("v %s, w %s, l1 %s, l2 %s" % texts()), "Enter takes the named point %r: %s" % (named, texts()))
axe_audit(driver, AXE, "with the family map open")
element("FamilyClose").click()

# The designs: the same list as the renderer's, and the first one run.
for choose, words in (({"named": "astroid"}, "astroid radius=100"),
                      ({"lobes": "5", "kind": "2"}, "lobes=5 looped radius=100")):
    shortcut("d")
    check(wait_for(lambda: element("DesignPanel").is_displayed()), "Ctrl+Alt+D opens the design panel")
    if "named" in choose:
        driver.find_element(By.CSS_SELECTOR, "input[name='DesignBy'][value='name']").click()
        Select(element("DesignNamed")).select_by_value(choose["named"])
    else:
        driver.find_element(By.CSS_SELECTOR, "input[name='DesignBy'][value='shape']").click()
        lobes = element("DesignLobes")
        lobes.clear()
        lobes.send_keys(choose["lobes"])
        Select(element("DesignKind")).select_by_value(choose["kind"])
    element("DesignPropose").click()
    lines = subprocess.run([RENDER, "--design", words], check=True, capture_output=True, text=True).stdout.split("\n")
    expected = [tuple(line.split()) for line in lines if line]
    shown = [item.text for item in element("DesignList").find_elements(By.TAG_NAME, "li")]
    check(len(shown) == len(expected) and all(t.endswith("v %s, w %s, l1 %s, l2 %s" % e)
                                              for t, e in zip(shown, expected)),
          "%s: the page proposes %s, the renderer %s" % (words, shown, expected))
    check(all(item.find_elements(By.CSS_SELECTOR, "svg path")
              for item in element("DesignList").find_elements(By.TAG_NAME, "li")), "each proposal shows its path")
    if "named" in choose:
        axe_audit(driver, AXE, "with the designs listed")
    element("DesignList").send_keys(Keys.ENTER)
    check(wait_for(lambda: texts() == expected[0]), "%s: Enter puts %s in: %s" % (words, expected[0], texts()))
    check(wait_for(lambda: element("Button2").is_enabled()), "%s: GO was pressed" % words)
    wait_for(lambda: js("return window.zirkotaFrameCount()") >= 30, timeout=10)
    element("Button2").click()
    same_pixels("the design %s run" % words)
    element("DesignClose").click()

finish("curve panels")
