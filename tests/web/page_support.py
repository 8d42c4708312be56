"""What the page's tests share: the local server, Debian's headless Chromium,
checks that collect their failures, waits that watch the page, and the
native renderer's frames to compare the picture with."""
import atexit
import io
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "web", "serve.py")

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def finish(what):
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all %s checks passed" % what)


def wait_for(probe, timeout=5.0, step=0.02):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def _quietly(action):
    try:
        action()
    except Exception:  # noqa: BLE001 - the session is gone already
        pass


def start_server(site):
    server = subprocess.Popen(["/usr/bin/python3", SERVE, site, "0"], stdout=subprocess.PIPE, text=True)
    atexit.register(server.terminate)  # also when a test stops on an exception
    return server, server.stdout.readline().strip()


def start_browser(scratch, width=1000, height=800, extra=()):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start its sandbox as root
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + tempfile.mkdtemp(dir=scratch), "--window-size=%d,%d" % (width, height),
                     "--force-device-scale-factor=1", "--force-color-profile=srgb", "--hide-scrollbars") + tuple(extra):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    atexit.register(_quietly, driver.quit)  # a test may have quit it already
    return driver


def console_errors(driver):
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def set_entries(driver, v, w, l1, l2):
    """Types the four entries' texts as a user does: select all, delete, type."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys

    for control, typed in (("Edit1", v), ("Edit2", w), ("Edit4", l1), ("Edit5", l2)):
        field = driver.find_element(By.ID, control)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.BACKSPACE)
        if typed:
            field.send_keys(typed)
        check(field.get_attribute("value") == typed, "%s holds %r" % (control, typed))


def screenshot(driver):
    return Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")


def native_frame(render, scratch, entries, frame):
    """The frame the native renderer draws for the entries (v, w, l1, l2)."""
    path = os.path.join(scratch, "native-%s-%d.png" % ("_".join(entries), frame))
    v, w, l1, l2 = entries
    subprocess.run([render, "--v", v, "--w", w, "--l1", l1, "--l2", l2, "--frame", str(frame), "--png", path],
                   check=True)
    return Image.open(path).convert("RGB")


def axe_audit(driver, axe, state):
    """axe-core's audit of the page as it stands (`axe` its axe.min.js): no serious or critical finding."""
    if not os.path.isfile(axe):
        print("SKIP: the audit %s: axe-core is not installed (WebAuditInstall says why)" % state, flush=True)
        return
    driver.set_script_timeout(60)
    if not driver.execute_script("return typeof window.axe === 'object'"):
        with open(axe, encoding="utf-8") as source:
            driver.execute_script(source.read())
    found = driver.execute_async_script(
        "const done = arguments[0];"
        "axe.run(document).then((r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.length,"
        "    v.nodes.slice(0, 3).map((n) => n.target.join(' '))])), (e) => done(String(e)));")
    check(isinstance(found, list), "axe runs %s: %s" % (state, found))
    if not isinstance(found, list):
        return
    for violation in found:
        print("axe %s: %s" % (state, violation), flush=True)
    serious = [violation for violation in found if violation[1] in ("serious", "critical")]
    check(not serious, "axe finds serious or critical faults %s: %s" % (state, serious))
