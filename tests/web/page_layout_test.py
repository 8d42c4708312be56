#!/usr/bin/python3
"""The page on every screen: the classic form where the view holds it, equal
to the window's own screen but for text; browser zoom at 125, 150, 175 and
200 % with the picture at whole device pixels; phones and a tablet with the
touch layout: target and text sizes, nothing a run needs off the screen, no
sideways scrolling, even lines (classic pixels or smooth), the remembered
choice between the two, and message boxes placed on the form, off the
entries. Chromium's device emulation stands in for the devices.

usage: page_layout_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON [WINDOW_PROGRAM [AXE]]

With WINDOW_PROGRAM (the desktop program, when the build has it; may be
empty) the page's classic form is compared with the window's screen under
Xvfb. A table of the screens a class meets (phones both ways, a tablet,
1366 and 1920 px desktops, a projector at 150 %) checks each for what is
off the screen, the plots panel over the picture or GO, text sizes, the
results' contrast and, with AXE (axe-core's axe.min.js), the audit.
"""
import json
import os
import subprocess
import sys

SITE, RENDER, SCRATCH, FORM = sys.argv[1:5]
WINDOW = sys.argv[5] if len(sys.argv) > 5 else ""
AXE = sys.argv[6] if len(sys.argv) > 6 else ""
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from page_support import (HERE, axe_audit, check, finish, native_frame, screenshot, start_browser,  # noqa: E402
                          start_server, wait_for)

with open(FORM, encoding="utf-8") as description:
    FORM_DESCRIPTION = json.load(description)
CONTROLS = {control["name"]: control for control in FORM_DESCRIPTION["controls"]}
SPEED = FORM_DESCRIPTION["speed"]
PICTURE = CONTROLS["PaintBox1"]["place"][2:]  # 633 x 553
CLASSIC_FORM = (885, 570)
ENTRIES = ("3", "1", "80", "20")  # the form's defaults
W_MESSAGE = ("Warning", "The w value must be > then zero !!!")

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script


def emulate(width, height, scale, mobile):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})


def usable():
    return js("return !document.getElementById('Form1').inert && typeof window.zirkotaFrameCount === 'function'")


def load(query=""):
    driver.get(address + "index.html" + query)
    check(wait_for(usable), "the page with %r never became usable" % query)


def rect(element_id):
    return js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
              "return [r.left, r.top, r.width, r.height]", element_id)


def enabled(control):
    return js("return !document.getElementById(arguments[0]).disabled", control)


def press(control):
    """A click as a tap would do it, without scrolling the page to the control first."""
    js("document.getElementById(arguments[0]).click()", control)


def open_box():
    return js("""const box = document.getElementById('MessageBox');
        return box.open ? [document.getElementById('MessageTitle').textContent,
                           document.getElementById('MessageText').textContent] : null""")


def close_boxes():
    while wait_for(open_box, timeout=0.5):
        press("MessageOk")
        wait_for(lambda: not open_box(), timeout=2)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


ENTRY_IDS = [name for name, control in CONTROLS.items() if control["kind"] == "Edit"]


def check_box_placement(where):
    """GO with w = 0 warns; the box lies on the form, over no entry, inside the view."""
    js("document.getElementById('Edit2').value = '0'")
    press("Button1")
    check(wait_for(open_box, timeout=2) == list(W_MESSAGE), "%s: GO with w = 0 warns" % where)
    box = rect("MessageBox")
    view = js("return [innerWidth, innerHeight]")
    check(box[0] >= 0 and box[1] >= 0 and box[0] + box[2] <= view[0] + 0.5 and box[1] + box[3] <= view[1] + 0.5,
          "%s: the box %s lies inside the view %s" % (where, box, view))
    for entry in ENTRY_IDS:
        check(not overlaps(box, rect(entry)), "%s: the box %s covers %s at %s" % (where, box, entry, rect(entry)))
    ok = rect("MessageOk")
    close_boxes()
    js("document.getElementById('Edit2').value = '1'")
    return box, ok


