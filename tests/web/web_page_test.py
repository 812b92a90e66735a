#!/usr/bin/env python3
"""The browser build, opened from localhost in headless Chromium and driven by keys as a pupil would.

Its canvas must equal the headless host's shots pixel for pixel at every stop of the journeys, which run
side by side in their own browsers:
  menus     the title, the main menu, the heat page before and after Enter, Esc back to the menu, the
            speaker (silent before the first key, then the page chime at 800 Hz every 160 ms in the Web
            Audio graph) and Ctrl+Break, which ends the lesson with code 255 shown on the page;
  exercise  F8 F2 to the calorimeter exercise and typed text, a Polish letter included, in its first field;
  farewell  Esc on the main menu: the farewell tune, the end with code 0 shown on the page, and Enter there
            starting the lesson again;
  page      the canvas's size on pages of several sizes (whole pixels, 4:3), Alt+Enter's fullscreen and the
            keys kept from the browser's own shortcuts.
Exits 77 (skipped) when the folder, Chromium, its driver or selenium is missing.
"""
import argparse
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

SKIP = 77
PICTURE_TIMEOUT_S = 90


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, help="the built folder (build/web/site)")
    parser.add_argument("--replay", required=True, help="the zyrkonada-replay binary")
    return parser.parse_args()


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def reference_shots(replay, shots_dir):
    """The headless host's pictures at the stops of the journeys (taken where the program waits)."""
    scripts = [
        ["shot:title", "Enter", "shot:menu", "F1", "shot:heat_top", "Enter", "shot:heat", "Esc",
         "shot:menu_again"],
        ["Enter", "F8", "shot:calorimetry_menu", "F2", "shot:exercise", "Enter", "shot:field", "2", "5",
         "\u0105", "shot:typed"],
    ]
    for script in scripts:
        subprocess.run([replay, "--shots", shots_dir] + script, check=False, capture_output=True, timeout=60)
    for name in ["title", "menu", "heat_top", "heat", "menu_again", "calorimetry_menu", "exercise", "field",
                 "typed"]:
        if not os.path.exists(os.path.join(shots_dir, name + ".png")):
            raise RuntimeError(f"the replay tool made no shot {name}")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(root):
    handler = functools.partial(QuietHandler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_browser():
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service

    options = Options()
    options.binary_location = shutil.which("chromium")
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1024,768"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


# Compares the canvas with a reference PNG in the page; returns the count of differing pixels and the first.
COMPARE_JS = """
const [name, done] = arguments;
window.zyrRefs = window.zyrRefs || {};
const compare = (ref) => {
  const screen = document.getElementById('screen');
  if (screen.width !== ref.width || screen.height !== ref.height)
    return done({differ: -1, size: [screen.width, screen.height]});
  const got = screen.getContext('2d').getImageData(0, 0, ref.width, ref.height).data;
  let differ = 0, first = null;
  for (let i = 0; i < got.length; i += 4) {
    if (got[i] !== ref.data[i] || got[i + 1] !== ref.data[i + 1] || got[i + 2] !== ref.data[i + 2]) {
      if (first === null) {
        const p = i / 4;
        first = {x: p % ref.width, y: Math.floor(p / ref.width), got: Array.from(got.slice(i, i + 3)),
                 want: Array.from(ref.data.slice(i, i + 3))};
      }
      ++differ;
    }
  }
  done({differ: differ, first: first});
};
if (window.zyrRefs[name]) return compare(window.zyrRefs[name]);
const image = new Image();
image.onload = () => {
  const c = document.createElement('canvas');
  c.width = image.width;
  c.height = image.height;
  const context = c.getContext('2d');
  context.drawImage(image, 0, 0);
  window.zyrRefs[name] = context.getImageData(0, 0, image.width, image.height);
  compare(window.zyrRefs[name]);
};
image.onerror = () => done({differ: -2});
image.src = 'ref/' + name + '.png';
"""


class JourneyStopped(Exception):
    pass


class Journey:
    def __init__(self, name, url):
        self.name = name
        self.url = url
        self.failures = []
        self.notes = []
        self.driver = None

    def check(self, what, ok, detail=""):
        if not ok:
            self.failures.append(f"{self.name}: {what}" + (f" ({detail})" if detail else ""))
        return ok

    def start(self):
        self.driver = open_browser()
        self.driver.set_script_timeout(30)
        self.driver.get(self.url)

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(*keys).perform()

    def cdp_key(self, key, code, modifiers=0, key_code=0):
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "modifiers": modifiers,
                "windowsVirtualKeyCode": key_code})

    def type_text(self, text):
        for ch in text:
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", "key": ch, "text": ch})
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": ch})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def picture(self, shot):
        """Waits until the canvas equals the shot; a miss is a failure with what differed last."""
        deadline = time.monotonic() + PICTURE_TIMEOUT_S
        result = None
        while time.monotonic() < deadline:
            result = self.driver.execute_async_script(COMPARE_JS, shot)
            if result["differ"] == 0:
                return True
            time.sleep(0.2)
        self.driver.save_screenshot(f"/tmp/zyrkonada-web-{self.name}-{shot}.png")
        self.check(f"the canvas equals the headless shot {shot}", False, f"last comparison {result}")
        raise JourneyStopped()  # later stops would only wait for pictures that cannot come

    def run(self):
        try:
            self.start()
            self.steps()
        except JourneyStopped:
            pass
        except Exception:  # a broken journey is a failure, with its trace
            self.failures.append(f"{self.name}: stopped: {traceback.format_exc()}")
        finally:
            if self.driver is not None:
                for entry in self.driver.get_log("browser"):
                    if entry["level"] == "SEVERE":
                        self.failures.append(f"{self.name}: page error: {entry['message']}")
                self.driver.quit()

    def end_message(self, code, reason_word):
        deadline = time.monotonic() + PICTURE_TIMEOUT_S
        while time.monotonic() < deadline and self.js("return window.zyrExitCode") is None:
            time.sleep(0.2)
        self.check("the exit code reaches the page", self.js("return window.zyrExitCode") == code,
                   f"got {self.js('return window.zyrExitCode')}")
        shown = self.js("const e = document.getElementById('end'); return [!e.hidden, e.innerText];")
        self.check("the end message shows", shown[0] and f"{code}" in shown[1] and reason_word in shown[1],
                   f"shown {shown}")


