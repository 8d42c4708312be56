#!/usr/bin/python3
"""The constructions over the moving train in the page, as a user meets them:
headless Chromium against the built folder on a local server.

usage: page_overlay_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON

Each view option switched on from the picture menu (mouse and keyboard), by
its shortcut and from the address; after GO and STOP the picture equals the
native renderer's `--frame K --show LIST` pixel for pixel. Switched off while
paused: the classic picture at once. Left and Right on the picture step to
frames K-1 and K+1; GO resumes; REFRESH clears. The address's `show=` with
good and bad values, the options kept over a reload, and the menu's copied
link reopening the same curve. Prints the page's CPU time per tick at the
fastest speed with every option on and off (figures, not checked).
"""
import io
import json
import os
import subprocess
import sys
import urllib.parse

SITE, RENDER, SCRATCH, FORM = sys.argv[1:5]
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_support import check, failures, start_browser, start_server, wait_for  # noqa: E402


with open(FORM, encoding="utf-8") as description:
    FORM_DESCRIPTION = json.load(description)
OPTIONS = FORM_DESCRIPTION["viewOptions"]
KEYS = [option["key"] for option in OPTIONS]
SPEED = FORM_DESCRIPTION["speed"]
ENTRIES = ("3", "1", "80", "20")
# The command line's refusal names the keys as the registry lists them.
REFUSAL = "show takes a list of %s and %s, or none" % (", ".join(KEYS[:-1]), KEYS[-1])



server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script
origin = urllib.parse.urlsplit(address)
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": "%s://%s" % (origin.scheme, origin.netloc),
    "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def element(control):
    return driver.find_element(By.ID, control)


def enabled(control):
    return element(control).is_enabled()


def usable():
    return js("return !document.getElementById('Form1').inert && typeof window.zirkotaShownFrame === 'function'")


def open_page(query=""):
    driver.get(address + ("index.html?" + query if query else ""))
    check(wait_for(usable), "the page with ?%s becomes usable" % query)


def notice():
    return js("return document.getElementById('AddressNotice').textContent")


def checked():
    """The options the menu shows checked, and the options the legend names."""
    return js("""const on = (selector, test) => Array.from(document.querySelectorAll(selector))
                     .filter(test).map((e) => e.dataset.viewOption);
                 return [on('#PictureMenu [role=menuitemcheckbox]', (e) => e.ariaChecked === 'true'),
                         [...new Set(on('#OverlayLegend li', (e) => !e.hidden))]]""")


def expect_options(keys, what):
    shown = checked()
    check(shown == [keys, keys], "%s: the menu checks and the legend names %s, not %s" % (what, keys, shown))


def set_entries(entries):
    for control, text in zip(("Edit1", "Edit2", "Edit4", "Edit5"), entries):
        js("arguments[0].value = arguments[1]", element(control), text)


def picture():
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    # The two-pixel edge shows the bevel frame where nothing is drawn.
    return shot.crop((8, 8, 8 + 633, 8 + 553)).crop((2, 2, 631, 551))


natives = {}


def native(entries, frame, keys):
    show = ",".join(keys) or "none"
    if (entries, frame, show) not in natives:
        path = os.path.join(SCRATCH, "native-%s-%d-%s.png" % ("_".join(entries), frame, show.replace(",", "+")))
        v, w, l1, l2 = entries
        subprocess.run([RENDER, "--v", v, "--w", w, "--l1", l1, "--l2", l2, "--frame", str(frame), "--show", show,
                        "--png", path], check=True)
        natives[(entries, frame, show)] = Image.open(path).convert("RGB").crop((2, 2, 631, 551))
    return natives[(entries, frame, show)]


def shown_frame():
    return js("return window.zirkotaShownFrame()")


def same_pixels(entries, keys, what, frame=None):
    frame = shown_frame() if frame is None else frame
    got, expected = picture(), native(entries, frame, keys)
    box = ImageChops.difference(got, expected).getbbox()
    if not check(box is None, "%s: the picture with %s differs from the native frame %d --show %s in %s"
                 % (what, entries, frame, ",".join(keys) or "none", box)):
        got.save(os.path.join(SCRATCH, "page-%d-%s.png" % (frame, "+".join(keys) or "none")))
    return frame


def all_white():
    return picture().getextrema() == ((255, 255), (255, 255), (255, 255))


def menu_open():
    return js("return !document.getElementById('PictureMenu').hidden")


