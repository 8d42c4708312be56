#!/usr/bin/python3
"""Measures the page in Debian's headless Chromium from a local server: the
time from navigation to a usable window (GO accepted), first visit and with
the service worker's copies, and the browser's CPU during whole runs at the
fastest speed.

usage: measure_page.py SITE_FOLDER [LOADS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SITE = sys.argv[1]
LOADS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start its sandbox as root
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=1000,800"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def browser_processes(profile):
    """The processes of the browser started with this profile folder."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                if profile.encode() in cmdline.read():
                    found.append(int(entry))
        except OSError:
            pass
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total / TICKS_PER_SECOND


def go_accepted_ms(driver):
    """Clicks GO as soon as the window is usable; the time from navigation to the run's start."""
    while not driver.execute_script("return typeof window.zirkotaFrameCount === 'function'"):
        time.sleep(0.005)
    driver.find_element(By.ID, "Button1").click()
    return driver.execute_script("""
        const stop = document.getElementById('Button2');
        return stop.disabled ? null : performance.now();""")


server = subprocess.Popen(["/usr/bin/python3", SERVE, SITE, "0"], stdout=subprocess.PIPE, text=True)
address = server.stdout.readline().strip()
first, kept, usable = [], [], []
try:
    for _ in range(LOADS):
        driver = browser(tempfile.mkdtemp())
        driver.get(address)
        first.append(go_accepted_ms(driver))
        usable.append(driver.execute_script("return performance.getEntriesByName('zirkota-usable')[0].startTime"))
        driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done());")
        driver.get(address)  # now from the worker's copies
        kept.append(go_accepted_ms(driver))
        driver.quit()

    profile = tempfile.mkdtemp()
    driver = browser(profile)
    driver.get(address)
    go_accepted_ms(driver)
    driver.find_element(By.ID, "Button2").click()
    driver.find_element(By.ID, "Button3").click()
    driver.find_element(By.CSS_SELECTOR, "#TrackBar1 input").send_keys(Keys.END)
    pids = browser_processes(profile)
    shares = []
    for _ in range(3):
        before, started = cpu_seconds(pids), time.monotonic()
        driver.find_element(By.ID, "Button1").click()
        while not driver.find_element(By.ID, "Button1").is_enabled():
            time.sleep(0.05)
        wall = time.monotonic() - started
        shares.append(100 * (cpu_seconds(pids) - before) / wall)
        per_frame = 1000 * (cpu_seconds(pids) - before) / 301
    driver.quit()
finally:
    server.terminate()


def spread(values):
    return "%.0f ms (%.0f-%.0f)" % (statistics.median(values), min(values), max(values))


print("navigation to usable window, first visit: %s" % spread(usable))
print("navigation to GO accepted through the driver's click, first visit: %s" % spread(first))
print("navigation to GO accepted through the driver's click, kept copies: %s" % spread(kept))
print("browser CPU during a fastest-speed run:   %.1f %% of one core (%s), %.2f ms a frame (last run)"
      % (statistics.median(shares), ", ".join("%.1f" % s for s in shares), per_frame))
