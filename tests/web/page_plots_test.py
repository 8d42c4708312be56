#!/usr/bin/python3
"""The kinematics plots and the kinematics table in the page, as a user meets
them in Debian's headless Chromium: the picture menu's entries greyed until
the first GO, the panel opened by mouse, menu keys and shortcut; its drawing
against the native renderer's --plots-svg, its cursor following the run and
standing still after STOP at the frame's angle, as --angle draws it there;
the downloads of SVG, PDF and CSV byte for byte against the renderers; Copy;
Esc and the focus; and the panel on a phone.

usage: page_plots_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON NODE_ZIRKOTA_RENDER
"""
import io
import json
import os
import subprocess
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree

SITE, RENDER, SCRATCH, FORM, NODE_RENDER = sys.argv[1:6]
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_support import (check, console_errors, finish, set_entries, start_browser, start_server,  # noqa: E402
                          wait_for)

with open(FORM, encoding="utf-8") as description:
    MENU = {row["text"]: row for row in json.load(description)["pictureMenu"]}
PLOTS_ROW = MENU["Kinematics p&lots\u2026"]
CSV_ROW = MENU["Save &kinematics as CSV\u2026"]
ENTRIES = ("3", "1", "80", "20")
STEM = "zirkota-v3-w1-l80-l20"
DOWNLOADS = os.path.join(SCRATCH, "downloads")
os.makedirs(DOWNLOADS, exist_ok=True)

server, address = start_server(SITE)
driver = start_browser(SCRATCH, width=1400, height=900)
js = driver.execute_script
origin = "%s://%s" % urllib.parse.urlsplit(address)[:2]
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": DOWNLOADS})


def element(name):
    return driver.find_element(By.ID, name)


def item(command):
    return driver.find_element(By.CSS_SELECTOR, "#PictureMenu [data-command='%s']" % command)


def panel_open():
    return js("return !document.getElementById('PlotsPanel').hidden")


def focus_in_panel():
    return js("return document.getElementById('PlotsPanel').contains(document.activeElement)")


def angle():
    return js("return document.getElementById('PlotsPanel').dataset.angle")


def notice():
    return js("return document.getElementById('AddressNotice').textContent")


def native(name, *arguments, render=(RENDER,), entries=ENTRIES):
    path = os.path.join(SCRATCH, name)
    v, w, l1, l2 = entries
    subprocess.run([*render, "--v", v, "--w", w, "--l1", l1, "--l2", l2, *arguments, path], check=True)
    with open(path, "rb") as made:
        return made.read()


def elements_of(markup):
    """Every element under the root of an SVG text: tag, attributes, text."""
    root = ElementTree.fromstring(markup)
    return [[node.tag.split("}")[-1], sorted([name, value] for name, value in node.attrib.items()), node.text or ""] for node in root.iter()
            if node is not root]


def shown_elements(cursor):
    """The elements the panel shows, the cursor's alone or all but them."""
    return js("""const svg = document.querySelector('#PlotsPicture svg');
        const cursor = document.getElementById('PlotsCursor');
        const nodes = arguments[0] ? cursor.querySelectorAll('*')
            : Array.from(svg.querySelectorAll('*')).filter((e) => e !== cursor && !cursor.contains(e));
        return Array.from(nodes, (e) => [e.tagName, Array.from(e.attributes, (a) => [a.name, a.value]).sort(),
            e.children.length ? '' : e.textContent])""", cursor)


def same_elements(got, expected, what):
    """Checks two element lists, naming the first that differs."""
    differ = next((k for k, pair in enumerate(zip(got, expected)) if pair[0] != pair[1]), None)
    if differ is None and len(got) != len(expected):
        differ = min(len(got), len(expected))
    return check(differ is None, "%s: element %s is %s, not %s" % (
        what, differ, got[differ] if differ is not None and differ < len(got) else None,
        expected[differ] if differ is not None and differ < len(expected) else None))


def downloaded(name):
    path = os.path.join(DOWNLOADS, name)
    if not wait_for(lambda: os.path.isfile(path), timeout=10):
        return None
    with open(path, "rb") as got:
        data = got.read()
    os.rename(path, path + ".seen")  # the next download of the name comes in afresh
    return data


def menu_open():
    return js("return !document.getElementById('PictureMenu').hidden")


def open_menu():
    ActionChains(driver).context_click(element("PaintBox1")).perform()
    check(wait_for(menu_open), "a right click opens the picture menu")