def go_and_stop(frames):
    element("Button1").click()
    check(wait_for(lambda: enabled("Button2")), "GO starts a run")
    check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= frames, timeout=10), "the run draws")
    element("Button2").click()
    check(wait_for(lambda: enabled("Button1") and not enabled("Button2")), "STOP pauses")


def item_of(key):
    return driver.find_element(By.CSS_SELECTOR, "#PictureMenu [data-view-option='%s']" % key)


# Ways to switch an option on or off: the menu by mouse, the menu by keyboard
# (Shift+F10 from the picture, arrows to the entry, Enter), the shortcut.
def by_mouse(key):
    ActionChains(driver).context_click(element("PaintBox1")).perform()
    check(wait_for(menu_open), "a right click on the picture opens its menu")
    item_of(key).click()


def by_menu_keys(key):
    js("document.getElementById('PaintBox1').focus()")
    ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
    check(wait_for(menu_open), "Shift+F10 opens the picture menu")
    for _ in range(KEYS.index(key)):
        ActionChains(driver).send_keys(Keys.ARROW_DOWN).perform()
    focused_item = js("return document.activeElement.dataset.viewOption")
    check(focused_item == key, "the arrows reach %s in the menu, not %s" % (key, focused_item))
    ActionChains(driver).send_keys(Keys.ENTER).perform()


def by_shortcut(key):
    shortcut = next(option["shortcut"] for option in OPTIONS if option["key"] == key)
    *modifiers, letter = shortcut.split("+")
    held = [{"Ctrl": Keys.CONTROL, "Alt": Keys.ALT, "Shift": Keys.SHIFT}[m] for m in modifiers]
    chain = ActionChains(driver)
    for modifier in held:
        chain.key_down(modifier)
    chain.send_keys(letter.lower())
    for modifier in reversed(held):
        chain.key_up(modifier)
    chain.perform()


def step(key):
    element("PaintBox1").send_keys(key)


# --- The menu as written: a checkable entry per option, named, with its shortcut. ---
open_page()
check(not menu_open(), "the picture menu starts closed")
expect_options([], "at start")
entries_seen = js("""return Array.from(document.querySelectorAll('#PictureMenu [role=menuitemcheckbox]'))
    .map((e) => [e.dataset.viewOption, e.querySelector('.text').textContent, e.dataset.shortcut])""")
check(entries_seen == [[o["key"], o["text"].replace("&", ""), o["shortcut"]] for o in OPTIONS],
      "the Show entries are the description's: %s" % entries_seen)
# What a screen reader hears of the open menu: the entries' names and checks.
ActionChains(driver).context_click(element("PaintBox1")).perform()
check(wait_for(menu_open), "a right click on the picture opens its menu")
copy_name = driver.find_element(By.CSS_SELECTOR, "#PictureMenu [data-command='copy-link']").accessible_name
check(copy_name == "Copy link to this curve", "the menu offers Copy link to this curve, not %r" % copy_name)
for option in OPTIONS:
    name = item_of(option["key"]).accessible_name
    check(name == option["text"].replace("&", ""), "a screen reader calls the %s entry %r" % (option["key"], name))
check(js("return document.activeElement.dataset.viewOption") == KEYS[0], "the open menu has the focus on its first entry")
ActionChains(driver).send_keys(Keys.ESCAPE).perform()
check(not menu_open() and js("return document.activeElement.id") == "PaintBox1",
      "Escape closes the menu and leaves the focus on the picture")
js("document.querySelector('#TrackBar1 input').value = arguments[0]", str(SPEED["maximum"]))

