#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build, opened from localhost in headless Chromium and driven by keys as a pupil would.

Its unscaled picture must equal the headless host's shots pixel for pixel at every stop of the journeys, which
run side by side in their own browsers:
  menus     the title, the main menu, the heat page before and after Enter, Esc back to the menu, the
            speaker (silent before the first key, then the page chime at 800 Hz every 160 ms in the Web
            Audio graph), the document's title per screen and Ctrl+Break, which ends the lesson with code 255
            shown on the page;
  exercise  F8 F2 to the calorimeter exercise and typed text in its first field, partly as keys and partly
            through the page's input element (a Polish letter included), which has the focus while it is read;
  farewell  Esc on the main menu: the farewell tune, the end with code 0 shown on the page, and Enter there
            starting the lesson again;
  contrast  the Kontrast button: the title through the high-contrast palette at once, kept by a new visit,
            and back; the end screen through its own palette, and the standard one when switched off;
  page      the canvas's size on pages of several sizes and pixel ratios (the largest 4:3 box, whole
            multiples as an option), each edge blurred over at most one device pixel, Alt+Enter's fullscreen
            and the keys kept from the browser's own shortcuts;
  touch     a phone with a touch screen: the on-screen keys from the title through the menu to a page, the
            screen reader's texts of a page and of the text-mode test (Chromium's accessibility tree), an
            answer typed through the input element and its verdict;
  failures  the page's messages when it is opened as file://, when zyrkonada.js or zyrkonada.wasm cannot be
            fetched, without WebAssembly, without JavaScript, and the note when fonts/ is missing;
  offline   the service worker: installable, the lesson opening again with the server stopped, and a new
            build's worker replacing the old cache;
  pace      the pace button clicked up to 8 times in the middle of the title's chime: the rest of the chime
            eight times shorter at its pitch, a key typed meanwhile read after it.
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
import urllib.parse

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


# The key areas the replay logs where it takes a shot, by the page's key names: "menu": [[key, x1, y1, x2, y2]...]
REFERENCE_KEY_AREAS = {}
PAGE_KEY_NAMES = {"Esc": "Escape", "PgUp": "PageUp", "PgDn": "PageDown"}


def key_areas_at_shots(log_path):
    areas = []
    with open(log_path) as log:
        for line in log:
            fields = line.split()
            if fields[1] == "key_areas":
                groups = fields[3:]
                areas = [[PAGE_KEY_NAMES.get(groups[i], groups[i])] + [int(v) for v in groups[i + 1:i + 5]]
                         for i in range(0, len(groups), 5)]
            elif fields[1] == "shot":
                REFERENCE_KEY_AREAS[fields[2]] = areas


def reference_shots(replay, shots_dir):
    """The headless host's pictures at the stops of the journeys (taken where the program waits)."""
    scripts = [
        ["shot:title", "Enter", "shot:menu", "F1", "shot:heat_top", "Enter", "shot:heat", "Esc",
         "shot:menu_again"],
        ["Enter", "F8", "shot:calorimetry_menu", "F2", "shot:exercise", "Enter", "shot:field", "2", "5",
         "\u0105", "shot:typed"],
        ["--contrast", "high", "--shot-at", "9000:end_high", "shot:title_high", "Enter", "Esc"],
        ["--shot-at", "9000:end", "Enter", "Esc"],
        ["--start", "mass_page", "shot:mass_top"],
        ["--lang", "en", "shot:title_en", "Enter", "shot:menu_en"],
    ]
    log = os.path.join(shots_dir, "journey.log")
    subprocess.run([replay, "--shots", shots_dir, "--log", log, "--log-key-areas"] + scripts[0], check=False,
                   capture_output=True, timeout=60)
    key_areas_at_shots(log)
    for script in scripts[1:]:
        subprocess.run([replay, "--shots", shots_dir] + script, check=False, capture_output=True, timeout=60)
    for name in ["title", "menu", "heat_top", "heat", "menu_again", "calorimetry_menu", "exercise", "field",
                 "typed", "title_high", "end_high", "end", "mass_top", "title_en", "menu_en"]:
        if not os.path.exists(os.path.join(shots_dir, name + ".png")):
            raise RuntimeError(f"the replay tool made no shot {name}")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):  # a browser that stopped reading is no fault
            super().handle_error(request, client_address)


