#!/usr/bin/python3
"""Nothing cut or overflowing its box in any language, in Debian's headless
Chromium: every shipped language and the pseudo-language (40 % longer), on a
phone (390 x 844) and on the desktop, with a run going, the picture menu open
and the help open. A box holding text is measured as the browser laid it out:
its content's width and height (scrollWidth, scrollHeight) within its own
(clientWidth, clientHeight), and the box within the view. The classic form's
captions and buttons are the same pixels in every language as in English.

usage: page_clipping_test.py SITE_FOLDER SCRATCH_FOLDER
"""
import io
import os
import sys

SITE, SCRATCH = sys.argv[1:3]
if not os.path.isfile(os.path.join(SITE, "zirkota-texts.js")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from PIL import Image  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_support import check, console_errors, finish, start_browser, start_server, wait_for  # noqa: E402

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script

# Every box with a text of its own, shown, that its text overflows: the box,
# its text, the content's size against the box's. Boxes for a screen reader
# alone are left out (one pixel, clipped, by design), and inline boxes, whose
# size is their text's.
OVERFLOWING = """
const found = [];
for (const element of document.querySelectorAll("body *")) {
  if (element.closest(".assistive, [hidden], dialog:not([open]), script, style, option")) continue;
  const own = Array.from(element.childNodes).some((n) => n.nodeType === 3 && n.nodeValue.trim() !== "");
  if (!own || element.getClientRects().length === 0) continue;
  const style = getComputedStyle(element);
  if (style.display === "inline" || style.visibility === "hidden" || style.clipPath !== "none") continue;
  const box = element.getBoundingClientRect();
  const cut = element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1;
  const outside = box.left < -0.5 || box.right > innerWidth + 0.5;
  if (cut || outside)
    found.push([element.id || element.className || element.tagName, element.textContent.trim().slice(0, 40),
                element.scrollWidth, element.clientWidth, element.scrollHeight, element.clientHeight,
                Math.round(box.left), Math.round(box.right)]);
}
return found;
"""
CLASSIC = "#Form1 .label, #Form1 .button, #Form1 .groupbox .caption"
VIEWS = [("phone", 390, 844, 3, True), ("desktop", 1000, 800, 1, False)]


def emulate(width, height, scale, mobile):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})


def load(query):
    driver.get(address + "/" + query)
    check(wait_for(lambda: js("return typeof window.zirkotaFrameCount === 'function'"), 20), "%s: the page loads" % query)
    js("return window.zirkotaFontsLoaded")  # the form's own face, or the test measures a stand-in


def overflowing(case, state):
    found = js(OVERFLOWING)
    for row in found:
        print("%s, %s: %r holds %r: content %dx%d in %dx%d, from x %d to %d"
              % (case, state, row[0], row[1], row[2], row[4], row[3], row[5], row[6], row[7]), flush=True)
    check(not found, "%s, %s: %d boxes overflow" % (case, state, len(found)))
    wide = js("return document.documentElement.scrollWidth")
    check(wide <= js("return innerWidth"), "%s, %s: the page is %d px wide, wider than the view" % (case, state, wide))


def classic_pixels():
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    boxes = js("return Array.from(document.querySelectorAll(arguments[0]), (e) => { const r = e.getBoundingClientRect();"
               " return [e.id || e.textContent.trim(), r.left, r.top, r.right, r.bottom]; })", CLASSIC)
    return {name: shot.crop(tuple(round(v) for v in box)).tobytes() for name, *box in boxes}


load("")
languages = [code for code, _ in js("return window.pageLanguages()") if code != "en"] + ["pseudo"]
check("de" in languages, "the page offers German: %s" % languages)
emulate(1000, 800, 1, False)
load("")
english_classic = classic_pixels()
check(len(english_classic) >= 10, "the classic captions and buttons are found: %s" % sorted(english_classic))

for language in languages:
    for view, width, height, scale, mobile in VIEWS:
        case = "%s on the %s" % (language, view)
        emulate(width, height, scale, mobile)
        if view == "desktop":
            load("?lang=%s" % language)
            changed = sorted(name for name, pixels in classic_pixels().items() if english_classic.get(name) != pixels)
            check(not changed, "%s: the classic form's pixels differ from English's in %s" % (case, changed))
        load("?lang=%s&v=5&w=3&l1=60&l2=40&show=pole,velocity,curvature&go" % language)
        check(js("return document.documentElement.lang") == language, "%s: the page is in %s" % (case, language))
        check(wait_for(lambda: js("return window.zirkotaFrameCount()") > 20, 20), "%s: the run goes" % case)
        overflowing(case, "running")
        driver.find_element(By.ID, "MenuButton").click()
        check(wait_for(lambda: not js("return document.getElementById('PictureMenu').hidden")), "%s: the menu opens" % case)
        overflowing(case, "the picture menu open")
        driver.find_element(By.CSS_SELECTOR, "#PictureMenu [role^=menuitem]").send_keys(Keys.ESCAPE)
        js("document.getElementById('HelpButton').click()")
        check(wait_for(lambda: js("return document.getElementById('HelpPanel').open")), "%s: the help opens" % case)
        overflowing(case, "the help open")
        check(not console_errors(driver), "%s: console errors" % case)

finish("clipping")
