#!/usr/bin/python3
"""Measures the page's first visit on an emulated slow network with the CPU
slowed down four times, in Debian's headless Chromium from a local server:
when "Loading…" shows (first contentful paint), when the entries are shown
and take typing (painted, and the document parsed), and when the window is
usable (the core is ready).

usage: measure_load.py SITE_FOLDER [LOADS]

Each load is a first visit: a fresh profile, the browser's cache off, no
service worker yet. The networks are Chromium's DevTools presets.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SITE = sys.argv[1]
LOADS = int(sys.argv[2]) if len(sys.argv) > 2 else 3
SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")
CPU_SLOWDOWN = 4
# name: latency in ms, download and upload in bytes per second (DevTools' presets)
NETWORKS = {
    "slow 3G": (400, 400 * 1000 / 8, 400 * 1000 / 8),
    "DevTools' older slow 3G": (2000, 500 * 1000 / 8 * 0.8, 500 * 1000 / 8 * 0.8),
    "4G": (60 * 2.75, 9 * 1000 * 1000 / 8 * 0.9, 1.5 * 1000 * 1000 / 8 * 0.9),
}
# ZIRKOTA_NETWORKS="slow 3G,4G" measures only those.
if os.environ.get("ZIRKOTA_NETWORKS"):
    NETWORKS = {name: NETWORKS[name] for name in os.environ["ZIRKOTA_NETWORKS"].split(",")}


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start its sandbox as root
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + tempfile.mkdtemp(), "--window-size=1000,800"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def one_load(address, latency, download, upload):
    driver = browser()
    try:
        driver.get("about:blank")
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": latency, "downloadThroughput": download, "uploadThroughput": upload})
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
        driver.set_page_load_timeout(120)
        driver.get(address)
        while not driver.execute_script("return typeof window.zirkotaFrameCount === 'function'"):
            time.sleep(0.05)
        return driver.execute_script("""
            const paint = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
            const nav = performance.getEntriesByType('navigation')[0];
            return {firstPaint: paint('first-paint'), loadingShown: paint('first-contentful-paint'),
                    typing: Math.max(nav.domInteractive, paint('first-paint')), usable: paint('zirkota-usable'),
                    bytes: performance.getEntriesByType('resource').reduce((s, r) => s + r.transferSize,
                                                                           nav.transferSize)};""")
    finally:
        driver.quit()


server = subprocess.Popen(["/usr/bin/python3", SERVE, SITE, "0"], stdout=subprocess.PIPE, text=True)
address = server.stdout.readline().strip()
try:
    for name, (latency, download, upload) in NETWORKS.items():
        loads = [one_load(address, latency, download, upload) for _ in range(LOADS)]

        def spread(key):
            values = [load[key] for load in loads]
            return "%.2f s (%.2f-%.2f)" % (statistics.median(values) / 1000, min(values) / 1000, max(values) / 1000)

        print("%s, CPU %dx slower, %d first visits, %d KB loaded:" % (
            name, CPU_SLOWDOWN, LOADS, statistics.median(load["bytes"] for load in loads) / 1024))
        print("  first paint          %s" % spread("firstPaint"))
        print("  'Loading…' shown     %s" % spread("loadingShown"))
        print("  entries take typing  %s" % spread("typing"))  # shown and parsed
        print("  usable (core ready)  %s" % spread("usable"), flush=True)
finally:
    server.terminate()
