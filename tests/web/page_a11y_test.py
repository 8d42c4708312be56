#!/usr/bin/python3
"""The page for everyone: white in every colour scheme, read by a screen
reader (Chromium's accessibility tree and an axe-core audit), shown with a
focus outline, and usable while it loads. Debian's headless Chromium against
the built folder on a local server, driven by mouse and keyboard.

usage: page_a11y_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON AXE_JS

AXE_JS is axe-core's axe.min.js as npm ci installs it into the build folder
(tests/web/package.json).
"""
import base64
import functools
import http.server
import io
import json
import os
import runpy
import subprocess
import sys
import threading

SITE, RENDER, SCRATCH, FORM, AXE = sys.argv[1:6]
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_support import axe_audit, check, failures, start_browser, wait_for  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
with open(FORM, encoding="utf-8") as description:
    FORM_DESCRIPTION = json.load(description)
CONTROLS = {control["name"]: control for control in FORM_DESCRIPTION["controls"]}
SPEED = FORM_DESCRIPTION["speed"]
PICTURE = CONTROLS["PaintBox1"]
PICTURE_LEFT, PICTURE_TOP, PICTURE_WIDTH, PICTURE_HEIGHT = PICTURE["place"]


# --- The page's own server, with a gate that holds the core back while the test looks at the page loading. ---
ServeHandler = runpy.run_path(os.path.join(HERE, "..", "..", "web", "serve.py"))["Handler"]
core_gate = threading.Event()
core_gate.set()


class GatedHandler(ServeHandler):
    def do_GET(self):
        if self.path.split("?")[0].endswith("zirkota-core.wasm"):
            core_gate.wait(60)
        super().do_GET()


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(GatedHandler, directory=SITE))
threading.Thread(target=server.serve_forever, daemon=True).start()
ADDRESS = "http://127.0.0.1:%d/" % server.server_address[1]


driver = start_browser(SCRATCH)


def js(script, *arguments):
    return driver.execute_script(script, *arguments)


def element(name):
    return driver.find_element(By.ID, name)


def text_of(name):
    """An element's text, None where the page has no such element."""
    return js("const e = document.getElementById(arguments[0]); return e && e.textContent", name)


def loading_shown():
    return js("const e = document.getElementById('Loading'); return !!e && e.checkVisibility() && e.textContent")


def usable():
    return js("return typeof window.zirkotaFrameCount === 'function'")


def enabled(name):
    return element(name).is_enabled()


def set_entries(v, w, l1, l2):
    for name, text in (("Edit1", v), ("Edit2", w), ("Edit4", l1), ("Edit5", l2)):
        field = element(name)
        if field.get_attribute("value") != text:
            js("arguments[0].value = arguments[1]", field, text)


def screenshot():
    return Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")


def native(entries, frame):
    path = os.path.join(SCRATCH, "native-%s-%d.png" % ("-".join(entries), frame))
    v, w, l1, l2 = entries
    subprocess.run([RENDER, "--v", v, "--w", w, "--l1", l1, "--l2", l2, "--frame", str(frame), "--png", path],
                   check=True)
    return Image.open(path).convert("RGB")


def run_to_end(entries):
    set_entries(*entries)
    if enabled("Button3"):
        element("Button3").click()
    js("document.querySelector('#TrackBar1 input').value = arguments[0]", SPEED["maximum"])
    element("Button1").click()
    check(wait_for(lambda: enabled("Button2")), "GO with %s starts a run" % (entries,))
    check(wait_for(lambda: enabled("Button1"), timeout=30), "the run with %s ends" % (entries,))


def ax_nodes():
    """Chromium's accessibility tree, the nodes a screen reader is given."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return [node for node in nodes if not node.get("ignored")]


def ax_value(node, key):
    return (node.get(key) or {}).get("value")


def ax_property(node, name):
    for prop in node.get("properties", []):
        if prop["name"] == name:
            return prop["value"].get("value")
    return None


def ax_node_of(dom_id):
    """The accessibility tree's node of an element; {} where the page has no such element."""
    found = driver.execute_cdp_cmd("Runtime.evaluate",
                                   {"expression": "document.getElementById(%s)" % json.dumps(dom_id)})["result"]
    if "objectId" not in found:
        return {}
    backend = driver.execute_cdp_cmd("DOM.describeNode", {"objectId": found["objectId"]})["node"]["backendNodeId"]
    nodes = driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                   {"backendNodeId": backend, "fetchRelatives": False})["nodes"]
    return nodes[0]


# The audit: axe-core finds nothing serious or critical.
def audit(state):
    axe_audit(driver, AXE, state)


