#!/usr/bin/python3
"""The page as a user meets it: one session of Debian's headless Chromium
against the built folder on a local server, driven by mouse and keyboard.

usage: page_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON

It checks the console, the controls' boxes, texts, fills and fonts, focus and
tab order, the speed bar's keys (all of these against the form's description,
FORM_JSON, which the page's build writes beside the page), every warning and error path of GO, runs whose pictures must
equal the native renderer's pixel for pixel (after STOP and at the end of a
whole run at the fastest speed), REFRESH, lessons opened by the page's address,
and a reload without the server.
"""
import io
import json
import os
import subprocess
import sys
import time
import urllib.parse

SITE, RENDER, SCRATCH, FORM = sys.argv[1:5]
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    # Skipped, not failed: a plain native build has no page (the test command
    # builds it), and may lack the browser's Python packages too.
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_support import check, failures, start_browser, start_server, wait_for  # noqa: E402

with open(FORM, encoding="utf-8") as description:
    FORM_DESCRIPTION = json.load(description)
CONTROLS = {control["name"]: control for control in FORM_DESCRIPTION["controls"]}
SPEED = FORM_DESCRIPTION["speed"]
GO = "Button1"


def client_box(control):
    """A control's place in the client area: its place plus those of the group boxes it lies in."""
    left, top, width, height = control["place"]
    while control["parent"] != "Form1":
        control = CONTROLS[control["parent"]]
        left, top = left + control["place"][0], top + control["place"][1]
    return (left, top, width, height)


def controls_of(*kinds):
    return [control for control in CONTROLS.values() if control["kind"] in kinds]


server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script


def element(control):
    return driver.find_element(By.ID, control)


def focused():
    return js("const e = document.activeElement; return e && e !== document.body ? e.closest('[id]').id : 'window'")


def enabled(control):
    return element(control).is_enabled()


def console_errors():
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def usable():
    return js("return !document.getElementById('Form1').inert && typeof window.zirkotaFrameCount === 'function'")


# --- Start: loads without errors; the window as it starts. ---
driver.get(address)
check(wait_for(usable), "the page never became usable")
check(js("return innerWidth >= 885 && innerHeight >= 570"), "the whole window fits the viewport")
print("navigation to a usable window: %.0f ms" % js(
    "return performance.getEntriesByName('zirkota-usable')[0].startTime"), flush=True)
check(js("return document.title").startswith(FORM_DESCRIPTION["title"] + ": "),
      "the page's title begins with %s: %r" % (FORM_DESCRIPTION["title"], js("return document.title")))
check(focused() == GO, "GO has the focus at start, not %s" % focused())
for control in controls_of("Edit"):
    check(element(control["name"]).get_attribute("value") == control["text"],
          "%s starts with %r" % (control["name"], control["text"]))
for control in controls_of("Edit", "Button"):
    check(enabled(control["name"]) == control["enabled"],
          "%s starts %s" % (control["name"], "enabled" if control["enabled"] else "disabled"))
check(js("return document.querySelector('#TrackBar1 input').value") == str(SPEED["start"]),
      "the speed starts at %d" % SPEED["start"])

# --- The controls' boxes, in client coordinates, within a pixel. ---
BOXES = {name: client_box(control) for name, control in CONTROLS.items()}
boxes = js("""
    const origin = document.getElementById('Form1').getBoundingClientRect();
    const out = {};
    for (const id of arguments[0]) {
        const r = document.getElementById(id).getBoundingClientRect();
        out[id] = [r.left - origin.left, r.top - origin.top, r.width, r.height];
    }
    out.Form1 = [origin.left, origin.top, origin.width, origin.height];
    return out;""", list(BOXES))
check(boxes["Form1"] == [0, 0, 885, 570], "the client area is 885 x 570 at the page's corner: %s" % boxes["Form1"])
for control, expected in BOXES.items():
    got = boxes[control]
    check(all(abs(g - e) <= 1 for g, e in zip(got, expected)), "%s at %s, not %s" % (control, expected, got))
