// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's speaker (web_page.js) against audio clocks as Chromium's behaves, measured on a loaded machine:
// it stands at 0 when the first key opens it and then leaps while the device takes its first buffers, it
// moves in steps of a device buffer, it stalls a little now and then, and the page's timers wake late. The
// program's tones are stamped with their due times; each must sound at its stamp, whatever the lateness.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import vm from 'node:vm';

const libraryFile = process.argv[2];

// A speaker with a fake page clock and audio context; its timers run when the test says.
function speaker() {
  const page = {pageMs: 0}, timers = [];
  const context = {
    currentTime: 0, state: 'running',
    suspend() { this.state = 'suspended'; }, resume() { this.state = 'running'; },
  };
  const param = {setValueAtTime() {}, linearRampToValueAtTime() {}};
  const sandbox = {
    LibraryManager: {library: {}}, performance: {now: () => page.pageMs},
    setTimeout: (run) => timers.push(run), clearTimeout: (id) => { if (id) timers[id - 1] = null; },
  };
  sandbox.mergeInto = (library, entries) => Object.assign(library, entries);
  vm.runInNewContext(fs.readFileSync(libraryFile, 'utf8'), sandbox);
  const library = sandbox.LibraryManager.library;
  sandbox.ZyrSpeaker = library.$ZyrSpeaker;
  sandbox.ZyrPace = library.$ZyrPace;
  Object.assign(sandbox.ZyrSpeaker, {context, oscillator: {frequency: param}, gain: {gain: param}});
  const runTimers = () => timers.splice(0).forEach((run) => run && run());
  return {page, context, runTimers, tone: (hz, stampMs) => library.zyr_web_tone(hz, stampMs),
          changes: sandbox.ZyrSpeaker.changes};
}

// The chime's changes, 80 ms apart from page time 1000 on: each made when the timer woke, lateMs after its
// stamp, the audio clock then at audioS(wokeMs).
function playChime(s, count, lateMs, audioS) {
  for (let i = 0; i < count; ++i) {
    const stampMs = 1000 + 80 * i;
    s.page.pageMs = stampMs + lateMs(i);
    s.context.currentTime = audioS(s.page.pageMs);
    s.tone(i % 2 === 0 ? 800 : 0, stampMs);
  }
}

// An audio clock standing at fromS until page time startMs, then running in 10 ms buffers leadMs ahead.
const device = (startMs, leadMs, fromS = 0) => (pageMs) =>
  fromS + (pageMs < startMs ? 0 : Math.floor((pageMs - startMs + leadMs) / 10) * 0.01);

const cases = [
  {what: 'the clock stands at 0 for the first tone, then leaps 35 ms ahead', late: (i) => [0, 3, 1, 7, 2, 16][i % 6],
   audio: device(1001.5, 35)},
  {what: 'the clock lags 16 ms as the lead is taken', late: (i) => [2, 12, 5][i % 3],
   audio: (ms) => device(1000, 30)(ms) - (ms < 1300 ? 0.016 : 0)},
  {what: 'the device starts 150 ms after the key', late: (i) => [0, 3, 16, 1, 7][i % 5], audio: device(1150, 35)},
];

// Each change at or after the one before, and none in the audio clock's past.
function inOrderAhead(changes, audioS) {
  changes.forEach((change, i) => {
    assert.ok(change.at >= audioS(change.madeMs), `change ${i} at ${change.at}, in the past`);
    assert.ok(i === 0 || change.at >= changes[i - 1].at, `change ${i} at ${change.at}, before the one before`);
  });
}

// From the chime's second beat on (its first sounds while the key's audio device starts), 80 ms apart.
function keepTime(changes) {
  for (let i = 3; i < changes.length; ++i) {
    const apart = (changes[i].at - changes[i - 1].at) * 1000;
    assert.ok(Math.abs(apart - 80) < 1e-6, `change ${i} ${apart} ms after the one before`);
  }
}

for (const c of cases) {
  test(`every beat at its stamp: ${c.what}`, () => {
    const s = speaker();
    playChime(s, 40, c.late, c.audio);
    inOrderAhead(s.changes, c.audio);
    keepTime(s.changes);
  });
}

test('a timer later than the latency: that change sounds at once, the next at their stamps', () => {
  const s = speaker();
  playChime(s, 20, (i) => (i === 10 ? 70 : 2), device(1000, 30));
  const late = s.changes[10];
  assert.equal(late.at, device(1000, 30)(late.madeMs));
  assert.ok(Math.abs((s.changes[11].at - s.changes[9].at) * 1000 - 160) < 1e-6);
  assert.ok(Math.abs((s.changes[19].at - s.changes[11].at) * 1000 - 640) < 1e-6);
});

test('after the speaker rested, the clock that stood still is taken afresh', () => {
  const s = speaker();
  playChime(s, 4, () => 0, device(1000, 30));
  s.runTimers();  // the rest after half a second of silence
  assert.equal(s.context.state, 'suspended');
  // The next tone 8 s later takes the device again; it runs 3.5 ms later from where it stood, 35 ms ahead.
  const audio = device(9003.5, 35, s.context.currentTime);
  const resumed = s.changes.length;
  for (let i = 0; i < 12; ++i) {
    s.page.pageMs = 9000 + 80 * i + [0, 20][i % 2];
    s.context.currentTime = audio(s.page.pageMs);
    s.tone(i % 2 === 0 ? 800 : 0, 9000 + 80 * i);
  }
  inOrderAhead(s.changes.slice(resumed), audio);
  keepTime(s.changes.slice(resumed));
});