# --- Each option on, GO, STOP: the page's picture is the renderer's with that option. ---
CASES = [(KEYS[0], by_mouse, 20), (KEYS[1], by_menu_keys, 35), (KEYS[2], by_shortcut, 50)]
for key, switch, frames in CASES:
    set_entries(ENTRIES)
    if enabled("Button3"):
        element("Button3").click()
    switch(key)
    check(not menu_open(), "choosing %s closes the menu" % key)
    expect_options([key], "%s by %s" % (key, switch.__name__))
    go_and_stop(frames)
    frame = same_pixels(ENTRIES, [key], "%s on, after STOP" % key)
    check(ImageChops.difference(native(ENTRIES, frame, [key]), native(ENTRIES, frame, [])).getbbox() is not None,
          "%s draws something over frame %d" % (key, frame))
    # Stepping: Right and Left on the picture land on frames K+1 and K-1.
    step(Keys.ARROW_RIGHT)
    check(wait_for(lambda: shown_frame() == frame + 1), "Right steps to frame %d" % (frame + 1))
    same_pixels(ENTRIES, [key], "%s on, a step forward" % key, frame + 1)
    step(Keys.ARROW_LEFT)
    step(Keys.ARROW_LEFT)
    check(wait_for(lambda: shown_frame() == frame - 1), "Left twice steps to frame %d" % (frame - 1))
    same_pixels(ENTRIES, [key], "%s on, two steps back" % key, frame - 1)
    # Off while paused: the classic picture at once, no trace left.
    switch(key)
    expect_options([], "%s switched off" % key)
    same_pixels(ENTRIES, [], "%s switched off while paused" % key, frame - 1)
    switch(key)
    same_pixels(ENTRIES, [key], "%s on again while paused" % key, frame - 1)
    # GO resumes from the stepped frame; STOP shows the frame on screen.
    go_and_stop(frame + 10)
    same_pixels(ENTRIES, [key], "%s on, resumed and stopped" % key)
    switch(key)
element("Button3").click()
check(all_white(), "REFRESH clears the picture")

# Every option on, all through a whole run: the end and REFRESH.
for key in KEYS:
    by_shortcut(key)
expect_options(KEYS, "every option on")
element("Button1").click()
check(wait_for(lambda: enabled("Button1"), timeout=30), "the run ends by itself")
same_pixels(ENTRIES, KEYS, "every option at the end of the run")
element("Button3").click()
check(all_white(), "REFRESH clears the picture and its constructions at once")
step(Keys.ARROW_RIGHT)
check(all_white() and shown_frame() == -1, "after REFRESH there is nothing to step to")

# --- After a refused GO the steps, their constructions and the readouts are the accepted curve's. ---
def readouts():
    return js("return document.getElementById('Readouts').textContent")


def close_box():
    check(wait_for(lambda: js("return document.getElementById('MessageBox').open")), "a box opens")
    element("MessageOk").click()
    check(wait_for(lambda: not js("return document.getElementById('MessageBox').open")), "OK closes the box")


def native_lines(entries, actions, keys):
    v, w, l1, l2 = entries
    done = subprocess.run([RENDER, "--v", v, "--w", w, "--l1", l1, "--l2", l2, "--show", ",".join(keys) or "none",
                           "--actions", actions, "--lines"], check=True, capture_output=True, text=True)
    return done.stdout.split("\n")[:2]


set_entries(ENTRIES)
go_and_stop(25)
frame = shown_frame()
before = readouts()
set_entries(("abc", ENTRIES[1], "40", ENTRIES[3]))
element("Button1").click()
close_box()  # "Error at position: 1"
check(readouts() == before, "a refused GO leaves the readouts of the accepted curve: %r" % readouts())
step(Keys.ARROW_RIGHT)
check(wait_for(lambda: shown_frame() == frame + 1), "Right after a refused GO steps to frame %d" % (frame + 1))
same_pixels(ENTRIES, KEYS, "a step forward after a refused GO", frame + 1)
script = "speed %s;go;tick %d;stop;v abc;l1 40;go;step 1" % (SPEED["maximum"], frame + 1)
check(readouts() == native_lines(ENTRIES, script, KEYS)[1],
      "the readouts after the step are the renderer's %r: %r" % (native_lines(ENTRIES, script, KEYS)[1], readouts()))
step(Keys.ARROW_LEFT)
step(Keys.ARROW_LEFT)
check(wait_for(lambda: shown_frame() == frame - 1), "Left twice steps to frame %d" % (frame - 1))
same_pixels(ENTRIES, KEYS, "two steps back after a refused GO", frame - 1)
check(wait_for(lambda: js("return document.getElementById('PictureText').textContent")
               .startswith("Frame %d of 300: v 3, w 1, l1 80," % (frame - 1)), timeout=3),
      "the picture in words is frame %d of the accepted curve: %r"
      % (frame - 1, js("return document.getElementById('PictureText').textContent")))