# --- Loading: "Loading…" shows, the entries take typing, the buttons wait; what was typed is applied,
# and a GO pressed meanwhile is kept, said in the loading line, and carried out once the core is there. ---
core_gate.clear()
driver.get(ADDRESS + "index.html?l1=60&l2=40")
check(wait_for(lambda: js("return typeof window.zirkotaCoreCompiling === 'object'")), "the page starts loading")
check(wait_for(loading_shown) == "Loading\u2026", "the page says it is loading")
check(js("return document.getElementById('Form1').getAttribute('aria-busy')") == "true",
      "the form is marked busy while it loads")
check(js("return document.querySelector('#TrackBar1 input').inert"), "the speed bar waits for the core")
check(all(ax_property(ax_node_of(name), "disabled") for name in ("Button1", "Button2", "Button3")),
      "the buttons are announced as not ready")
check(js("return getComputedStyle(document.getElementById('Button1')).color") == "rgb(128, 128, 128)",
      "GO is greyed while the core loads")
# Typed while loading: v, and l2, which the address also sets; the core
# reads the address once it is there, and a typed entry keeps what was typed.
for name, text in (("Edit1", "5"), ("Edit5", "30")):
    field = element(name)
    field.click()
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(text)
    check(field.get_attribute("value") == text, "%s takes typing while the page loads" % name)
check(element("Edit4").get_attribute("value") == "80", "the address's l1 waits for the core that reads it")
element("Button1").click()
check(wait_for(lambda: "GO starts once ready" in (loading_shown() or "")),
      "the loading line says GO was kept: %r" % loading_shown())
check(not usable() and not enabled("Button2"), "the core was held back while the test typed and pressed GO")
core_gate.set()
check(wait_for(usable, timeout=20), "the page becomes usable once the core arrives")
check(wait_for(lambda: not loading_shown()), "'Loading…' goes once the page is usable")
check(js("return document.getElementById('Form1').getAttribute('aria-busy')") is None, "the form is no longer busy")
check(wait_for(lambda: enabled("Button2")), "the kept GO starts a run with what was typed")
check(js("return document.activeElement.id") == "Button2", "the focus is on STOP as the kept GO's run starts")
element("Button2").click()
check([element(name).get_attribute("value") for name in ("Edit1", "Edit4", "Edit5", "Edit3", "Edit6")]
      == ["5", "60", "30", "5.0000", "2.0000"], "GO read v and l2 as typed while loading, l1 from the address")
check(not js("return [...document.querySelectorAll('[inert]')].length"), "nothing stays inert")
element("Button3").click()
audit("at start")

# --- White is white: the canvas is opaque, and a saved picture is the classic picture. ---
ENTRIES = ("3", "1", "80", "20")


def canvas_png():
    data = js("return document.getElementById('PaintBox1').toDataURL('image/png')")
    return Image.open(io.BytesIO(base64.b64decode(data.split(",", 1)[1])))


saved = canvas_png().convert("RGBA")
check(saved.getextrema()[3] == (255, 255), "a cleared picture is opaque: alpha %s" % (saved.getextrema()[3],))
check(saved.convert("RGB").getextrema() == ((255, 255),) * 3, "a cleared picture is white")
run_to_end(ENTRIES)
saved = canvas_png().convert("RGBA")
check(saved.getextrema()[3] == (255, 255), "a saved picture is opaque: alpha %s" % (saved.getextrema()[3],))
box = ImageChops.difference(saved.convert("RGB"), native(ENTRIES, 300)).getbbox()
if not check(box is None, "the saved picture differs from the native one in %s" % (box,)):
    saved.save(os.path.join(SCRATCH, "saved.png"))
check(js("const p = document.getElementById('PaintBox1').getContext('2d').getImageData(300, 20, 1, 1).data;"
         "return Array.from(p)") == [255, 255, 255, 255], "reading the canvas where it is white gives opaque white")


def shown_picture(shot):
    return shot.crop((PICTURE_LEFT, PICTURE_TOP, PICTURE_LEFT + PICTURE_WIDTH, PICTURE_TOP + PICTURE_HEIGHT))


def inside(image):
    return image.crop((2, 2, PICTURE_WIDTH - 2, PICTURE_HEIGHT - 2))


classic_screen = screenshot()
box = ImageChops.difference(inside(shown_picture(classic_screen)), inside(native(ENTRIES, 300))).getbbox()
check(box is None, "the picture on the screen is the native one: differs in %s" % (box,))
# At the picture's edge the bevel frame shows where the picture is white and
# what is drawn covers it: the screen is the blank form with the native
# picture's drawn pixels over it (this run's path reaches the edge).
EDGE_ENTRIES = ("3", "1", "80", "-60")
run_to_end(EDGE_ENTRIES)
drawn_screen = shown_picture(screenshot())
element("Button3").click()
blank_screen = shown_picture(screenshot())
edge_native = native(EDGE_ENTRIES, 300)
channels = ImageChops.difference(edge_native, Image.new("RGB", edge_native.size, "white")).split()
drawn = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2]).point(lambda v: 255 if v else 0)
edge = Image.new("L", drawn.size, 255)
edge.paste(0, (2, 2, PICTURE_WIDTH - 2, PICTURE_HEIGHT - 2))
check(ImageChops.multiply(drawn, edge).getbbox() is not None, "the path of %s reaches the edge" % (EDGE_ENTRIES,))
box = ImageChops.difference(drawn_screen, Image.composite(edge_native, blank_screen, drawn)).getbbox()
if not check(box is None, "the picture over the bevel frame differs from the native one in %s" % (box,)):
    drawn_screen.save(os.path.join(SCRATCH, "edge.png"))
