#!/usr/bin/python3
"""The page's side of the cross-front-end table, in Debian's headless
Chromium: for each case of CASES it opens the page with the case's speed and
constructions in the address, types the entries, presses GO and STOP, steps
with Right on the picture to the case's frame, then does the case's actions
as a person does (types into the entries, clicks GO and answers each box with
OK, presses Left and Right on the picture). What the page then shows goes to
RESULTS/NAME/: picture.png (the picture inside its frame, from the screen),
lines.txt (the two lines under the picture), boxes.txt (the kind of each box,
in order) and box-texts.txt (each box's kind and text).

usage: page_cases.py SITE_FOLDER CASES RESULTS SCRATCH_FOLDER
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "web"))

SITE, CASES, RESULTS, SCRATCH = sys.argv[1:5]
if not os.path.isfile(os.path.join(SITE, "index.html")):
    print(f"SKIP: no page in {SITE}: build it first with scripts/web.sh --build-only")
    sys.exit(77)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from cases import read_cases  # noqa: E402
from page_support import (check, console_errors, finish, screenshot, set_entries, start_browser,  # noqa: E402
                          start_server, wait_for)

server, address = start_server(SITE)
driver = start_browser(SCRATCH)
js = driver.execute_script


def element(name):
    return driver.find_element(By.ID, name)


def text(name):
    return js("return document.getElementById(arguments[0]).textContent", name)


def shown_frame():
    return js("return window.zirkotaShownFrame()")


def box_open():
    return js("return document.getElementById('MessageBox').open")


def answer_boxes(boxes):
    """Answers each box with OK, noting its kind and text: the first opens in
    the handler that brings it, each further one once the one before has
    closed."""
    while box_open():
        kind = js("return document.getElementById('MessageBox').className")
        boxes.append((kind, text("MessageText")))
        element("MessageOk").click()
        wait_for(box_open, timeout=0.5)


def step(key, boxes):
    element("PaintBox1").send_keys(key)
    answer_boxes(boxes)


def run_case(case):
    name = case["name"]
    driver.get(address + "index.html?speed=%s&show=%s" % (case["speed"], case["show"]))
    if not check(wait_for(lambda: js("return !document.getElementById('Form1').inert"
                                     " && typeof window.zirkotaShownFrame === 'function'"), 10),
                 "%s: the page never became usable" % name):
        return
    boxes = []
    set_entries(driver, case["v"], case["w"], case["l1"], case["l2"])
    # A loaded machine may let the run pass the frame before STOP lands:
    # REFRESH rewinds it for another try.
    for attempt in range(3):
        element("Button1").click()
        answer_boxes(boxes)
        check(wait_for(lambda: shown_frame() >= 0, timeout=10), "%s: GO drew nothing" % name)
        element("Button2").click()
        check(wait_for(lambda: element("Button1").is_enabled()), "%s: STOP pauses the run" % name)
        stopped = shown_frame()
        if stopped <= case["frame"]:
            break
        element("Button3").click()
        check(wait_for(lambda: shown_frame() == -1), "%s: REFRESH clears the picture" % name)
    if not check(stopped <= case["frame"], "%s: STOP came at frame %d, after frame %d, three times"
                 % (name, stopped, case["frame"])):
        return
    element("PaintBox1").send_keys(Keys.ARROW_RIGHT * (case["frame"] - stopped))
    check(wait_for(lambda: shown_frame() == case["frame"]),
          "%s: the page shows frame %d, not %d" % (name, shown_frame(), case["frame"]))

    for word, argument in case["actions"]:
        if word in ("v", "w", "l1", "l2"):
            field = element({"v": "Edit1", "w": "Edit2", "l1": "Edit4", "l2": "Edit5"}[word])
            field.click()
            field.send_keys(Keys.CONTROL, "a")
            field.send_keys(Keys.BACKSPACE)
            field.send_keys(argument)
        elif word in ("go", "stop", "refresh"):
            element({"go": "Button1", "stop": "Button2", "refresh": "Button3"}[word]).click()
            answer_boxes(boxes)
        elif word == "step":
            step(Keys.ARROW_RIGHT if argument == "1" else Keys.ARROW_LEFT, boxes)
        else:
            check(False, "%s: no such action: %s %s" % (name, word, argument))

    out = os.path.join(RESULTS, name)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "lines.txt"), "w", encoding="utf-8") as lines:
        lines.write("%s\n%s\n" % (text("GoStatus"), text("Readouts")))
    with open(os.path.join(out, "boxes.txt"), "w", encoding="utf-8") as kinds:
        kinds.writelines("%s\n" % kind for kind, _ in boxes)
    with open(os.path.join(out, "box-texts.txt"), "w", encoding="utf-8") as texts:
        texts.writelines("%s: %s\n" % box for box in boxes)
    # The picture at (8, 8), 633 x 553; its outer two pixels carry the bevel.
    screenshot(driver).crop((10, 10, 10 + 629, 10 + 549)).save(os.path.join(out, "picture.png"))
    print("page: %s done" % name, flush=True)


for case in read_cases(CASES):
    run_case(case)
errors = console_errors(driver)
check(not errors, "console errors: %s" % errors)
finish("page driving")