driver.get(address)
check(wait_for(lambda: js("return !document.getElementById('Form1').inert && !!window.zirkotaShownFrame"), 10),
      "the page never became usable")
js("document.querySelector('#TrackBar1 input').value = '20'")

# --- The entries are the description's, greyed until the first accepted GO. ---
for command, row in (("plots", PLOTS_ROW), ("kinematics-csv", CSV_ROW)):
    shown = js("return [arguments[0].querySelector('.text').textContent, arguments[0].dataset.shortcut]", item(command))
    check(shown == [row["text"].replace("&", ""), row["pageShortcut"]], "%s: the menu shows %s" % (command, shown))
    check(row["afterGo"] and item(command).get_attribute("aria-disabled") == "true", "%s is greyed before GO" % command)
check(PLOTS_ROW["shortcut"] == "Ctrl+L" and PLOTS_ROW["pageShortcut"] != "Ctrl+L",
      "the page leaves Ctrl+L to the browser's address bar")
open_menu()
item("plots").click()
check(menu_open() and not panel_open(), "a greyed entry does nothing and leaves the menu open")
ActionChains(driver).send_keys(Keys.ESCAPE).perform()
ActionChains(driver).key_down(Keys.CONTROL).key_down(Keys.ALT).send_keys("k").key_up(Keys.ALT).key_up(Keys.CONTROL) \
    .perform()
check(not panel_open(), "the plots' shortcut does nothing before GO")

# --- After GO: the panel by the mouse, the renderer's drawing, the cursor with the run. ---
element("Button1").click()
check(wait_for(lambda: item("plots").get_attribute("aria-disabled") is None), "GO offers the plots")
open_menu()
item("plots").click()
check(wait_for(panel_open), "the menu's entry opens the plots panel")
check(focus_in_panel(), "the focus moves into the panel")
same_elements(shown_elements(False), elements_of(native("plots.svg", "--plots-svg")),
              "the panel shows the renderer's --plots-svg")
js("window.plotsDrawing = document.querySelector('#PlotsPicture svg')")
angles = set()
check(wait_for(lambda: angles.add(angle()) or len(angles) >= 4, timeout=20), "the cursor follows the run: %s" % angles)
check(js("return window.plotsDrawing === document.querySelector('#PlotsPicture svg')"),
      "only the cursor changes during the run, not the drawing")

# --- STOP: the cursor stands at the frame's angle, as --angle draws it; a step moves it. ---
element("Button2").click()
check(wait_for(lambda: element("Button1").is_enabled()), "STOP pauses the run")
frame = js("return window.zirkotaShownFrame()")
stopped = angle()
check(abs(float(stopped) - 1.2 * frame) < 0.006, "the cursor stands at frame %d's angle, not %s" % (frame, stopped))
js("""window.cursorChanges = 0;
    new MutationObserver(() => ++window.cursorChanges)
      .observe(document.getElementById('PlotsCursor'), {childList: true, subtree: true});""")
with_cursor = native("plots-at.svg", "--angle", stopped, "--plots-svg")
cursor_lines = set(with_cursor.decode().splitlines()) - set(native("plots.svg", "--plots-svg").decode().splitlines())
cursor_markup = '<svg xmlns="http://www.w3.org/2000/svg">%s</svg>' % "".join(
    line for line in with_cursor.decode().splitlines() if line in cursor_lines)
check(len(cursor_lines) == 4, "the renderer's cursor is a line in each panel and a text: %s" % cursor_lines)
same_elements(shown_elements(True), elements_of(cursor_markup), "the cursor is the renderer's for --angle %s" % stopped)
element("PlotsSaveSvg").click()
check(downloaded(STEM + "-plots.svg") == with_cursor, "Save as SVG downloads --plots-svg --angle %s" % stopped)
check(js("return window.cursorChanges") == 0 and js("return window.zirkotaShownFrame()") == frame,
      "the cursor stands still after STOP")
element("PaintBox1").click()
ActionChains(driver).send_keys(Keys.ARROW_RIGHT).perform()
check(wait_for(lambda: angle() != stopped), "a step forward moves the cursor")
check(abs(float(angle()) - 1.2 * (frame + 1)) < 0.006, "to the next frame's angle: %s" % angle())
stopped = angle()

