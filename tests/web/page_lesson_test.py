#!/usr/bin/python3
"""A lesson on the page, in Debian's headless Chromium: the address's lesson=
with several curves, the lesson file the window writes opened by the file
picker and dropped on the page, each with the lesson bar (curve k of n and
the line's comment), Next and Previous, Page Down and Page Up; each step's run
ends on the native renderer's frame 300 of that curve, pixel for pixel. The
page's Copy link writes the address the window's does (form::CurveQuery).

usage: page_lesson_test.py SITE_FOLDER NATIVE_ZIRKOTA_RENDER SCRATCH_FOLDER FORM_JSON
"""
import io
import os
import sys

SITE, RENDER, SCRATCH, FORM = sys.argv[1:5]
if not os.path.isfile(os.path.join(SITE, "index.html")) or not os.path.isfile(FORM):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image, ImageChops  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_support import (check, console_errors, finish, native_frame, start_browser,  # noqa: E402
                          start_server, wait_for)

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script

# The window's saved lesson of three curves, as Save lesson writes it.
LESSON = ("# ZIRKOTA lesson: the curves shown, in the order shown\n"
          "3 1 80 40  # three cusps\n"
          "-5 2 60 30  # outside, two turns\n"
          "2 1 50 50\n")
CURVES = [(("3", "1", "80", "40"), "curve 1 of 3 \u2014 three cusps"),
          (("-5", "2", "60", "30"), "curve 2 of 3 \u2014 outside, two turns"),
          (("2", "1", "50", "50"), "curve 3 of 3")]
lesson_file = os.path.join(SCRATCH, "shown.lesson")
with open(lesson_file, "w", encoding="utf-8") as out:
    out.write(LESSON)


def entries():
    return tuple(js("return Array.from(document.querySelectorAll('#Form1 input[data-option]'), (e) => e.value)"))


def position():
    return js("const bar = document.getElementById('LessonBar');"
              "return bar.hidden ? null : document.getElementById('LessonPosition').textContent")


def picture():
    js("window.scrollTo(0, 0)")  # a click on the bar may have scrolled it into view
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    return shot.crop((10, 10, 8 + 631, 8 + 551))


def shows(index, how):
    """The lesson's curve `index` is in the entries and the bar, and its run
    ends on the native renderer's last frame."""
    curve, where = CURVES[index]
    check(wait_for(lambda: position() == where, 5), "%s: the bar says %r, not %r" % (how, position(), where))
    check(entries() == curve, "%s: the entries hold %s, not %s" % (how, entries(), curve))
    ended = wait_for(lambda: js("return !document.getElementById('Button1').disabled && "
                                "document.getElementById('Button2').disabled"), 40)
    if not check(ended, "%s: the run of %s did not end" % (how, curve)):
        return
    expected = native_frame(RENDER, SCRATCH, curve, 300).crop((2, 2, 631, 551))
    got = picture()
    box = ImageChops.difference(got, expected).getbbox()
    if not check(box is None, "%s: the picture of %s differs from the native frame 300 in %s" % (how, curve, box)):
        got.save(os.path.join(SCRATCH, "page-%s.png" % "_".join(curve)))


def usable():
    return js("return !document.getElementById('Form1').inert && !!window.zirkotaFrameCount")


def key(name):
    ActionChains(driver).send_keys(name).perform()


# --- The address's lesson, with GO, at the fastest speed. ---
query = "?lesson=3,1,80,40,three%20cusps;-5,2,60,30,outside%2C%20two%20turns;2,1,50,50&speed=20&go"
driver.get(address + query)
check(wait_for(usable, 10), "the page never became usable")
shows(0, "the address's lesson")
key(Keys.PAGE_DOWN)
shows(1, "Page Down")
driver.find_element(By.ID, "LessonNext").click()
shows(2, "Next")
check(not driver.find_element(By.ID, "LessonNext").is_enabled(), "Next is offered after the last curve")
key(Keys.PAGE_UP)
shows(1, "Page Up")
# Page Down in an entry is the entry's.
driver.find_element(By.ID, "Edit4").click()
key(Keys.PAGE_DOWN)
check(position() == CURVES[1][1], "Page Down in an entry moved the lesson to %r" % position())

# The page's link is the window's (the same builder): the entries, speed, show, go.
js("window.scrollTo(0, 0)")
# The lines and the lesson bar settle after the run's end; the button is
# pressed once nothing lies over its middle, as a user sees it.
check(wait_for(lambda: js("""const b = document.getElementById('MenuButton').getBoundingClientRect();
    const top = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
    return !!top && !!top.closest('#MenuButton');"""), 10), "the Menu button is covered")
driver.find_element(By.ID, "MenuButton").click()
item = driver.find_element(By.CSS_SELECTOR, "#PictureMenu [data-command='copy-link']")
check(wait_for(item.is_displayed, 5), "the picture menu did not open")
item.click()
notice = lambda: js("return document.getElementById('AddressNotice').textContent")  # noqa: E731
check(wait_for(lambda: notice().endswith("/?v=-5&w=2&l1=60&l2=30&speed=20&show=none&go"), 5),
      "Copy link to this curve says %r" % notice())

# --- The window's lesson file by the file picker. ---
driver.get(address + "?speed=20")
check(wait_for(usable, 10), "the page never became usable again")
check(position() is None, "the lesson bar shows without a lesson")
picker = driver.find_element(By.ID, "LessonFile")
js("arguments[0].hidden = false", picker)  # chromedriver types only into a shown picker
picker.send_keys(lesson_file)
shows(0, "the file picker")
key(Keys.PAGE_DOWN)
shows(1, "Page Down after the picker")

# --- The same file dropped on the page. ---
driver.get(address + "?speed=20")
check(wait_for(usable, 10), "the page never became usable a third time")
js("""const file = new File([arguments[0]], 'shown.lesson', {type: 'text/plain'});
    const data = new DataTransfer();
    data.items.add(file);
    const target = document.getElementById('PaintBox1') || document.body;
    for (const type of ['dragenter', 'dragover', 'drop'])
      target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: data}));""",
   LESSON)
shows(0, "the dropped file")

# A file without a curve is said under the window.
js("""const data = new DataTransfer();
    data.items.add(new File(['# nothing here\\n'], 'empty.lesson', {type: 'text/plain'}));
    document.body.dispatchEvent(new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: data}));""")
check(wait_for(lambda: "empty.lesson holds no curve" in js("return document.getElementById('AddressNotice').textContent"), 5),
      "a lesson without a curve is not said: %r" % js("return document.getElementById('AddressNotice').textContent"))
check(position() == CURVES[0][1], "a lesson without a curve replaced the open one")

errors = console_errors(driver)
check(not errors, "the console shows errors: %s" % errors)
finish("lesson")
