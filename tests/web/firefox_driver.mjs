// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's firefox-esr over WebDriver BiDi (puppeteer-core), for the web test: one JSON command a line on
// standard input, one JSON answer a line on standard output ({value} or {error}).
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const [width, height, touch] = [Number(process.argv[2]), Number(process.argv[3]), process.argv[4] === 'touch'];
// A Polish classroom's browser: the page follows its preferred languages when the address names none.
const prefs = {'media.autoplay.default': 0, 'browser.cache.disk.enable': false, 'intl.accept_languages': 'pl'};
if (touch) Object.assign(prefs, {'dom.maxtouchpoints.testing.value': 5, 'dom.w3c_touch_events.enabled': 1});
const browser = await puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                                        headless: true, extraPrefsFirefox: prefs,
                                        args: [`--width=${width}`, `--height=${height}`]});
const page = (await browser.pages())[0] || await browser.newPage();
await page.setViewport({width, height});
const errors = [];
page.on('pageerror', (error) => errors.push(String(error)));

// The script's body runs as a function of its arguments; an asynchronous one is given a callback last.
function run(source, args, callback) {
  return page.evaluate((source, args, callback) => {
    const body = new Function(source);
    if (!callback) return body.apply(null, args);
    return new Promise((done) => body.apply(null, args.concat([done])));
  }, source, args, callback);
}

const commands = {
  goto: (c) => page.goto(c.url).then(() => null),
  reload: () => page.reload().then(() => null),
  js: (c) => run(c.script, c.args || [], false),
  js_async: (c) => run(c.script, c.args || [], true),
  press: async (c) => {  // "Shift+Tab": the modifiers held around the key
    for (const key of c.keys) {
      const modifiers = key.split('+'), main = modifiers.pop();
      for (const m of modifiers) await page.keyboard.down(m);
      await page.keyboard.press(main === 'Space' ? ' ' : main);
      for (const m of modifiers.reverse()) await page.keyboard.up(m);
    }
    return null;
  },
  viewport: (c) => page.setViewport({width: c.width, height: c.height}).then(() => null),
  click: (c) => page.click(c.selector).then(() => null),
  mouse_click: (c) => page.mouse.click(c.x, c.y).then(() => null),
  screenshot: (c) => page.screenshot({path: c.path}).then(() => null),
  errors: () => errors.splice(0),
  quit: () => browser.close().then(() => process.exit(0)),
};

const lines = readline.createInterface({input: process.stdin});
for await (const line of lines) {
  const command = JSON.parse(line);
  let answer;
  try {
    answer = {value: await commands[command.op](command)};
  } catch (error) {
    answer = {error: String(error && error.message || error)};
  }
  process.stdout.write(JSON.stringify(answer === undefined ? {value: null} : answer) + '\n');
}
await browser.close();