FILLS = {"Yellow": "rgb(255, 255, 0)", "Lime": "rgb(0, 255, 0)", "Cream": "rgb(255, 251, 240)"}
for control in controls_of("Label", "GroupBox"):
    colour = FILLS[control["fill"]]
    check(js("return getComputedStyle(document.getElementById(arguments[0])).backgroundColor", control["name"]) == colour,
          "%s is filled with %s" % (control["name"], colour))
# Captions, as the description writes them (a group box's in its caption line).
texts = js("""const out = {};
    for (const id of arguments[0]) {
        const e = document.getElementById(id);
        out[id] = (e.querySelector(':scope > .caption') || e).textContent;
    }
    return out;""", [control["name"] for control in controls_of("Label", "GroupBox", "Button")])
for name, text in texts.items():
    check(text == CONTROLS[name]["text"], "%s reads %r, not %r" % (name, CONTROLS[name]["text"], text))
for control in controls_of("Label", "GroupBox", "Edit", "Button"):
    font = js("const s = getComputedStyle(document.getElementById(arguments[0])); return [s.fontSize, s.fontStyle]",
              control["name"])
    expected = ["%dpx" % control["fontPixels"], "italic" if control["italic"] else "normal"]
    check(font == expected, "%s has the font %s, not %s" % (control["name"], expected, font))
# What a screen reader calls each named control, as Chromium computes it.
for control in (control for control in CONTROLS.values() if control["accessibleName"]):
    named = driver.find_element(By.ID, control["name"])
    if control["kind"] == "TrackBar":
        named = named.find_element(By.TAG_NAME, "input")
    label = named.accessible_name
    check(label == control["accessibleName"], "%s is called %r, not %r" % (control["name"], control["accessibleName"], label))
for control in controls_of("Label"):
    check(js("return document.getElementById(arguments[0]).ariaHidden", control["name"]) == "true",
          "%s's padded caption is left to the eye" % control["name"])
check(wait_for(lambda: js("return [...document.fonts].filter((f) => f.family.includes('Zirkota Serif')"
                          " && f.status === 'loaded').length") == 2),
      "Liberation Serif is loaded from the folder once the core is there")

# The page's one flat menu (the picture menu's rows, the Show rows and the
# page's own) has an access key for each entry, each its own.
access_keys = js("return [...document.querySelectorAll('[data-access-key]')].map((item) => item.dataset.accessKey)")
check(len(access_keys) > 10 and len(set(access_keys)) == len(access_keys),
      "every entry of the menu has an access key of its own: %s" % sorted(access_keys))

# --- Tab order from GO, and back; an entry reached by Tab has all its text selected. ---
# The tab stops at start, in the description's order, once round from GO.
stops = [control["name"] for control in sorted(CONTROLS.values(), key=lambda control: control["tabOrder"])
         if control["tabOrder"] > 0 and control["enabled"]]
# After the form's own stops, the picture's view, the menu button and the toolbar's buttons that work before a GO.
tools = js("return document.querySelectorAll('#PictureTools button:not(:disabled)').length")
check(tools >= 2, "the toolbar has buttons for a start: %d" % tools)
expected_order = (stops[stops.index(GO) + 1:] + ["PictureView", "MenuButton"] + ["PictureTools"] * tools
                  + stops[:stops.index(GO) + 1])
keys = ActionChains(driver)
order = []
for _ in expected_order:
    keys.send_keys(Keys.TAB).perform()
    order.append(focused())
    if order[-1] in CONTROLS and CONTROLS[order[-1]]["kind"] == "Edit":
        check(js("const e = document.activeElement; return e.selectionStart === 0 && e.selectionEnd === e.value.length"),
              "Tab selects the whole text of %s" % order[-1])