def serve(root):
    handler = functools.partial(QuietHandler, directory=root)
    server = QuietServer(("127.0.0.1", 0), handler)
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
    # A Polish classroom's browser: the page follows its preferred languages when the address names none.
    options.add_experimental_option("prefs", {"intl.accept_languages": "pl"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


# A decoded image's pixels, for the scripts below.
PIXELS_OF_JS = """
const pixelsOf = (image) => {
  const c = document.createElement('canvas');
  c.width = image.width;
  c.height = image.height;
  const context = c.getContext('2d');
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, image.width, image.height);
};
"""

# Compares the canvas with a reference PNG in the page; returns the count of differing pixels and the first.
COMPARE_JS = PIXELS_OF_JS + """
const [name, done] = arguments;
window.zyrRefs = window.zyrRefs || {};
const compare = (ref) => {
  const screen = window.zyrPicture;
  if (!screen) return done({differ: -3});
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
  window.zyrRefs[name] = pixelsOf(image);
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

    page_errors_expected = False

    def start(self):
        self.driver = open_browser()
        self.driver.set_script_timeout(30)
        self.prepare()
        self.driver.get(self.url)

    def prepare(self):
        pass

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def wait_for(self, what, script, timeout_s=PICTURE_TIMEOUT_S):
        """Polls a script until it gives a true value; a miss is a failure and stops the journey."""
        deadline = time.monotonic() + timeout_s
        value = None
        while time.monotonic() < deadline:
            value = self.js(script)
            if value:
                return value
            time.sleep(0.2)
        self.check(what, False, f"last {value!r}")
        raise JourneyStopped()

    def title_is(self, title):
        self.wait_for(f"the document's title is {title!r}", f"return document.title === {title!r}", 20)

    def said_parts(self):
        """The live region's announcements, one a text node, as Chromium's accessibility tree gives them."""
        nodes = self.cdp("Accessibility.getFullAXTree")["nodes"]
        by_id = {n["nodeId"]: n for n in nodes}
        region = [n for n in nodes  # named in Polish, or in English on the English page
                  if n.get("name", {}).get("value") in ("Tekst na ekranie lekcji", "The text on the lesson's screen")]
        parts = []

        def walk(node):
            if node.get("role", {}).get("value") == "StaticText":
                parts.append(node.get("name", {}).get("value", ""))
                return
            for child in node.get("childIds", []):
                if child in by_id:
                    walk(by_id[child])
        for node in region[:1]:
            walk(node)
        return parts

    def said_lines(self):
        """The live region's lines as Chromium's accessibility tree gives them to a screen reader."""
        parts = self.said_parts()
        return [line for part in parts for line in part.split("\n")] if parts else None

    def reading_roles(self):
        """(role, name) of the accessibility tree's nodes in the order a screen reader walks them."""
        nodes = self.cdp("Accessibility.getFullAXTree")["nodes"]
        by_id = {n["nodeId"]: n for n in nodes}
        order = []

        def walk(node):
            order.append((node.get("role", {}).get("value"), node.get("name", {}).get("value")))
            for child in node.get("childIds", []):
                if child in by_id:
                    walk(by_id[child])
        walk(nodes[0])
        return order

    def reading_order(self):
        return [name for _, name in self.reading_roles()]

    def canvas_name(self):
        nodes = self.cdp("Accessibility.getFullAXTree")["nodes"]
        return [n.get("name", {}).get("value") for n in nodes if n.get("role", {}).get("value") == "image"]

    def said_in_order(self, what, expected, timeout_s=30):
        """Waits until the live region holds the expected lines in this order (others may come between)."""
        deadline = time.monotonic() + timeout_s
        lines = None
        while time.monotonic() < deadline:
            lines = self.said_lines() or []
            it = iter(lines)
            if all(any(line == want for line in it) for want in expected):
                return lines
            time.sleep(0.3)
        self.check(what, False, f"the region says {lines}")
        raise JourneyStopped()

    def insert_text(self, text):
        """Text as a device keyboard or an input method gives it: input events on the focused element."""
        self.cdp("Input.insertText", text=text)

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
                if not self.page_errors_expected:
                    self.failures += [f"{self.name}: page error: {error}" for error in self.page_errors()]
                self.driver.quit()

    def page_errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def end_message(self, code, reason_word):
        deadline = time.monotonic() + PICTURE_TIMEOUT_S
        while time.monotonic() < deadline and self.js("return window.zyrExitCode") is None:
            time.sleep(0.2)
        self.check("the exit code reaches the page", self.js("return window.zyrExitCode") == code,
                   f"got {self.js('return window.zyrExitCode')}")
        shown = self.js("const e = document.getElementById('end'); return [!e.hidden, e.innerText];")
        self.check("the end message shows", shown[0] and f"{code}" in shown[1] and reason_word in shown[1],
                   f"shown {shown}")
        self.title_is("Zyrkonada – Koniec lekcji")
        label = self.js("return document.getElementById('screen').getAttribute('aria-label')")
        self.check("the canvas is named for the end", label == "Lekcja zakończona", f"{label}")
        lit = self.js("""const c = document.getElementById('screen'), d = c.getContext('2d');
                         const data = d.getImageData(0, 0, c.width, c.height).data;
                         let lit = 0;
                         for (let i = 0; i < data.length; i += 4) if (data[i] | data[i + 1] | data[i + 2]) ++lit;
                         return lit;""")
        self.check("the end stands over a cleared picture", lit == 0, f"{lit} pixels not black")


class MenusJourney(Journey):
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        self.notes.append(f"first title pixel {self.js('return window.zyrFirstPresentMs'):.0f} ms after "
                          "navigation start")
        self.title_is("Zyrkonada")
        self.check("silent before the first key", self.js("return window.zyrSpeaker.context === null"))
        self.keys(Keys.ENTER)
        self.speaker_plays_the_chime()
        self.chime_keeps_time()
        self.picture("menu")
        self.title_is("Zyrkonada – Menu główne")
        self.keys(Keys.F1)
        self.picture("heat_top")
        self.title_is("Zyrkonada – Ciepło")
        self.keys(Keys.ENTER)
        self.picture("heat")
        self.keys(Keys.ESCAPE)
        self.picture("menu_again")
        self.keys(Keys.F2)
        self.title_is("Zyrkonada – Temperatura")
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

    def chime_keeps_time(self):
        # Every beat where it is due on the audio clock, though the page's timer wakes a little late now and
        # then; from the second on, as the first sounds while the key's audio device starts. A change the
        # machine held the page's thread back from for longer than the speaker's latency (40 ms) cannot sound
        # on time: the beats beside it are not judged. The 50 beats are waited for by light polls, as the
        # picture's comparisons would hold up the page's timers.
        self.wait_for("the chime ends", "return window.zyrSpeaker.changes.length >= 100", 30)
        changes = self.js("return window.zyrSpeaker.changes.slice(0, 100).map(c => [c.hz, c.at, c.stampMs, c.madeMs])")
        held = [i for i in range(1, len(changes)) if changes[i][3] - (changes[i - 1][2] + 80) > 40]
        beats = [i for i, c in enumerate(changes) if c[0] > 0][1:]
        judged = [round((changes[b][1] - changes[a][1]) * 1000, 2) for a, b in zip(beats, beats[1:])
                  if not any(a <= i <= b for i in held)]
        if held:
            self.notes.append(f"{len(held)} of the chime's changes made more than 40 ms after they were due")
        self.check("the chime's beats are 160 ms apart on the audio clock",
                   len(judged) >= 40 and all(abs(g - 160) < 1 for g in judged), f"{len(judged)} judged: {judged}")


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
        self.title_is("Zyrkonada – Ćwiczenia")
        focused = self.js("const e = document.activeElement; return [e.id, e.inputMode];")
        self.check("the field's read focuses the input element for numbers", focused == ["line-input", "decimal"],
                   f"focused {focused}")
        # While a line is typed its editing keys are the lesson's (Ctrl+A clears the empty field).
        self.js("window.zyrSeen = []; document.addEventListener('keydown',"
                " (e) => window.zyrSeen.push([e.key, e.defaultPrevented]));")
        self.cdp_key("a", "KeyA", modifiers=2, key_code=65)
        self.check("Ctrl+A is kept from the browser while a line is typed",
                   self.js("return window.zyrSeen") == [["a", True]], f"seen {self.js('return window.zyrSeen')}")
        self.type_text("2")
        self.insert_text("5\u0105")  # the rest as a device keyboard gives it
        self.picture("typed")


class FarewellJourney(Journey):
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        self.keys(Keys.ENTER)
        self.picture("menu")
        self.driver.find_element("id", "speed").click()
        self.keys(Keys.ESCAPE)
        self.end_message(0, "Koniec")
        self.keys(Keys.ENTER)  # on the end message's button: the lesson starts again
        self.picture("title")
        self.check("the new run has not ended", self.js("return window.zyrExitCode === undefined"))
        speed = self.js("return [document.getElementById('speed').textContent, window.zyrSpeed()]")
        self.check("the new run keeps the pace chosen before", speed == ["Tempo ×2", 2], f"{speed}")



class StartJourney(Journey):
    """?start=NAME opens a topic of the main menu at once, as --start does; an unknown name is noticed on the
    page and the lesson starts at its title."""
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("mass_top")
        self.title_is("Zyrkonada – Masa")
        self.keys(Keys.ENTER)
        self.keys(Keys.ESCAPE)
        self.title_is("Zyrkonada – Menu główne")
        self.driver.get(self.url.replace("start=mass_page", "start=nowhere"))
        self.picture("title")
        notice = self.js("const n = document.getElementById('notice');"
                         "return n.hidden ? '' : document.getElementById('notice-text').textContent;")
        self.check("an unknown topic is noticed", "nowhere" in notice and "od początku" in notice, notice)


class ContrastJourney(Journey):
    """The Kontrast button shows the same picture through the high-contrast palette at once, and back; the
    browser keeps the choice for the next visit."""
    def pressed(self):
        return self.js("return document.getElementById('contrast').getAttribute('aria-pressed')")

    def steps(self):
        self.picture("title")
        self.check("the toggle starts off", self.pressed() == "false", f"aria-pressed {self.pressed()}")
        self.js("document.getElementById('contrast').click()")
        self.picture("title_high")
        self.check("the toggle says it is on", self.pressed() == "true", f"aria-pressed {self.pressed()}")
        self.driver.refresh()
        self.picture("title_high")
        self.check("a new visit keeps high contrast", self.pressed() == "true", f"aria-pressed {self.pressed()}")
        self.js("document.getElementById('contrast').click()")
        self.picture("title")
        # The end screen has a palette of its own, shown while its farewell tune plays.
        from selenium.webdriver.common.keys import Keys
        self.js("document.getElementById('contrast').click()")
        self.picture("title_high")
        self.keys(Keys.ENTER)
        self.keys(Keys.ESCAPE)
        self.picture("end_high")
        self.js("document.getElementById('contrast').click()")
        self.picture("end")


class PageJourney(Journey):
    """The page around the lesson: the canvas on pages of several sizes and pixel ratios (the largest 4:3 box
    in device pixels, the picture enlarged to the next whole multiple and smoothed down to it), whole multiples
    only as the page's option, the edges' blur, the fullscreen toggle, and which keys the browser may still
    act on."""
    # page width, height (CSS px), pixel ratio, whole multiples only; the box in device pixels; the multiple.
    # Where the page is not much wider than 4:3 its buttons take rows of 38 px below the picture (two at 500 px
    # and at 600 px, where the licence link takes the second row, as measured).

    sizes = [
        (1366, 650, 1, False, (867, 650), 2),
        (1920, 1080, 1, False, (1440, 1080), 3),
        (1400, 1000, 1, False, (1275, 956), 2),
        (1280, 960, 1, False, (1221, 916), 2),
        (600, 500, 1, False, (557, 418), 1),
        (1920, 1080, 1, True, (1280, 960), 2),
        (500, 400, 1, True, (424, 318), 1),
        (1536, 730, 1.25, False, (1216, 912), 2),
        (1536, 730, 1.25, True, (640, 480), 1),
        (390, 844, 3, False, (1170, 878), 2),
    ]
    # Keys the lesson takes (the browser's own action suppressed), and the browser's F10 and F12.
    # Tab last: it leaves the focus on the page's first button, whose keys are the page's.
    default_prevented = [("F1", True), ("F5", True), ("Backspace", True), (" ", True), ("PageDown", True),
                         ("F10", False), ("F12", False), ("Tab", False)]

    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        for width, height, ratio, whole, box, multiple in self.sizes:
            self.page_metrics(width, height, ratio)
            self.set_whole_pixels(whole)
            wanted = [box[0], box[1], box[0], box[1], multiple, multiple]
            # Headless Chromium renders a frame (where resize observers run) only when asked for one.
            deadline = time.monotonic() + 10
            while True:
                shown = self.driver.execute_async_script("""
                    const done = arguments[0];
                    requestAnimationFrame(() => requestAnimationFrame(() => {
                      const c = document.getElementById('screen'), r = c.getBoundingClientRect(),
                            d = window.devicePixelRatio;
                      done([Math.round(r.width * d), Math.round(r.height * d), c.width, c.height,
                            window.zyrLayout.multiple[0], window.zyrLayout.multiple[1]]);
                    }));""")
                if shown == wanted or time.monotonic() > deadline:
                    break
                time.sleep(0.2)
            self.check(f"a {width} x {height} page at {ratio}{' (whole pixels)' if whole else ''} shows the "
                       f"picture at {box} device px, enlarged {multiple} times before the last fraction",
                       shown == wanted, f"shown {shown}, laid out for {self.js('return window.zyrLayout')}")
        self.set_whole_pixels(False)
        self.edges_blur_one_pixel()
        self.cdp("Emulation.clearDeviceMetricsOverride")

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
                 "PageDown": Keys.PAGE_DOWN, "F10": Keys.F10, "F12": Keys.F12}
        for key, _ in self.default_prevented[:-1]:
            self.keys(names[key])
        # No line is typed on the title: the browser keeps its find.
        self.cdp_key("f", "KeyF", modifiers=2, key_code=70)
        self.keys(names[self.default_prevented[-1][0]])
        seen = dict(self.js("return window.zyrSeen"))
        for key, prevented in self.default_prevented + [("f", False)]:
            self.check(f"{key!r} is {'kept from' if prevented else 'left to'} the browser",
                       seen.get(key) == prevented, f"seen {seen}")

    def page_metrics(self, width, height, ratio):
        """Emulates a page size. Chromium's emulation may change the pixel ratio without telling the page (no
        resize, no media query change), as no real screen does: a new ratio gets a fresh load."""
        reload = ratio != getattr(self, "ratio", 1)
        self.ratio = ratio
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                 mobile=False)
        if reload:
            self.driver.refresh()
            self.picture("title")

    def set_whole_pixels(self, whole):
        pressed = self.js("return document.getElementById('whole-pixels').getAttribute('aria-pressed')")
        if (pressed == "true") != whole:
            self.js("document.getElementById('whole-pixels').click()")

    def edges_blur_one_pixel(self):
        """On a page the picture does not fit by whole multiples, each row of the screenshot has at most one
        blended device pixel per colour edge of its picture row (the picture's sides count as edges), and some
        blended pixels: the last fraction is smoothed, the rest nearest-neighbour."""
        self.page_metrics(1366, 650, 1)
        time.sleep(0.4)
        png = self.cdp("Page.captureScreenshot", format="png")["data"]

        result = self.driver.execute_async_script(EDGE_BLUR_JS, png)
        self.check("the screenshot's rows were measured", result["rows"] > 100, f"{result}")
        self.check("no edge is blurred over more than one device pixel", result["excess"] <= 0, f"{result}")
        self.check("the last fraction is smoothed", result["blended"] > 0, f"{result}")
        self.notes.append(f"1366 x 650: {result['blended']} blended pixels on {result['rows']} rows measured")