# --- Constructions whose values overflow: left out without a box, and the line says why. ---
HUGE = ("-1", "1", "1e308", "1e308")
element("Button3").click()
set_entries(HUGE)
go_and_stop(5)
check(not js("return document.getElementById('MessageBox').open"), "no box over constructions that overflow")
same_pixels(HUGE, KEYS, "constructions that overflow")
same_pixels(HUGE, [], "constructions that overflow are left out")
expected_line = native_lines(HUGE, "speed %s;go;tick %d;stop" % (SPEED["maximum"], shown_frame() + 1), KEYS)[1]
check(readouts() == expected_line and "constructions are left out" in expected_line,
      "the readout line says why the constructions are left out, as the renderer's: %r, %r"
      % (readouts(), expected_line))
element("Button3").click()

# --- Kept over a reload (local storage). ---
by_mouse(KEYS[0])  # off: the others stay on
driver.refresh()
check(wait_for(usable), "the page reloads")
expect_options(KEYS[1:], "after a reload")
go_and_stop(30)
same_pixels(ENTRIES, KEYS[1:], "the remembered options after a reload")


# --- Smooth: the constructions drawn over the frame's own lines as well. ---
LEGEND = js("""return Array.from(document.querySelectorAll('#OverlayLegend li')).map((li) =>
    [li.dataset.viewOption, getComputedStyle(li.querySelector('.swatch')).backgroundColor])""")


def near_colour(image, rgb):
    """How many pixels of IMAGE lie within 24 of RGB on every channel."""
    return sum(1 for pixel in image.getdata() if max(abs(p - q) for p, q in zip(pixel, rgb)) <= 24)


def legend_inks(image, frame, keys):
    """For each legend colour of KEYS that the native frame shows: its pixels in IMAGE."""
    drawn = set(native(ENTRIES, frame, keys).getdata())
    inks = {}
    for key, css in LEGEND:
        rgb = tuple(int(part) for part in css[css.index("(") + 1:css.index(")")].split(",")[:3])
        if key in keys and rgb in drawn:
            inks[css] = near_colour(image, rgb)
    return inks


def choose_view(value):
    driver.find_element(By.CSS_SELECTOR, "#PictureView input[value=%s]" % value).click()
    smooth = value == "smooth"
    check(wait_for(lambda: js("return document.getElementById('PaintBox1').classList.contains('smooth')") == smooth),
          "the picture turns %s" % value)


frame = shown_frame()
choose_view("smooth")
check(wait_for(lambda: picture() != native(ENTRIES, frame, KEYS[1:])), "Smooth draws the picture anew")
# The growing trace lies on the path's own line, which the smooth picture
# blends it with: its colour is not counted here.
shown_inks = {css: count for css, count in legend_inks(picture(), frame, KEYS[1:]).items()
              if css != dict(LEGEND).get("trace")}
print("smooth: the constructions' colours over frame %d, in pixels: %s" % (frame, shown_inks), flush=True)
check(shown_inks and all(count >= 20 for count in shown_inks.values()),
      "Smooth shows every colour of the constructions that the classic frame %d shows: %s" % (frame, shown_inks))
for key in KEYS[1:]:
    by_shortcut(key)
expect_options([], "switched off in Smooth")
# What is left near those colours is the frame's own lines blended at their edges.
check(wait_for(lambda: all(20 * count < shown_inks[css]
                           for css, count in legend_inks(picture(), frame, KEYS[1:]).items()
                           if css in shown_inks)),
      "switched off, Smooth shows their colours no more: %s" % legend_inks(picture(), frame, KEYS[1:]))
for key in KEYS[1:]:
    by_shortcut(key)
choose_view("classic")
same_pixels(ENTRIES, KEYS[1:], "classic pixels again after Smooth", frame)


# --- Smooth: a circle far larger than the picture runs where it does. ---
# Near an inflection of this path the osculating circle is some 40 000
# pixels across. The smooth picture draws it from the core's chords, the
# window's own outline, so that across the picture its line lies on the
# circle through the pixel centres of the box the renderer's calls give it
# (the 2D canvas's own ellipse put it most of a pixel off).
FAR, FAR_FRAME = ("3", "1", "80", "-30"), 172


def curvature_box(entries, frame):
    v, w, l1, l2 = entries
    calls = subprocess.run([RENDER, "--v", v, "--w", w, "--l1", l1, "--l2", l2, "--frame", str(frame),
                            "--show", "curvature", "--trace"], check=True, capture_output=True, text=True).stdout
    lines = calls.splitlines()
    return [int(word) for word in lines[lines.index("pen curvature") + 1].split()[1:]]