check(order == expected_order, "tab order %s, not %s" % (order, expected_order))
ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
check(focused() == expected_order[-2], "Shift+Tab from GO goes to %s, not %s" % (expected_order[-2], focused()))
# The toolbar's stops lie below this view's fold, and Tab scrolled to them: back to the top, where the
# picture is taken from the screen.
js("scrollTo(0, 0)")
# The speed bar's keys, from the bar reached by Tab in the round above.
js("document.querySelector('#TrackBar1 input').focus()")

# --- The speed bar: keys by 1 and 2, Home and End; a click moves the thumb. ---
def speed():
    return int(js("return document.querySelector('#TrackBar1 input').value"))


# Left and up go towards the slowest end; each key moves from where the last one left the bar.
LOWEST, HIGHEST, SINGLE, PAGE = SPEED["minimum"], SPEED["maximum"], SPEED["singleStep"], SPEED["pageStep"]
expected = SPEED["start"]
for key, move in ((Keys.ARROW_RIGHT, SINGLE), (Keys.ARROW_UP, -SINGLE), (Keys.PAGE_DOWN, PAGE), (Keys.PAGE_UP, -PAGE),
                  (Keys.ARROW_LEFT, -SINGLE), (Keys.ARROW_DOWN, SINGLE), (Keys.HOME, LOWEST - HIGHEST),
                  (Keys.END, HIGHEST - LOWEST)):
    expected = min(HIGHEST, max(LOWEST, expected + move))
    ActionChains(driver).send_keys(key).perform()
    check(speed() == expected, "speed %d after %r, expected %d" % (speed(), key, expected))
bar = driver.find_element(By.CSS_SELECTOR, "#TrackBar1 input")
ActionChains(driver).move_to_element_with_offset(bar, -55, 0).click().perform()
check(speed() <= LOWEST + SINGLE, "a click at the left end of the bar slows down to %d, not %d" % (LOWEST, speed()))
ActionChains(driver).send_keys(Keys.END).perform()
check(speed() == HIGHEST, "End goes to the fastest speed")


# --- GO's warnings and errors: the boxes, their texts and order. ---
def set_entries(v, w, l1, l2):
    for control, text in (("Edit1", v), ("Edit2", w), ("Edit4", l1), ("Edit5", l2)):
        field = element(control)
        if field.get_attribute("value") == text:
            continue
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.BACKSPACE)
        if text:
            field.send_keys(text)
        check(field.get_attribute("value") == text, "%s holds %r" % (control, text))


def open_box():
    return js("""const box = document.getElementById('MessageBox');
        return box.open ? [box.matches(':modal'), document.getElementById('MessageTitle').textContent,
                           document.getElementById('MessageText').textContent] : null""")


CLOSERS = ("enter", "escape", "click")


def collect_boxes():
    """The boxes GO shows, each closed in turn by Enter, Escape or a click on OK."""
    js("""if (window.boxesClosed === undefined) {
              window.boxesClosed = 0;
              document.getElementById('MessageBox').addEventListener('close', () => ++window.boxesClosed);
          }""")
    seen = []
    while True:
        box = wait_for(open_box, timeout=1.0)
        if not box:
            return seen
        modal, title, text = box
        check(modal, "the box %r is modal" % text)
        check(not js("return document.getElementById('Button1').matches(':focus')"), "a box takes the focus")
        closer = CLOSERS[len(seen) % 3]
        closed = js("return window.boxesClosed")
        if closer == "click":
            element("MessageOk").click()
        else:
            ActionChains(driver).send_keys(Keys.ENTER if closer == "enter" else Keys.ESCAPE).perform()
        check(wait_for(lambda: js("return window.boxesClosed") == closed + 1, 2), "%s closes the box" % closer)
        seen.append((title, text))


W_MESSAGE = ("Warning", "The w value must be > then zero !!!")


def position(k):
    return ("Warning", "Error at position: %d" % k)