# Counts, per screenshot row that lies inside one row of the title picture, the pixels not in the picture's
# colours against the picture row's colour edges.
EDGE_BLUR_JS = PIXELS_OF_JS + """
const [png, done] = arguments;
const ref = window.zyrRefs['title'];
const image = new Image();
image.onload = () => {
  const shot = pixelsOf(image).data;
  const d = window.devicePixelRatio, r = document.getElementById('screen').getBoundingClientRect();
  const left = Math.round(r.left * d), top = Math.round(r.top * d);
  const width = Math.round(r.width * d), height = Math.round(r.height * d);
  const rgb = (data, i) => data[i] << 16 | data[i + 1] << 8 | data[i + 2];
  const colours = new Set();
  for (let i = 0; i < ref.data.length; i += 4) colours.add(rgb(ref.data, i));
  let rows = 0, blended = 0, excess = -Infinity;
  for (let y = 0; y < height; ++y) {
    const at = (y + 0.5) * ref.height / height, fraction = at - Math.floor(at);
    if (fraction < 0.35 || fraction > 0.65) continue;
    const row = Math.floor(at) * ref.width * 4;
    let edges = 2;
    for (let x = 1; x < ref.width; ++x)
      if (rgb(ref.data, row + x * 4) !== rgb(ref.data, row + x * 4 - 4)) ++edges;
    let mixed = 0;
    for (let x = -1; x <= width; ++x)
      if (!colours.has(rgb(shot, ((top + y) * image.width + left + x) * 4))) ++mixed;
    ++rows;
    blended += mixed;
    excess = Math.max(excess, mixed - edges);
  }
  done({rows: rows, blended: blended, excess: excess});
};
image.src = 'data:image/png;base64,' + png;
"""


# The page's own controls, wherever they sit (the buttons of #controls, the on-screen keys, the notice's
# button), with their boxes in CSS px, beside the viewport and the picture's box.
CONTROLS_JS = """
const page = document.documentElement;
const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
const shown = [...document.querySelectorAll('#controls > *, #keys button, #notice button')]
    .filter((e) => e.getClientRects().length > 0);
return {viewport: [page.clientWidth, page.clientHeight], picture: box(document.getElementById('screen')),
        controls: shown.map((e) => ({name: e.textContent.trim(), box: box(e),
                                     label_fits: e.scrollWidth <= e.clientWidth}))};
"""

# How a control is seen against what lies behind it (the nearest ancestor with a background), through the
# opacities between: the contrast of its text with its face, of its edge (its border or its face, whichever
# stands out more) and of its focus ring with the background, as WCAG 2 reckons contrast.
CONTRAST_JS = """
const e = arguments[0];
const rgba = (text) => { const v = text.match(/[\\d.]+/g).map(Number); return v.length > 3 ? v : v.concat([1]); };
const over = (top, under) => [0, 1, 2].map((i) => top[i] * top[3] + under[i] * (1 - top[3])).concat([1]);
const luminance = (c) => {
  const l = c.slice(0, 3).map((v) => (v /= 255) <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
};
const ratio = (a, b) => {
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
};
let opacity = Number(getComputedStyle(e).opacity), behind = [255, 255, 255, 1];
for (let a = e.parentElement; a; a = a.parentElement) {
  const style = getComputedStyle(a), colour = rgba(style.backgroundColor);
  if (colour[3] > 0) { behind = over(colour, [0, 0, 0, 1]); break; }
  opacity *= Number(style.opacity);
}
const style = getComputedStyle(e);
const face = over(rgba(style.backgroundColor), behind);
const seen = (c) => over(c.slice(0, 3).concat([opacity]), behind);
const text = seen(over(rgba(style.color), face)), faceSeen = seen(face);
const border = style.borderTopStyle === 'none' ? faceSeen : seen(over(rgba(style.borderTopColor), face));
const ring = style.outlineStyle === 'none' || parseFloat(style.outlineWidth) < 2 ? 1 :
    ratio(seen(over(rgba(style.outlineColor), behind)), behind);
return {text: ratio(text, faceSeen), edge: Math.max(ratio(border, behind), ratio(faceSeen, behind)), ring: ring};
"""

