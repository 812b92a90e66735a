// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the lesson: what it says when the lesson cannot start, the picture's size on the page, the
// on-screen keys and the input element for typed lines, the texts a screen reader follows, the offline cache.
// The program's side (web_page.js) calls window.zyrPage; it gives keys back through window.zyrPressKey.
(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var canvas = byId('screen');

  // The page's language: ?lang=CODE, else the first of the browser's preferred languages the lesson has, else
  // its own Polish. texts.js (made from po/page/CODE.po) gives each Polish text of the page in the others; t()
  // says a text in the page's language, "%s" taking its arguments in turn.
  var texts = window.zyrTexts || {};
  var language = (function () {
    var known = function (code) { return code === 'pl' || Object.prototype.hasOwnProperty.call(texts, code); };
    var asked = /[?&]lang=([a-z]+)(&|$)/.exec(location.search);
    if (asked && known(asked[1])) return asked[1];
    var preferred = navigator.languages || [navigator.language || ''];
    for (var i = 0; i < preferred.length; ++i) {
      var code = String(preferred[i]).toLowerCase().split('-')[0];
      if (known(code)) return code;
    }
    return 'pl';
  })();
  function t(text) {
    var table = texts[language] || {};
    var said = Object.prototype.hasOwnProperty.call(table, text) ? table[text] : text;
    for (var i = 1; i < arguments.length; ++i) said = said.replace('%s', arguments[i]);
    return said;
  }
  // The texts index.html holds: each element's own text and its title and aria-label.
  function translateTree(root) {
    document.documentElement.lang = language;
    Array.prototype.forEach.call(root.querySelectorAll('*'), function (element) {
      ['title', 'aria-label'].forEach(function (name) {
        if (element.hasAttribute(name)) element.setAttribute(name, t(element.getAttribute(name)));
      });
      Array.prototype.forEach.call(element.childNodes, function (node) {
        var text = node.nodeType === 3 ? node.nodeValue.trim() : '';
        if (text) node.nodeValue = node.nodeValue.replace(text, t(text));
      });
    });
  }
  translateTree(document.body);

  // Failures: one message in place of the lesson, with what to do.
  var serveHint = [t('Udostępnij folder lekcji przez serwer WWW, np. poleceniem '),
                   {code: 'python3 -m http.server 8000'}, t(' uruchomionym w tym folderze, i otwórz adres '),
                   {code: 'http://127.0.0.1:8000/'}, '.'];

  function fill(element, parts) {
    element.textContent = '';
    parts.forEach(function (part) {
      if (typeof part === 'string') {
        element.appendChild(document.createTextNode(part));
      } else {
        var code = document.createElement('code');
        code.textContent = part.code;
        element.appendChild(code);
      }
    });
  }

  function fail(reason, hint) {
    if (window.zyrFailure) return;  // the first reason is the one to mend
    window.zyrFailure = reason;
    byId('failure-reason').textContent = reason;
    fill(byId('failure-hint'), hint);
    byId('failure').hidden = false;
    ['stage', 'panel'].forEach(function (id) { byId(id).hidden = true; });
  }

  function fileMissing(name, detail) {
    fail(t('Nie udało się pobrać pliku %s (%s).', name, detail),
         [t('Sprawdź, czy plik '), {code: name}, t(' leży na serwerze w folderze lekcji, obok '),
          {code: 'index.html'}, t(', i odśwież stronę.')]);
  }

  // The program's .wasm, fetched here so a failure can name the file.
  function instantiateWasm(imports, receive) {
    var name = 'zyrkonada.wasm';
    fetch(name).then(function (response) {
      if (!response.ok) throw {file: name, detail: 'HTTP ' + response.status + ' ' + response.statusText};
      return response.arrayBuffer();
    }, function () {
      throw {file: name, detail: t('brak połączenia z serwerem')};
    }).then(function (bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }).catch(function (error) {
      if (error && error.file) {
        fileMissing(error.file, error.detail);
      } else {
        fail(t('Plik zyrkonada.wasm jest uszkodzony: %s', error),
             [t('Skopiuj folder lekcji na serwer jeszcze raz i odśwież stronę.')]);
      }
    });
    return {};
  }

  // Fonts that could not be fetched: the lesson goes on in the fallback font, and the page says so once.
  function fontsMissing(names) {
    if (names.length === 0) return;
    window.zyrFontsMissing = names;
    showNotice(t('Brak czcionek lekcji (%s w folderze fonts/): napisy są w czcionce zastępczej. Aby je ' +
                 'poprawić, skopiuj folder fonts/ na serwer obok index.html.', names.join(', ')));
  }

  function showNotice(text) {
    byId('notice-text').textContent = text;
    byId('notice').hidden = false;
    arrange();
  }
  byId('notice').querySelector('button').addEventListener('click', function () {
    byId('notice').hidden = true;
    arrange();
    canvas.focus({preventScroll: true});
  });

  // The picture: the program draws into an unseen 640 x 480 (or 640 x 400) canvas. The shown canvas has the
  // device pixels of the largest 4:3 box the page fits; the picture reaches it enlarged by whole multiples
  // with nearest-neighbour (to the next multiple at least as large as the box) and then scaled down the last
  // fraction with bilinear smoothing, which blurs each edge over at most one device pixel.
  var picture = document.createElement('canvas');
  picture.width = 640;
  picture.height = 480;
  var pictureContext = picture.getContext('2d', {alpha: false});
  var enlarged = document.createElement('canvas');
  var enlargedContext = enlarged.getContext('2d', {alpha: false});
  var screenContext = canvas.getContext('2d', {alpha: false});
  var image = null;
  var multiple = {x: 1, y: 1};
  var wholePixels = localStorage.getItem('zyrkonada.wholePixels') === '1';
  window.zyrPicture = picture;
  var presents = window.zyrPresents = {whole: 0, areas: 0};  // how much each change redrew

  // The 4:3 box in device pixels: the largest that fits, or whole multiples of 640 x 480 where they fit.
  function fitBox(widthPx, heightPx) {
    var scale = Math.min(widthPx / 640, heightPx / 480);
    if (wholePixels && scale >= 1) scale = Math.floor(scale);
    return {width: Math.min(widthPx, Math.round(640 * scale)), height: Math.min(heightPx, Math.round(480 * scale))};
  }

  function layout() {
    var stage = byId('stage');
    var ratio = window.devicePixelRatio || 1;
    var page = {width: Math.floor(stage.clientWidth * ratio), height: Math.floor(stage.clientHeight * ratio)};
    var box = fitBox(page.width, page.height);
    multiple = {x: Math.max(1, Math.ceil(box.width / picture.width)),
                y: Math.max(1, Math.ceil(box.height / picture.height))};
    enlarged.width = picture.width * multiple.x;
    enlarged.height = picture.height * multiple.y;
    canvas.width = box.width;
    canvas.height = box.height;
    canvas.style.width = box.width / ratio + 'px';
    canvas.style.height = box.height / ratio + 'px';
    // Centred on whole device pixels, so the page does not resample it again.
    canvas.style.left = Math.floor((page.width - box.width) / 2) / ratio + 'px';
    canvas.style.top = Math.floor((page.height - box.height) / 2) / ratio + 'px';
    canvas.style.imageRendering = 'pixelated';  // one canvas pixel to one device pixel: nothing to smooth
    window.zyrLayout = {box: [box.width, box.height], multiple: [multiple.x, multiple.y], ratio: ratio};
    drawArea(0, 0, picture.width, picture.height);
  }

  // A small area (the cursor's cell) is enlarged through canvases of its own size, not through the enlarged
  // picture (25 MB at 4K), which a browser may copy whole when a canvas it has drawn from changes again.
  var piece = document.createElement('canvas');
  var pieceContext = piece.getContext('2d', {alpha: false});
  var enlargedPiece = document.createElement('canvas');
  var enlargedPieceContext = enlargedPiece.getContext('2d', {alpha: false});
  function resize(target, width, height) {
    if (target.width !== width || target.height !== height) {
      target.width = width;
      target.height = height;
    }
  }
  // The enlarged picture's area x0, y0, width, height (in picture pixels): where it lies in which canvas.
  function enlargedArea(x0, y0, width, height) {
    if (image === null || width * height * 4 > picture.width * picture.height) {
      enlargedContext.imageSmoothingEnabled = false;
      enlargedContext.drawImage(picture, x0, y0, width, height, x0 * multiple.x, y0 * multiple.y,
                                width * multiple.x, height * multiple.y);
      return {canvas: enlarged, x: x0 * multiple.x, y: y0 * multiple.y};
    }
    resize(piece, width, height);
    pieceContext.putImageData(image, -x0, -y0, x0, y0, width, height);
    resize(enlargedPiece, width * multiple.x, height * multiple.y);
    enlargedPieceContext.imageSmoothingEnabled = false;
    enlargedPieceContext.drawImage(piece, 0, 0, width, height, 0, 0, width * multiple.x, height * multiple.y);
    return {canvas: enlargedPiece, x: 0, y: 0};
  }

  // Redraws the box's pixels that show an area of the picture, from the picture one pixel around it.
  function drawArea(x, y, width, height) {
    var sx = canvas.width / picture.width, sy = canvas.height / picture.height;
    var x0 = Math.max(0, x - 1), y0 = Math.max(0, y - 1);
    var x1 = Math.min(picture.width, x + width + 1), y1 = Math.min(picture.height, y + height + 1);
    var source = enlargedArea(x0, y0, x1 - x0, y1 - y0);
    var left = Math.floor(x * sx), top = Math.floor(y * sy);
    screenContext.save();
    screenContext.beginPath();
    screenContext.rect(left, top, Math.ceil((x + width) * sx) - left, Math.ceil((y + height) * sy) - top);
    screenContext.clip();
    screenContext.imageSmoothingEnabled = true;
    screenContext.imageSmoothingQuality = 'low';  // bilinear, without the mipmaps that would blur wider
    screenContext.drawImage(source.canvas, source.x, source.y, (x1 - x0) * multiple.x,
                            (y1 - y0) * multiple.y, x0 * sx, y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy);
    screenContext.restore();
  }

  // An area of the program's RGBA picture (bytes in heap at rgba), width x height in all.
  function present(heap, rgba, width, height, x, y, areaWidth, areaHeight) {
    var resized = picture.width !== width || picture.height !== height || image === null;
    if (resized) {
      picture.width = width;
      picture.height = height;
      image = pictureContext.createImageData(width, height);
      x = 0, y = 0, areaWidth = width, areaHeight = height;
    }
    for (var row = y; row < y + areaHeight; ++row) {
      var start = (row * width + x) * 4;
      image.data.set(heap.subarray(rgba + start, rgba + start + areaWidth * 4), start);
    }
    pictureContext.putImageData(image, 0, 0, x, y, areaWidth, areaHeight);
    var whole = areaWidth === width && areaHeight === height;
    presents[whole ? 'whole' : 'areas'] += 1;
    if (resized) {
      layout();
    } else {
      drawArea(x, y, areaWidth, areaHeight);
    }
    if (window.zyrFirstPresentMs === undefined) window.zyrFirstPresentMs = performance.now();
  }

  // The panel beside the picture or below it, whichever leaves the larger picture. Beside, it takes the width
  // the 4:3 picture leaves (within bounds), or more where all it holds would not fit in the page's height.
  var sideWidthPx = {least: 150, most: 360, step: 30};
  function bestPlace() {
    var body = document.body, page = document.documentElement, panel = byId('panel');
    var width = page.clientWidth, height = page.clientHeight;
    body.dataset.arrangement = 'below';
    var best = {scale: Math.min(width / 640, (height - panel.offsetHeight) / 480), side: 0};
    body.dataset.arrangement = 'side';
    var leftOver = Math.floor(width - height * 4 / 3);
    for (var side = Math.max(sideWidthPx.least, Math.min(sideWidthPx.most, leftOver));
         side <= Math.min(sideWidthPx.most, width * 0.6); side += sideWidthPx.step) {
      body.style.setProperty('--side-width', side + 'px');
      if (panel.scrollHeight > panel.clientHeight) continue;
      var scale = Math.min((width - side) / 640, height / 480);
      if (scale > best.scale) best = {scale: scale, side: side};
      break;  // a wider panel only leaves less
    }
    return best;
  }

  // The page's buttons go behind "Ustawienia" only where that leaves a clearly larger picture.
  var compactGain = 1.15;
  var settingsOpen = false;
  function arrange() {
    var body = document.body;
    body.classList.remove('compact', 'settings-open');
    var whole = bestPlace();
    body.classList.add('compact');
    var compact = bestPlace();
    var useCompact = compact.scale > whole.scale * compactGain;
    settingsOpen = settingsOpen && useCompact;
    body.classList.toggle('compact', useCompact);
    body.classList.toggle('settings-open', settingsOpen);
    byId('settings').setAttribute('aria-expanded', settingsOpen ? 'true' : 'false');
    var best = !useCompact ? whole : settingsOpen ? bestPlace() : compact;
    body.style.setProperty('--side-width', best.side + 'px');
    body.dataset.arrangement = best.side > 0 ? 'side' : 'below';
    layout();
  }

  window.addEventListener('resize', arrange);
  if (window.ResizeObserver) new ResizeObserver(layout).observe(byId('stage'));
  // A new pixel ratio alone (another monitor) need not resize the page.
  (function watchRatio() {
    window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
        .addEventListener('change', function () { arrange(); watchRatio(); }, {once: true});
  })();

  function setPressed(button, pressed) {
    button.setAttribute('aria-pressed', pressed ? 'true' : 'false');
  }

  function giveKeysBack() {
    (window.zyrTyping ? byId('line-input') : canvas).focus({preventScroll: true});
  }

  // The page's buttons give the keyboard back to the lesson once clicked or tapped (to the input element while
  // a line is typed, so a device keyboard stays up); one used from the keyboard keeps the focus, for the next
  // press. A new control is one more button in #controls and one call here.
  function control(id, action) {
    byId(id).addEventListener('click', function (event) {
      var fromKeyboard = event.detail === 0;
      action(event.currentTarget);
      if (!fromKeyboard) giveKeysBack();
    });
  }

  // While one of the page's own elements has the focus (reached by Tab, which the lesson never reads), keys
  // are the page's: Enter and Space press the button, Tab goes on, Esc gives the keys back to the lesson.
  // Tab goes round the picture and the page's controls, and no further.
  window.addEventListener('keydown', function (event) {
    var inPanel = byId('panel').contains(event.target);
    if (!inPanel && event.target !== canvas) return;
    var reachable = Array.from(byId('panel').querySelectorAll('button, a[href]')).filter(function (e) {
      return e.getClientRects().length > 0;
    });
    if (event.key === 'Tab' && reachable.length > 0) {
      var wrapTo = event.shiftKey ? event.target === canvas && reachable[reachable.length - 1] :
          event.target === reachable[reachable.length - 1] && canvas;
      if (wrapTo) {
        event.preventDefault();
        wrapTo.focus({preventScroll: true});
      }
    }
    if (!inPanel) return;
    event.stopPropagation();
    if (event.key === 'Escape') {
      event.preventDefault();
      if (settingsOpen) showSettings(false);
      giveKeysBack();
    }
  }, true);


  function showSettings(open) {
    settingsOpen = open;
    arrange();
  }
  control('settings', function () { showSettings(!settingsOpen); });

  control('whole-pixels', function (button) {
    wholePixels = !wholePixels;
    localStorage.setItem('zyrkonada.wholePixels', wholePixels ? '1' : '0');
    setPressed(button, wholePixels);
    layout();
  });
  setPressed(byId('whole-pixels'), wholePixels);

  // The teacher's pace: each click takes the program's next pace (paces.js, made from src/host/speed.h), at
  // once, in the middle of a delay too; the browser keeps it for the next visit, as the other choices.
  var paces = window.zyrPaces || [1];
  var speed = Number(localStorage.getItem('zyrkonada.speed'));
  if (paces.indexOf(speed) < 0) speed = 1;
  function showSpeed(button) {
    button.dataset.speed = speed;
    button.textContent = t('Tempo ×%s', speed);
    setPressed(button, speed !== 1);
  }
  control('speed', function (button) {
    speed = paces[(paces.indexOf(speed) + 1) % paces.length];
    localStorage.setItem('zyrkonada.speed', String(speed));
    showSpeed(button);
    if (window.zyrSetSpeed) window.zyrSetSpeed(speed);
  });
  showSpeed(byId('speed'));

  // Pause: the lesson stands still, its delays and tones alike, until the next key or this button.
  function showPaused(paused) {
    setPressed(byId('pause'), paused);
  }
  control('pause', function () {
    if (window.zyrSetPaused) window.zyrSetPaused(!window.zyrPaused());
  });

  // High contrast for a projector: the program shows its picture through its second palette.
  var highContrast = /[?&]contrast=high(&|$)/.test(location.search) ||
      localStorage.getItem('zyrkonada.contrast') === 'high';
  control('contrast', function (button) {
    highContrast = !highContrast;
    localStorage.setItem('zyrkonada.contrast', highContrast ? 'high' : 'standard');
    setPressed(button, highContrast);
    if (window.zyrSetContrast) window.zyrSetContrast(highContrast);
  });
  setPressed(byId('contrast'), highContrast);

  control('fullscreen', function () {
    if (window.zyrToggleFullscreen) window.zyrToggleFullscreen();
  });

  // On-screen keys: shown at once on touch devices, behind the Klawisze button elsewhere.
  var keys = byId('keys');
  function showKeys(shown) {
    keys.hidden = !shown;
    setPressed(byId('keys-toggle'), shown);
    arrange();
  }
  control('keys-toggle', function () { showKeys(keys.hidden); });
  var touch = navigator.maxTouchPoints > 0 || window.matchMedia('(any-pointer: coarse)').matches;
  document.body.classList.toggle('touch', touch);  // fingers get 44 x 44 px buttons
  showKeys(touch);

  function pressKey(name) {
    if (window.zyrPressKey) window.zyrPressKey(name);
  }
  keys.querySelectorAll('button').forEach(function (button) {
    // Pressing a key must not take the focus (the device keyboard stays up while a line is typed).
    button.addEventListener('pointerdown', function (event) { event.preventDefault(); });
    button.addEventListener('click', function () { pressKey(button.dataset.key); });
  });

  // Typed lines: the input element takes the device's keyboard while the program reads a line, and what is
  // typed there goes to the lesson as keys. Keydowns the lesson takes never reach the element.
  var lineInput = byId('line-input');
  var blurTimer = null;
  function lineTyping(typing) {
    window.zyrTyping = typing;
    clearTimeout(blurTimer);
    if (typing) {
      lineInput.value = '';
      if (document.activeElement !== lineInput) lineInput.focus({preventScroll: true});
      return;
    }
    // The test's verdict follows its answer at once: the keyboard stays up between the two lines.
    blurTimer = setTimeout(function () {
      if (document.activeElement === lineInput) canvas.focus({preventScroll: true});
    }, 100);
  }

  function inputKeys(type, data) {
    if (type === 'deleteContentBackward' || type === 'deleteWordBackward') return ['Backspace'];
    if (type === 'insertLineBreak' || type === 'insertParagraph') return ['Enter'];
    if (/^insert(Text|ReplacementText|FromPaste|FromDrop)$/.test(type)) {
      return Array.from(data || '').filter(function (c) { return c >= ' '; });
    }
    return null;  // composed text arrives whole when the composition ends
  }
  lineInput.addEventListener('beforeinput', function (event) {
    var data = event.data || (event.dataTransfer && event.dataTransfer.getData('text/plain'));
    var given = inputKeys(event.inputType, data);
    if (given === null) return;
    event.preventDefault();
    given.forEach(pressKey);
  });
  function takeComposed() {
    Array.from(lineInput.value).forEach(pressKey);
    lineInput.value = '';
  }
  lineInput.addEventListener('compositionend', takeComposed);
  lineInput.addEventListener('input', function (event) {
    if (!event.isComposing) takeComposed();
  });
  // The buttons and menu lines the screen shows now: a tap or a click inside one gives its key.
  var keyAreas = window.zyrKeyAreas = [];
  function takeKeyAreas(text) {
    keyAreas = window.zyrKeyAreas = text === '' ? [] : text.split(';').map(function (item) {
      var parts = item.split(' ');
      return {key: parts[0], box: parts.slice(1).map(Number)};
    });
  }
  function keyAreaAt(event) {
    var r = canvas.getBoundingClientRect();
    var x = (event.clientX - r.left) * picture.width / r.width;
    var y = (event.clientY - r.top) * picture.height / r.height;
    for (var i = keyAreas.length - 1; i >= 0; --i) {  // the latest drawn lies on top
      var b = keyAreas[i].box;
      if (x >= b[0] && x < b[2] + 1 && y >= b[1] && y < b[3] + 1) return keyAreas[i];
    }
    return null;
  }
  canvas.addEventListener('pointermove', function (event) {
    canvas.style.cursor = keyAreaAt(event) ? 'pointer' : '';
  });
  // A tap on the picture while a line is typed brings the device keyboard back.
  canvas.addEventListener('click', function (event) {
    var area = keyAreaAt(event);
    if (area) pressKey(area.key);
    if (window.zyrTyping) lineInput.focus({preventScroll: true});
  });

  // The screen reader: what each screen says, added when the program waits (a screen at a time), and which
  // screen it is.
  var said = byId('said');
  var maxSaidParts = 60;
  // One paragraph for what the screen said since the program last waited, its lines kept apart: a screen
  // reader says it as one announcement, after the region's name once.
  function say(text) {
    var part = document.createElement('p');
    part.textContent = text;
    said.appendChild(part);
    while (said.childNodes.length > maxSaidParts) said.removeChild(said.firstChild);
  }
  function clearSaid() {
    said.textContent = '';
  }
  function nameScreen(topic, label) {
    document.title = topic ? 'Zyrkonada – ' + t(topic) : 'Zyrkonada';
    canvas.setAttribute('aria-label', t(label));
  }

  // The end: the picture cleared, the page named for it, and a box saying how the lesson ended.
  function showEnd(code) {
    window.zyrExitCode = code;
    pictureContext.fillStyle = screenContext.fillStyle = '#000';
    pictureContext.fillRect(0, 0, picture.width, picture.height);
    screenContext.fillRect(0, 0, canvas.width, canvas.height);
    clearSaid();
    takeKeyAreas('');
    nameScreen('Koniec lekcji', 'Lekcja zakończona');

    byId('end-reason').textContent = t(code === 0 ? 'Koniec lekcji.' :
        code === 255 ? 'Lekcja przerwana klawiszami Ctrl+Break.' : 'Grafika nie wystartowała.');
    byId('end-code').textContent = t('Kod wyjścia: %s', code);
    byId('end').hidden = false;
    byId('end').querySelector('button').focus();
  }

  // ?start=NAME opens a topic of the main menu at once, as --start does in the window.
  var startTopic = new URLSearchParams(location.search).get('start') || '';
  function unknownTopic(name) {
    showNotice('Adres strony wskazuje temat „' + name + '”, którego nie ma w menu głównym: lekcja zaczyna ' +
               'się od początku.');
  }

  window.zyrPage = {present: present, fontsMissing: fontsMissing, say: say, clearSaid: clearSaid,
                    nameScreen: nameScreen, lineTyping: lineTyping, showEnd: showEnd, keyAreas: takeKeyAreas,
                    startTopic: function () { return startTopic; }, unknownTopic: unknownTopic,
                    showPaused: showPaused,
                    highContrast: function () { return highContrast; },
                    language: function () { return language; },
                    speed: function () { return speed; }};


  // Offline: the service worker keeps this build's files, so later visits need no server.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    window.zyrOffline = navigator.serviceWorker.register('sw.js').then(function () {
      return navigator.serviceWorker.ready;
    }).then(function () { return 'ready'; }, function (error) { return 'failed: ' + error; });
  }

  function start() {
    if (location.protocol === 'file:') {
      fail(t('Strona jest otwarta z dysku (file://): przeglądarka nie pozwala jej wtedy wczytać programu lekcji.'),
           serveHint);
      return;
    }
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      fail(t('Ta przeglądarka nie obsługuje WebAssembly, a bez niego lekcja nie działa.'),
           [t('Otwórz lekcję w nowszej przeglądarce (Chromium, Chrome, Firefox, Edge, Safari) albo włącz w ' +
              'ustawieniach obsługę WebAssembly i odśwież stronę.')]);
      return;
    }
    keepOffline();
    window.Module = {
      instantiateWasm: instantiateWasm,
      onAbort: function (what) {
        fail(t('Lekcja zatrzymała się z błędem: %s', what),
             [t('Odśwież stronę; jeśli błąd wraca, zgłoś go nauczycielowi.')]);
      },
    };
    var program = document.createElement('script');
    program.src = 'zyrkonada.js';
    program.onerror = function () { fileMissing('zyrkonada.js', t('serwer go nie wysłał')); };
    document.body.appendChild(program);
    canvas.focus({preventScroll: true});
  }
  start();
})();
