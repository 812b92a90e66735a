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
  layout    the controls' boxes (inside the viewport, off the picture, at least 44 x 44 px on touch, 24 x 24
            elsewhere, the picture large enough; with the settings open where the buttons wait behind them) and
            contrasts at a laptop's size and at phones' upright and turned;
  keyboard  Tab through every control with a ring that stands out and back to the picture, Enter and Space
            press, Esc gives the keys back; on a small phone the same through "Ustawienia";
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

# No __pycache__ in the source tree, where the licence and package checks would find it.
sys.dont_write_bytecode = True
import web_page_test as base  # noqa: E402
from web_page_test import Journey  # noqa: E402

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

    def resize(self, width, height):
        self.command("viewport", width=width, height=height)

    def take_focus(self):
        pass  # headless Firefox's window never has the system focus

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
        named = {"Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "Tab": Keys.TAB, "Space": Keys.SPACE, "F1": Keys.F1,
                 "F8": Keys.F8, "F9": Keys.F9}
        for key in keys:
            chain = ActionChains(self.driver)
            if key.startswith("Shift+"):
                chain.key_down(Keys.SHIFT).send_keys(named[key[len("Shift+"):]]).key_up(Keys.SHIFT)
            else:
                chain.send_keys(named[key])
            chain.perform()

    def resize(self, width, height):
        self.driver.set_window_size(width, height)  # the window, its toolbar included

    def take_focus(self):
        """The X input focus for this browser's windows: with no window manager on Xvfb nobody gives it, and
        without it no element of the page matches :focus. One session at a time can have it."""
        for browser in child_processes(self.driver.service.process.pid):
            found = subprocess.run(["xdotool", "search", "--pid", str(browser)], capture_output=True, text=True)
            for window in found.stdout.split():
                subprocess.run(["xdotool", "windowfocus", window], capture_output=True)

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


def child_processes(pid):
    """The processes whose parent is pid."""
    children = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as f:
                if entry.isdigit() and int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                    children.append(int(entry))
        except OSError:
            pass
    return children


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


class EngineLayoutJourney(EngineJourney, base.LayoutJourney):
    """The controls' boxes, as in Chromium's layout journey (with the settings open where the buttons wait
    behind them), and their contrasts at rest, at each size of the table in one session."""
    sizes = [(1024, 768)]

    def steps(self):
        for width, height in self.sizes:
            self.driver.resize(width, height)
            self.driver.refresh()
            self.picture("title")
            self.show_keys()
            vw, vh = self.js("return [document.documentElement.clientWidth, document.documentElement.clientHeight]")
            touch = self.js("return document.body.classList.contains('touch')")
            what = f"{width} x {height} ({vw} x {vh} inside){' with touch' if touch else ''}"
            self.measure_settings_too(what, 44 if touch else 24)
            self.contrasts(what)

    def show_keys(self):
        if self.js("return document.getElementById('keys').hidden"):
            self.driver.click_css("#keys-toggle")

    def contrasts(self, what):
        worst = {"text": 99, "edge": 99}
        count = len(self.js(base.SHOWN_CONTROLS_JS))
        for index in range(count):
            seen = self.js("const shown = [...document.querySelectorAll('#controls > *, #keys button, #notice button')]"
                           ".filter((e) => e.getClientRects().length > 0);"
                           " return (function () {" + base.CONTRAST_JS + "}).apply(null, [shown[arguments[0]]]);", index)
            for part in worst:
                worst[part] = min(worst[part], seen[part])
        self.check(f"{what}: every control's text and edge stand out at 4.5 : 1",
                   min(worst.values()) >= base.MIN_CONTRAST, f"{worst}")
        self.notes.append(f"{what}: lowest contrast at rest over {count} controls: text {worst['text']:.1f} : 1, "
                          f"edge {worst['edge']:.1f} : 1")


class PhoneLayoutJourney(EngineLayoutJourney):
    """Phones upright and turned, with touch where the engine gives it (Firefox; WebKitGTK has none)."""
    touch = True
    sizes = [(320, 480), (480, 320), (360, 780), (780, 360), (844, 390), (390, 844)]


class EngineKeyboardJourney(EngineJourney, base.SettingsKeyboardJourney):
    """Chromium's keyboard journey, then its settings journey on a small phone, in one session."""
    def start(self):
        super().start()
        self.driver.take_focus()

    def press_named(self, *names):
        self.driver.press(*names)

    def steps(self):
        base.KeyboardJourney.steps(self)
        self.driver.resize(480, 320)
        self.driver.refresh()
        base.SettingsKeyboardJourney.steps(self)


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
                         EngineKeyboardJourney("keyboard", url, engine),
                         EngineOfflineJourney("offline", engine, args.site, root),
                         EngineFailuresJourney("failures", engine, args.site, root)]
        took_s = base.run_side_by_side(journeys)
        server.shutdown()
        for engine in engines:
            engine.close()
    return base.verdict(journeys, took_s)


if __name__ == "__main__":
    sys.exit(main())
