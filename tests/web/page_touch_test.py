#!/usr/bin/python3
"""The page under a finger and from the keyboard: on an emulated phone with
touch only (the page never gets a context-menu event), the picture menu
opens from its button and from a long press on the picture, with rows a
finger can take and texts of 16 px; the toolbar by the picture by touch; the entries' keyboards; Enter in an
entry presses GO; the focus goes from GO to STOP and back; the heading and
the help (its button, the "?" key, the constructions, a lesson's link).

usage: page_touch_test.py SITE_FOLDER SCRATCH_FOLDER AXE_JS

AXE_JS is axe-core's axe.min.js as npm ci installs it into the build folder;
without it the audits on the phone are skipped.
"""
import os
import sys

SITE, SCRATCH, AXE = sys.argv[1:4]
if not os.path.isfile(os.path.join(SITE, "index.html")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_support import axe_audit, check, finish, start_browser, start_server, wait_for  # noqa: E402

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script


def usable():
    return js("return typeof window.zirkotaShownFrame === 'function'")


def focused():
    return js("const e = document.activeElement; return e && e !== document.body ? e.id : 'body'")


def menu_open():
    return js("return !document.getElementById('PictureMenu').hidden")


def touch(kind, x=0, y=0):
    points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def centre(selector):
    return js("const e = document.querySelector(arguments[0]); e.scrollIntoView({block: 'nearest'});"
              "const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]", selector)


def tap(selector):
    x, y = centre(selector)
    touch("touchStart", x, y)
    touch("touchEnd")


# --- A phone held upright, touch only. ---
driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                       {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
driver.get(address + "index.html")
check(wait_for(usable, 20), "the page becomes usable")
# Whatever the browser makes of a long press, the page never hears of a context menu.
js("""window.contextMenus = 0;
      addEventListener('contextmenu', (e) => { ++window.contextMenus; e.stopImmediatePropagation(); e.preventDefault(); },
                       true);""")

# The menu button, by a tap: the menu opens under it, its rows a finger's size.
check(js("return document.getElementById('MenuButton').getAttribute('aria-haspopup')") == "menu",
      "the menu button says it opens a menu")
tap("#MenuButton")
check(wait_for(menu_open), "a tap on the menu button opens the picture menu")
check(js("return document.getElementById('MenuButton').getAttribute('aria-expanded')") == "true",
      "the menu button says the menu is open")
rows = js("return [...document.querySelectorAll('#PictureMenu [role^=menuitem]')]"
          ".map((r) => [r.textContent.trim(), r.getBoundingClientRect().height])")
check(rows and all(height >= 44 for _, height in rows), "menu rows are at least 44 px tall: %s" % rows)
# Every text the phone shows, the open menu's too, is at least 16 px.
texts = js("""return [...document.querySelectorAll('body *')].filter((e) =>
                [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) && e.checkVisibility()
                && !e.closest('.assistive') && e.getBoundingClientRect().width > 1)
              .map((e) => [e.id || e.className || e.tagName, e.textContent.trim().slice(0, 20),
                           parseFloat(getComputedStyle(e).fontSize)])""")
small = [text for text in texts if text[2] < 16]
check(texts and not small, "texts under 16 px on the phone: %s" % small)
axe_audit(driver, AXE, "on the phone with the menu open")
# A row by touch: the first view option goes on, and the menu closes.
first = "#PictureMenu [data-view-option]"
tap(first)
check(wait_for(lambda: not menu_open()), "a tapped row closes the menu")
check(js("return document.querySelector(arguments[0]).getAttribute('aria-checked')", first) == "true",
      "a tapped view option is on")

# A long press on the picture: the menu opens while the finger is still down.
x, y = centre("#PaintBox1")
touch("touchStart", x, y)
check(wait_for(menu_open, 3), "a long press on the picture opens the picture menu")
touch("touchEnd")
check(menu_open(), "the menu stays open as the finger lifts")
check(js("return document.activeElement.getAttribute('role')") in ("menuitem", "menuitemcheckbox"),
      "the open menu has the focus")
ActionChains(driver).send_keys(Keys.ESCAPE).perform()
check(wait_for(lambda: not menu_open()), "Esc closes the menu")

axe_audit(driver, AXE, "on the phone with a construction shown")

# --- The toolbar by the picture, by touch: a toggle follows the menu's check both ways, the steps work while
# the run is stopped only, the plots open, the link is given, the picture is saved. ---
DOWNLOADS = os.path.join(SCRATCH, "downloads")
os.makedirs(DOWNLOADS, exist_ok=True)
driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": DOWNLOADS})
toggle = "#PictureTools [data-view-option='%s']" % js("return document.querySelector(arguments[0]).dataset.viewOption",
                                                      first)
check(js("return document.querySelector(arguments[0]).getAttribute('aria-pressed')", toggle) == "true",
      "the toolbar's toggle of the option the menu put on is pressed")
tap(toggle)
check(wait_for(lambda: js("return document.querySelector(arguments[0]).getAttribute('aria-checked')", first) == "false"),
      "a tap on the pressed toggle puts the option off in the menu too")
check(js("return document.querySelector(arguments[0]).getAttribute('aria-pressed')", toggle) == "false",
      "and the toggle is no longer pressed")
steps = "#PictureTools [data-step]"
tool_states = lambda: js("return [...document.querySelectorAll(arguments[0])].map((b) => b.disabled)", steps)  # noqa: E731
check(tool_states() == [True, True], "before GO there is no frame to step: the steps are greyed")
tap("#Button1")
check(wait_for(lambda: js("return window.zirkotaShownFrame()") >= 5), "GO by a tap runs")
check(tool_states() == [True, True], "while the run goes the steps are greyed")
tap("#Button2")
check(wait_for(lambda: tool_states() == [False, False]), "stopped, the steps can be tapped")
shown = js("return window.zirkotaShownFrame()")
tap("#PictureTools [data-step='-1']")
check(wait_for(lambda: js("return window.zirkotaShownFrame()") == shown - 1), "a tap on the step back shows the frame before")
tap("#PictureTools [data-step='1']")
check(wait_for(lambda: js("return window.zirkotaShownFrame()") == shown), "a tap on the step forward goes back to it")
tap("#PictureTools [data-command='plots']")
check(wait_for(lambda: js("return !document.getElementById('PlotsPanel').hidden")), "the toolbar's plots open the panel")
tap("#PlotsClose")
tap("#PictureTools [data-command='copy-link']")
check(wait_for(lambda: "?" in js("return document.getElementById('AddressNotice').textContent")),
      "the toolbar's link gives the curve's link in the notice")
tap("#PictureTools [data-command='save-picture']")
picture_name = "zirkota-v3-w1-l80-l20-frame%d.png" % shown
check(wait_for(lambda: os.path.isfile(os.path.join(DOWNLOADS, picture_name)), 10),
      "the toolbar's picture is saved as %s: %s" % (picture_name, os.listdir(DOWNLOADS)))
with open(os.path.join(DOWNLOADS, picture_name), "rb") as saved:
    check(saved.read(8) == b"\x89PNG\r\n\x1a\n", "and it is a PNG")
check(js("return window.contextMenus") == 0, "no context-menu event reached the page")

# --- The entries: a keyboard with letters (hexadecimal forms) and a minus sign, Enter as GO. ---
hints = js("return [...document.querySelectorAll('input.edit:not([disabled])')]"
           ".map((e) => [e.id, e.inputMode, e.enterKeyHint, e.getAttribute('autocapitalize')])")
check(len(hints) == 4 and all(hint[1:] == ["text", "go", "off"] for hint in hints),
      "each entry asks for a keyboard with letters and minus, Enter as GO: %s" % hints)

driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
driver.get(address + "index.html")
check(wait_for(usable, 20), "the page becomes usable on the desktop")
entry = driver.find_element(By.ID, "Edit2")
entry.click()
entry.send_keys(Keys.ENTER)
check(wait_for(lambda: js("return !document.getElementById('Button2').disabled")), "Enter in an entry presses GO")
check(focused() == "Edit2", "the entry keeps the focus after Enter: %s" % focused())
driver.find_element(By.ID, "Button2").click()
check(wait_for(lambda: js("return !document.getElementById('Button1').disabled")), "STOP stops the run")

# --- The focus: from GO to STOP as a run starts, back to GO at STOP and at the run's end. ---
js("document.querySelector('#TrackBar1 input').value = arguments[0]", 20)
driver.find_element(By.ID, "Button1").click()
check(wait_for(lambda: focused() == "Button2"), "after GO the focus is on STOP, not %s" % focused())
driver.find_element(By.ID, "Button2").send_keys(Keys.SPACE)
check(wait_for(lambda: focused() == "Button1"), "after STOP the focus is on GO, not %s" % focused())
driver.find_element(By.ID, "Button1").send_keys(Keys.ENTER)
check(wait_for(lambda: focused() == "Button2"), "GO by the keyboard puts the focus on STOP")
check(wait_for(lambda: js("return !document.getElementById('Button1').disabled"), 30), "the run ends")
check(wait_for(lambda: focused() == "Button1"), "at the run's end the focus is on GO, not %s" % focused())

# --- The help: by its button and by "?", the constructions one line each, a lesson's link that works. ---
check(js("return document.querySelector('h1')?.textContent.startsWith('ZIRKOTA')"), "the page has a heading")
driver.find_element(By.ID, "Edit1").click()
ActionChains(driver).send_keys("?").perform()
check(not js("return document.getElementById('HelpPanel').open"), "? in an entry is typed, no help")
check(driver.find_element(By.ID, "Edit1").get_attribute("value").endswith("?"), "the entry holds the typed ?")
js("document.getElementById('PaintBox1').focus()")
ActionChains(driver).send_keys("?").perform()
check(wait_for(lambda: js("return document.getElementById('HelpPanel').open")), "? opens the help")
lines = js("return [...document.querySelectorAll('#HelpConstructions li')].map((li) => li.textContent)")
options = js("return [...document.querySelectorAll('#PictureMenu [data-view-option]')].map((i) => i.dataset.viewOption)")
check(len(lines) == len(options) and all("show=%s)" % key in line for key, line in zip(options, lines)),
      "the help names each construction in one line: %s" % lines)
axe_audit(driver, AXE, "with the help open")
ActionChains(driver).send_keys(Keys.ESCAPE).perform()
check(wait_for(lambda: not js("return document.getElementById('HelpPanel').open")), "Esc closes the help")
driver.find_element(By.ID, "HelpButton").click()
check(wait_for(lambda: js("return document.getElementById('HelpPanel').open")), "the Help button opens the help")
example = js("return document.getElementById('HelpLinkExample').textContent")
driver.find_element(By.ID, "HelpClose").click()
driver.get(example)
check(wait_for(lambda: usable() and js("return !document.getElementById('Button2').disabled"), 20),
      "the help's example link starts a run: %s" % example)
check(js("return [...document.querySelectorAll('#PictureMenu [aria-checked=true]')].length") == 1,
      "the example link shows a construction")

finish("touch, keyboard and help")
