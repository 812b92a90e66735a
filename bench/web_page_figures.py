#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the browser build (build/web/site) in headless Chromium, served from localhost:
the folder's size (and gzipped, as a server would send it), the time from navigation start to the first title
pixel, the picture's size on pages of the sizes pupils' screens have, and the processor time of all of
Chromium's processes per second while the page waits for a key (before and after the first key started the
Web Audio speaker, and in the text-mode test, where the cursor blinks), beside a blank page measured the same
way. With SHOTS_DIR it also saves the page as PNG at a phone size (with touch) and a laptop size.
  /usr/bin/python3 bench/web_page_figures.py [SITE_DIR] [LOADS, default 10] [SHOTS_DIR]
With --blink it measures, in Chromium, Firefox ESR and WebKitGTK (or the engines named), the processor time
while the text-mode test waits for an answer beside a blank page and a bare page blinking a block of the
cursor's size, at 1096 x 822 and 3840 x 2160; WebKit with its compositing off and through Mesa's llvmpipe:
  /usr/bin/python3 bench/web_page_figures.py --blink [SITE_DIR [ENGINE...]]
"""
import base64
import functools
import gzip
import http.server
import os
import shutil
import statistics
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

TICKS = os.sysconf("SC_CLK_TCK")


def folder_bytes(root):
    return {name: os.path.getsize(os.path.join(d, name)) for d, _, files in os.walk(root) for name in files}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(root):
    handler = functools.partial(QuietHandler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def descendants(root_pid):
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                parents[int(entry)] = int(fields[1])
            except OSError:
                pass
    found, frontier = set(), {root_pid}
    while frontier:
        frontier = {pid for pid, parent in parents.items() if parent in frontier} - found
        found |= frontier
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / TICKS


def gzip_bytes(root):
    total = 0
    for d, _, files in os.walk(root):
        for name in files:
            with open(os.path.join(d, name), "rb") as f:
                total += len(gzip.compress(f.read(), compresslevel=9))
    return total


# page width, height (CSS px), pixel ratio, whether it is a phone with a touch screen
PAGE_SIZES = [(1536, 730, 1.25, False), (1366, 650, 1, False), (1920, 1080, 1, False), (390, 844, 3, True)]


def picture_sizes(driver, url):
    for width, height, ratio, phone in PAGE_SIZES:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": phone})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone, "maxTouchPoints": 5})
        driver.get(url)
        while driver.execute_script("return window.zyrFirstPresentMs || null") is None:
            time.sleep(0.05)
        time.sleep(0.5)
        r = driver.execute_script("const r = document.getElementById('screen').getBoundingClientRect();"
                                  "return [r.width, r.height, window.zyrLayout.multiple[0]];")
        print(f"picture on a {width} x {height} page at {ratio}: {r[0]:.1f} x {r[1]:.1f} CSS px "
              f"({round(r[0] * ratio)} x {round(r[1] * ratio)} device px, {r[0] / width:.0%} of the width, "
              f"{r[1] / height:.0%} of the height; enlarged {r[2]} times before the last fraction)")
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def screenshots(driver, url, folder):
    os.makedirs(folder, exist_ok=True)
    for name, (width, height, ratio, phone) in (("phone", PAGE_SIZES[3]), ("laptop", PAGE_SIZES[0])):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": phone})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone, "maxTouchPoints": 5})
        driver.get(url)
        time.sleep(1.5)
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        time.sleep(9)  # the chime, then the main menu
        png = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        path = os.path.join(folder, f"web-{name}.png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(png))
        print(f"screenshot: {path}")
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def cpu_per_second(driver, seconds=10):
    pids = descendants(driver.service.process.pid)
    start_cpu, start = cpu_seconds(pids), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pids) - start_cpu) / (time.monotonic() - start)


# The cursor blink's cost in each engine: the processor time of the browser's processes per second while the
# text-mode test waits for an answer, at a laptop's page and at 4K, beside two pages measured the same way: a
# blank one, and a bare one that only blinks a block of the cursor's size at its rate, the least that any
# blinking cursor costs there.
BLINK_PAGE_SIZES = [(1096, 822), (3840, 2160)]
BARE_BLINK_JS = """
document.body.style.cssText = 'margin: 0; background: #000';
const cursor = document.createElement('div');
cursor.style.cssText = 'position: absolute; left: 100px; top: 100px; width: 36px; height: 70px; background: #aaa';
document.body.appendChild(cursor);
setInterval(() => { cursor.style.visibility = cursor.style.visibility ? '' : 'hidden'; }, 229);"""

# WebKitGTK composites its pages through OpenGL; under Xvfb that is Mesa's llvmpipe, which rasterises the
# whole window on the processor for every frame that changes a pixel, a cost that follows the window's size
# and that a device's GPU bears instead. With compositing off WebKit paints only what changed, as the other
# two engines do here: what the page itself costs. Both are measured; the first says how much went to llvmpipe.
ENGINE_MODES = {"chromium": [("chromium", {})], "firefox": [("firefox", {})],
                "webkit": [("webkit, compositing off", {"WEBKIT_DISABLE_COMPOSITING_MODE": "1"}),
                           ("webkit, compositing through llvmpipe", {})]}


def open_engine(engine, width, height, root):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
    import engines_test
    if engine == "firefox":
        return engines_test.Firefox(root), lambda e: e.open(width, height, False), lambda d: d.process.pid
    if engine == "webkit":
        return engines_test.WebKit(root), lambda e: e.open(width, height, False), lambda d: d.service.process.pid
    options = Options()
    options.binary_location = shutil.which("chromium")
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--window-size={width},{height}"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return None, lambda e: webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options), \
        lambda d: d.service.process.pid


def press(driver, key):
    if hasattr(driver, "press"):
        driver.press(key)
    else:
        ActionChains(driver).send_keys({"Enter": Keys.ENTER, "F9": Keys.F9, "Escape": Keys.ESCAPE}[key]).perform()


def thread_seconds(pids):
    """Processor seconds of each thread of the processes, by (pid, tid): (name, seconds)."""
    found = {}
    for pid in pids:
        try:
            for tid in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{tid}/stat") as f:
                    stat = f.read()
                fields = stat.rsplit(")", 1)[1].split()
                found[pid, tid] = (stat[stat.index("(") + 1:stat.rindex(")")],
                                   (int(fields[11]) + int(fields[12])) / TICKS)
        except OSError:
            pass
    return found


def tree_cpu_per_second(root_pid, seconds=10):
    """The processor time per second of the process tree, and the share of Mesa's llvmpipe threads in it."""
    pids = descendants(root_pid)
    before, start = thread_seconds(pids), time.monotonic()
    time.sleep(seconds)
    after, took = thread_seconds(pids), time.monotonic() - start
    spent = {key: s - before.get(key, (name, 0))[1] for key, (name, s) in after.items()}
    llvmpipe = sum(s for key, s in spent.items() if after[key][0].startswith("llvmpipe"))
    return sum(spent.values()) / took, llvmpipe / took


