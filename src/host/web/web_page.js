// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the page: suspended waits, the speaker through Web Audio; the picture, the screen
// reader's texts, typed lines and the end go to page.js.
mergeInto(LibraryManager.library, {
  $ZyrWait: {timer: null, wakeUp: null},

  zyr_web_wait_ms__deps: ['$ZyrWait'],
  zyr_web_wait_ms: function(ms) {
    Asyncify.handleSleep(function(wakeUp) {
      ZyrWait.wakeUp = wakeUp;
      ZyrWait.timer = setTimeout(function() {
        ZyrWait.timer = null;
        ZyrWait.wakeUp = null;
        wakeUp();
      }, ms);
    });
  },

  // Resumes the program after the event handler that called it has returned.
  zyr_web_wake__deps: ['$ZyrWait'],
  zyr_web_wake: function() {
    if (ZyrWait.wakeUp === null) return;
    var wakeUp = ZyrWait.wakeUp;
    clearTimeout(ZyrWait.timer);
    ZyrWait.timer = null;
    ZyrWait.wakeUp = null;
    setTimeout(wakeUp, 0);
  },

  zyr_web_now_ms: function() {
    return performance.now();
  },

  // The teacher's pace: the program's clock runs speed times the page's from the last change on. A change
  // ends the current wait, so that a delay under way is shortened (or lengthened) at once.
  $ZyrPace__deps: ['zyr_web_wake', '$ZyrSpeaker'],
  $ZyrPace: {
    speed: 1, pageAnchorMs: 0, programAnchorMs: 0,
    paused: false,
    programMs: function() {
      if (ZyrPace.paused) return ZyrPace.programAnchorMs;
      return ZyrPace.programAnchorMs + (performance.now() - ZyrPace.pageAnchorMs) * ZyrPace.speed;
    },
    // Pause: the program's clock stands still and the speaker falls silent until the pause ends.
    hold: function(paused) {
      if (paused === ZyrPace.paused) return;
      ZyrPace.programAnchorMs = ZyrPace.programMs();
      ZyrPace.pageAnchorMs = performance.now();
      ZyrPace.paused = paused;
      ZyrSpeaker.hold(paused);
      if (window.zyrPage) window.zyrPage.showPaused(paused);
      _zyr_web_wake();
    },
    set: function(speed) {
      if ((window.zyrPaces || [1]).indexOf(speed) < 0 || speed === ZyrPace.speed) return;
      ZyrPace.programAnchorMs = ZyrPace.programMs();
      ZyrPace.pageAnchorMs = performance.now();
      ZyrPace.speed = speed;
      _zyr_web_wake();
    }
  },
  zyr_web_program_ms__deps: ['$ZyrPace'],
  zyr_web_program_ms__postset:
      'if (window.zyrPage) ZyrPace.set(window.zyrPage.speed());' +  // the pace the page kept
      'window.zyrSetSpeed = function(speed) { ZyrPace.set(Number(speed)); };' +
      'window.zyrSpeed = function() { return ZyrPace.speed; };' +
      'window.zyrSetPaused = function(paused) { ZyrPace.hold(paused); };' +
      'window.zyrPaused = function() { return ZyrPace.paused; };' +
      'window.zyrProgramMs = function() { return ZyrPace.programMs(); };',
  zyr_web_program_ms: function() {
    return ZyrPace.programMs();
  },
  zyr_web_paused__deps: ['$ZyrPace'],
  zyr_web_paused: function() {
    return ZyrPace.paused ? 1 : 0;
  },
  zyr_web_hold__deps: ['$ZyrPace'],
  zyr_web_hold: function(paused) {
    ZyrPace.hold(paused !== 0);
  },

  zyr_web_speed__deps: ['$ZyrPace'],
  zyr_web_speed: function() {
    return ZyrPace.speed;
  },
  zyr_web_page_ms_at__deps: ['$ZyrPace'],
  zyr_web_page_ms_at: function(programMs) {
    return ZyrPace.pageAnchorMs + (programMs - ZyrPace.programAnchorMs) / ZyrPace.speed;
  },

  // The canvas and the page around it are page.js's (window.zyrPage).
  zyr_web_has_canvas: function() {
    return window.zyrPage && document.getElementById('screen') ? 1 : 0;
  },

  zyr_web_present: function(rgba, width, height, x, y, areaWidth, areaHeight) {
    window.zyrPage.present(HEAPU8, rgba, width, height, x, y, areaWidth, areaHeight);
  },

  // The language the page chose (?lang=, the browser's preferred languages), as the catalogues name it.
  zyr_web_language: function(out, size) {
    stringToUTF8(window.zyrPage ? window.zyrPage.language() : 'pl', out, size);
  },

  zyr_web_name_screen: function(topic, label) {
    window.zyrPage.nameScreen(UTF8ToString(topic), UTF8ToString(label));
  },
  zyr_web_say: function(text) {
    window.zyrPage.say(UTF8ToString(text));
  },
  zyr_web_clear_said: function() {
    window.zyrPage.clearSaid();
  },

  // The page's keys by name: on-screen keys and what its input element was given.
  zyr_web_line_typing__postset:
      'window.zyrPressKey = function(name) {' +
      '  if (!runtimeInitialized) return;' +
      '  var top = stackSave();' +
      '  _zyr_web_page_key(allocateUTF8OnStack(name));' +
      '  stackRestore(top);' +
      '};',
  zyr_web_key_areas: function(areas) {
    window.zyrPage.keyAreas(UTF8ToString(areas));
  },
  zyr_web_line_typing: function(typing) {
    window.zyrPage.lineTyping(typing !== 0);
  },

  // The page's contrast toggle: asked once at the start, then each change handed to the program at once.
  zyr_web_high_contrast__postset:
      'window.zyrSetContrast = function(high) {' +
      '  if (runtimeInitialized) _zyr_web_page_contrast(high ? 1 : 0);' +
      '};',
  zyr_web_high_contrast: function() {
    return window.zyrPage && window.zyrPage.highContrast() ? 1 : 0;
  },

  zyr_web_start_topic: function(name, size) {
    var topic = window.zyrPage ? window.zyrPage.startTopic() : '';
    stringToUTF8(topic, name, size);
  },

  zyr_web_unknown_topic: function(name) {
    if (window.zyrPage) window.zyrPage.unknownTopic(UTF8ToString(name));
  },

  zyr_web_toggle_fullscreen__postset: 'window.zyrToggleFullscreen = _zyr_web_toggle_fullscreen;',
  zyr_web_toggle_fullscreen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function() {});
    }
  },

  // Browsers start audio only from a key or a click: until then the tones are only remembered.
  $ZyrSpeaker: {
    context: null, oscillator: null, gain: null, hz: 0, sounding: false,
    latencyS: 0.04, rampS: 0.002, level: 0.25, changes: [],
    // The audio clock's lead over the page's, whether it was seen running steadily, and the audio time it last
    // started running from.
    leadS: null, steadyLead: false, resumedS: 0, settleS: 0.1,
    start: function() {
      if (ZyrSpeaker.context !== null) return;
      var AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      var context = new AudioContext();
      ZyrSpeaker.context = context;
      ZyrSpeaker.oscillator = context.createOscillator();
      ZyrSpeaker.oscillator.type = 'square';
      ZyrSpeaker.gain = context.createGain();
      ZyrSpeaker.gain.gain.value = 0;
      ZyrSpeaker.oscillator.connect(ZyrSpeaker.gain);
      ZyrSpeaker.gain.connect(context.destination);
      ZyrSpeaker.oscillator.start();
      context.resume();
      if (ZyrSpeaker.hz > 0) ZyrSpeaker.apply(ZyrSpeaker.hz, context.currentTime, performance.now());
    },
    // A silent speaker lets the audio device rest after half a second; the next tone takes it again.
    suspendTimer: null, idleS: 0.5,
    wakeForTone: function(hz) {
      clearTimeout(ZyrSpeaker.suspendTimer);
      ZyrSpeaker.suspendTimer = null;
      var context = ZyrSpeaker.context;
      if (hz === 0) {
        ZyrSpeaker.suspendTimer = setTimeout(function() {
          ZyrSpeaker.suspendTimer = null;
          context.suspend();
          ZyrSpeaker.leadS = null;  // the audio clock stands still while suspended
        }, (ZyrSpeaker.idleS + ZyrSpeaker.latencyS + ZyrSpeaker.rampS) * 1000);
      } else if (context.state === 'suspended') {
        ZyrSpeaker.resumedS = context.currentTime;
        context.resume();
      }
    },
    // Page time to audio time by the audio clock's lead, so that each tone sounds at its stamp however late
    // the page's timer woke. Until the clock has run a tenth of a second since it (re)started (it stands, then
    // leaps while the device takes its first buffers) the lead only grows, which keeps the tones in order;
    // then it changes only when the clock has run a whole latency ahead (it also stalls a little under load)
    // or fallen a second behind. A tone whose time has passed sounds at once and the next keep theirs.
    audioTime: function(atMs) {
      var now = ZyrSpeaker.context.currentTime, lead = now - performance.now() / 1000, kept = ZyrSpeaker.leadS;
      var slack = ZyrSpeaker.steadyLead ? ZyrSpeaker.latencyS : 0;
      if (kept === null || lead > kept + slack || lead < kept - 1) ZyrSpeaker.leadS = lead;
      ZyrSpeaker.steadyLead = now >= ZyrSpeaker.resumedS + ZyrSpeaker.settleS;
      return Math.max(atMs / 1000 + ZyrSpeaker.leadS + ZyrSpeaker.latencyS, now);
    },
    // A pause silences the tone under way, and its end sounds the program's tone again.
    hold: function(held) {
      if (ZyrSpeaker.context === null) return;
      var t = ZyrSpeaker.context.currentTime + ZyrSpeaker.latencyS;
      ZyrSpeaker.wakeForTone(held ? 0 : ZyrSpeaker.hz);
      ZyrSpeaker.apply(held ? 0 : ZyrSpeaker.hz, t, performance.now());
    },
    // Each change is kept with its audio time, the page time it was stamped with and the page time it was made.
    apply: function(hz, t, stampMs) {
      var gain = ZyrSpeaker.gain.gain;
      if (hz > 0) {
        ZyrSpeaker.oscillator.frequency.setValueAtTime(hz, t);
        if (!ZyrSpeaker.sounding) {
          gain.setValueAtTime(0, t);
          gain.linearRampToValueAtTime(ZyrSpeaker.level, t + ZyrSpeaker.rampS);
        }
      } else if (ZyrSpeaker.sounding) {
        gain.setValueAtTime(ZyrSpeaker.level, t);
        gain.linearRampToValueAtTime(0, t + ZyrSpeaker.rampS);
      }
      ZyrSpeaker.sounding = hz > 0;
      ZyrSpeaker.changes.push({hz: hz, at: t, stampMs: stampMs, madeMs: performance.now()});
      if (ZyrSpeaker.changes.length > 4096) ZyrSpeaker.changes.splice(0, 2048);
    }
  },

  zyr_web_tone__deps: ['$ZyrSpeaker', '$ZyrPace'],
  zyr_web_tone__postset:
      'window.zyrSpeaker = ZyrSpeaker;' +
      '["keydown", "mousedown", "touchstart", "pointerdown"].forEach(function(type) {' +
      '  window.addEventListener(type, ZyrSpeaker.start, {capture: true});' +
      '});',
  zyr_web_tone: function(hz, atMs) {
    ZyrSpeaker.hz = hz;
    // A tone made as a pause begins (the program's timer was overdue) sounds when the pause ends.
    if (ZyrSpeaker.context === null || ZyrPace.paused) return;
    ZyrSpeaker.wakeForTone(hz);
    ZyrSpeaker.apply(hz, ZyrSpeaker.audioTime(atMs), atMs);
  },

  zyr_web_show_end: function(code) {
    window.zyrPage.showEnd(code);
  },
});
