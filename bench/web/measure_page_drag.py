#!/usr/bin/python3
"""Measures a drag step in the page, in Debian's headless Chromium from a
local server: the tracer dragged with the pointer (Selenium's pointer
actions) for w = 1, 7, 60 and 1000 (v = 3) and v/w = 1999/1000, with no
construction and with every one, in the classic picture and the smooth one
at two device pixels a CSS pixel, at full speed and with the CPU four times
slower. For each case: the median and the largest step's work (the core's
step, the picture painted, the texts shown), the median time from the
oldest pointer move a step took to its picture painted (the wait for the
display's frame included), both also as a share of one 60 Hz frame
(16.7 ms), and the pointer moves that came against the steps drawn (moves
faster than frames are coalesced when fewer steps are drawn than moves
came, never more). Selenium's pointer actions wait for each move, so they
seldom come faster than frames; first, therefore, bursts of four moves are
sent in one task of the page, faster than any frame, while the tracer is
held, and the steps drawn for them counted.

usage: measure_page_drag.py SITE_FOLDER [MOVES]   (run it under taskset -c 0,1;
       BURSTS_ONLY=1: the bursts alone)
"""
import os
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

SITE = sys.argv[1]
MOVES = int(sys.argv[2]) if len(sys.argv) > 2 else 60
SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")
FRAME_MS = 16.7
EVERY_CONSTRUCTION = "trace,curvature,pole,velocity"


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start its sandbox as root
    for argument in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                     "--window-size=1000,800"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_until(driver, script, tries=600):
    for _ in range(tries):
        if driver.execute_script(script):
            return True
        driver.execute_async_script("requestAnimationFrame(() => arguments[0]())")
    return False


def measure(driver, address, v, w, shown, smooth, slowdown):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1000, "height": 800, "deviceScaleFactor": 2 if smooth else 1, "mobile": False})
    query = "v=%s&w=%s&speed=20&go" % (v, w) + ("&show=" + EVERY_CONSTRUCTION if shown else "")
    driver.get(address + "index.html?" + query)
    if not wait_until(driver, "return typeof window.zirkotaFrameCount === 'function' && window.zirkotaFrameCount() >= 40"):
        return None
    driver.find_element(By.ID, "Button2").click()
    smooth_now = driver.execute_script("return document.getElementById('PaintBox1').classList.contains('smooth')")
    if smooth != smooth_now:
        driver.execute_script("document.querySelector('#PictureView input[value=%s]').click()"
                              % ("smooth" if smooth else "classic"))
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
    handle = driver.find_element(By.CSS_SELECTOR, ".drag-handle[data-field='3']")
    driver.execute_script("window.zirkotaDragSteps()")
    chain = ActionChains(driver, duration=0).move_to_element(handle).click_and_hold()
    for k in range(MOVES):
        chain.move_by_offset(1 if k % 64 < 32 else -1, 1 if k % 2 else 0)
    chain.release().perform()
    wait_until(driver, "return true")
    taken = driver.execute_script("return window.zirkotaDragSteps()")
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    return taken


def bursts(driver, address, count=20):
    """Moves sent four at a time while the tracer is held: the steps drawn."""
    driver.get(address + "index.html?v=3&w=7&speed=20&go")
    wait_until(driver, "return typeof window.zirkotaFrameCount === 'function' && window.zirkotaFrameCount() >= 40")
    driver.find_element(By.ID, "Button2").click()
    handle = driver.find_element(By.CSS_SELECTOR, ".drag-handle[data-field='3']")
    ActionChains(driver, duration=0).move_to_element(handle).click_and_hold().perform()
    driver.execute_script("window.zirkotaDragSteps()")
    for k in range(count):
        driver.execute_async_script("""
            const [handle, k, done] = arguments;
            const r = handle.getBoundingClientRect();
            for (let m = 1; m <= 4; ++m)
              handle.dispatchEvent(new PointerEvent('pointermove', { pointerId: 1, pointerType: 'mouse',
                bubbles: true, buttons: 1, clientX: r.x + r.width / 2 + 4 * k + m, clientY: r.y + r.height / 2 }));
            requestAnimationFrame(() => requestAnimationFrame(() => done()));""", handle, k)
    taken = driver.execute_script("return window.zirkotaDragSteps()")
    ActionChains(driver, duration=0).release().perform()
    return taken["moves"], len(taken["steps"])


server = subprocess.Popen(["/usr/bin/python3", SERVE, SITE, "0"], stdout=subprocess.PIPE, text=True)
address = server.stdout.readline().strip()
driver = browser(tempfile.mkdtemp())
try:
    moves, steps = bursts(driver, address)
    print("moves sent four in a task, faster than frames: %d moves, %d steps drawn" % (moves, steps))
    if os.environ.get("BURSTS_ONLY"):
        driver.quit()
        server.terminate()
        sys.exit(0)
except Exception:
    driver.quit()
    server.terminate()
    raise
print("drag step in the page (headless Chromium, %d pointer moves a case)" % MOVES)
print("  %-9s %-5s %-7s %-4s %12s %12s %8s %14s %8s   %s" % ("v/w", "shown", "picture", "CPU", "work median",
      "work max", "/16.7", "to frame median", "/16.7", "moves: steps"))
try:
    for slowdown in (1, 4):
        for v, w in (("3", "1"), ("3", "7"), ("3", "60"), ("3", "1000"), ("1999", "1000")):
            for shown in (False, True):
                for smooth in (False, True):
                    taken = measure(driver, address, v, w, shown, smooth, slowdown)
                    if not taken or not taken["steps"]:
                        print("  %s/%s: no step measured" % (v, w))
                        continue
                    work = [s["work"] for s in taken["steps"]]
                    since = [s["since"] for s in taken["steps"]]
                    print("  %-9s %-5s %-7s x%-3d %9.2f ms %9.2f ms %8.3f %11.2f ms %8.3f   %d: %d"
                          % (v + "/" + w, "all" if shown else "none", "smooth" if smooth else "classic", slowdown,
                             statistics.median(work), max(work), statistics.median(work) / FRAME_MS,
                             statistics.median(since), statistics.median(since) / FRAME_MS, taken["moves"],
                             len(work)))
finally:
    driver.quit()
    server.terminate()
