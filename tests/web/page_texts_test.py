#!/usr/bin/python3
"""The page shows the table of texts, in Debian's headless Chromium: with every
text of zirkota-texts.js marked, the texts the page's script makes show the
marked texts; the texts the build put into index.html and the core's notice
of the address are the table's; and
pageText/pageTextCount fill placeholders and pick plural forms as text::Format
and text::FormatCount do.

usage: page_texts_test.py SITE_FOLDER SCRATCH_FOLDER
"""
import json
import os
import re
import shutil
import sys
import urllib.request

SITE, SCRATCH = sys.argv[1:3]
if not os.path.isfile(os.path.join(SITE, "zirkota-texts.js")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from selenium.webdriver.common.by import By  # noqa: E402

from page_support import check, console_errors, finish, start_browser, start_server, wait_for  # noqa: E402

ROW = re.compile(r'^  ([A-Za-z0-9_]+): (.*),$')


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as script:
        for line in script:
            if match := ROW.match(line):
                table[match.group(1)] = json.loads(match.group(2))
    return table


def mark(text):
    return "\u00ab" + text + "\u00bb"


def shown(text):
    """What the page shows of a text with an access key: the key's '&' goes."""
    return text.replace("&", "", 1)


TABLE = read_table(os.path.join(SITE, "zirkota-texts.js"))
check(len(TABLE) > 100, "the page holds the table of texts (%d rows)" % len(TABLE))

# A copy of the site whose table has every text marked.
marked_site = os.path.join(SCRATCH, "marked-site")
shutil.copytree(SITE, marked_site)
for suffix in (".br", ".gz"):  # the server would send the compressed unmarked table
    os.remove(os.path.join(marked_site, "zirkota-texts.js" + suffix))
with open(os.path.join(marked_site, "zirkota-texts.js"), "w", encoding="utf-8") as script:
    script.write('"use strict";\nwindow.zirkotaTexts = Object.freeze({\n')
    for key, value in TABLE.items():
        value = [mark(form) for form in value] if isinstance(value, list) else mark(value)
        script.write("  %s: %s,\n" % (key, json.dumps(value, ensure_ascii=False)))
    script.write("});\n")

driver = start_browser(SCRATCH)
js = driver.execute_script


def usable():
    return wait_for(lambda: js("return !document.getElementById('Form1').inert && !!window.zirkotaFrameCount"), 10)


# --- The script's texts follow the table it loads. ---
server, address = start_server(marked_site)
driver.get(address)
check(usable(), "the marked page never became usable")
check(js("return document.getElementById('PaintBox1').title") == mark(TABLE["PageMenuHint"]),
      "the picture's hint is the table's text")
js("document.querySelector('[data-command=\"copy-link\"]').click()")
before, _, after = mark(TABLE["PageLinkToCurve"]).partition("{0}")
notice = js("return document.getElementById('AddressNotice').textContent")
check(wait_for(lambda: js("return document.getElementById('AddressNotice').textContent").startswith(before)),
      "the link's notice is the table's text, filled: %r" % notice)
driver.find_element(By.ID, "Button1").click()
check(wait_for(lambda: js("return document.getElementById('Edit3').value") != ""), "GO showed i")
ratio = js("return document.getElementById('Edit3').value")
displays = mark(TABLE["PageDisplay"].replace("{0}", "i").replace("{1}", ratio))
check(wait_for(lambda: js("return document.getElementById('DisplaysText').textContent").startswith(displays)),
      "the displays in words are the table's text: %r" % js("return document.getElementById('DisplaysText').textContent"))
check(console_errors(driver) == [], "no console errors on the marked page: %s" % console_errors(driver))
server.terminate()

# --- What the build wrote into the page is the table's. ---
server, address = start_server(SITE)
driver.get(address + "?bogus=1")
check(usable(), "the page never became usable")
# The address is read by the core, which holds the same table.
notice = js("return document.getElementById('AddressNotice').textContent")
check(notice.startswith(TABLE["AddressIgnored"].partition("{0}")[0]) and "bogus" in notice,
      "the address's notice is the table's text: %r" % notice)


def content(selector):
    return js("return document.querySelector(arguments[0]).textContent", selector)


# The loading line as written, before the script counts the core's bytes
# into it (which it may have done by now).
written = urllib.request.urlopen(address).read().decode("utf-8")
loading_line = re.search(r'<p id="Loading"[^>]*>([^<]*)</p>', written)
check(loading_line is not None and loading_line.group(1) == shown(TABLE["PageLoading"]),
      "the loading line as written is the row PageLoading: %r" % (loading_line and loading_line.group(1)))
for selector, key in (("#PlotsTitle", "PlotsWindowTitle"),
                      ("#PlotsSaveSvg", "PlotsSaveSvg"), ("#PlotsSavePdf", "PlotsSavePdf"),
                      ("#PlotsCopy", "PlotsCopy"), ("#PlotsClose", "PageClose"),
                      ("#PictureView legend", "PagePicture"), ("#ShowHeading", "MenuShow"),
                      ('[data-command="plots"] .text', "MenuKinematicsPlots"),
                      ('[data-command="copy-link"] .text', "PageCopyLink")):
    check(content(selector).strip() == shown(TABLE[key]), "%s shows the row %s: %r" % (selector, key, content(selector)))
check(js("return document.getElementById('GoStatus').getAttribute('aria-label')") == TABLE["StripGoName"],
      "GO's line is named by the table")
check(js("return document.querySelector('meta[name=description]').content") == TABLE["PageDescription"],
      "the page's description is the table's")

# --- The page fills texts as the program does. ---
check(js("return pageText('PageCouldNotMake', 'a', 'b')") == TABLE["PageCouldNotMake"].replace(
    "{0}", "a").replace("{1}", "b"), "pageText fills its placeholders")
plurals = {key: forms for key, forms in TABLE.items() if isinstance(forms, list)}
check(len(plurals) > 0, "the table has plural rows")
for key, (one, other) in plurals.items():
    for count, form in ((1, one), (0, other), (2, other), (21, other)):
        got = js("return pageTextCount(arguments[0], arguments[1], String(arguments[1]))", key, count)
        check(got == form.replace("{0}", str(count)), "%s for %d: %r" % (key, count, got))
check(js("return pageText('PageCouldNotMake')") == TABLE["PageCouldNotMake"],
      "a placeholder without a value stays")
check(console_errors(driver) == [], "no console errors: %s" % console_errors(driver))

driver.quit()
server.terminate()
finish("texts of the page")