def run_ended():
    return enabled("Button1") and js("return window.zirkotaFrameCount()") == 0


def picture_on_screen(shot, scale, times=None):
    """The canvas's device pixels and their box on the screen; in classic pixels (`times` device
    pixels per picture pixel) only the picture's own, from the canvas's corner."""
    left, top, width, height = rect("PaintBox1")
    box = [round(left * scale), round(top * scale), round((left + width) * scale), round((top + height) * scale)]
    if times:
        box[2:] = [box[0] + times * PICTURE[0], box[1] + times * PICTURE[1]]
    return shot.crop(box), box


def blue_runs(picture, rows):
    """The widths, in device pixels, of the path's left side (its first blue run) on the given rows."""
    widths = []
    for y in rows:
        row = [picture.getpixel((x, y)) for x in range(picture.width // 2)]
        start = next((x for x, (r, g, b) in enumerate(row) if b - r > 128), None)
        if start is None:
            continue
        end = start
        while end < len(row) and row[end][2] - row[end][0] > 128:
            end += 1
        widths.append(end - start)
    return widths


def blue_ink(picture, rows):
    """The path's left side as antialiased ink: on each row, the summed coverage of its pixels."""
    inks = []
    for y in rows:
        row = [picture.getpixel((x, y)) for x in range(picture.width // 2)]
        start = next((x for x, (r, g, b) in enumerate(row) if b - r > 8), None)
        if start is None:
            continue
        inks.append(sum(max(0, b - r) for r, g, b in row[start:start + 12]) / 255)
    return inks


def middle_rows(height):
    return range(int(height * 0.4), int(height * 0.6), 3)


def same_as_native(picture, times, frame, what):
    """The picture, each pixel times x times device pixels, is the native frame inside the bevel frame."""
    expected = native_frame(RENDER, SCRATCH, ENTRIES, frame).resize((times * PICTURE[0], times * PICTURE[1]),
                                                                   Image.NEAREST)
    inner = (2 * times, 2 * times, times * (PICTURE[0] - 2), times * (PICTURE[1] - 2))
    if not check(picture.size == expected.size, "%s: the picture is %s device pixels, not %s"
                 % (what, picture.size, expected.size)):
        return
    box = ImageChops.difference(picture.crop(inner), expected.crop(inner)).getbbox()
    if not check(box is None, "%s: the picture differs from the native frame %d enlarged %d times in %s"
                 % (what, frame, times, box)):
        picture.save(os.path.join(SCRATCH, "picture-%s.png" % what.replace(" ", "-")))


# --- The classic form at 1x: the description's places, the viewport meta, the box on the form. ---
emulate(1000, 800, 1, False)
load()
check("width=device-width" in js("return document.querySelector('meta[name=viewport]').content"),
      "the page's viewport follows the device's width")
check(rect("Form1") == [0, 0, *CLASSIC_FORM], "the classic form at 1x is 885 x 570 at the corner: %s" % rect("Form1"))
check(js("return document.querySelector('#PictureView input[value=classic]')?.checked"),
      "the classic form shows classic pixels")
form_shot = screenshot(driver).crop((0, 0, *CLASSIC_FORM))
box, _ = check_box_placement("the classic form")
form_centre = (CLASSIC_FORM[0] / 2, CLASSIC_FORM[1] / 2)
check(abs(box[0] + box[2] / 2 - form_centre[0]) <= 1 and abs(box[1] + box[3] / 2 - form_centre[1]) <= 1,
      "the message box %s is centred on the form (%s), not on the view" % (box, form_centre))


# --- Against the window's screen: what differs is text only. ---
def client_box(control):
    left, top, width, height = control["place"]
    while control["parent"] != "Form1":
        control = CONTROLS[control["parent"]]
        left, top = left + control["place"][0], top + control["place"][1]
    return (left, top, width, height)


def text_areas():
    """Where each control draws its text: inside an entry's or a button's two-pixel edge, a label's
    box and the column after it (its width is its caption's advance in the window's font), a group
    box's caption line right of the frame's corner."""
    areas = {}
    for name, control in CONTROLS.items():
        left, top, width, height = client_box(control)
        if control["kind"] in ("Edit", "Button"):
            areas[name] = (left + 2, top + 2, width - 4, height - 4)
        elif control["kind"] == "Label":
            areas[name] = (left, top, width + 1, height)
        elif control["kind"] == "GroupBox":
            areas[name] = (left + 8, top, width - 10, 14)
    return areas


def compare_with_window(page_shot, what, *window_arguments):
    """The page's classic form against the window's screen: every differing pixel lies where text is
    drawn, and the track bar and the picture are the window's pixel for pixel."""
    window_png = os.path.join(SCRATCH, "window-%s.png" % what.replace(" ", "-"))
    subprocess.run([os.path.join(HERE, "window_form.sh"), WINDOW, window_png, *window_arguments], check=True)
    window_shot = Image.open(window_png).convert("RGB")
    difference = ImageChops.difference(page_shot, window_shot).convert("L")
    areas = text_areas()
    by_reason = {}
    unexplained = []
    for y in range(CLASSIC_FORM[1]):
        for x in range(CLASSIC_FORM[0]):
            if not difference.getpixel((x, y)):
                continue
            owner = next((name for name, (l, t, w, h) in areas.items() if l <= x < l + w and t <= y < t + h), None)
            if owner is None:
                unexplained.append((x, y))
            else:
                by_reason[owner] = by_reason.get(owner, 0) + 1
    print("page vs window, %s: %d pixels differ, all in text: %s"
          % (what, sum(by_reason.values()) + len(unexplained), by_reason), flush=True)
    if not check(not unexplained, "%s: page and window differ outside text at %d pixels, first %s"
                 % (what, len(unexplained), unexplained[:8])):
        page_shot.save(os.path.join(SCRATCH, "page-%s.png" % what.replace(" ", "-")))
    for name in ("TrackBar1", "Bevel1"):
        left, top, width, height = client_box(CONTROLS[name])
        check(ImageChops.difference(page_shot.crop((left, top, left + width, top + height)),
                                    window_shot.crop((left, top, left + width, top + height))).getbbox() is None,
              "%s: %s is the window's pixel for pixel" % (what, name))


if WINDOW:
    compare_with_window(form_shot, "at start")
    # The end of a whole run at the fastest speed: the displays show i and lambda, the thumb is at its end.
    load("?speed=%d&go" % SPEED["maximum"])
    check(wait_for(run_ended, timeout=30), "the run at the fastest speed ends")
    last_frame = os.path.join(SCRATCH, "native-last.png")
    native_frame(RENDER, SCRATCH, ENTRIES, 300).save(last_frame)
    compare_with_window(screenshot(driver).crop((0, 0, *CLASSIC_FORM)), "after a run", last_frame,
                        "--speed", str(SPEED["maximum"]), "--go")
else:
    print("no window program given: the whole-form comparison is left out", flush=True)

# --- Browser zoom: the picture grows with it. Classic pixels at whole device pixels where they fill 3/4 of the
# place (125 %, 200 %), centred in it, even lines; elsewhere smooth and as large as the place. ---
ZOOMS = [(1.25, 1), (1.5, None), (1.75, None), (2.0, 2)]  # the device pixels a picture pixel covers, None: smooth
for scale, times in ZOOMS:
    emulate(1000, 800, scale, False)
    load("?speed=%d&go" % SPEED["maximum"])
    check(wait_for(run_ended, timeout=30), "at %d %% the run ends" % (scale * 100))
    check(rect("Form1") == [0, 0, *CLASSIC_FORM], "at %d %% the classic form stays" % (scale * 100))
    shot = screenshot(driver)
    place = [round(v * scale) for v in rect("Bevel1")]
    if times is None:
        check(js("return document.querySelector('#PictureView input[value=smooth]')?.checked"),
              "at %d %% the page picks the smooth picture" % (scale * 100))
        picture, box = picture_on_screen(shot, scale)
        check(box[2] - box[0] >= place[2] - 2 * scale and box[3] - box[1] >= place[3] - 2 * scale,
              "at %d %% the picture grows to its place: %s in %s" % (scale * 100, box, place))
        inks = blue_ink(picture, middle_rows(picture.height))
        expected = max(1, round(min((box[2] - box[0]) / PICTURE[0], (box[3] - box[1]) / PICTURE[1])))
        check(inks and all(abs(ink - expected) <= 0.35 for ink in inks),
              "at %d %% the smooth path is %d device pixels wide on every row: %s"
              % (scale * 100, expected, inks and (min(inks), max(inks))))
        continue
    picture, box = picture_on_screen(shot, scale, times)
    same_as_native(picture, times, 300, "zoom %d %%" % (scale * 100))
    # Centred to within the few device pixels that whole CSS pixels allow.
    gaps = (box[0] - place[0], place[0] + place[2] - box[2], box[1] - place[1], place[1] + place[3] - box[3])
    check(abs(gaps[0] - gaps[1]) <= 4 * scale and abs(gaps[2] - gaps[3]) <= 4 * scale,
          "at %d %% the picture is centred in its place: gaps %s" % (scale * 100, gaps))
    widths = blue_runs(picture, middle_rows(picture.height))
    print("zoom %d %%: the path's left side is %s device pixels wide on %d rows"
          % (scale * 100, sorted(set(widths)), len(widths)), flush=True)
    check(widths and set(widths) == {times}, "at %d %% every line is %d device pixels wide: %s"
          % (scale * 100, times, sorted(set(widths))))
# Classic pixels chosen keep the classic look at any zoom: one device pixel each at 175 %.
emulate(1000, 800, 1.75, False)
load("?speed=%d&go" % SPEED["maximum"])
check(wait_for(run_ended, timeout=30), "at 175 % the run ends")
js("document.querySelector('#PictureView input[value=classic]').click()")
check(wait_for(lambda: js("return document.getElementById('PaintBox1').width") < 2 * PICTURE[0]),
      "at 175 % Classic pixels can be chosen")
same_as_native(picture_on_screen(screenshot(driver), 1.75, 1)[0], 1, 300, "zoom 175 % with Classic pixels chosen")
js("localStorage.clear()")

# --- Phones and a tablet: the touch layout. ---
# name, CSS size, device pixel ratio, orientation, the view the page picks.
DEVICES = [
    ("phone portrait", (390, 844), 3, "portrait", "smooth"),
    ("phone landscape", (844, 390), 3, "landscape", "classic"),
    ("tablet portrait", (768, 1024), 2, "portrait", "classic"),
]
TARGETS = ["Button1", "Button2", "Button3", "Edit1", "Edit2", "Edit4", "Edit5", "MenuButton", "HelpButton"]
TEXTS = ("#Form1 .label, #Form1 .button, #Form1 .edit, #Form1 .groupbox .caption, #PictureView label, "
         "#PictureView .button, #StatusStrip > p, #OverlayLegend li, #PictureMenu [role^=menuitem]")
# The contrast of a text on its ground, by the WCAG formula, from two "rgb(r, g, b)" colours.
CONTRAST = """const luminance = (colour) => { const [r, g, b] = colour.match(/\\d+/g).slice(0, 3).map((c) => {
        const s = c / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
    const style = getComputedStyle(document.getElementById(arguments[0]));
    const [a, b] = [luminance(style.webkitTextFillColor || style.color), luminance(style.backgroundColor)];
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);"""
RUN_CONTROLS = ["Button2", "Button3", "TrackBar1"]
for name, (width, height), scale, orientation, view in DEVICES:
    emulate(width, height, scale, True)
    load()
    js("localStorage.clear()")
    load("?speed=%d" % SPEED["minimum"])
    view_size = js("return [innerWidth, innerHeight, document.documentElement.scrollWidth]")
    check(view_size[:2] == [width, height], "%s: the view is %s" % (name, view_size[:2]))
    check(view_size[2] <= width, "%s: nothing scrolls sideways (%d px wide content)" % (name, view_size[2]))
    sizes = {target: rect(target)[2:] for target in TARGETS}
    sizes["speed bar"] = js("const r = document.querySelector('#TrackBar1 input').getBoundingClientRect();"
                            "return [r.width, r.height]")
    for label in driver.find_elements(By.CSS_SELECTOR, "#PictureView label"):
        sizes[label.text.strip()] = [label.rect["width"], label.rect["height"]]
    print("%s: target sizes %s" % (name, {k: "%.0fx%.0f" % tuple(v) for k, v in sizes.items()}), flush=True)
    for target, (w, h) in sizes.items():
        check(w >= 44 and h >= 44, "%s: %s is %.1f x %.1f px, under 44 x 44" % (name, target, w, h))
    fonts = js("return Array.from(document.querySelectorAll(arguments[0]), e => [e.id || e.className || e.textContent,"
               " parseFloat(getComputedStyle(e).fontSize)])", TEXTS)
    small = [(text, size) for text, size in fonts if size < 16]
    check(not small, "%s: texts under 16 px: %s" % (name, small))
    for result in ("Edit3", "Edit6"):
        ratio = js(CONTRAST, result)
        check(ratio >= 4.5, "%s: the result %s reads at %.2f : 1, under 4.5 : 1" % (name, result, ratio))
    picture_place = rect("Bevel1")
    controls = [rect(control) for control in RUN_CONTROLS + ["GroupBox1", "GroupBox2"]]
    if orientation == "portrait":
        check(all(picture_place[1] + picture_place[3] <= c[1] for c in controls), "%s: the picture comes first" % name)
        check(picture_place[2] >= width - 17, "%s: the picture is as wide as the view: %s" % (name, picture_place))
    else:
        check(all(picture_place[0] + picture_place[2] <= c[0] for c in controls), "%s: the controls stand beside the picture" % name)
        check(picture_place[3] >= height - 17, "%s: the picture is as tall as the view: %s" % (name, picture_place))
    check(js("return document.querySelector('#PictureView input[value=%s]')?.checked" % view),
          "%s: the page picks the %s view" % (name, view))

    # A run: nothing it needs lies off the screen.
    press("Button1")
    check(wait_for(lambda: enabled("Button2")), "%s: GO starts a run" % name)
    check(js("return [scrollX, scrollY]") == [0, 0], "%s: the page has not scrolled" % name)
    for control in RUN_CONTROLS:
        left, top, w, h = rect(control)
        check(left >= 0 and top >= 0 and left + w <= width + 0.5 and top + h <= height + 0.5,
              "%s: %s is on the screen during a run: %s" % (name, control, [left, top, w, h]))
    # The thumb: a tap near the bar's right end goes to the fastest speed.
    bar = driver.find_element(By.CSS_SELECTOR, "#TrackBar1 input")
    ActionChains(driver).move_to_element_with_offset(bar, bar.rect["width"] / 2 - 4, 0).click().perform()
    check(js("return Number(document.querySelector('#TrackBar1 input').value)") == SPEED["maximum"],
          "%s: a tap at the bar's right end sets the fastest speed" % name)
    js("window.scrollTo(0, 0)")
    check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 10, timeout=10), "%s: the run draws" % name)
    press("Button2")
    check(wait_for(lambda: enabled("Button1")), "%s: STOP pauses" % name)
    frames = js("return window.zirkotaFrameCount()")
    shot = screenshot(driver)
    picture, box = picture_on_screen(shot, scale)
    if view == "classic":
        times = js("const c = document.getElementById('PaintBox1');"
                   "return c.getBoundingClientRect().width * devicePixelRatio / c.width")
        check(times == int(times) and times >= 1, "%s: a whole number of device pixels per picture pixel, not %s"
              % (name, times))
        times = int(times)
        picture, box = picture_on_screen(shot, scale, times)
        same_as_native(picture, times, frames - 1, name)
        widths = blue_runs(picture, middle_rows(picture.height))
        print("%s: classic pixels x%d, the path's left side %s device pixels wide"
              % (name, times, sorted(set(widths))), flush=True)
        check(widths and set(widths) == {times}, "%s: even lines: %s" % (name, sorted(set(widths))))
    else:
        inks = blue_ink(picture, middle_rows(picture.height))
        expected = max(1, round(min((box[2] - box[0]) / PICTURE[0], (box[3] - box[1]) / PICTURE[1])))
        print("%s: smooth, the path's left side %.2f to %.2f device pixels of ink (line width %d)"
              % (name, min(inks), max(inks), expected), flush=True)
        check(inks and all(abs(ink - expected) <= 0.35 for ink in inks),
              "%s: the smooth path is %d device pixels wide on every row: %.2f to %.2f"
              % (name, expected, min(inks), max(inks)))
        colours = {pixel for pixel in picture.getdata()}
        check((255, 0, 0) in colours and (0, 0, 0) in colours,
              "%s: the smooth picture has the classic picture's full colours" % name)
    _, ok = check_box_placement(name)
    check(ok[2] >= 44 and ok[3] >= 44, "%s: the box's OK is a touch target: %s" % (name, ok[2:]))

# --- The screens a class meets: phones both ways, a tablet, desktops and a projector at 150 %, each view the
# browser's room under its bars. With two constructions on, during a run and stopped: nothing off the screen or
# sideways; where the lines and the legend stand beside the picture, both in view with it; the plots panel over
# neither the picture nor GO; texts of 16 px on a phone, the results at 4.5 : 1 where the layout is not the
# classic pixels' one; the audit without a serious finding. ---
# name, CSS view, device pixel ratio, mobile, a phone, lines beside the picture, the results' contrast held,
# where the toolbar stands in view: "under" the picture, "by" it (under the form), None: a scroll away
SCREENS = [
    ("phone portrait", (390, 844), 3, True, True, False, True, "under"),
    ("phone landscape", (844, 390), 3, True, True, True, True, None),
    ("tablet portrait", (768, 1024), 2, True, False, False, True, "under"),
    ("1366 desktop", (1366, 657), 1, False, False, True, False, "by"),
    ("1920 desktop", (1920, 969), 1, False, False, True, False, "by"),
    ("projector at 150 %", (1280, 646), 1.5, False, False, True, True, "by"),
]
ON_SCREEN = ["Bevel1", "Button1", "Button2", "Button3", "TrackBar1"]
BESIDE = ["StatusStrip", "OverlayLegend"]
WHOLE_WIDTH = ON_SCREEN + ["GroupBox1", "GroupBox2", "PictureView", "PictureTools"] + BESIDE


def in_view(box, width, height):
    return box[0] >= -0.5 and box[1] >= -0.5 and box[0] + box[2] <= width + 0.5 and box[1] + box[3] <= height + 0.5


js("localStorage.clear()")
for name, (width, height), scale, mobile, phone, beside, dark_results, toolbar in SCREENS:
    emulate(width, height, scale, mobile)
    load("?go&show=velocity,pole")
    check(wait_for(lambda: js("return window.zirkotaFrameCount()") >= 5, timeout=10), "%s: the run draws" % name)
    check(js("return document.documentElement.scrollWidth") <= width, "%s: nothing scrolls sideways" % name)
    for control in WHOLE_WIDTH:
        box = rect(control)
        check(box[0] >= -0.5 and box[0] + box[2] <= width + 0.5, "%s: %s lies across the view's edge: %s"
              % (name, control, box))
    # On a phone held sideways the picture's own legend stands for the list,
    # which is left to a screen reader there.
    shown_beside = [] if not beside else ["StatusStrip"] if phone else BESIDE
    if beside and phone:
        legend = rect("OverlayLegend")
        check(legend[2] <= 1 and legend[3] <= 1 and js("return document.getElementById('OverlayLegend')"
                                                       ".getClientRects().length") > 0,
              "%s: the legend's list is left to a screen reader: %s" % (name, legend))
    for control in ON_SCREEN + shown_beside:
        check(in_view(rect(control), width, height), "%s: %s is off the screen during a run: %s"
              % (name, control, rect(control)))
    if beside:
        picture = rect("Bevel1")
        for control in shown_beside:
            box = rect(control)
            check(box[0] >= picture[0] + picture[2] - 0.5, "%s: %s stands beside the picture: %s" % (name, control, box))
    if toolbar:
        tools, picture, go = rect("PictureTools"), rect("Bevel1"), rect("Button1")
        check(in_view(tools, width, height), "%s: the toolbar is in view: %s" % (name, tools))
        check(tools[1] >= picture[1] + picture[3] - 0.5 and (toolbar == "by" or tools[1] + tools[3] <= go[1] + 0.5),
              "%s: the toolbar stands %s the picture: %s (picture %s, GO %s)" % (name, toolbar, tools, picture, go))
    if phone:
        fonts = js("return Array.from(document.querySelectorAll(arguments[0]), e => [e.id || e.className || "
                   "e.textContent, parseFloat(getComputedStyle(e).fontSize)])", TEXTS)
        small = [(text, size) for text, size in fonts if size < 16]
        check(not small, "%s: texts under 16 px: %s" % (name, small))
        targets = js("return Array.from(document.querySelectorAll('#PictureTools button'), b => "
                     "[b.getBoundingClientRect().width, b.getBoundingClientRect().height])")
        check(targets and all(w >= 44 and h >= 44 for w, h in targets), "%s: the toolbar's targets %s" % (name, targets))
    if dark_results:
        for result in ("Edit3", "Edit6"):
            ratio = js(CONTRAST, result)
            check(ratio >= 4.5, "%s: the result %s reads at %.2f : 1, under 4.5 : 1" % (name, result, ratio))
    press("Button2")
    check(wait_for(lambda: enabled("Button1")), "%s: STOP pauses" % name)
    # The plots panel, opened from the menu: Close in view, the picture's and GO's middles theirs.
    js("document.getElementById('MenuButton').click()")
    check(wait_for(lambda: js("return !document.getElementById('PictureMenu').hidden")), "%s: the menu opens" % name)
    js("document.querySelector('#PictureMenu [data-command=plots]').click()")
    check(wait_for(lambda: js("return !document.getElementById('PlotsPanel').hidden")), "%s: the panel opens" % name)
    check(in_view(rect("PlotsClose"), width, height), "%s: Close is in view: %s" % (name, rect("PlotsClose")))
    covered = js("""return ['PaintBox1', 'Button1'].filter((id) => {
        const e = document.getElementById(id); e.scrollIntoView({block: 'nearest'});
        const r = e.getBoundingClientRect();
        const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return !top || document.getElementById('PlotsPanel').contains(top); })""")
    check(not covered, "%s: the plots panel covers %s" % (name, covered))
    axe_audit(driver, AXE, "on the %s with the plots open" % name)
    press("PlotsClose")
    js("scrollTo(0, 0)")

# --- The choice of view is the user's, and stays. ---
emulate(390, 844, 3, True)
load()
def choose_view(text):
    for label in driver.find_elements(By.XPATH, "//fieldset[@id='PictureView']//label[contains(., '%s')]" % text):
        label.click()
    check(js("return localStorage.getItem('zirkota.pictureView')") is not None, "a switch reads %r" % text)


choose_view("Classic pixels")
check(js("return document.getElementById('PaintBox1').width") == PICTURE[0], "Classic pixels shows the core's pixels")
load()
check(js("return document.querySelector('#PictureView input[value=classic]')?.checked && "
         "document.getElementById('PaintBox1').width") == PICTURE[0], "the choice of Classic pixels is remembered")
choose_view("Smooth")
load()
check(js("return document.querySelector('#PictureView input[value=smooth]')?.checked && "
         "document.getElementById('PaintBox1').width") == round(rect("Bevel1")[2] * 3) // 1,
      "the choice of Smooth is remembered")
js("localStorage.clear()")

errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
check(not errors, "console errors: %s" % errors)
finish("page layout")