MIN_CONTRAST = 4.5
ON_SCREEN_KEYS = ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "Esc", "PgUp", "PgDn", "Enter"]
PAGE_CONTROLS = ["Klawisze", "Całe piksele", "Tempo", "Pauza", "Kontrast", "Pełny ekran", "Licencja"]


def overlap(a, b, slack=0.5):
    return a[0] < b[2] - slack and a[2] > b[0] + slack and a[1] < b[3] - slack and a[3] > b[1] + slack


# The picture spans at least this share of the page's width or of its height, wherever the panel goes (below
# it the panel of a small phone took two thirds of the page), and half of it while the settings are open.
LEAST_PICTURE_SHARE = 0.6
LEAST_PICTURE_SHARE_IN_SETTINGS = 0.5
SETTINGS_SHOWN_JS = "return document.getElementById('settings').getClientRects().length > 0"


def check_boxes(journey, what, found, least_px, least_share=LEAST_PICTURE_SHARE):
    """Each control inside the viewport, off the picture, at least least_px square and holding its label; the
    picture on the page and large enough."""
    vw, vh = found["viewport"]
    picture = found["picture"]
    width, height = picture[2] - picture[0], picture[3] - picture[1]
    journey.check(f"{what}: the picture spans {least_share:.0%} of the page's width or height",
                  max(width / vw, height / vh) >= least_share, f"{width:.0f} x {height:.0f} on {vw} x {vh}")
    for c in found["controls"]:
        left, top, right, bottom = c["box"]
        journey.check(f"{what}: {c['name']!r} lies inside the viewport",
                      left >= -0.5 and top >= -0.5 and right <= vw + 0.5 and bottom <= vh + 0.5,
                      f"box {c['box']}, viewport {vw} x {vh}")
        journey.check(f"{what}: {c['name']!r} lies off the picture", not overlap(c["box"], picture),
                      f"box {c['box']}, picture {picture}")
        journey.check(f"{what}: {c['name']!r} is at least {least_px} x {least_px} px",
                      right - left >= least_px - 0.5 and bottom - top >= least_px - 0.5, f"box {c['box']}")
        journey.check(f"{what}: {c['name']!r} holds its label", c["label_fits"], f"box {c['box']}")
    journey.notes.append(f"{what}: picture {width:.0f} x {height:.0f} CSS px at ({picture[0]:.0f}, "
                         f"{picture[1]:.0f}), {len(found['controls'])} controls")


class LayoutJourney(Journey):
    """The page's controls on screens from a small phone to 4K, upright and turned: each inside the viewport,
    none over the picture, each large enough for a finger on touch screens (44 x 44 CSS px) and for a mouse
    elsewhere (24 x 24), with keys shown and hidden; and each control's contrast in each of its states."""
    # width, height (CSS px), pixel ratio, touch screen
    screens = [(320, 480, 1, True), (360, 780, 3, True), (844, 390, 3, True), (1024, 768, 2, True),
               (1536, 730, 1.25, False), (3840, 2160, 1, False)]

    def show(self, width, height, ratio, touch):
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                 mobile=touch)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5)
        self.driver.refresh()  # touch is read once, at the start
        self.picture("title")

    def measure(self, what, least_px, least_share=LEAST_PICTURE_SHARE):
        # Headless Chromium lays out (and runs resize observers) when asked for a frame.
        layout = self.driver.execute_async_script("""
            const done = arguments[0];
            requestAnimationFrame(() => requestAnimationFrame(() => done(true)));""")
        found = self.js(CONTROLS_JS)
        self.check(f"{what}: the page was laid out", layout)
        names = [c["name"] for c in found["controls"]]
        self.check(f"{what}: the controls are all shown", len(names) >= 5, f"{names}")
        check_boxes(self, what, found, least_px, least_share)
        return found

    def measure_settings_too(self, what, least_px):
        """The controls, and where they wait behind "Ustawienia", once more with it open: all of them shown."""
        self.measure(what, least_px)
        if not self.js(SETTINGS_SHOWN_JS):
            return
        self.js("document.getElementById('settings').click()")
        found = self.measure(what + " with its settings open", least_px, LEAST_PICTURE_SHARE_IN_SETTINGS)
        names = [c["name"] for c in found["controls"]]
        self.check(f"{what}: the settings show every button of the page", len(names) == len(PAGE_CONTROLS) + 1
                   and all(any(n.startswith(c) for n in names) for c in PAGE_CONTROLS), f"{names}")
        self.js("document.getElementById('settings').click()")

    def contrasts(self, what):
        from selenium.webdriver.common.action_chains import ActionChains
        buttons = [b for b in self.driver.find_elements("css selector", "#controls > *, #keys button")
                   if b.is_displayed()]
        canvas = self.driver.find_element("id", "screen")
        worst = {}
        for button in buttons:
            name = button.text
            ActionChains(self.driver).move_to_element(canvas).perform()
            states = {"at rest": self.js(CONTRAST_JS, button)}
            ActionChains(self.driver).move_to_element(button).perform()
            states["under the pointer"] = self.js(CONTRAST_JS, button)
            ActionChains(self.driver).click_and_hold(button).perform()
            states["held down"] = self.js(CONTRAST_JS, button)
            ActionChains(self.driver).move_to_element(canvas).release().perform()  # off the button: no click
            was = self.js("const b = arguments[0], was = b.getAttribute('aria-pressed');"
                          " b.setAttribute('aria-pressed', 'true'); return was;", button)
            states["pressed"] = self.js(CONTRAST_JS, button)
            self.js("const b = arguments[0]; arguments[1] === null ? b.removeAttribute('aria-pressed') :"
                    " b.setAttribute('aria-pressed', arguments[1]);", button, was)
            for state, seen in states.items():
                for part in ("text", "edge"):
                    worst[part] = min(worst.get(part, 99), seen[part])
                    self.check(f"{what}: {name!r} {state}: its {part} stands out at {MIN_CONTRAST} : 1",
                               seen[part] >= MIN_CONTRAST, f"{seen[part]:.2f} : 1")
        self.notes.append(f"{what}: lowest contrasts over {len(buttons)} controls in 4 states: text "
                          f"{worst.get('text', 0):.1f} : 1, edge {worst.get('edge', 0):.1f} : 1")

    def steps(self):
        self.picture("title")
        for width, height, ratio, touch in self.screens:
            for w, h in ((width, height), (height, width)):
                self.show(w, h, ratio, touch)
                what = f"{w} x {h} at {ratio}{' with touch' if touch else ''}"
                self.measure_settings_too(what, 44 if touch else 24)
                if not touch:
                    self.js("document.getElementById('keys-toggle').click()")
                    self.measure(what + " and its keys shown", 24)
                    self.js("document.getElementById('keys-toggle').click()")
        self.show(360, 780, 3, True)
        self.contrasts("on a phone")
        self.show(480, 320, 1, True)
        self.js("document.getElementById('settings').click()")
        self.contrasts("on a small phone with its settings open")
        self.show(1536, 730, 1.25, False)
        self.js("document.getElementById('keys-toggle').click()")
        self.contrasts("on a laptop")


FOCUSED_JS = """const e = document.activeElement;
                return e.id === 'screen' ? 'picture' : e.textContent.trim() || e.id;"""
SHOWN_CONTROLS_JS = """return [...document.querySelectorAll('#keys button, #controls > *')]
                       .filter((e) => e.getClientRects().length > 0).map((e) => e.textContent.trim());"""
FOCUS_RING_JS = "return (function () {" + CONTRAST_JS + "}).apply(null, [document.activeElement]).ring;"
SPEAKER_CHANGES_JS = "return window.zyrSpeaker.changes.length"