class MenusJourney(Journey):
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        self.notes.append(f"first title pixel {self.js('return window.zyrFirstPresentMs'):.0f} ms after "
                          "navigation start")
        self.check("silent before the first key", self.js("return window.zyrSpeaker.context === null"))
        self.keys(Keys.ENTER)
        self.speaker_plays_the_chime()
        self.picture("menu")
        self.keys(Keys.F1)
        self.picture("heat_top")
        self.keys(Keys.ENTER)
        self.picture("heat")
        self.keys(Keys.ESCAPE)
        self.picture("menu_again")
        self.cdp_key("Cancel", "Pause", modifiers=2, key_code=3)  # Ctrl+Break
        self.end_message(255, "Ctrl+Break")

    def speaker_plays_the_chime(self):
        state = self.js("const s = window.zyrSpeaker; return s.context && s.context.state;")
        self.check("the first key starts the speaker", state == "running", f"state {state}")
        peak_hz = self.js("""
            const s = window.zyrSpeaker, analyser = s.context.createAnalyser();
            analyser.fftSize = 8192;
            analyser.smoothingTimeConstant = 0;
            s.gain.connect(analyser);
            const data = new Float32Array(analyser.frequencyBinCount);
            return new Promise((resolve) => {
              let best = -Infinity, bestBin = 0, polls = 0;
              const poll = () => {
                analyser.getFloatFrequencyData(data);
                for (let i = 1; i < data.length; ++i) if (data[i] > best) { best = data[i]; bestBin = i; }
                if (++polls < 40) setTimeout(poll, 25); else resolve(bestBin * s.context.sampleRate / analyser.fftSize);
              };
              poll();
            });""")
        self.check("the loudest frequency is the chime's 800 Hz", abs(peak_hz - 800) < 12, f"{peak_hz:.1f} Hz")
        changes = self.js("return window.zyrSpeaker.changes.map(c => [c.hz, c.at]);")
        tones = [c for c in changes if c[0] > 0]
        self.check("the chime's tones are all 800 Hz", tones and all(c[0] == 800 for c in tones), f"{changes[:6]}")
        self.check("tone and silence alternate", all(a[0] != b[0] for a, b in zip(changes, changes[1:])),
                   f"{changes[:6]}")
        starts = [c[1] for c in tones[1:]]  # the first may start late, when the key opened the audio
        gaps_ms = [round((b - a) * 1000, 1) for a, b in zip(starts, starts[1:])]
        self.check("the beats are 160 ms apart on the audio clock",
                   len(gaps_ms) >= 3 and all(abs(g - 160) < 2 for g in gaps_ms), f"gaps {gaps_ms}")