OVERFLOW = ("Zirkota", "Floating point overflow.")
GO_CASES = [
    (("3", "", "80", "20"), [position(1), W_MESSAGE]),
    (("3", "-2", "80", "20"), [W_MESSAGE]),
    (("3", "-2x", "80", "20"), [position(3)]),
    (("3", "0", "80", "20"), [W_MESSAGE]),
    (("0", "1", "80", "20"), []),
    (("3 ", "1", "80", "20"), [position(2)]),
    (("a", "b", "80", "20"), [position(1), position(1), W_MESSAGE]),
    (("3", "1", "", "20"), []),
    (("3", "1", "1e400", "20"), [OVERFLOW]),
    (("a", "1", "1e400", "20"), [position(1), OVERFLOW]),
    (("3", "1", "80", "1e-320"), [OVERFLOW]),
]
for entries, expected in GO_CASES:
    set_entries(*entries)
    element("Button1").click()
    seen = collect_boxes()
    check(seen == expected, "GO with %s shows %s, not %s" % (entries, expected, seen))
    check(enabled("Button1") and not enabled("Button2"), "GO with %s starts no run" % (entries,))
# The last case overflows only in lambda: i is shown, lambda keeps its text.
check(element("Edit3").get_attribute("value") == "3.0000" and element("Edit6").get_attribute("value") == "",
      "an overflowing lambda leaves i shown and the lambda display as it was")


# --- Runs: the picture equals the native renderer's, pixel for pixel. ---
def picture():
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    return shot.crop((8, 8, 8 + 633, 8 + 553))


def inside(image):
    # The two-pixel edge shows the bevel frame where nothing is drawn.
    return image.crop((2, 2, 631, 551))


def native(entries, frame):
    path = os.path.join(SCRATCH, "native-%d.png" % frame)
    v, w, l1, l2 = entries
    subprocess.run([RENDER, "--v", v, "--w", w, "--l1", l1, "--l2", l2, "--frame", str(frame), "--png", path],
                   check=True)
    return Image.open(path).convert("RGB")


def same_pixels(entries, frame, what):
    got, expected = inside(picture()), inside(native(entries, frame))
    box = ImageChops.difference(got, expected).getbbox()
    if not check(box is None, "%s with %s differs from the native frame %d in %s" % (what, entries, frame, box)):
        got.save(os.path.join(SCRATCH, "page-%s-%d.png" % ("-".join(entries), frame)))


