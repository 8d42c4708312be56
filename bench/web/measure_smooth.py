#!/usr/bin/python3
"""Times the page's smooth picture in Debian's headless Chromium: every
frame's smooth drawing during a run at the fastest speed, at 2 device pixels
a CSS pixel, with the CPU at full speed and four times slower (DevTools'
CPU throttling). A frame's time runs from the start of ZirkotaSmooth.draw
to its pixels being on the canvas (a one-pixel read of the canvas makes the
browser finish drawing what it was given).

usage: measure_smooth.py SITE_FOLDER [SITE_FOLDER ...]
Prints one line per site, slowdown and w:
  site=.. cpu_x=4 v/w=1999/1000 frames=.. median_ms=.. max_ms=.. median/16.7ms=..
"""
import os
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")
RATIOS = ((3, 1), (13, 7), (119, 60), (1999, 1000))
# Wraps the smooth drawing to time each frame's.
TIMING = """
if (!window.smoothTimes) {
  window.smoothTimes = [];
  const draw = ZirkotaSmooth.draw;
  ZirkotaSmooth.draw = function (g, ...rest) {
    const start = performance.now();
    draw.call(this, g, ...rest);
    g.getImageData(0, 0, 1, 1);
    window.smoothTimes.push(performance.now() - start);
  };
}
window.smoothTimes.length = 0;
"""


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


def wait(driver, script, timeout=60):
    import time
    end = time.time() + timeout
    while time.time() < end:
        if driver.execute_script(script):
            return True
        time.sleep(0.05)
    return False


for site in sys.argv[1:]:
    server = subprocess.Popen(["/usr/bin/python3", SERVE, site, "0"], stdout=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip()
    driver = browser(tempfile.mkdtemp())
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1000, "height": 800, "deviceScaleFactor": 2, "mobile": False})
    try:
        for slowdown in (1, 4):
            for v, w in RATIOS:
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
                driver.get(address + "index.html?v=%d&w=%d&l1=80&l2=20&speed=20" % (v, w))
                wait(driver, "return typeof window.zirkotaFrameCount === 'function' && "
                             "!document.getElementById('Form1').inert")
                driver.execute_script("document.querySelector('#PictureView input[value=smooth]').click()")
                driver.execute_script(TIMING)
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
                driver.execute_script("document.getElementById('Button1').click()")
                wait(driver, "return window.smoothTimes.length >= 60", timeout=120)
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
                times = driver.execute_script("return window.smoothTimes.slice()")
                median = statistics.median(times)
                print("site=%s cpu_x=%d v/w=%d/%d frames=%d median_ms=%.1f max_ms=%.1f median/16.7ms=%.2f"
                      % (site, slowdown, v, w, len(times), median, max(times), median / 16.7), flush=True)
    finally:
        driver.quit()
        server.terminate()