class KeyboardJourney(Journey):
    """The page's controls from the keyboard alone: Tab from the picture reaches each in turn with a ring
    that stands out and comes back to the picture; Enter there presses the control and not the lesson's key;
    Esc gives the keys back to the lesson."""

    def press_named(self, *names):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        for name in names:
            chain = ActionChains(self.driver)
            if name.startswith("Shift+"):
                chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
            else:
                chain.send_keys({"Tab": Keys.TAB, "Enter": Keys.ENTER, "Space": Keys.SPACE,
                                 "Escape": Keys.ESCAPE}[name])
            chain.perform()

    def focused(self):
        return self.js(FOCUSED_JS)

    def show_keys(self):
        if self.js("return document.getElementById('keys').hidden"):
            self.js("document.getElementById('keys-toggle').click()")  # the on-screen keys too

    def system_focus(self):
        """Whether the page has the system's focus, without which no element matches :focus and Enter presses
        no button: headless Firefox never gives it (it matches :focus only in a focused window)."""
        if self.js("return document.hasFocus()"):
            return True
        if not any("no system focus" in note for note in self.notes):
            self.notes.append("the page has no system focus here: focus rings and presses by Enter and Space "
                              "are not seen, only where Tab and Esc lead")
        return False

    def tab_round(self, wanted):
        """Tab from where the focus is until it comes back to the picture: each control reached shows a ring."""
        reached = []
        for _ in range(len(wanted) + 1):
            self.press_named("Tab")
            name = self.focused()
            if name == "picture":
                break
            reached.append(name)
            if not self.system_focus():
                continue
            ring = self.js(FOCUS_RING_JS)
            self.check(f"{name!r} shows a focus ring that stands out", ring >= MIN_CONTRAST, f"{ring:.2f} : 1")
        self.check("Tab reaches every control in turn", reached == wanted, f"reached {reached}, not {wanted}")
        self.check("and then comes back to the picture", self.focused() == "picture", self.focused())

    def lesson_read_nothing(self, keys):
        time.sleep(0.5)
        changes = self.js(SPEAKER_CHANGES_JS)
        self.check(f"the lesson did not read {keys}", changes == 0, f"{changes} tone changes")

    def steps(self):
        self.picture("title")
        self.show_keys()
        self.check("the picture has the keys at first", self.focused() == "picture", self.focused())
        wanted = self.js(SHOWN_CONTROLS_JS)
        self.tab_round(wanted)
        self.press_named("Shift+Tab")
        self.check("Shift+Tab goes back to the last control", self.focused() == wanted[-1], self.focused())
        for _ in wanted:
            if self.focused() == "Tempo ×1":
                break
            self.press_named("Shift+Tab")
        if self.system_focus():
            self.press_named("Enter")
            self.check("Enter presses the focused control",
                       self.js("return window.zyrSpeed()") == 2 and self.focused() == "Tempo ×2", self.focused())
            self.press_named("Space")
            self.check("and so does Space", self.js("return window.zyrSpeed()") == 4, self.focused())
            self.lesson_read_nothing("those keys")
        self.press_named("Escape")
        self.check("Esc gives the keys back to the picture", self.focused() == "picture", self.focused())
        self.lesson_read_nothing("the Esc either")
        self.press_named("Enter")  # the lesson's again: its chime, at the pace chosen, and the menu
        self.picture("menu")


