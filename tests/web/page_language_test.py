#!/usr/bin/python3
"""The page's language, in Debian's headless Chromium: the browser's languages
and "lang=" in the address, each on its own and in conflict (the address
wins). In German, <html lang>, the buttons, the picture menu with its access
keys, and the lines the core writes under the picture are German; a language
the page does not have is named in the address's notice.

usage: page_language_test.py SITE_FOLDER SCRATCH_FOLDER
"""
import os
import sys

SITE, SCRATCH = sys.argv[1:3]
if not os.path.isfile(os.path.join(SITE, "zirkota-texts.js")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from selenium.webdriver.common.by import By  # noqa: E402

from page_support import check, console_errors, finish, start_browser, start_server, wait_for  # noqa: E402

server, address = start_server(SITE)


def page_in(browser_languages, query):
    driver = start_browser(SCRATCH, extra=("--lang=" + browser_languages, "--accept-lang=" + browser_languages))
    driver.get(address + "/" + query)
    wait_for(lambda: driver.execute_script("return typeof window.zirkotaFrameCount === 'function'"), 20)
    return driver


# (the browser's languages, the address, the language shown)
CASES = [
    ("en-US", "", "en"),
    ("de-DE,de", "", "de"),
    ("en-US", "?lang=de", "de"),
    ("de-DE,de", "?lang=en", "en"),
    ("fr-FR,de", "", "de"),
]
MENU_BUTTON = {"en": "Menu", "de": "Menü"}
for browser, query, expected in CASES:
    driver = page_in(browser, query)
    case = "browser %s, address %r" % (browser, query)
    check(driver.execute_script("return document.documentElement.lang") == expected,
          "%s: <html lang> is %r" % (case, driver.execute_script("return document.documentElement.lang")))
    button = driver.find_element(By.ID, "MenuButton").text
    check(button == MENU_BUTTON[expected], "%s: the menu button reads %r" % (case, button))
    check(not console_errors(driver), "%s: console errors %s" % (case, console_errors(driver)))
    driver.quit()

# German throughout: the picture menu as shown, its access keys, and the lines
# the core writes once GO has run a few frames.
driver = page_in("en-US", "?lang=de&go")
items = {item.get_attribute("data-access-key"): item.find_element(By.CSS_SELECTOR, ".text").get_attribute("textContent")
         for item in driver.find_elements(By.CSS_SELECTOR, "[data-access-key]")}
check(items.get("k") == "Bild kopieren", "the menu's k entry is %r (entries %s)" % (items.get("k"), items))
check(items.get("t") == "Kurvendaten\u2026", "the menu's t entry is %r" % items.get("t"))
check(len(items) == len(driver.find_elements(By.CSS_SELECTOR, "[data-access-key]")),
      "every entry has an access key of its own: %s" % sorted(items))
readout = wait_for(lambda: "Kurbel" in driver.find_element(By.ID, "Readouts").get_attribute("textContent")
                   and driver.find_element(By.ID, "Readouts").get_attribute("textContent"), 20)
check(bool(readout) and readout.startswith("Bild "), "the readouts under the picture read %r" % readout)
help_title = driver.find_element(By.ID, "HelpTitle").get_attribute("textContent")
check(help_title == "So arbeiten Sie mit ZIRKOTA", "the help's title reads %r" % help_title)
driver.quit()

# A language the page has not: named in the address's notice, English shown.
driver = page_in("en-US", "?lang=xx")
notice = wait_for(lambda: driver.find_element(By.ID, "AddressNotice").get_attribute("textContent"), 10)
check("lang=xx (lang takes one of en, de)" in (notice or ""), "the notice of lang=xx reads %r" % notice)
check(driver.execute_script("return document.documentElement.lang") == "en", "lang=xx shows English")
driver.quit()

finish("language")
