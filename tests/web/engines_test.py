#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build in the two other browser engines, beside web_page_test.py's Chromium: Debian's Firefox ESR
(over WebDriver BiDi, through puppeteer-core in tests/web/node_modules, with a PulseAudio null sink for Web
Audio) and WebKitGTK (WebKitWebDriver and its MiniBrowser under Xvfb). In each engine:
  journey   the title, Enter (the first key starts the speaker: its chime's 800 Hz tones reach Web Audio), the
            menu, a click on its "F1 -" line, the heat page, Enter, Esc back to the menu: every stop equal
            pixel for pixel to the replay's shot;
  keys      the on-screen keys clicked from the title to the heat page;
  layout    the controls' boxes (inside the viewport, off the picture, at least 24 x 24 px) and contrasts at
            a laptop's and a landscape phone's size;
  offline   the service worker: the lesson opening again with the server stopped;
  failures  zyrkonada.wasm or zyrkonada.js missing, opened as file://, and the fonts note covering no key.
Exits 77 (skipped) when an engine, its driver, Xvfb, PulseAudio or the npm tools are missing.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import web_page_test as base
from web_page_test import Journey

HERE = os.path.dirname(os.path.abspath(__file__))
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class FirefoxDriver:
    """Firefox ESR through firefox_driver.mjs, answering the few WebDriver calls the journeys make."""

    def __init__(self, width, height, touch, environment):
        self.process = subprocess.Popen(
            ["node", os.path.join(HERE, "firefox_driver.mjs"), str(width), str(height),
             "touch" if touch else "mouse"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
            env=environment, cwd=HERE)
        self.lock = threading.Lock()

    def command(self, op, **fields):
        with self.lock:
            self.process.stdin.write(json.dumps(dict(op=op, **fields)) + "\n")
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"Firefox's driver ended at {op}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox: {op}: {answer['error']}")
        return answer.get("value")  # a script that returns nothing gives no value

    def get(self, url):
        self.command("goto", url=url)

    def refresh(self):
        self.command("reload")

    def execute_script(self, script, *args):
        return self.command("js", script=script, args=list(args))

    def execute_async_script(self, script, *args):
        return self.command("js_async", script=script, args=list(args))

    def press(self, *keys):
        self.command("press", keys=list(keys))

    def click_css(self, selector):
        self.command("click", selector=selector)

    def click_at(self, x, y):
        self.command("mouse_click", x=x, y=y)

    def save_screenshot(self, path):
        self.command("screenshot", path=path)

    def page_errors(self):
        return self.command("errors")

    def quit(self):
        try:
            self.process.stdin.write(json.dumps({"op": "quit"}) + "\n")
            self.process.stdin.flush()
            self.process.wait(timeout=20)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


class WebKitDriver:
    """WebKitGTK's MiniBrowser through WebKitWebDriver and selenium."""

    def __init__(self, width, height, display):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        os.environ["DISPLAY"] = display
        options = Options()
        options.binary_location = MINIBROWSER
        for argument in ("--automation", f"--geometry={width}x{height}",
                         "--media-playback-requires-user-gesture=true"):
            options.add_argument(argument)
        self.driver = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver"), options=options)
        self.driver.set_script_timeout(30)
        self.driver.set_window_size(width, height)  # the window, its toolbar included

    def __getattr__(self, name):
        return getattr(self.driver, name)

    def press(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        named = {"Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "Tab": Keys.TAB, "F1": Keys.F1, "F8": Keys.F8,
                 "F9": Keys.F9}
        ActionChains(self.driver).send_keys(*[named[k] for k in keys]).perform()

    def click_css(self, selector):
        self.driver.find_element("css selector", selector).click()

    def click_at(self, x, y):
        from selenium.webdriver.common.action_chains import ActionChains
        actions = ActionChains(self.driver)
        actions.w3c_actions.pointer_action.move_to_location(int(x), int(y))
        actions.w3c_actions.pointer_action.click()
        actions.perform()

    def page_errors(self):
        return []  # WebKitWebDriver gives no console log


class EngineJourney(Journey):
    """A journey in one engine: the engine's driver stands in for selenium's Chromium."""
    size = (1024, 768)
    touch = False

    def __init__(self, name, url, engine):
        super().__init__(f"{engine.name} {name}", url)
        self.engine = engine

    def start(self):
        self.driver = self.engine.open(*self.size, self.touch)
        if self.url:
            self.driver.get(self.url)

    def keys(self, *keys):
        self.driver.press(*keys)

    def page_errors(self):
        return self.driver.page_errors()

    def click_picture(self, x, y):
        """A click on the picture's pixel (x, y)."""
        cx, cy = self.js("""const r = document.getElementById('screen').getBoundingClientRect(), p = window.zyrPicture;
                            return [r.left + (arguments[0] + 0.5) * r.width / p.width,
                                    r.top + (arguments[1] + 0.5) * r.height / p.height];""", x, y)
        self.driver.click_at(cx, cy)


class LessonJourney(EngineJourney):
    def steps(self):
        self.picture("title")
        self.check("silent before the first key", self.js("return window.zyrSpeaker.context === null"))
        self.keys("Enter")
        self.wait_for("the first key starts the speaker",
                      "const s = window.zyrSpeaker; return s.context && s.context.state === 'running'", 10)
        self.wait_for("the chime's tones reach Web Audio", "return window.zyrSpeaker.changes.length >= 6", 10)
        tones = self.js("return window.zyrSpeaker.changes.filter(c => c.hz > 0).map(c => c.hz)")
        self.check("the chime's tones are 800 Hz", tones and set(tones) == {800}, f"{tones[:6]}")
        self.picture("menu")
        self.title_is("Zyrkonada – Menu główne")
        self.click_picture(150, 88)  # the "F1 -  Cieplo" line
        self.picture("heat_top")
        self.keys("Enter")
        self.picture("heat")
        self.keys("Escape")
        self.picture("menu_again")


class OnScreenKeysJourney(EngineJourney):
    def steps(self):
        self.picture("title")
        if self.js("return document.getElementById('keys').hidden"):
            self.driver.click_css("#keys-toggle")
        self.driver.click_css('#keys [data-key="Enter"]')
        self.picture("menu")
        self.driver.click_css('#keys [data-key="F1"]')
        self.picture("heat_top")
        self.driver.click_css('#keys [data-key="Enter"]')
        self.picture("heat")


class EngineLayoutJourney(EngineJourney):
    """The controls' boxes and contrasts in this engine, measured as in Chromium's layout journey."""
    def steps(self):
        self.picture("title")
        if self.js("return document.getElementById('keys').hidden"):
            self.driver.click_css("#keys-toggle")
        found = self.js(base.CONTROLS_JS)
        vw, vh = found["viewport"]
        picture = found["picture"]
        self.check("the picture is on the page", picture[2] - picture[0] > 100, f"{found}")
        for c in found["controls"]:
            left, top, right, bottom = c["box"]
            self.check(f"{c['name']!r} lies inside the viewport",
                       left >= -0.5 and top >= -0.5 and right <= vw + 0.5 and bottom <= vh + 0.5, f"{c['box']}")
            self.check(f"{c['name']!r} lies off the picture", not base.overlap(c["box"], picture),
                       f"box {c['box']}, picture {picture}")
            self.check(f"{c['name']!r} is at least 24 x 24 px", right - left >= 23.5 and bottom - top >= 23.5,
                       f"{c['box']}")
        worst = {"text": 99, "edge": 99}
        for index in range(len(found["controls"])):
            seen = self.js("const shown = [...document.querySelectorAll('#controls > *, #keys button, #notice button')]"
                           ".filter((e) => e.getClientRects().length > 0);"
                           " return (function () {" + base.CONTRAST_JS + "}).apply(null, [shown[arguments[0]]]);", index)
            for part in worst:
                worst[part] = min(worst[part], seen[part])
        self.check("every control's text and edge stand out at 4.5 : 1", min(worst.values()) >= base.MIN_CONTRAST,
                   f"{worst}")
        self.notes.append(f"{vw} x {vh}: picture {picture[2] - picture[0]:.0f} x {picture[3] - picture[1]:.0f} "
                          f"at ({picture[0]:.0f}, {picture[1]:.0f}), {len(found['controls'])} controls, lowest "
                          f"contrast at rest: text {worst['text']:.1f} : 1, edge {worst['edge']:.1f} : 1")


class PhoneLayoutJourney(EngineLayoutJourney):
    size = (844, 390)


class EngineOfflineJourney(EngineJourney):
    def __init__(self, name, engine, site, root):
        folder = base.site_variant(site, os.path.join(root, f"offline-{engine.name}"))
        os.symlink(os.path.join(root, "ref"), os.path.join(folder, "ref"))
        self.server = base.serve(folder)
        super().__init__(name, f"http://127.0.0.1:{self.server.server_address[1]}/index.html", engine)

    def steps(self):
        self.picture("title")
        self.wait_for("the service worker controls the page", """
            return navigator.serviceWorker.controller !== null""", 30)
        picture = self.js(base.PICTURE_DIGEST_JS)
        self.server.shutdown()
        self.server.server_close()
        self.driver.refresh()
        self.wait_for("the lesson opens with the server stopped", "return window.zyrFirstPresentMs !== undefined")
        time.sleep(0.5)
        self.check("with the server stopped the title is the same picture", self.js(base.PICTURE_DIGEST_JS) == picture)
        self.check("and the page shows no failure", self.js("return !window.zyrFailure"))


class EngineFailuresJourney(base.FailureMessages, EngineJourney):
    touch = True  # Firefox shows the on-screen keys beside the fonts note; WebKit has no touch to give

    def __init__(self, name, engine, site, root):
        super().__init__(name, None, engine)
        self.site = site
        self.root = os.path.join(root, f"variants-{engine.name}")
        self.servers = []

    def steps(self):
        self.files_missing_and_file_address()
        self.fonts_note(44 if self.js("return document.body.classList.contains('touch')") else 24)

    def run(self):
        try:
            super().run()
        finally:
            self.close_servers()


class Firefox:
    name = "firefox"

    def __init__(self, root):
        runtime = os.path.join(root, "pulse")
        os.makedirs(runtime)
        socket = os.path.join(runtime, "native")
        # Without an audio device Firefox never lets Web Audio run: a sink that plays to nowhere.
        self.pulse = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--load=module-null-sink sink_name=zyrkonada",
             f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1"],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=root), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(socket) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.environment = dict(os.environ, PULSE_SERVER=f"unix:{socket}", MOZ_HEADLESS="1")

    def open(self, width, height, touch):
        return FirefoxDriver(width, height, touch, self.environment)

    def close(self):
        self.pulse.terminate()
        self.pulse.wait()


class WebKit:
    name = "webkit"

    def __init__(self, root):
        self.display = ":%d" % (150 + os.getpid() % 600)
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "3840x2200x24", "-nolisten", "tcp",
                                      "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}") and time.monotonic() < deadline:
            time.sleep(0.1)
        self.lock = threading.Lock()  # one session starts at a time

    def open(self, width, height, touch):
        with self.lock:
            return WebKitDriver(width, height, self.display)

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()


def missing_tools():
    needs = {"firefox-esr": shutil.which("firefox-esr"), "node": shutil.which("node"),
             "pulseaudio": shutil.which("pulseaudio"), "WebKitWebDriver": shutil.which("WebKitWebDriver"),
             "MiniBrowser": os.path.exists(MINIBROWSER) and MINIBROWSER, "Xvfb": shutil.which("Xvfb"),
             "puppeteer-core": os.path.isdir(os.path.join(HERE, "node_modules", "puppeteer-core"))}
    return [name for name, found in needs.items() if not found]


def main():
    args = base.parse_arguments()
    if not os.path.exists(os.path.join(args.site, "index.html")):
        base.skip(f"no browser build in {args.site} (bash scripts/build-web.sh makes it)")
    missing = missing_tools()
    if missing:
        base.skip(f"missing {', '.join(missing)} (bash scripts/install-deps.sh installs them)")
    with tempfile.TemporaryDirectory() as root:
        for name in os.listdir(args.site):
            os.symlink(os.path.join(os.path.abspath(args.site), name), os.path.join(root, name))
        base.reference_shots(args.replay, os.path.join(root, "ref"))
        server = base.serve(root)
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        engines = [Firefox(root), WebKit(root)]
        journeys = []
        for engine in engines:
            journeys += [LessonJourney("journey", url, engine), OnScreenKeysJourney("keys", url, engine),
                         EngineLayoutJourney("layout", url, engine), PhoneLayoutJourney("phone layout", url, engine),
                         EngineOfflineJourney("offline", engine, args.site, root),
                         EngineFailuresJourney("failures", engine, args.site, root)]
        took_s = base.run_side_by_side(journeys)
        server.shutdown()
        for engine in engines:
            engine.close()
    return base.verdict(journeys, took_s)


if __name__ == "__main__":
    sys.exit(main())