def circle_offsets(image, box, rgb):
    """For rows across the picture: how far the ink of RGB (blended with white)
    lies from where the ellipse of BOX crosses the row, in pixels."""
    left, right, top, bottom = min(box[0], box[2]), max(box[0], box[2]), min(box[1], box[3]), max(box[1], box[3])
    rx, ry = (right - left - 1) / 2, (bottom - top - 1) / 2
    cx, cy = left + rx + 0.5, top + ry + 0.5
    offsets = []
    for y in range(4, 549, 8):
        across = (y + 0.5 - cy) / ry
        if abs(across) >= 1:
            continue
        for x_circle in (cx - rx * (1 - across * across) ** 0.5, cx + rx * (1 - across * across) ** 0.5):
            if not 8 <= x_circle <= 625:
                continue
            ink = moment = 0
            for x in range(int(x_circle) - 5, int(x_circle) + 6):
                pixel = image.getpixel((x - 2, y - 2))  # the image leaves out the two-pixel edge
                covers = [(255 - p) / (255 - q) for p, q in zip(pixel, rgb)]
                if max(covers) - min(covers) < 0.15:  # the colour itself, not another line
                    ink += sum(covers) / 3
                    moment += sum(covers) / 3 * (x + 0.5)
            if ink > 0.3:
                offsets.append(abs(moment / ink - x_circle))
    return sorted(offsets)


set_entries(FAR)
js("document.querySelector('#TrackBar1 input').value = arguments[0]", str(SPEED["maximum"]))
element("Button3").click()
for key in checked()[0]:
    by_shortcut(key)
by_shortcut("curvature")
expect_options(["curvature"], "the curvature alone")
element("Button1").click()
check(wait_for(lambda: shown_frame() >= FAR_FRAME, timeout=20), "the run reaches frame %d" % FAR_FRAME)
element("Button2").click()
check(wait_for(lambda: enabled("Button1")), "STOP pauses")
while shown_frame() > FAR_FRAME:
    shown = shown_frame()
    step(Keys.ARROW_LEFT)
    check(wait_for(lambda: shown_frame() == shown - 1), "Left steps back from frame %d" % shown)
choose_view("smooth")
far_box = curvature_box(FAR, FAR_FRAME)
curvature_rgb = tuple(int(part) for part in next(css for key, css in LEGEND if key == "curvature")[4:-1].split(",")[:3])
far_offsets = circle_offsets(picture(), far_box, curvature_rgb)
print("smooth: the circle of box %s, %d rows, offsets median %.3f, largest %.3f pixels"
      % (far_box, len(far_offsets), far_offsets[len(far_offsets) // 2] if far_offsets else -1,
         far_offsets[-1] if far_offsets else -1), flush=True)
check(abs(far_box[2] - far_box[0]) > 50 * 633, "frame %d's osculating circle is far larger than the picture: %s"
      % (FAR_FRAME, far_box))
check(len(far_offsets) >= 20 and far_offsets[len(far_offsets) // 2] < 0.2,
      "Smooth draws the far larger circle where it runs: %s" % far_offsets)
choose_view("classic")


# --- The address's show=: the options, or a notice; it runs no script. ---
def long_list():
    return ",".join([KEYS[0]] * 20)


INJECTED = urllib.parse.quote("<img src=x onerror=window.injected=1>")


SHOW_CASES = [
    ("show=" + ",".join(KEYS[:2]), KEYS[:2], ""),
    ("show=%s,%s" % (KEYS[2], KEYS[2]), [KEYS[2]], ""),
    ("show=none", [], ""),
    ("show=" + INJECTED, [], "Ignored in the address: %s\u2026 (%s)" % (("show=" + INJECTED)[:24], REFUSAL)),
    ("show=%s&show=%s" % (KEYS[0], KEYS[1]), [], "Ignored in the address: show (repeated)"),
    ("show=speed,%s" % KEYS[0], [], "Ignored in the address: show=speed,%s (%s)" % (KEYS[0], REFUSAL)),
    ("show=" + KEYS[0].upper(), [], "Ignored in the address: show=%s (%s)" % (KEYS[0].upper(), REFUSAL)),
    ("show=%s,,%s" % (KEYS[0], KEYS[1]), [], "Ignored in the address: show=%s,,%s (%s)" % (KEYS[0], KEYS[1], REFUSAL)),
    ("show=", [], "Ignored in the address: show= (%s)" % REFUSAL),
    ("show", [], "Ignored in the address: show (no value)"),
    ("show=" + long_list(), [], "Ignored in the address: %s\u2026 (longer than 64 characters)" % ("show=" + long_list())[:24]),
]
for query, keys, notice_expected in SHOW_CASES:
    js("localStorage.clear()")
    open_page(query)
    expect_options(keys, "?" + query)
    check(notice() == notice_expected, "?%s: the notice reads %r, not %r" % (query, notice_expected, notice()))
    check(js("return window.injected === undefined"), "?%s runs no script of its own" % query)

# A lesson with its constructions: the options from the address over a run.
LESSON = ("5", "3", "60", "40")
js("localStorage.clear()")
open_page("v=5&w=3&l1=60&l2=40&speed=%d&show=%s&go" % (SPEED["maximum"], ",".join(KEYS[1:])))
check(wait_for(lambda: enabled("Button2")), "the lesson's GO starts a run")
check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 25, timeout=10), "the lesson draws")
element("Button2").click()
check(wait_for(lambda: enabled("Button1")), "STOP pauses the lesson")
same_pixels(LESSON, KEYS[1:], "the lesson's address")
open_page()
expect_options([], "an address's options are not kept as the user's choice")