# --- PDF: the page's bytes are the node renderer's, an A5 page with the plots' texts. ---
element("PlotsSavePdf").click()
pdf = downloaded(STEM + "-plots.pdf")
expected_pdf = native("plots-at.pdf", "--angle", stopped, "--plots-pdf", render=("node", NODE_RENDER))
if check(pdf is not None and pdf == expected_pdf,
         "Save as PDF downloads the node renderer's --plots-pdf --angle %s" % stopped):
    with open(os.path.join(SCRATCH, "page.pdf"), "wb") as written:
        written.write(pdf)
    words = subprocess.run(["pdftotext", "-layout", os.path.join(SCRATCH, "page.pdf"), "-"], check=True,
                           capture_output=True, text=True).stdout
    for expected in ("Speed of the tracer |T\u2032|", "Acceleration |T\u2033|", "Signed curvature \u03ba",
                     "crank angle in degrees", "crank angle %s\u00b0: speed" % stopped):
        check(expected in words, "the PDF reads %r" % expected)
    size = subprocess.run(["pdfinfo", os.path.join(SCRATCH, "page.pdf")], check=True, capture_output=True,
                          text=True).stdout
    check("419.5" in size and "595.2" in size, "the PDF's page is A5: %s" % size)

# --- Copy: the plots as shown, a PNG on the clipboard, and the notice says so. ---
element("PlotsCopy").click()
check(wait_for(lambda: notice() == "Copied the plots to the clipboard", timeout=10), "Copy says %r" % notice())
png = driver.execute_async_script("""const done = arguments[arguments.length - 1];
    navigator.clipboard.read().then((items) => items[0].getType('image/png')).then((blob) => blob.arrayBuffer())
      .then((bytes) => done(Array.from(new Uint8Array(bytes)))).catch((error) => done(String(error)));""")
if check(isinstance(png, list), "the clipboard holds an image: %s" % (png if not isinstance(png, list) else "")):
    image = Image.open(io.BytesIO(bytes(png))).convert("RGB")
    colours = {colour for _, colour in image.getcolors(1 << 20)}
    # The cursor in the crank's red, the curves in the path's blue.
    check(image.size == (840, 1188) and (0xFF, 0, 0) in colours and (0, 0, 0xFF) in colours,
          "the copied image is the plots with the cursor, %s" % (image.size,))

for name in ("clipboard-write", "clipboard-read"):
    driver.execute_cdp_cmd("Browser.setPermission", {"origin": origin, "permission": {"name": name},
                                                     "setting": "denied"})
element("PlotsCopy").click()
check(wait_for(lambda: notice().startswith("Could not copy the plots: "), timeout=10),
      "a refused clipboard is said in the notice: %r" % notice())

# --- Esc closes and gives the focus back; the keyboard opens it again; the CSV. ---
ActionChains(driver).send_keys(Keys.ESCAPE).perform()
check(not panel_open() and js("return document.activeElement.id") == "PaintBox1",
      "Esc closes the panel and the focus is back on the picture")
ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).send_keys("l").perform()
check(wait_for(panel_open) and focus_in_panel(), "Shift+F10 and the entry's access key open the panel")
ActionChains(driver).send_keys(Keys.TAB * 4).perform()
check(focus_in_panel(), "Tab goes round the panel's buttons")
element("PlotsClose").click()
check(not panel_open() and js("return document.activeElement.id") == "PaintBox1",
      "Close closes the panel and the focus is back where it was")
ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).send_keys("k").perform()
check(downloaded(STEM + "-kinematics.csv") == native("run.csv", "--kinematics-csv"),
      "Save kinematics as CSV downloads --kinematics-csv")
element("Button1").click()
ActionChains(driver).key_down(Keys.CONTROL).key_down(Keys.ALT).send_keys("k").key_up(Keys.ALT).key_up(Keys.CONTROL) \
    .perform()
check(wait_for(panel_open), "%s opens the panel" % PLOTS_ROW["pageShortcut"])
check(wait_for(lambda: angle() != stopped), "GO resumes the run and the cursor with it")