class SettingsKeyboardJourney(KeyboardJourney):
    """On a small phone the page's buttons wait behind "Ustawienia": Tab reaches it after the keys, Enter opens
    it and Tab then goes through the buttons it shows, Esc from there closes it and gives the keys back."""

    def prepare(self):
        self.cdp("Emulation.setDeviceMetricsOverride", width=480, height=320, deviceScaleFactor=1, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def settings_open(self):
        return self.js("return document.getElementById('settings').getAttribute('aria-expanded') === 'true'")

    def steps(self):
        self.picture("title")
        self.show_keys()
        self.check("the buttons wait behind Ustawienia", self.js(SETTINGS_SHOWN_JS), self.js(SHOWN_CONTROLS_JS))
        closed = self.js(SHOWN_CONTROLS_JS)
        self.tab_round(closed)
        self.press_named("Shift+Tab")
        if self.system_focus():
            self.press_named("Enter")
        else:
            self.js("document.activeElement.click()")  # as a press from the keyboard does
        self.check("Enter opens the settings and keeps the focus on Ustawienia",
                   self.settings_open() and self.focused() == "Ustawienia", self.focused())
        shown = self.js(SHOWN_CONTROLS_JS)
        self.check("the settings show the page's buttons in place of the keys", len(shown) == len(PAGE_CONTROLS) + 1
                   and all(any(n.startswith(c) for n in shown) for c in PAGE_CONTROLS), f"{shown}")
        self.tab_round(shown[1:])
        self.press_named("Shift+Tab", "Escape")
        self.check("Esc closes the settings and gives the keys back to the picture",
                   not self.settings_open() and self.focused() == "picture", self.focused())
        self.check("with the keys shown again", self.js(SHOWN_CONTROLS_JS) == closed, self.js(SHOWN_CONTROLS_JS))
        self.lesson_read_nothing("the page's keys")


# What the page shows (a screenshot of it, PNG in base64) against the program's picture, at the centre of each
# picture pixel, where the last fraction's smoothing does not reach on a large enough page.
SHOWN_JS = PIXELS_OF_JS + """
const [png, done] = arguments;
const picture = window.zyrPicture, r = document.getElementById('screen').getBoundingClientRect();
const want = picture.getContext('2d').getImageData(0, 0, picture.width, picture.height).data;
const image = new Image();
image.onload = () => {
  const shown = pixelsOf(image);
  let differ = 0, first = null, lit = 0;
  for (let y = 0; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      const sx = Math.floor(r.left + (x + 0.5) * r.width / picture.width);
      const sy = Math.floor(r.top + (y + 0.5) * r.height / picture.height);
      const i = (sy * shown.width + sx) * 4, j = (y * picture.width + x) * 4;
      lit += want[j] + want[j + 1] + want[j + 2] > 0 ? 1 : 0;
      if ([0, 1, 2].some((c) => Math.abs(shown.data[i + c] - want[j + c]) > 2)) {
        if (first === null) first = {x: x, y: y, got: Array.from(shown.data.slice(i, i + 3)),
                                     want: Array.from(want.slice(j, j + 3))};
        ++differ;
      }
    }
  }
  done({differ: differ, first: first, lit: lit});
};
image.onerror = () => done({differ: -1});
image.src = 'data:image/png;base64,' + png;
"""


class ShownBlinkJourney(Journey):
    """The text-mode test's cursor as the page shows it: a screenshot equals the program's picture at each
    pixel's centre in both phases of the blink, the cursor's cell included."""

    def prepare(self):
        self.cdp("Emulation.setDeviceMetricsOverride", width=1600, height=1000, deviceScaleFactor=1, mobile=False)

    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        self.js("localStorage.setItem('zyrkonada.speed', '8')")  # through the chimes
        self.driver.refresh()
        self.picture("title")
        self.keys(Keys.ENTER)
        self.picture("menu")
        self.keys(Keys.F9)
        time.sleep(0.5)
        self.keys(Keys.ESCAPE)
        self.wait_for("the test's first question waits for its answer", "return window.zyrTyping === true", 30)
        matched, last = {}, None
        for _ in range(40):
            png = self.cdp("Page.captureScreenshot", format="png")["data"]
            last = self.driver.execute_async_script(SHOWN_JS, png)
            if last["differ"] == 0:
                matched[last["lit"]] = True
            if len(matched) >= 2:
                break
            time.sleep(0.05)
        self.check("the page shows the picture with the cursor and without it", len(matched) >= 2,
                   f"states matched: {sorted(matched)}, last comparison {last}")


class PictureButtonsJourney(Journey):
    """The buttons and menu lines drawn in the picture answer a tap with their key, only while shown: the
    title's "< ENTER >", the menu's "F1 -" line, a page's Enter and Esc buttons; the page holds the areas the
    replay logs."""

    def prepare(self):
        self.cdp("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=3, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def tap_picture(self, x, y):
        """A finger on the picture's pixel (x, y)."""
        cx, cy = self.js("""const r = document.getElementById('screen').getBoundingClientRect(), p = window.zyrPicture;
                            return [r.left + (arguments[0] + 0.5) * r.width / p.width,
                                    r.top + (arguments[1] + 0.5) * r.height / p.height];""", x, y)
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": cx, "y": cy}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def steps(self):
        self.picture("title")
        self.tap_picture(300, 300)  # the title's picture away from its button
        time.sleep(0.5)
        self.check("a tap beside the title's button gives no key", self.js("return window.zyrSpeaker.changes.length") == 0,
                   f"{self.js('return window.zyrSpeaker.changes.length')} tone changes")
        self.tap_picture(527, 400)  # "< ENTER >", drawn from (470, 380) to (585, 420) with its shadow
        self.picture("menu")
        self.title_is("Zyrkonada – Menu główne")
        shown = [[a["key"]] + a["box"] for a in self.js("return window.zyrKeyAreas")]
        self.check("the page holds the menu lines' areas the replay logs", shown == REFERENCE_KEY_AREAS["menu"],
                   f"{shown} against {REFERENCE_KEY_AREAS['menu']}")
        self.tap_picture(527, 400)  # where the title's button was: nothing there now
        time.sleep(1)
        self.check("the title's button is gone with the title", self.js("return document.title") ==
                   "Zyrkonada – Menu główne", self.js("return document.title"))
        self.tap_picture(150, 88)  # "F1 -  Cieplo"
        self.picture("heat_top")
        self.tap_picture(320, 435)  # "<wcisnij - ENTER>"
        self.picture("heat")
        self.tap_picture(120, 435)  # "< Esc - wyjscie >"
        self.picture("menu_again")


class TouchJourney(Journey):
    """A phone with a touch screen and no keyboard: the on-screen keys, the screen reader's texts, the device
    keyboard's answer in the text-mode test."""

    def prepare(self):
        self.cdp("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.cdp("Accessibility.enable")

    def tap(self, key):
        x, y = self.js(f"""const r = document.querySelector('#keys [data-key="{key}"]').getBoundingClientRect();
                           return [r.left + r.width / 2, r.top + r.height / 2];""")
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def steps(self):
        self.picture("title")
        shown = self.js("return [!document.getElementById('keys').hidden,"
                        " document.querySelectorAll('#keys button').length]")
        self.check("a touch device shows the 13 on-screen keys", shown == [True, 13], f"{shown}")
        self.check("the canvas is named for the title screen",
                   self.canvas_name() == ["Strona tytułowa: Program edukacyjny Zyrkonada"], f"{self.canvas_name()}")
        self.tap("Enter")
        self.picture("menu")
        self.tap("F1")
        self.picture("heat_top")
        self.check("the canvas is named for the heat page", self.canvas_name() == ["Ciepło"], f"{self.canvas_name()}")
        self.said_in_order("the heat page's spoken texts reach the screen reader in drawing order",
                           ["Ciepło.", "Ciepło i temperatura są to dwa różne pojęcia, których nie",
                            "należy utożsamiać.", "Naciśnij Enter."])
        order = self.reading_order()
        region_at = order.index("Tekst na ekranie lekcji") if "Tekst na ekranie lekcji" in order else None
        first_button = next((i for i, (role, _) in enumerate(self.reading_roles()) if role == "button"), None)
        self.check("the live region comes before the page's buttons in reading order",
                   region_at is not None and first_button is not None and region_at < first_button,
                   f"region at {region_at}, first button at {first_button}")
        self.tap("Enter")
        self.picture("heat")
        self.said_in_order("the rest of the heat page follows",
                           ["należy utożsamiać.", "Gdy zetkniemy ze sobą dwa ciała o różnej temperaturze,",
                            "to ciało zimne ogrzewa się, a ciało gorące stygnie. Kubek", "Esc – wyjście."])
        whole = [part for part in self.said_parts() if part.startswith("Gdy zetkniemy")]
        self.check("the rest of the heat page is one announcement, a screen at a time",
                   len(whole) == 1 and whole[0].endswith("Esc – wyjście."), f"{self.said_parts()}")
        self.tap("Escape")
        self.picture("menu_again")
        self.tap("F9")
        self.title_is("Zyrkonada – Test")
        self.said_in_order("the test's intro is said", ["Test.", "Aby kontynuować, naciśnij Esc."])
        self.tap("Escape")
        lines = self.said_in_order("the first question, its options and the prompt are said",
                                   ["Pytanie 1.", "Wybierz 1, 2 lub 3."])
        between = lines[lines.index("Pytanie 1.") + 1:lines.index("Wybierz 1, 2 lub 3.")]
        self.check("the question and its three options come between", len(between) == 4, f"{lines}")
        before = self.js("return Object.assign({}, window.zyrPresents)")
        time.sleep(2)  # about 8 blinks; a loaded machine's timers may drop some
        after = self.js("return Object.assign({}, window.zyrPresents)")
        self.check("while the answer waits, the cursor's blinks redraw only its cell",
                   after["whole"] == before["whole"] and after["areas"] >= before["areas"] + 3, f"{before} {after}")
        focused = self.wait_for("the answer's read focuses the input element",
                                "const e = document.activeElement; return e.id === 'line-input' && e.inputMode;")
        self.check("the input element asks for a numeric keyboard", focused == "decimal", f"{focused}")
        self.insert_text("2")
        self.tap("Enter")
        deadline = time.monotonic() + 30
        verdicts = []
        while time.monotonic() < deadline and not verdicts:
            verdicts = [line for line in self.said_lines() or [] if line.startswith("Odpowiedź")]
            time.sleep(0.3)
        self.check("the verdict on the typed answer is said",
                   verdicts in (["Odpowiedź poprawna! Naciśnij Enter."],
                                ["Odpowiedź błędna. Należało wybrać odpowiedź numer 1. Naciśnij Enter."],
                                ["Odpowiedź błędna. Należało wybrać odpowiedź numer 3. Naciśnij Enter."]),
                   f"{self.said_lines()}")
        self.cdp_key("Cancel", "Pause", modifiers=2, key_code=3)  # Ctrl+Break
        self.end_message(255, "Ctrl+Break")


def site_variant(site, root, leave_out=(), copy=()):
    """A folder of symlinks to the site's files but those left out; copied files may be changed."""
    os.makedirs(root)
    for name in os.listdir(site):
        if name in leave_out:
            continue
        source = os.path.join(os.path.abspath(site), name)
        if name in copy:
            shutil.copy(source, os.path.join(root, name))
        else:
            os.symlink(source, os.path.join(root, name))
    return root


class FailureMessages:
    """What the page says when the lesson cannot start, each from its own folder and server: the steps every
    engine takes (a journey with site, root, servers and a driver)."""
    page_errors_expected = True  # the failed fetches are logged as errors

    def open_variant(self, name, leave_out):
        folder = site_variant(self.site, os.path.join(self.root, name), leave_out)
        server = serve(folder)
        self.servers.append(server)
        self.driver.get(f"http://127.0.0.1:{server.server_address[1]}/index.html")

    def failure_says(self, what, words):
        shown = self.wait_for(f"{what}: the page says why", """
            const f = document.getElementById('failure');
            return !f.hidden && f.innerText;""", 20)
        for word in words:
            self.check(f"{what}: the message names {word!r}", word in shown, shown)

    def files_missing_and_file_address(self):
        self.open_variant("no-wasm", {"zyrkonada.wasm"})
        self.failure_says("zyrkonada.wasm missing", ["zyrkonada.wasm", "HTTP 404", "index.html"])
        self.open_variant("no-js", {"zyrkonada.js"})
        self.failure_says("zyrkonada.js missing", ["Nie udało się pobrać pliku zyrkonada.js", "index.html"])
        self.driver.get("file://" + os.path.abspath(os.path.join(self.site, "index.html")))
        self.failure_says("opened as file://", ["file://", "python3 -m http.server", "http://127.0.0.1:8000/"])

    def fonts_note(self, least_button_px):
        """Without fonts/ the lesson goes on and a note says so, beside the on-screen keys, covering none."""
        self.open_variant("no-fonts", {"fonts"})
        notice = self.wait_for("without fonts/ the page says so", """
            const n = document.getElementById('notice');
            return !n.hidden && n.innerText;""", 20)
        self.wait_for("the lesson goes on in the fallback font", "return window.zyrFirstPresentMs !== undefined")
        if self.js("return document.getElementById('keys').hidden"):
            self.js("document.getElementById('keys-toggle').click()")
        found = self.js(CONTROLS_JS)
        box = self.js("const r = document.getElementById('notice').getBoundingClientRect();"
                      " return [r.left, r.top, r.right, r.bottom];")
        keys = [c for c in found["controls"] if c["name"] in ON_SCREEN_KEYS]
        self.check("the 13 on-screen keys show beside the notice", len(keys) == 13, f"{found['controls']}")
        covered = [c["name"] for c in keys if overlap(c["box"], box)]
        self.check("the notice covers no key", covered == [], f"covers {covered}; notice {box}")
        self.check("the notice covers none of the picture", not overlap(found["picture"], box),
                   f"picture {found['picture']}, notice {box}")
        ok = [c["box"] for c in found["controls"] if c["name"] == "OK"]
        self.check(f"the notice's button is at least {least_button_px} x {least_button_px} px",
                   len(ok) == 1 and ok[0][2] - ok[0][0] >= least_button_px and
                   ok[0][3] - ok[0][1] >= least_button_px, f"{ok}")
        for word in ("fonts/", "rowmant.jhf", "rowmans.jhf", "futural.jhf", "zastępczej"):
            self.check(f"the fonts note names {word!r}", word in notice, notice)
        self.check("no failure is shown when only the fonts are missing", self.js("return !window.zyrFailure"))

    def close_servers(self):
        for server in self.servers:
            server.shutdown()
            server.server_close()


class FailuresJourney(FailureMessages, Journey):
    def __init__(self, name, site, root):
        super().__init__(name, None)
        self.site = site
        self.root = root
        self.servers = []

    def start(self):
        self.driver = open_browser()
        self.driver.set_script_timeout(30)

    def steps(self):
        self.files_missing_and_file_address()

        script = self.cdp("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
        self.open_variant("no-webassembly", ())
        self.failure_says("no WebAssembly", ["nie obsługuje WebAssembly"])
        self.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=script["identifier"])

        # With scripts off the noscript box is parsed as elements (with them on it is only text).
        self.cdp("Emulation.setScriptExecutionDisabled", value=True)
        self.open_variant("no-javascript", ())
        self.cdp("Emulation.setScriptExecutionDisabled", value=False)
        shown = self.js("return [document.querySelector('noscript .box') !== null,"
                        " document.body.innerText.includes('potrzebuje JavaScriptu')]")
        self.check("without JavaScript the page says it needs it", shown == [True, True], f"{shown}")

        # On a phone, where the on-screen keys show.
        self.cdp("Emulation.setDeviceMetricsOverride", width=360, height=780, deviceScaleFactor=3, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.fonts_note(44)

    def run(self):
        try:
            super().run()
        finally:
            self.close_servers()


PICTURE_DIGEST_JS = """
const data = window.zyrPicture.getContext('2d').getImageData(0, 0, zyrPicture.width, zyrPicture.height).data;
let hash = 2166136261;
for (let i = 0; i < data.length; ++i) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
return [zyrPicture.width, zyrPicture.height, hash];
"""


class OfflineJourney(Journey):
    """The service worker: installable, a new build's worker taking over with its own cache, and the lesson
    opening again from the cache with the server stopped."""

    def __init__(self, name, site, root):
        super().__init__(name, None)
        self.folder = site_variant(site, os.path.join(root, "offline"), copy={"sw.js"})
        os.symlink(os.path.join(root, "ref"), os.path.join(self.folder, "ref"))
        self.server = serve(self.folder)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/index.html"

    def cache_names(self):
        return self.driver.execute_async_script("caches.keys().then(arguments[0]);")

    def version(self):
        with open(os.path.join(self.folder, "sw.js")) as f:
            return f.read().split("var version = '", 1)[1].split("'", 1)[0]

    def steps(self):
        self.picture("title")
        self.wait_for("the service worker controls the page",
                      "return navigator.serviceWorker.controller !== null", 30)
        errors = self.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        self.check("Chromium can install the page as an app", errors == [], f"{errors}")
        first = self.version()
        self.check("the cache is the build's version", self.cache_names() == ["zyrkonada-" + first],
                   f"{self.cache_names()}")

        with open(os.path.join(self.folder, "sw.js")) as f:
            worker = f.read()
        with open(os.path.join(self.folder, "sw.js"), "w") as f:
            f.write(worker.replace(first, "0a1b2c3d4e5f6071"))
        # Chromium checks for a new worker a while after a navigation, once the page is idle; a busy page may
        # put that off past the deadline, so each round also asks for the check as a reload would.
        deadline = time.monotonic() + 40
        while time.monotonic() < deadline and self.cache_names() != ["zyrkonada-0a1b2c3d4e5f6071"]:
            self.driver.refresh()
            self.driver.execute_async_script(
                "navigator.serviceWorker.getRegistration().then(r => r && r.update()).then("
                "() => arguments[0](), () => arguments[0]());")
            checks = time.monotonic() + 6
            while time.monotonic() < checks and self.cache_names() != ["zyrkonada-0a1b2c3d4e5f6071"]:
                time.sleep(0.5)
        self.check("a new build's worker replaces the old cache",
                   self.cache_names() == ["zyrkonada-0a1b2c3d4e5f6071"], f"{self.cache_names()}")

        self.picture("title")
        picture = self.js(PICTURE_DIGEST_JS)
        self.server.shutdown()
        self.server.server_close()
        self.driver.refresh()
        self.wait_for("the lesson opens with the server stopped", "return window.zyrFirstPresentMs !== undefined")
        time.sleep(0.5)
        self.check("with the server stopped the title is the same picture", self.js(PICTURE_DIGEST_JS) == picture,
                   f"{self.js(PICTURE_DIGEST_JS)} against {picture}")
        self.check("and the page shows no failure", self.js("return !window.zyrFailure"),
                   f"{self.js('return window.zyrFailure')}")


# Clicks the pace button three times as the speaker next changes on time (within 10 ms of its stamp, for up to
# a second). The delay of 80 ms under way then runs at 1, 2, 4 and 8 from each click on (taking over somewhere
# within it), so its end is due between the two times in dueMs; a timer of the test's own, set then for the
# later, wakes on the same busy thread as the page's. Gives the clicks' spans, the speaker's changes just
# before and after them, dueMs and when that timer woke.
CLICKS_AT_A_TONE_JS = """
const done = arguments[0], speaker = window.zyrSpeaker, button = document.getElementById('speed');
const after = (count, then) => {
  const poll = () => speaker.changes.length > count ? then() : setTimeout(poll, 0);
  poll();
};
const waitFrom = performance.now();
const clickOnTime = () => {
  const count = speaker.changes.length, before = speaker.changes[count - 1], clicks = [];
  if (performance.now() - before.stampMs > 10 && performance.now() - waitFrom < 1000)
    return after(count, clickOnTime);
  for (let i = 0; i < 3; ++i) {
    const began = performance.now();
    button.click();
    clicks.push([began, performance.now()]);
  }
  const dueMs = [0, 1].map((end) => (80 + before.stampMs + clicks[0][end] + 2 * clicks[1][end] + 4 * clicks[2][end]) / 8);
  let woke = null;
  setTimeout(() => { woke = performance.now(); }, dueMs[1] - performance.now());
  const report = () => woke === null ? setTimeout(report, 1) :
      done({clicks: clicks, before: before, after: speaker.changes[count], dueMs: dueMs, wokeMs: woke});
  after(count, report);
};
after(speaker.changes.length, clickOnTime);
"""


# Clicks the Pauza button just after a tone change, the page's thread held up past the program's next wait
# (80 ms) as on a busy machine: the program's timer is overdue when the pause begins.
PAUSE_WHEN_OVERDUE_JS = """
const done = arguments[0], speaker = window.zyrSpeaker, count = speaker.changes.length;
const poll = () => {
  if (speaker.changes.length === count) return setTimeout(poll, 0);
  const until = performance.now() + 100;
  while (performance.now() < until) {}
  document.getElementById('pause').click();
  done();
};
poll();
"""


class PauseJourney(Journey):
    """The page's Pauza button (clicked as the program's timer is overdue, as on a busy machine) and the Pause
    key stop the lesson's clock in the middle of the title's chime, silence it and change nothing drawn; the
    next key ends the pause and is not passed on."""
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        self.keys(Keys.ENTER)
        time.sleep(0.5)
        self.driver.execute_async_script(PAUSE_WHEN_OVERDUE_JS)
        self.wait_for("the button shows the pause", "return document.getElementById('pause').getAttribute('aria-pressed') === 'true'", 10)
        held = self.js("return window.zyrProgramMs()")
        time.sleep(1.0)
        self.check("the lesson's clock stands still", self.js("return window.zyrProgramMs()") == held)
        self.check("the speaker is silent", self.js("return window.zyrSpeaker.sounding") is False)
        self.picture("title")
        self.keys(Keys.F1)  # ends the pause and is not passed on: the main menu stays after the chime
        self.wait_for("the key ends the pause", "return document.getElementById('pause').getAttribute('aria-pressed') === 'false'", 10)
        self.picture("menu")
        time.sleep(1.0)
        self.check("the key that ended the pause was not passed on",
                   self.js("return document.title") == "Zyrkonada – Menu główne", self.js("return document.title"))
        self.cdp_key("Pause", "Pause", key_code=19)
        self.wait_for("the Pause key pauses", "return window.zyrPaused() === true", 10)
        self.keys(Keys.ENTER)
        self.wait_for("the next key ends it", "return window.zyrPaused() === false", 10)
        self.keys(Keys.F1)
        self.picture("heat_top")
class LanguageJourney(Journey):
    """The lesson in English: by the browser's preferred languages when the address names none, by ?lang= over
    them; the page's own texts and the screen's name in the same language."""
    def prepare(self):
        self.cdp("Emulation.setUserAgentOverride", userAgent="Mozilla/5.0 (X11; Linux x86_64)",
                 acceptLanguage="en-GB,en")

    def page_texts(self):
        return self.js("""return [document.documentElement.lang, document.getElementById('keys-toggle').textContent,
                                 document.getElementById('speed').textContent,
                                 document.getElementById('controls').getAttribute('aria-label'),
                                 document.getElementById('licence').textContent]""")

    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title_en")
        texts = self.page_texts()
        self.check("an English browser gets the page in English",
                   texts == ["en", "Keys", "Pace ×1", "Page settings", "Licence and source code"], f"{texts}")
        self.keys(Keys.ENTER)
        self.picture("menu_en")
        self.title_is("Zyrkonada – Main menu")
        self.said_in_order("the live region says the menu in English", ["Main menu.", "F1 – Heat.", "Esc – Exit."])
        label = self.js("return document.getElementById('screen').getAttribute('aria-label')")
        self.check("the canvas is named in English", label == "Main menu: the topics behind the keys F1–F9",
                   f"{label}")
        self.driver.get(self.url + "?lang=pl")
        self.picture("title")
        texts = self.page_texts()
        self.check("?lang=pl keeps the lesson Polish in an English browser",
                   texts == ["pl", "Klawisze", "Tempo ×1", "Ustawienia strony", "Licencja i kod źródłowy"], f"{texts}")
        self.cdp("Emulation.setUserAgentOverride", userAgent="Mozilla/5.0 (X11; Linux x86_64)", acceptLanguage="de,pl")
        self.driver.get(self.url + "?lang=en")
        self.picture("title_en")
        self.check("?lang=en gives English in a Polish browser", self.page_texts()[0] == "en", f"{self.page_texts()}")
        self.driver.get(self.url + "?lang=xx")
        self.picture("title")
        self.check("an unknown ?lang= and a browser preferring an unknown language, then Polish, give Polish",
                   self.page_texts()[0] == "pl", f"{self.page_texts()}")


class PaceJourney(Journey):
    """The page's pace button: clicked up to 8 times in the middle of the title's 8-second chime, it shortens
    what is left of the chime at once, at the chime's pitch, and a key typed meanwhile is read after it."""
    def steps(self):
        from selenium.webdriver.common.keys import Keys
        self.picture("title")
        button = self.driver.find_element("id", "speed")
        self.check("the page starts at the lesson's own pace",
                   button.text == "Tempo ×1" and self.js("return window.zyrSpeed()") == 1, button.text)
        self.keys(Keys.ENTER)
        typed = time.monotonic()
        time.sleep(1.0)  # an eighth of the chime at the lesson's pace
        # Three clicks at once (2, 4, 8; a driver's clicks would take a beat each on a loaded machine), just
        # as a tone changes: the next change is due about 10 ms after them, not 80. The page stamps it then and
        # makes it as soon as a timer due then wakes, however late a busy machine wakes them both; had the old
        # pace gone on, it would come some 60 ms after that timer.
        got = self.driver.execute_async_script(CLICKS_AT_A_TONE_JS)
        clicked, (earliest, latest), after = got["clicks"][0][0], got["dueMs"], got["after"]
        self.notes.append(f"the delay under way ended {after['madeMs'] - clicked:.1f} ms after the clicks, due "
                          f"{earliest - clicked:.1f} ms after them, {got['before']['stampMs'] + 80 - clicked:.1f} ms "
                          "at the old pace")
        self.check("the delay under way is shortened at once",
                   earliest - 0.5 < after["stampMs"] < latest + 0.5 and after["madeMs"] < got["wokeMs"] + 15, f"{got}")
        self.check("the button shows the pace",
                   button.text == "Tempo ×8" and self.js("return window.zyrSpeed()") == 8, button.text)
        self.check("the button hands the keys back to the lesson",
                   self.js("return document.activeElement.id") == "screen", self.js("return document.activeElement.id"))
        self.keys(Keys.F1)  # typed during the chime, read once it is over
        self.picture("heat_top")
        # 1 s, then the other 7 s of the chime at speed 8: about 2 s with the heat page, where the lesson's own
        # pace takes 8 s for the chime alone.
        took_s = time.monotonic() - typed
        self.notes.append(f"the title chime and the heat page took {took_s:.2f} s with speed 8 chosen after 1 s")
        self.check("the rest of the chime is eight times shorter", 1.5 < took_s < 5, f"{took_s:.2f} s")
        changes = self.js("return window.zyrSpeaker.changes.map(c => [c.hz, c.at]);")
        tones = [c for c in changes if c[0] > 0][:50]
        self.check("the chime keeps its 800 Hz", len(tones) == 50 and all(c[0] == 800 for c in tones),
                   f"{len(tones)} tones, {tones[:4]}")
        starts = [c[1] for c in tones[1:]]  # the first may start late, when the key opened the audio
        gaps_ms = [round((b - a) * 1000, 1) for a, b in zip(starts, starts[1:])]
        # Before the clicks 160 ms apart, after them 20 ms, one beat between; on a loaded machine a late timer
        # may hold up a beat or two.
        slow = [g for g in gaps_ms[:3] if abs(g - 160) < 50]
        fast = [g for g in gaps_ms[-30:] if abs(g - 20) < 5]
        self.check("its beats go from 160 ms apart to 20 ms apart", len(slow) == 3 and len(fast) >= 27,
                   f"gaps {gaps_ms}")
        button.click()
        self.check("a fourth click brings back the lesson's pace",
                   button.text == "Tempo ×1" and self.js("return window.zyrSpeed()") == 1, button.text)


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
                    FarewellJourney("farewell", url), ContrastJourney("contrast", url), PageJourney("page", url),
                    LayoutJourney("layout", url), KeyboardJourney("keyboard", url),
                    SettingsKeyboardJourney("settings keyboard", url), ShownBlinkJourney("shown blink", url),
                    PictureButtonsJourney("picture buttons", url), TouchJourney("touch", url),
                    FailuresJourney("failures", args.site, os.path.join(root, "variants")),
                    OfflineJourney("offline", args.site, root), PaceJourney("pace", url),
                    StartJourney("start", url + "?start=mass_page"), PauseJourney("pause", url),
                    LanguageJourney("language", url)]
        took_s = run_side_by_side(journeys)
        server.shutdown()
    return verdict(journeys, took_s)


def run_side_by_side(journeys):
    """Runs the journeys each in its own thread; gives the seconds they took."""
    threads = [threading.Thread(target=j.run) for j in journeys]
    started = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return time.monotonic() - started


def verdict(journeys, took_s):
    """Prints the journeys' notes and failures; the exit code."""
    failures = [f for j in journeys for f in j.failures]
    for j in journeys:
        for note in j.notes:
            print(f"{j.name}: {note}")
    print(f"journeys took {took_s:.0f} s")
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