def to_the_test(driver, url, root_pid):
    """The text-mode test's first question, waiting for its answer with the cursor blinking; on the way, the
    processor time per second of the main menu waiting for a key, the speaker started and nothing blinking."""
    driver.get(url)
    driver.execute_script("localStorage.setItem('zyrkonada.speed', '8')")  # through the chimes
    driver.get(url)
    wait_for(driver, "the title", "return window.zyrFirstPresentMs !== undefined")
    press(driver, "Enter")
    wait_for(driver, "the main menu", "return document.title.includes('Menu')")
    time.sleep(2)  # its chime
    menu, _ = tree_cpu_per_second(root_pid)
    press(driver, "F9")
    time.sleep(0.5)
    press(driver, "Escape")
    wait_for(driver, "the test's first question", "return window.zyrTyping === true")
    time.sleep(1)
    return menu


def wait_for(driver, what, script, timeout_s=60):
    deadline = time.monotonic() + timeout_s
    while not driver.execute_script(script):
        if time.monotonic() > deadline:
            raise RuntimeError(f"the page did not reach {what} in {timeout_s} s")
        time.sleep(0.1)


def blink_figures(engine, url):
    import tempfile
    for mode, environment in ENGINE_MODES[engine]:
        for width, height in BLINK_PAGE_SIZES:
            saved = {name: os.environ.get(name) for name in environment}
            os.environ.update(environment)  # the browser inherits it through its driver
            with tempfile.TemporaryDirectory() as root:
                holder, open_driver, root_pid = open_engine(engine, width, height, root)
                driver = open_driver(holder)
                try:
                    driver.get("about:blank")
                    time.sleep(1)
                    blank, _ = tree_cpu_per_second(root_pid(driver))
                    driver.execute_script(BARE_BLINK_JS)
                    time.sleep(1)
                    bare, bare_llvmpipe = tree_cpu_per_second(root_pid(driver))
                    menu = to_the_test(driver, url, root_pid(driver))
                    counts = "return Object.assign({whole: 0, areas: 0}, window.zyrPresents)"
                    before = driver.execute_script(counts)
                    busy, busy_llvmpipe = tree_cpu_per_second(root_pid(driver))
                    after = driver.execute_script(counts)
                    box = driver.execute_script("return window.zyrLayout.box")
                    driver.execute_script("localStorage.removeItem('zyrkonada.speed')")
                    gl = (f" (llvmpipe {bare_llvmpipe:.3f}, {busy_llvmpipe:.3f})"
                          if bare_llvmpipe + busy_llvmpipe > 0.001 else "")
                    print(f"{mode} at {width} x {height} (picture {box[0]} x {box[1]} device px), processor s/s: "
                          f"blank page {blank:.3f}, bare blinking block {bare:.3f}, main menu waiting (speaker "
                          f"started, nothing blinking) {menu:.3f}, text-mode test waiting "
                          f"(cursor blinking) {busy:.3f}{gl} = {busy / max(blank, 1e-3):.1f} x the blank page, "
                          f"{busy / max(bare, 1e-3):.1f} x the bare blink; redrawn meanwhile: "
                          f"{after['whole'] - before['whole']} whole pictures, "
                          f"{after['areas'] - before['areas']} cursor cells; load {os.getloadavg()[0]:.1f}",
                          flush=True)
                finally:
                    driver.quit()
                    if holder is not None:
                        holder.close()
                    for name, value in saved.items():
                        os.environ.pop(name) if value is None else os.environ.update({name: value})


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--blink":
        site = sys.argv[2] if len(sys.argv) > 2 else "build/web/site"
        server = serve(site)
        # The Polish page, whatever language the browser prefers: the wait below reads its title.
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html?lang=pl"
        for engine in sys.argv[3:] or ["chromium", "firefox", "webkit"]:
            blink_figures(engine, url)
        server.shutdown()
        return
    site = sys.argv[1] if len(sys.argv) > 1 else "build/web/site"
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    sizes = folder_bytes(site)
    print(f"folder: {sum(sizes.values())} bytes, {gzip_bytes(site)} gzipped "
          f"({', '.join(f'{k} {v}' for k, v in sorted(sizes.items()))})")

    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    options = Options()
    options.binary_location = shutil.which("chromium")
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1024,768"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})

    firsts = []
    for _ in range(loads):
        driver.get(url)
        while driver.execute_script("return window.zyrFirstPresentMs || null") is None:
            time.sleep(0.01)
        firsts.append(driver.execute_script("return window.zyrFirstPresentMs"))
    print(f"first title pixel after navigation start over {loads} uncached loads: median "
          f"{statistics.median(firsts):.0f} ms, min {min(firsts):.0f}, max {max(firsts):.0f}")

    driver.get("about:blank")
    print(f"processor time, blank page: {cpu_per_second(driver):.3f} s/s")
    driver.get(url)
    time.sleep(1)
    print(f"processor time, title waiting for its key (speaker not started): {cpu_per_second(driver):.3f} s/s")
    ActionChains(driver).send_keys(Keys.ENTER).perform()
    time.sleep(9)  # the chime, then the main menu waits
    print(f"processor time, main menu waiting for a key (speaker started): {cpu_per_second(driver):.3f} s/s")
    print(f"load average: {open('/proc/loadavg').read().split()[0]}")
    ActionChains(driver).send_keys(Keys.F9).perform()
    time.sleep(2)  # the test's title
    ActionChains(driver).send_keys(Keys.ESCAPE).perform()
    deadline = time.monotonic() + 30  # its chime, then the first question waits for the answer
    while time.monotonic() < deadline and not driver.execute_script("return window.zyrTyping === true"):
        time.sleep(0.2)
    time.sleep(1)
    counts = "return Object.assign({whole: 0, areas: 0}, window.zyrPresents)"
    presents = driver.execute_script(counts)
    busy = cpu_per_second(driver)
    after = driver.execute_script(counts)
    print(f"processor time, text-mode test waiting for an answer (cursor blinking): {busy:.3f} s/s; redrawn "
          f"meanwhile: {after['whole'] - presents['whole']} whole pictures, {after['areas'] - presents['areas']} "
          "cursor cells")

    if os.path.exists(os.path.join(site, "page.js")):  # an older build has no page of its own to measure
        picture_sizes(driver, url)
    if shots:
        screenshots(driver, url, shots)
    driver.quit()
    server.shutdown()


if __name__ == "__main__":
    main()