# --- Another accepted GO: the panel shows that curve, and its files carry its name. ---
for entries in (("-1", "1", "30", "10"), ("1", "2", "80", "40")):
    element("Button2").click()
    check(wait_for(lambda: element("Button1").is_enabled()), "STOP before new entries")
    set_entries(driver, *entries)
    element("Button1").click()
    name = "plots-%s.svg" % "_".join(entries)
    check(wait_for(lambda: shown_elements(False) == elements_of(native(name, "--plots-svg", entries=entries))),
          "after GO with %s the panel shows their --plots-svg" % (entries,))
    ActionChains(driver).key_down(Keys.CONTROL).key_down(Keys.ALT).key_down(Keys.SHIFT).send_keys("k") \
        .key_up(Keys.SHIFT).key_up(Keys.ALT).key_up(Keys.CONTROL).perform()
    stem = "zirkota-v%s-w%s-l%s-l%s" % entries
    check(downloaded(stem + "-kinematics.csv") == native("run.csv", "--kinematics-csv", entries=entries),
          "%s downloads the CSV of %s" % (CSV_ROW["pageShortcut"], stem))

# --- On a phone held upright: the panel is the view's width, nothing scrolls sideways. ---
driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                       {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
check(wait_for(lambda: js("return innerWidth") == 390), "the phone's view")
sizes = js("""const panel = document.getElementById('PlotsPanel').getBoundingClientRect();
    return [panel.left, panel.width, document.documentElement.scrollWidth, innerWidth,
            document.querySelector('#PlotsPicture svg').getBoundingClientRect().right]""")
check(sizes[0] == 0 and sizes[1] == 390 and sizes[2] <= sizes[3] and sizes[4] <= 390,
      "the panel fills the phone's width without sideways scrolling: %s" % sizes)
buttons = js("""return Array.from(document.querySelectorAll('#PlotsPanel .button'),
    (b) => [b.getBoundingClientRect().right, b.getBoundingClientRect().height])""")
check(all(right <= 390 and height >= 44 for right, height in buttons), "the buttons fit and are touch-sized: %s"
      % buttons)

# --- The picture menu's other files: the picture on the screen, the path and the facts, as the renderers make them. ---
entries = ("1", "2", "80", "40")
# A run from its start (REFRESH, GO), stopped: the frame on the screen is the renderer's --frame.
element("Button2").click()
check(wait_for(lambda: element("Button1").is_enabled()), "STOP before REFRESH")
element("Button3").click()
element("Button1").click()
check(wait_for(lambda: js("return window.zirkotaShownFrame()") >= 5), "the run from its start draws frames")
element("Button2").click()
check(wait_for(lambda: element("Button1").is_enabled()), "STOP before the picture's files")
frame = js("return window.zirkotaShownFrame()")
shown = js("return [...document.querySelectorAll('#PictureMenu [aria-checked=true]')].map((i) => i.dataset.viewOption)")
show = ("--show", ",".join(shown)) if shown else ()
stem = "zirkota-v%s-w%s-l%s-l%s" % entries
SAVES = [  # the menu's command, the file it downloads, the renderer's arguments, node's bytes rather than native's
    ("save-picture", "%s-frame%d.png" % (stem, frame), (*show, "--frame", str(frame), "--png"), True),
    ("save-picture-svg", "%s-frame%d.svg" % (stem, frame), ("--frame", str(frame), "--svg"), False),
    ("path-svg", stem + "-path.svg", ("--path-svg",), False),
    # w = 2: 2.4 degrees a frame; the figure at the frame on the screen.
    ("construction-figure", stem + "-construction.svg", ("--angle", "%.2f" % (2.4 * frame), "--kinematics-svg"),
     False),
]
for command, name, arguments, from_node in SAVES:
    open_menu()
    item(command).click()
    got = downloaded(name)
    expected = native("expected-" + name, *arguments, entries=entries,
                      render=("node", NODE_RENDER) if from_node else (RENDER,))
    check(got == expected, "%s downloads %s as zirkota-render %s writes it" % (command, name, " ".join(arguments)))
    if name.endswith(".png") and got:
        native_png = Image.open(io.BytesIO(native("native-" + name, *arguments, entries=entries))).convert("RGB")
        check(ImageChops.difference(Image.open(io.BytesIO(got)).convert("RGB"), native_png).getbbox() is None,
              "%s has the native renderer's pixels" % name)
# --- Save run as GIF: made in slices while the page answers, the renderer's --gif byte for byte; Cancel leaves nothing. ---
gif_name = stem + ".gif"
open_menu()
item("run-gif").click()
check(wait_for(lambda: js("return !document.getElementById('GifProgress').hidden")), "the GIF's progress line shows")
# Meanwhile the page takes typing and a step, each answered before the GIF is done.
element("Edit4").click()
element("Edit4").send_keys("5")
typed = js("return [document.getElementById('Edit4').value, document.getElementById('GifBar').value]")
js("document.getElementById('Edit4').value = arguments[0]", entries[2])
check(typed[0] == entries[2] + "5" and typed[1] < js("return document.getElementById('GifBar').max"),
      "typing is taken while the GIF is made (entry %r, at frame %s)" % tuple(typed))
check(wait_for(lambda: js("return document.getElementById('GifBar').value") > 0, timeout=10),
      "the progress bar moves")
got = downloaded(gif_name)
check(got is not None and got == native("expected-" + gif_name, "--gif", entries=entries),
      "Save run as GIF downloads %s as zirkota-render --gif writes it" % gif_name)
check(wait_for(lambda: js("return document.getElementById('GifProgress').hidden")), "the line goes when it is saved")
open_menu()
item("run-gif").click()
check(wait_for(lambda: js("return !document.getElementById('GifProgress').hidden")), "a second GIF starts")
check(wait_for(lambda: js("return document.getElementById('GifBar').value") > 0, timeout=10), "it draws")
element("GifCancel").click()
check(wait_for(lambda: js("return document.getElementById('GifProgress').hidden")), "Cancel ends it")
# Thirty turns of the page's event loop, in each of which a slice that went on would draw.
stopped_at = js("return document.getElementById('GifBar').value")
driver.execute_async_script("const done = arguments[0]; let turns = 0;"
                            "(function turn() { if (++turns > 30) done(); else setTimeout(turn, 0); })()")
check(js("return document.getElementById('GifBar').value") == stopped_at, "nothing is drawn after Cancel")
check(notice() == "The run was not saved as GIF", "the notice says so: %r" % notice())
# The next GIF saved whole is the one download: a cancelled one that went on would come before it, and this one
# would come under another name.
open_menu()
item("run-gif").click()
check(downloaded(gif_name) == got, "the GIF after a cancelled one is the whole file")
gifs = sorted(name for name in os.listdir(DOWNLOADS) if name.endswith(".gif"))
check(not gifs, "a cancelled GIF downloads nothing: %s" % gifs)
open_menu()
item("facts").click()
check(wait_for(lambda: js("return document.getElementById('FactsBox').open")), "Curve facts opens its box")
facts = subprocess.run([RENDER, "--v", entries[0], "--w", entries[1], "--l1", entries[2], "--l2", entries[3], "--facts"],
                       check=True, capture_output=True, text=True).stdout
check(js("return document.getElementById('FactsText').textContent") == facts, "the box shows zirkota-render --facts")
element("FactsClose").click()
open_menu()
item("copy-picture").click()
check(wait_for(lambda: notice().startswith("Could not copy the picture: "), timeout=10),
      "Copy picture says in the notice what the refused clipboard did: %r" % notice())

# --- Wherever it opens, the panel leaves the picture and GO in sight, and Close in view. ---
# name, CSS size, device pixel ratio, mobile, whether the panel stands beside the form
VIEWS = [("phone portrait", (390, 844), 3, True, False), ("phone landscape", (844, 390), 3, True, False),
         ("desktop", (1000, 800), 1, False, False), ("wide desktop", (1920, 1080), 1, False, True)]
for name, (width, height), scale, mobile, beside in VIEWS:
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
    check(wait_for(lambda: js("return innerWidth") == width), "%s: the view" % name)
    if panel_open():
        element("PlotsClose").click()
    js("scrollTo(0, 0)")
    open_menu()
    item("plots").click()
    check(wait_for(panel_open), "%s: the panel opens" % name)
    close_seen = js("const r = document.getElementById('PlotsClose').getBoundingClientRect();"
                    "return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth")
    check(close_seen, "%s: Close is in view as the panel opens" % name)
    # The picture's and GO's middles, scrolled into view, are theirs, not the panel's.
    covered = js("""return ['PaintBox1', 'Button1'].filter((id) => {
        const e = document.getElementById(id); e.scrollIntoView({block: 'nearest'});
        const r = e.getBoundingClientRect();
        const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return !top || document.getElementById('PlotsPanel').contains(top); })""")
    check(not covered, "%s: the panel covers %s" % (name, covered))
    panel_left = js("return document.getElementById('PlotsPanel').getBoundingClientRect().left")
    check((panel_left >= 885) == beside, "%s: the panel stands %s the form (left %s)"
          % (name, "beside" if beside else "under", panel_left))
    element("PlotsClose").click()

errors = console_errors(driver)
check(not errors, "console errors: %s" % errors)
finish("plots panel")
