"""What a page test needs to meet the page as a user does: the checks it
collects, waits that look at the page, the local server and one session of
Debian's headless Chromium."""
import subprocess
import tempfile
import time

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def wait_for(probe, timeout=5.0, step=0.02):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def start_server(serve, site):
    """web/serve.py on a free port: the process and the page's address."""
    server = subprocess.Popen(["/usr/bin/python3", serve, site, "0"], stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def start_browser(scratch, width=1000, height=800):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + tempfile.mkdtemp(dir=scratch), "--window-size=%d,%d" % (width, height),
                     "--force-device-scale-factor=1", "--force-color-profile=srgb", "--hide-scrollbars"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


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