run_to_end(ENTRIES)

# A dark preference changes nothing: the form declares itself light.
driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
check(js("return matchMedia('(prefers-color-scheme: dark)').matches"), "the dark preference is emulated")
scheme = js("return getComputedStyle(document.getElementById('Form1')).colorScheme")
check(scheme in ("only light", "light only"), "the form's colour scheme is light only, not %r" % scheme)
box = ImageChops.difference(screenshot(), classic_screen).getbbox()
check(box is None, "the page with a dark preference differs from the light one in %s" % (box,))
driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

# The browser's automatic dark mode leaves the picture and the form as they are.
dark = start_browser(SCRATCH, extra=("--force-dark-mode", "--enable-features=WebContentsForceDark"))
dark.get(ADDRESS + "index.html?v=3&w=1&l1=80&l2=20&speed=%d&go" % SPEED["maximum"])
check(wait_for(lambda: dark.execute_script("return typeof window.zirkotaFrameCount === 'function'"), timeout=20),
      "the page becomes usable in the automatic dark mode")
check(wait_for(lambda: not dark.find_element(By.ID, "Button2").is_enabled()
               and dark.find_element(By.ID, "Button1").is_enabled()
               and dark.find_element(By.ID, "Edit3").get_attribute("value") == "3.0000", timeout=30),
      "a run ends in the automatic dark mode")
dark_screen = Image.open(io.BytesIO(dark.get_screenshot_as_png())).convert("RGB")
dark.quit()
box = ImageChops.difference(inside(shown_picture(dark_screen)), inside(native(ENTRIES, 300))).getbbox()
if not check(box is None, "in the automatic dark mode the picture differs from the native one in %s" % (box,)):
    dark_screen.save(os.path.join(SCRATCH, "dark.png"))
form_box = (0, 0, 885, 570)
box = ImageChops.difference(dark_screen.crop(form_box), classic_screen.crop(form_box)).getbbox()
check(box is None, "in the automatic dark mode the form differs from the light one in %s" % (box,))

# --- What a screen reader is given. ---
# No name in the tree carries padding blanks.
padded = [ax_value(node, "name") for node in ax_nodes()
          if ax_value(node, "name") and (ax_value(node, "name") != ax_value(node, "name").strip()
                                         or "  " in ax_value(node, "name"))]
check(not padded, "names with padding blanks: %s" % padded)
# The picture: its name, and what it shows as its description, kept up with the run.
picture = ax_node_of("PaintBox1")
check(ax_value(picture, "name") == PICTURE["accessibleName"], "the picture is named %r" % PICTURE["accessibleName"])
frame_text = "Frame 300 of 300: v 3, w 1, l1 80, l2 20; sun, idler and planet wheel, crank, arm and the tracer's path."
check(wait_for(lambda: ax_value(ax_node_of("PaintBox1"), "description") == frame_text, timeout=3),
      "the picture is described as %r, not %r" % (frame_text, ax_value(ax_node_of("PaintBox1"), "description")))
# Described, not announced: the readouts are the one live region of a run.
check(ax_property(ax_node_of("PictureText"), "live") in (None, "off"), "the picture's text is no live region")
# During a run it follows the frames, not oftener than once a second.
js("""window.pictureTextChanges = [];
      new MutationObserver(() => window.pictureTextChanges.push([performance.now(),
          document.getElementById('PictureText').textContent]))
          .observe(document.getElementById('PictureText'), {childList: true, characterData: true, subtree: true});""")
set_entries("-3", "1", "80", "20")
element("Button3").click()
js("document.querySelector('#TrackBar1 input').value = arguments[0]", SPEED["start"])
element("Button1").click()
check(wait_for(lambda: len(js("return window.pictureTextChanges")) >= 4, timeout=10), "the picture's text follows a run")
element("Button2").click()
frames = js("return window.zirkotaFrameCount()")
stopped_text = "Frame %d of 300: v -3, w 1, l1 80, l2 20; sun and planet wheel in external mesh, crank, arm and " \
               "the tracer's path." % (frames - 1)
check(wait_for(lambda: text_of("PictureText") == stopped_text, timeout=3),
      "after STOP the picture is described as %r, not %r" % (stopped_text, text_of("PictureText")))