# --- Copy link to this curve: the clipboard holds an address that reopens it. ---
CURVE = ("-4", "2", "70", "35")
set_entries(CURVE)
js("document.querySelector('#TrackBar1 input').value = '17'")
by_shortcut(KEYS[0])
by_shortcut(KEYS[2])
ActionChains(driver).context_click(element("PaintBox1")).perform()
driver.find_element(By.CSS_SELECTOR, "#PictureMenu [data-command='copy-link']").click()
copied = wait_for(lambda: notice().startswith("Copied to the clipboard: ") and notice())
check(copied, "the menu copies the link and says so: %r" % notice())
link = driver.execute_async_script(
    "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done('no clipboard: ' + e));")
check(copied and link == copied[len("Copied to the clipboard: "):], "the clipboard holds the link shown: %r" % link)
query = urllib.parse.parse_qs(urllib.parse.urlsplit(link).query, keep_blank_values=True)
check(query == {"v": ["-4"], "w": ["2"], "l1": ["70"], "l2": ["35"], "speed": ["17"],
                "show": [KEYS[0] + "," + KEYS[2]], "go": [""]}, "the link names the curve: %s" % link)
js("localStorage.clear()")
driver.get(link)
check(wait_for(usable), "the copied link opens the page")
check(wait_for(lambda: enabled("Button2")), "the copied link presses GO")
check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 5, timeout=10), "the copied link's run draws")
element("Button2").click()
check(wait_for(lambda: enabled("Button1")), "STOP pauses the copied link's run")
same_pixels(CURVE, [KEYS[0], KEYS[2]], "the copied link's curve")
check(js("return document.querySelector('#TrackBar1 input').value") == "17", "the copied link sets the speed")


# --- The page's CPU at the fastest speed: every option on against off (figures). ---
def cpu_per_tick(keys):
    js("localStorage.clear()")
    open_page("v=3&w=1&l1=80&l2=20&speed=%d&show=%s" % (SPEED["maximum"], ",".join(keys) or "none"))
    driver.execute_cdp_cmd("Performance.enable", {})
    before = {m["name"]: m["value"] for m in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    element("Button1").click()
    # Polled seldom: the test's own scripts count in the page's figures.
    check(wait_for(lambda: enabled("Button1"), timeout=60, step=0.5), "a whole run ends")
    after = {m["name"]: m["value"] for m in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    driver.execute_cdp_cmd("Performance.disable", {})
    frames = 301
    return {name: 1000 * (after[name] - before[name]) / frames for name in ("ScriptDuration", "TaskDuration")}


off, on = cpu_per_tick([]), cpu_per_tick(KEYS)
print("page CPU per tick at the fastest speed, a whole run of 301 frames (Chromium Performance metrics):")
for name in ("ScriptDuration", "TaskDuration"):
    print("  %s: options off %.3f ms, every option on %.3f ms (%+.0f%%)"
          % (name, off[name], on[name], 100 * (on[name] / off[name] - 1)), flush=True)

errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
check(not errors, "console errors: %s" % errors)
driver.quit()
server.terminate()
server.wait()
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all page overlay checks passed")
