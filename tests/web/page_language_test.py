#!/usr/bin/python3
"""The page's language, in Debian's headless Chromium: the browser's languages,
the choice kept from an earlier visit and "lang=" in the address, each on its
own and in conflict (the address wins over the kept choice, which wins over
the browser). In German, <html lang>, the title, the buttons, the picture
menu with its access keys, and the lines the core writes under the picture
are German; a language the page does not have is named in the address's
notice. Picking a language in the header switches while a run goes on, the
page not loaded again; the pseudo-language is taken from the address alone.

usage: page_language_test.py SITE_FOLDER SCRATCH_FOLDER
"""
import os
import sys

SITE, SCRATCH = sys.argv[1:3]
if not os.path.isfile(os.path.join(SITE, "zirkota-texts.js")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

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
    ("it-IT,de", "", "de"),
    ("fr-FR,de", "", "fr"),
]
MENU_BUTTON = {"en": "Menu", "de": "Menü", "fr": "Menu", "pseudo": "[Ṁéñú~·]"}
TITLE = {"en": "ZIRKOTA: a planetary gear train and its path", "de": "ZIRKOTA: ein Umlaufrädergetriebe und seine Bahn",
         "fr": "ZIRKOTA : un train épicycloïdal et sa trajectoire"}
for browser, query, expected in CASES:
    driver = page_in(browser, query)
    case = "browser %s, address %r" % (browser, query)
    check(driver.execute_script("return document.documentElement.lang") == expected,
          "%s: <html lang> is %r" % (case, driver.execute_script("return document.documentElement.lang")))
    button = driver.find_element(By.ID, "MenuButton").text
    check(button == MENU_BUTTON[expected], "%s: the menu button reads %r" % (case, button))
    check(driver.title == TITLE[expected], "%s: the title reads %r" % (case, driver.title))
    check(driver.execute_script("return document.getElementById('LanguageChoice').value") == expected,
          "%s: the choice shows %s" % (case, expected))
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

# Picking German in the header while a run goes on: the page switches where
# it stands (the same document, the run not restarted), German in the menu,
# the title, the lines the core writes and the help; the choice is kept.
driver = page_in("en-US", "?v=5&w=3&go")
js = driver.execute_script
offered = js("return Array.from(document.getElementById('LanguageChoice').options, o => [o.value, o.text])")
check(offered == [["en", "English"], ["de", "Deutsch"]] + [o for o in offered if o[0] not in ("en", "de")]
      and "pseudo" not in [o[0] for o in offered], "the choice offers the languages by their names: %s" % offered)
check(wait_for(lambda: js("return window.zirkotaFrameCount()") > 5, 20), "the run goes on")
check(wait_for(lambda: "crank" in driver.find_element(By.ID, "Readouts").get_attribute("textContent"), 10),
      "the readouts read in English first")
js("window.sameDocument = true")
Select(driver.find_element(By.ID, "LanguageChoice")).select_by_value("de")
frames_then = js("return window.zirkotaFrameCount()")
check(js("return window.sameDocument === true"), "the switch keeps the page where it stands")
check(js("return document.documentElement.lang") == "de" and driver.title == TITLE["de"],
      "after the pick: <html lang> %r, title %r" % (js("return document.documentElement.lang"), driver.title))
check(driver.find_element(By.ID, "MenuButton").text == "Menü", "after the pick the menu button reads Menü")
check(wait_for(lambda: "Kurbel" in driver.find_element(By.ID, "Readouts").get_attribute("textContent"), 10),
      "the readouts read in German after the pick: %r" % driver.find_element(By.ID, "Readouts").get_attribute("textContent"))
check(wait_for(lambda: js("return window.zirkotaFrameCount()") > frames_then, 10),
      "the run goes on after the pick (frame %d)" % frames_then)
items = {item.get_attribute("data-access-key"): item.find_element(By.CSS_SELECTOR, ".text").get_attribute("textContent")
         for item in driver.find_elements(By.CSS_SELECTOR, "[data-access-key]")}
