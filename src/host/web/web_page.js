// The page's side of the web host: suspended waits, the canvas, the speaker through Web Audio, the end.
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

  $ZyrCanvas: {element: null, context: null, image: null, firstPresentMs: null},

  zyr_web_has_canvas__deps: ['$ZyrCanvas'],
  zyr_web_has_canvas: function() {
    ZyrCanvas.element = document.getElementById('screen');
    if (!ZyrCanvas.element) return 0;
    ZyrCanvas.context = ZyrCanvas.element.getContext('2d', {alpha: false});
    return ZyrCanvas.context ? 1 : 0;
  },

  zyr_web_present__deps: ['$ZyrCanvas'],
  zyr_web_present: function(rgba, width, height) {
    var canvas = ZyrCanvas.element;
    if (canvas.width !== width || canvas.height !== height || ZyrCanvas.image === null) {
      canvas.width = width;
      canvas.height = height;
      ZyrCanvas.image = ZyrCanvas.context.createImageData(width, height);
    }
    ZyrCanvas.image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    ZyrCanvas.context.putImageData(ZyrCanvas.image, 0, 0);
    if (ZyrCanvas.firstPresentMs === null) {
      ZyrCanvas.firstPresentMs = performance.now();
      window.zyrFirstPresentMs = ZyrCanvas.firstPresentMs;
    }
  },

  zyr_web_page_width_px: function() {
    return Math.floor(window.innerWidth * (window.devicePixelRatio || 1));
  },
  zyr_web_page_height_px: function() {
    return Math.floor(window.innerHeight * (window.devicePixelRatio || 1));
  },

  zyr_web_place_canvas__deps: ['$ZyrCanvas'],
  zyr_web_place_canvas: function(width, height) {
    var ratio = window.devicePixelRatio || 1;
    ZyrCanvas.element.style.width = (width / ratio) + 'px';
    ZyrCanvas.element.style.height = (height / ratio) + 'px';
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
    context: null, oscillator: null, gain: null, hz: 0, sounding: false, offsetS: null,
    latencyS: 0.04, rampS: 0.002, level: 0.25, changes: [],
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
      if (ZyrSpeaker.hz > 0) ZyrSpeaker.apply(ZyrSpeaker.hz, context.currentTime);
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
          ZyrSpeaker.offsetS = null;  // the audio clock stands still while suspended
        }, (ZyrSpeaker.idleS + ZyrSpeaker.latencyS + ZyrSpeaker.rampS) * 1000);
      } else if (context.state === 'suspended') {
        context.resume();
      }
    },
    // Program time to audio time: one fixed offset, taken again when the program falls behind or drifts.
    audioTime: function(atMs) {
      var now = ZyrSpeaker.context.currentTime;
      var t = ZyrSpeaker.offsetS === null ? -1 : atMs / 1000 + ZyrSpeaker.offsetS;
      if (t < now || t > now + 1) {
        ZyrSpeaker.offsetS = now + ZyrSpeaker.latencyS - atMs / 1000;
        t = now + ZyrSpeaker.latencyS;
      }
      return t;
    },
    apply: function(hz, t) {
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
      ZyrSpeaker.changes.push({hz: hz, at: t});
      if (ZyrSpeaker.changes.length > 4096) ZyrSpeaker.changes.splice(0, 2048);
    }
  },

  zyr_web_tone__deps: ['$ZyrSpeaker'],
  zyr_web_tone__postset:
      'window.zyrSpeaker = ZyrSpeaker;' +
      '["keydown", "mousedown", "touchstart"].forEach(function(type) {' +
      '  window.addEventListener(type, ZyrSpeaker.start, {capture: true});' +
      '});',
  zyr_web_tone: function(hz, atMs) {
    ZyrSpeaker.hz = hz;
    if (ZyrSpeaker.context === null) return;
    ZyrSpeaker.wakeForTone(hz);
    ZyrSpeaker.apply(hz, ZyrSpeaker.audioTime(atMs));
  },

  zyr_web_show_end: function(code) {
    window.zyrExitCode = code;
    var end = document.getElementById('end');
    if (!end) return;
    var reason = document.getElementById('end-reason');
    if (reason) {
      reason.textContent = code === 0 ? 'Koniec lekcji.' :
          code === 255 ? 'Lekcja przerwana klawiszami Ctrl+Break.' :
          'Grafika nie wystartowala.';
    }
    var status = document.getElementById('end-code');
    if (status) status.textContent = 'Kod wyjscia: ' + code;
    end.hidden = false;
    end.querySelector('button').focus();
  },
});