class ExerciseJourney(Journey):
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        self.keys(Keys.ENTER, Keys.F8)
        self.picture("calorimetry_menu")
        self.keys(Keys.F2)
        self.picture("exercise")
        self.keys(Keys.ENTER)
        self.picture("field")
        self.type_text("25\u0105")
        self.picture("typed")


class FarewellJourney(Journey):
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        self.keys(Keys.ENTER)
        self.picture("menu")
        self.keys(Keys.ESCAPE)
        self.end_message(0, "Koniec")
        self.keys(Keys.ENTER)  # on the end message's button: the lesson starts again
        self.picture("title")
        self.check("the new run has not ended", self.js("return window.zyrExitCode === undefined"))


class PageJourney(Journey):
    """The page around the lesson: the canvas on pages of several sizes (whole device pixels per screen pixel
    where they fit, 4:3), the fullscreen toggle, and which keys the browser may still act on."""
    sizes = [((1400, 1000), (1280, 960)), ((2000, 1000), (1280, 960)), ((1000, 700), (640, 480)),
             ((600, 500), (600, 450))]
    # Keys the lesson takes (the browser's own action suppressed), and the browser's F12.
    default_prevented = [("F1", True), ("F5", True), ("Backspace", True), ("Tab", True), (" ", True),
                         ("PageDown", True), ("F12", False)]

    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        rendering = self.js("return getComputedStyle(document.getElementById('screen')).imageRendering")
        self.check("the canvas is drawn without smoothing", rendering == "pixelated", rendering)
        for (width, height), expected in self.sizes:
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
            time.sleep(0.5)
            box = self.js("const r = document.getElementById('screen').getBoundingClientRect();"
                          "return [r.width, r.height];")
            self.check(f"a {width} x {height} page shows the canvas at {expected}", tuple(box) == expected,
                       f"shown at {box}")
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

        for turn, expected in (("on", True), ("off", False)):
            from selenium.webdriver.common.action_chains import ActionChains
            ActionChains(self.driver).key_down(Keys.ALT).send_keys(Keys.ENTER).key_up(Keys.ALT).perform()
            time.sleep(0.5)
            full = self.js("return document.fullscreenElement !== null")
            self.check(f"Alt+Enter turns fullscreen {turn}", full == expected, f"fullscreen {full}")

        # A listener after the lesson's sees whether it kept the key from the browser.
        self.js("window.zyrSeen = []; document.addEventListener('keydown',"
                " (e) => window.zyrSeen.push([e.key, e.defaultPrevented]));")
        names = {"F1": Keys.F1, "F5": Keys.F5, "Backspace": Keys.BACKSPACE, "Tab": Keys.TAB, " ": Keys.SPACE,
                 "PageDown": Keys.PAGE_DOWN, "F12": Keys.F12}
        for key, _ in self.default_prevented:
            self.keys(names[key])
        seen = dict(self.js("return window.zyrSeen"))
        for key, prevented in self.default_prevented:
            self.check(f"{key!r} is {'kept from' if prevented else 'left to'} the browser",
                       seen.get(key) == prevented, f"seen {seen}")


def main():
    args = parse_arguments()
    if not os.path.exists(os.path.join(args.site, "index.html")):
        skip(f"no browser build in {args.site} (bash scripts/build-web.sh makes it)")
    try:
        import selenium  # noqa: F401
    except ImportError:
        skip("python3-selenium is not installed")
    for program in ("chromium", "chromedriver"):
        if shutil.which(program) is None:
            skip(f"{program} is not installed")

    with tempfile.TemporaryDirectory() as root:
        for name in os.listdir(args.site):
            os.symlink(os.path.join(os.path.abspath(args.site), name), os.path.join(root, name))
        reference_shots(args.replay, os.path.join(root, "ref"))
        server = serve(root)
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        journeys = [MenusJourney("menus", url), ExerciseJourney("exercise", url),
                    FarewellJourney("farewell", url), PageJourney("page", url)]
        threads = [threading.Thread(target=j.run) for j in journeys]
        started = time.monotonic()
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        server.shutdown()

    failures = [f for j in journeys for f in j.failures]
    for j in journeys:
        for note in j.notes:
            print(f"{j.name}: {note}")
    print(f"journeys took {time.monotonic() - started:.0f} s")
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