def crisp_at_twice_the_density(entries):
    """At a device pixel ratio of 2 each picture pixel covers 2 x 2 screen pixels of its colour."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1000, "height": 800, "deviceScaleFactor": 2, "mobile": False})
    time.sleep(0.3)
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    got = shot.crop((16, 16, 16 + 2 * 633, 16 + 2 * 553)).crop((4, 4, 2 * 631, 2 * 551))
    expected = native(entries, 300).resize((2 * 633, 2 * 553), Image.NEAREST).crop((4, 4, 2 * 631, 2 * 551))
    box = ImageChops.difference(got, expected).getbbox()
    if not check(box is None, "at twice the pixel density the picture is not the native one scaled: %s" % (box,)):
        got.save(os.path.join(SCRATCH, "page-density-2.png"))


def all_white():
    return inside(picture()).getextrema() == ((255, 255), (255, 255), (255, 255))


RUNS = [("3", "1", "80", "20"), ("-3", "1", "80", "20"), ("3", "1", "80", "-20"), ("3", "7", "80", "20")]
for number, entries in enumerate(RUNS):
    set_entries(*entries)
    if enabled("Button3"):
        element("Button3").click()
    if number == 0:
        element("Button1").click()  # GO by mouse
    else:
        element("Button1").send_keys(Keys.ENTER)  # GO by keyboard: focus it, press Enter
    check(wait_for(lambda: enabled("Button2")), "GO with %s starts a run" % (entries,))
    check(not enabled("Button1") and not enabled("Button3"), "a run disables GO and REFRESH")
    check(focused() == "Button2", "GO, disabled, hands the focus to STOP, not %s" % focused())
    wait_for(lambda: js("return window.zirkotaFrameCount()") >= 20, timeout=5)
    if number % 2 == 0:
        element("Button2").click()  # STOP by mouse
    else:
        ActionChains(driver).send_keys(Keys.ENTER).perform()  # STOP has the focus since GO
    check(wait_for(lambda: enabled("Button1") and enabled("Button3") and not enabled("Button2")), "STOP pauses")
    frames = js("return window.zirkotaFrameCount()")
    time.sleep(0.1)
    check(js("return window.zirkotaFrameCount()") == frames, "no frame after STOP")
    same_pixels(entries, frames - 1, "the picture after STOP")
    if number == 0:
        # The picture stays through another tab in front and through scrolling.
        page_tab = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.get("about:blank")
        driver.close()
        driver.switch_to.window(page_tab)
        driver.set_window_size(500, 400)
        js("window.scrollTo(400, 300)")
        time.sleep(0.2)
        js("window.scrollTo(0, 0)")
        driver.set_window_size(1000, 800)
        wait_for(lambda: js("return innerWidth >= 885 && innerHeight >= 570"))
        same_pixels(entries, frames - 1, "the picture after a tab switch and scrolling")
        # Tab order once REFRESH is enabled: GO, then REFRESH.
        js("arguments[0].focus()", element("Button1"))
        ActionChains(driver).send_keys(Keys.TAB).perform()
        check(focused() == "Button3", "REFRESH follows GO in the tab order, not %s" % focused())
    element("Button1").click()  # resume to the end at the fastest speed
    check(wait_for(lambda: enabled("Button1"), timeout=30), "the run with %s ends by itself" % (entries,))
    check(enabled("Button3") and not enabled("Button2"), "the end of a run enables REFRESH, disables STOP")
    check(js("return window.zirkotaFrameCount()") == 0, "the end of a run rewinds the count")
    same_pixels(entries, 300, "the picture at the end")
    if number == 0:
        crisp_at_twice_the_density(entries)
    element("Button3").click()
    check(all_white(), "REFRESH clears the picture at once")
    check(not enabled("Button3"), "REFRESH disables itself")
check(element("Edit3").get_attribute("value") == "0.4286", "w = 7 shows i = 0.4286")


# --- A lesson in the address: its entries and speed land as typed, GO is pressed; the rest is named. ---
def notice():
    return js("return document.getElementById('AddressNotice').textContent")


INJECTED = "<img src=x onerror=window.injected=1>"
LONG = "9" * 65
SPEED_RANGE = "speed takes a whole number from %d to %d" % (LOWEST, HIGHEST)
# The address's query, what the entries then hold, the speed, whether a run goes, GO's boxes, the notice.
ADDRESS_CASES = [
    ("v=5&w=3&l1=60&l2=40&speed=20&go", ("5", "3", "60", "40"), 20, True, [], ""),
    ("v=%3Cscript%3Ewindow.injected%3D1%3C%2Fscript%3E&w=" + urllib.parse.quote(INJECTED)
     + "&speed=%d&go" % LOWEST,
     ("<script>window.injected=1</script>", INJECTED, "80", "20"), LOWEST, False,
     [position(1), position(1), W_MESSAGE], ""),
    ("v=3&w=1&l1=1e400&l2=" + LONG + "&speed=%d&x=1&go" % (HIGHEST + 1), ("3", "1", "1e400", "20"),
     SPEED["start"], False, [OVERFLOW],
     "Ignored in the address: %s\u2026 (longer than 64 characters), speed=%d (%s), x=1 (unknown)"
     % (("l2=" + LONG)[:24], HIGHEST + 1, SPEED_RANGE)),
    ("v=4&w=2&v=5&speed=-1&go=1", ("3", "2", "80", "20"), SPEED["start"], False, [],
     "Ignored in the address: v (repeated), speed=-1 (%s), go=1 (go takes no value)" % SPEED_RANGE),
    ("l2=1e+1&speed=2.5&__proto__=1", ("3", "1", "80", "1e+1"), SPEED["start"], False, [],
     "Ignored in the address: speed=2.5 (%s), __proto__=1 (unknown)" % SPEED_RANGE),
    ("speed=abc&w", ("3", "1", "80", "20"), SPEED["start"], False, [],
     "Ignored in the address: speed=abc (%s), w (no value)" % SPEED_RANGE),
]
for query, entries, position_expected, runs, boxes_expected, notice_expected in ADDRESS_CASES:
    driver.get(address + "index.html?" + query)
    check(wait_for(usable), "the page with ?%s becomes usable" % query)
    check(collect_boxes() == boxes_expected, "?%s: GO shows %s" % (query, boxes_expected))
    held = tuple(element(edit).get_attribute("value") for edit in ("Edit1", "Edit2", "Edit4", "Edit5"))
    check(held == entries, "?%s fills the entries with %s, not %s" % (query, entries, held))
    check(speed() == position_expected, "?%s sets the speed to %d, not %d" % (query, position_expected, speed()))
    check(notice() == notice_expected, "?%s: the notice reads %r, not %r" % (query, notice_expected, notice()))
    check(js("return window.injected === undefined && Object.prototype.value === undefined"),
          "?%s runs no script of its own" % query)
    if runs:
        check(wait_for(lambda: enabled("Button2") and not enabled("Button1")), "?%s: GO starts a run" % query)
        check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 20 and not all_white()),
              "?%s: the run draws" % query)
        check([element(display).get_attribute("value") for display in ("Edit3", "Edit6")] == ["1.6667", "1.5000"],
              "?%s shows i = 5/3 and lambda = 60/40" % query)
        element("Button2").click()
    else:
        check(enabled("Button1") and not enabled("Button2"), "?%s starts no run" % query)

# The grammar table's address keys: each text accepted as the value the
# command lines read, or named in the notice with their words.
EDIT_OF = {"v": "Edit1", "w": "Edit2", "l1": "Edit4", "l2": "Edit5"}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "form", "grammar_table.txt"),
          encoding="utf-8") as table:
    GRAMMAR_ROWS = [line.rstrip("\n").split("|") for line in table if line.strip() and not line.startswith("#")]
for key, text, where, result in GRAMMAR_ROWS:
    if "a" not in where:
        continue
    part = key + "=" + urllib.parse.quote(text, safe=",")
    driver.get(address + "index.html?" + part)
    check(wait_for(usable), "the page with ?%s becomes usable" % part)
    if result.startswith("="):
        check(notice() == "", "?%s: nothing is left out, yet the notice reads %r" % (part, notice()))
        if key == "speed":
            check(speed() == int(result[1:]), "?%s sets the speed to %s, not %d" % (part, result[1:], speed()))
        elif key in EDIT_OF:
            held = element(EDIT_OF[key]).get_attribute("value")
            check(held == result[1:], "?%s puts %r into the entry, not %r" % (part, result[1:], held))
    else:
        shown = part if len(part) <= 24 else part[:24] + "\u2026"
        expected = "Ignored in the address: %s (%s %s)" % (shown, key, result[1:])
        check(notice() == expected, "?%s: the notice reads %r, not %r" % (part, notice(), expected))
driver.get(address)
check(wait_for(usable) and notice() == "", "the plain address fills in nothing")
errors = console_errors()
check(not errors, "console errors: %s" % errors)

# --- Offline: the service worker keeps the page; a reload without the server works. ---
ready = driver.execute_async_script(
    "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true)); setTimeout(() => done(false), 10000);")
check(ready, "the service worker is ready")
server.terminate()
server.wait()
driver.refresh()
check(wait_for(usable, timeout=10), "the page loads again without the server")
set_entries("3", "1", "80", "20")
element("Button1").click()
check(wait_for(lambda: enabled("Button2")), "offline, GO starts a run")
element("Button2").click()
errors = console_errors()
check(not errors, "console errors offline: %s" % errors)

driver.quit()
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all page checks passed")