changes = js("return window.pictureTextChanges")
gaps = [later[0] - earlier[0] for earlier, later in zip(changes, changes[1:])]
check(all(gap >= 990 for gap in gaps), "the picture's text changes at most once a second: %s ms apart" % gaps)
run_texts = [text for _, text in changes if text != "The picture is blank."]
check(len(run_texts) >= 3 and all(text.startswith("Frame ") for text in run_texts),
      "the run's texts name the frame: %s" % run_texts[:2])
element("Button3").click()
check(wait_for(lambda: text_of("PictureText") == "The picture is blank.", timeout=3),
      "REFRESH: the picture is described as blank")

# i and lambda, once GO shows them, in a polite live region.
set_entries("3", "7", "80", "20")
element("Button1").click()
element("Button2").click()
check(text_of("DisplaysText") == "i = 0.4286, lambda = 4.0000",
      "GO says i and lambda: %r" % text_of("DisplaysText"))
check(ax_property(ax_node_of("DisplaysText"), "live") == "polite", "i and lambda are said in a polite live region")

# The speed bar says what it sets, at every key.
bar = driver.find_element(By.CSS_SELECTOR, "#TrackBar1 input")


def speed_text():
    return bar.get_attribute("aria-valuetext")


js("arguments[0].focus()", bar)
for key, position in ((Keys.HOME, SPEED["minimum"]), (Keys.ARROW_RIGHT, SPEED["minimum"] + SPEED["singleStep"]),
                      (Keys.END, SPEED["maximum"]), (Keys.PAGE_UP, SPEED["maximum"] - SPEED["pageStep"])):
    ActionChains(driver).send_keys(key).perform()
    interval = SPEED["intervals"][position - SPEED["minimum"]]
    check(speed_text() == "%d ms between frames" % interval, "at %d the speed bar says %r" % (position, speed_text()))


# Chromium's DevTools tree gives a native slider's number as its value text;
# the platform's tree, which screen readers read, takes aria-valuetext.
slider = [node for node in ax_nodes() if ax_value(node, "role") == "slider"]
check(len(slider) == 1 and ax_value(slider[0], "name") == CONTROLS["TrackBar1"]["accessibleName"],
      "the speed bar is the one slider, named %r" % CONTROLS["TrackBar1"]["accessibleName"])

# A message box: its text is its description, and it takes the focus.
set_entries("3", "0", "80", "20")
if enabled("Button3"):
    element("Button3").click()
element("Button1").click()
check(wait_for(lambda: js("return document.getElementById('MessageBox').open")), "w = 0 opens a box")
check(js("return document.activeElement.id") == "MessageOk", "the box's OK has the focus")
dialog = [node for node in ax_nodes() if ax_value(node, "role") == "dialog"]
check(dialog and ax_value(dialog[0], "name") == "Warning"
      and ax_value(dialog[0], "description") == "The w value must be > then zero !!!",
      "the box is read as 'Warning' with its text: %s" % [(ax_value(d, "name"), ax_value(d, "description"))
                                                          for d in dialog])


audit("with a warning box open")
ActionChains(driver).send_keys(Keys.ENTER).perform()
check(wait_for(lambda: not js("return document.getElementById('MessageBox').open")), "Enter closes the box")
set_entries(*ENTRIES)
run_to_end(ENTRIES)
audit("after a run")

# --- A visible focus outline on every control reached by the keyboard; none while nothing has the focus. ---
js("document.activeElement.blur()")
names = [control["name"] for control in sorted(CONTROLS.values(), key=lambda control: control["tabOrder"])
         if control["tabOrder"] > 0 and control["kind"] != "TrackBar" and enabled(control["name"])] + ["TrackBar1"]
check(js("""return arguments[0].every((id) => {
        const e = document.getElementById(id).querySelector('input') || document.getElementById(id);
        return getComputedStyle(e).outlineStyle === 'none'; })""", names),
      "no control shows an outline while nothing has the focus")
unfocused = screenshot()
for name in names:
    target = element(name)
    if CONTROLS[name]["kind"] == "TrackBar":
        target = target.find_element(By.TAG_NAME, "input")
    js("arguments[0].focus()", target)
    ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).send_keys(Keys.TAB).perform()
    check(js("return document.activeElement") == target, "Tab reaches %s" % name)
    rect = js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]", target)
    around = tuple(int(value) + offset for value, offset in zip(rect, (-4, -4, 4, 4)))
    box = ImageChops.difference(screenshot().crop(around), unfocused.crop(around)).getbbox()
    check(box is not None, "%s shows that it has the focus" % name)
    js("document.activeElement.blur()")

errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
check(not errors, "console errors: %s" % errors)
driver.quit()
server.shutdown()
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all accessibility checks passed")