check(items.get("k") == "Bild kopieren", "after the pick the menu's k entry is %r" % items.get("k"))
help_line = js("return document.querySelector('#HelpConstructions li')?.textContent || ''")
first_option = js("return document.querySelector('#PictureMenu [data-view-option] .text').textContent.trim()")
check(help_line.startswith(first_option + " ("), "the help lists the constructions as the German menu: %r, %r"
      % (help_line, first_option))
# No text of the table is left in English anywhere on the page, shown or
# said: each text node and label that is a row's English, where German
# differs, is one the switch missed.
left = js("""const de = window.zirkotaTranslations.de, english = new Map();
  for (const [key, text] of Object.entries(window.zirkotaTexts))
    if (typeof text === "string" && /[A-Za-z]{3}/.test(text) && de[key] && de[key] !== text)
      english.set(text.replace("&", ""), key);
  const found = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    if (english.has(node.nodeValue.trim())) found.push(node.nodeValue.trim());
  for (const element of document.querySelectorAll("[aria-label], [title]"))
    for (const name of ["aria-label", "title"])
      if (english.has((element.getAttribute(name) || "").trim())) found.push(element.getAttribute(name));
  return found;""")
check(not left, "after the pick these texts are still English: %s" % left)
# The texts the scripts fill with values: the speed bar's, and the explore
# strip's ratio control once shown.
speed_said = js("return document.querySelector('#TrackBar1 input').getAttribute('aria-valuetext')")
check(speed_said.endswith(" ms zwischen den Bildern"), "the speed bar says %r after the pick" % speed_said)
js("document.querySelector('[data-command=\"explore\"]').click()")
ratio = wait_for(lambda: js("return document.getElementById('RatioControl').textContent"), 10)
check("die Bahn schließt sich nach" in (ratio or ""), "the ratio control reads %r after the pick" % ratio)
check(js("return localStorage.getItem('zirkota-language')") == "de", "the pick is kept")
# The kept choice on the next visit wins over the browser's languages; the
# address wins over it.
driver.get(address + "/")
wait_for(lambda: driver.execute_script("return typeof window.zirkotaFrameCount === 'function'"), 20)
check(js("return document.documentElement.lang") == "de", "the kept German wins over the browser's English")
driver.get(address + "/?lang=en")
wait_for(lambda: driver.execute_script("return typeof window.zirkotaFrameCount === 'function'"), 20)
check(js("return document.documentElement.lang") == "en", "lang=en wins over the kept German")
# A pick where the address names a language: the address names the pick.
Select(driver.find_element(By.ID, "LanguageChoice")).select_by_value("de")
check("lang=de" in driver.current_url, "the address follows the pick: %s" % driver.current_url)
check(not console_errors(driver), "console errors %s" % console_errors(driver))
driver.quit()

# The pseudo-language: from the address only, every text the table's in
# accented letters between brackets, never kept.
driver = page_in("en-US", "?lang=pseudo")
js = driver.execute_script
check(js("return document.documentElement.lang") == "pseudo", "lang=pseudo is taken")
check(driver.find_element(By.ID, "MenuButton").text == MENU_BUTTON["pseudo"],
      "the pseudo-language's menu button reads %r" % driver.find_element(By.ID, "MenuButton").text)
check(js("return localStorage.getItem('zirkota-language')") is None, "the pseudo-language is not kept")
check("pseudo" not in [code for code, _ in js("return window.pageLanguages()")], "the choice does not offer it")
driver.quit()

# A language the page has not: named in the address's notice, English shown.
driver = page_in("en-US", "?lang=xx")
notice = wait_for(lambda: driver.find_element(By.ID, "AddressNotice").get_attribute("textContent"), 10)
check("lang=xx (lang takes one of en, de, fr)" in (notice or ""), "the notice of lang=xx reads %r" % notice)
check(driver.execute_script("return document.documentElement.lang") == "en", "lang=xx shows English")
driver.quit()

finish("language")
