// The page's side of the web edition: it shows the program's frames on the
// canvas, hands it the keys (from the keyboard while the screen has focus,
// from on-screen keys, taps, swipes and a text field on touch devices),
// gives the screen's texts to assistive technology, keeps the saved files
// in the browser's storage (IndexedDB) and offers them as downloads, draws
// each saved character's PDF sheet, sounds the bell, and shows the
// printouts on a print page. The program calls the functions of `page`
// (backends/web/*.cpp, web/saved_documents.cpp); everything else here is the
// page's own.
'use strict';

var Module = (function () {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const view = document.getElementById('view');
  const viewContext = view.getContext('2d', { alpha: false });
  const app = document.getElementById('app');
  const stage = document.getElementById('stage');
  const keysBox = document.getElementById('keys');
  const typingRow = document.getElementById('typing-row');
  const typing = document.getElementById('typing');
  const typingLabel = document.getElementById('typing-label');
  const helpLine = document.getElementById('help');
  const statusLine = document.getElementById('status');
  const storedList = document.getElementById('stored');
  const printedLine = document.getElementById('printed');
  const screenText = document.getElementById('screen-text');
  const highlightLine = document.getElementById('highlight');
  const printout = document.getElementById('printout');
  const settings = new URLSearchParams(location.search);

  // io_error codes the screens turn into their short reasons.
  const diskFull = 101;
  const accessDenied = 5;

  let image = null;
  let running = false;
  let waker = null;
  let wakeTimer = 0;
  let audio = null;
  let bellEnds = 0;
  let printLines = [];
  let justSaved = [];
  const downloadUrls = new Map();
  // What the program last said the screen shows (screenTexts).
  let shown = { screen: 'unknown', keys: [], texts: [] };
  let readerTimer = 0;
  let readScreen = '';
  let readLines = [];
  let readHighlight = '';

  // The stored files, a copy of the database read at start-up.
  const stored = new Map();
  let database = null;

  function setStatus(text, link) {
    statusLine.textContent = text;
    if (link) {
      const a = document.createElement('a');
      a.href = link.href;
      a.textContent = link.text;
      statusLine.append(' ', a);
    }
  }

  function downloadLink(name, bytes, type) {
    if (downloadUrls.has(name)) URL.revokeObjectURL(downloadUrls.get(name));
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    downloadUrls.set(name, url);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.textContent = name;
    return a;
  }

  // The stored characters, one line each: the files as downloads and a
  // delete control that asks first. The ones just saved come first. A
  // character's files share the name before the first dot: HERO.DAT and
  // HERO.roll20.json are both HERO's.
  const stemOf = (name) => name.replace(/\..*$/, '');
  const extensionOf = (name) => name.slice(stemOf(name).length + 1);
  const fileOrder = ['DAT', 'CHR', 'JSON', 'PDF', 'roll20.json', 'xml', 'foundry.json'];
  const extensionRank = (name) => {
    const i = fileOrder.indexOf(extensionOf(name));
    return i < 0 ? fileOrder.length : i;
  };
  // The tabletop files, with what each is for.
  const tabletops = {
    'roll20.json': 'for Roll20 (VTT Enhancement Suite import)',
    xml: 'for Fantasy Grounds (AD&D Core character import)',
    'foundry.json': 'for Foundry VTT (adnd2e actor, Import Data)',
  };
  const fileType = (name) => {
    const extension = extensionOf(name);
    if (extension === 'PDF') return 'application/pdf';
    if (extension === 'xml') return 'application/xml';
    return /json$/i.test(extension) ? 'application/json' : 'application/octet-stream';
  };

  function showStoredFiles() {
    storedList.replaceChildren();
    const stems = new Map();
    for (const name of [...stored.keys()].sort()) {
      const stem = stemOf(name);
      if (!stems.has(stem)) stems.set(stem, []);
      stems.get(stem).push(name);
    }
    if (stems.size === 0) return;
    const recentStem = justSaved.length > 0 ? stemOf(justSaved[0]) : null;
    const order = [...stems.keys()].sort((a, b) => (a === recentStem ? -1 : b === recentStem ? 1 : 0));
    const label = document.createElement('p');
    label.textContent = 'Saved in this browser:';
    label.id = 'stored-label';
    const list = document.createElement('ul');
    list.setAttribute('aria-labelledby', 'stored-label');
    for (const stem of order) {
      const item = document.createElement('li');
      item.className = stem === recentStem ? 'recent' : 'stored';
      item.dataset.stem = stem;
      item.append(stem === recentStem ? 'Just saved: ' : '');
      let tabletopLabel = false;
      for (const n of stems.get(stem).sort((a, b) => extensionRank(a) - extensionRank(b))) {
        const purpose = tabletops[extensionOf(n)];
        if (purpose && !tabletopLabel) {
          item.append(' tabletops:');
          tabletopLabel = true;
        }
        const link = downloadLink(n, stored.get(n), fileType(n));
        if (purpose) link.title = n + ', ' + purpose;
        item.append(link);
      }
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.className = 'delete';
      remove.textContent = 'Delete';
      remove.setAttribute('aria-label', 'Delete ' + stem);
      remove.addEventListener('click', () => askToDelete(item, stem, stems.get(stem)));
      item.append(remove);
      list.append(item);
    }
    storedList.append(label, list);
  }

  // The delete control asks in place: Yes removes every file of the character.
  function askToDelete(item, stem, names) {
    const question = document.createElement('span');
    question.className = 'confirm';
    question.append('Delete ' + names.join(', ') + '? ');
    const yes = document.createElement('button');
    yes.type = 'button';
    yes.className = 'confirm-delete';
    yes.textContent = 'Yes, delete ' + stem;
    const no = document.createElement('button');
    no.type = 'button';
    no.textContent = 'No, keep it';
    yes.addEventListener('click', async () => {
      for (const n of names) {
        const error = await page.removeStored(n);
        if (error !== 0 && error !== 2) {
          setStatus('Could not delete ' + n + ' from this browser.');
          break;
        }
      }
      justSaved = justSaved.filter((n) => stemOf(n) !== stem);
      showStoredFiles();
      view.focus();
    });
    no.addEventListener('click', () => showStoredFiles());
    item.replaceChildren(question, yes, no);
    yes.focus();
  }

  function storageError(error) {
    return error && error.name === 'QuotaExceededError' ? diskFull : accessDenied;
  }

  function openDatabase() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open('vellamor', 1);
      } catch (e) {
        resolve(null);
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore('files');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  function loadStoredFiles(db) {
    return new Promise((resolve) => {
      try {
        const store = db.transaction('files', 'readonly').objectStore('files');
        const keys = store.getAllKeys();
        const values = store.getAll();
        values.onsuccess = () => {
          keys.result.forEach((name, i) => stored.set(String(name), new Uint8Array(values.result[i])));
          resolve();
        };
        values.onerror = () => resolve();
      } catch (e) {
        resolve();
      }
    });
  }

  function wake() {
    page.waitingForKey = false;
    clearTimeout(wakeTimer);
    const w = waker;
    waker = null;
    if (w) w();
  }

  // A printout is complete when the program next waits: it sends its lines
  // one after another without pausing.
  function finishPrintout() {
    const text = printLines.join('\r\n') + '\r\n';
    printLines = [];
    printout.textContent = text;
    // The offer stays until the next printout replaces it.
    printedLine.replaceChildren('Printout: ', downloadLink('printout.txt', text, 'text/plain;charset=utf-8'));
    window.print();
  }

  const page = {
    // Whether the program waits for a key with none left: the screen is complete.
    waitingForKey: false,
    firstFrameMs: null,
    present(rgba, width, height) {
      if (!image) image = context.createImageData(width, height);
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      drawView();
      if (!running) {
        running = true;
        setStatus('');
        if (document.activeElement === document.body || document.activeElement === null) view.focus();
        // Milliseconds from the start of the page's loading to its first frame.
        if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
      }
    },
    clear() {
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
      drawView();
    },
    // The texts the screen shows, which screen it is and the keys it takes
    // (backends/web/screen_texts.h).
    screenTexts(json) {
      shown = JSON.parse(json);
      page.shown = shown;
      showKeys();
      clearTimeout(readerTimer);
      readerTimer = setTimeout(updateReader, 60);
    },
    // A character saved: its sheet, drawn from the layout the desktop's PDF
    // has, as a PDF beside the files it was saved in.
    sheetSaved(stem, layoutJson) {
      makeSheetPdf(stem, JSON.parse(layoutJson));
    },
    wait(ms) {
      return new Promise((resolve) => {
        waker = resolve;
        if (ms >= 0) wakeTimer = setTimeout(wake, ms);
        else page.waitingForKey = true;
      });
    },
    // A short square tone; a beep still sounding is not lengthened by another.
    bell() {
      try {
        audio = audio || new AudioContext();
        if (audio.state === 'suspended') audio.resume();
        const now = audio.currentTime;
        if (now < bellEnds) return;
        bellEnds = now + 0.1;
        const tone = audio.createOscillator();
        const volume = audio.createGain();
        tone.type = 'square';
        tone.frequency.value = 880;
        volume.gain.value = 0.08;
        tone.connect(volume).connect(audio.destination);
        tone.start(now);
        tone.stop(bellEnds);
      } catch (e) {
        // No sound device: the bell stays silent, as on a PC without a speaker.
      }
    },
    consoleText(text) {
      console.log(text);
    },
    ended(status, report) {
      running = false;
      const again = { href: location.href, text: 'Start again' };
      if (status === 0) setStatus('Vellamor has ended.', again);
      else setStatus('Vellamor stopped: ' + (report || 'status ' + status) + '.', again);
    },
    seedSetting() {
      return new URLSearchParams(location.search).get('seed') || '';
    },
    rulesSetting() {
      return new URLSearchParams(location.search).get('rules') || '';
    },
    storedFile(name) {
      return stored.get(name) || null;
    },
    storeFile(name, bytes) {
      if (!database) return Promise.resolve(accessDenied);
      return new Promise((resolve) => {
        try {
          const transaction = database.transaction('files', 'readwrite');
          transaction.objectStore('files').put(bytes, name);
          transaction.oncomplete = () => {
            stored.set(name, bytes);
            // A save writes NAME.DAT first: a new stem starts a new group.
            const stem = stemOf(name);
            if (!justSaved.some((n) => stemOf(n) === stem)) justSaved = [];
            justSaved.push(name);
            showStoredFiles();
            resolve(0);
          };
          transaction.onabort = () => resolve(storageError(transaction.error));
        } catch (e) {
          resolve(storageError(e));
        }
      });
    },
    removeStored(name) {
      if (!stored.has(name)) return Promise.resolve(2);
      if (!database) return Promise.resolve(accessDenied);
      return new Promise((resolve) => {
        try {
          const transaction = database.transaction('files', 'readwrite');
          transaction.objectStore('files').delete(name);
          transaction.oncomplete = () => {
            stored.delete(name);
            showStoredFiles();
            resolve(0);
          };
          transaction.onabort = () => resolve(storageError(transaction.error));
        } catch (e) {
          resolve(storageError(e));
        }
      });
    },
    printerLine(text) {
      if (printLines.length === 0) setTimeout(finishPrintout, 0);
      printLines.push(text);
    },
  };

  // A key for the program, by a KeyboardEvent's code and key; true when it
  // took the key.
  function sendKey(code, key) {
    if (!running) return false;
    const c = Module.allocateUTF8(code);
    const k = Module.allocateUTF8(key);
    const taken = Module._vellamor_key(c, k, false, false, false);
    Module._free(c);
    Module._free(k);
    if (taken) wake();
    return taken !== 0;
  }

  // Keys the program takes are kept from the browser while the screen has
  // the focus, or nothing on the page has (arrows would scroll, F1 open the
  // browser's help); the others, Tab, the function keys but F1 and those
  // with Ctrl, Alt or Meta among them, keep their usual meaning. The links,
  // buttons and the text field keep their own keys.
  window.addEventListener('keydown', (event) => {
    if (!running || event.isComposing) return;
    const target = event.target;
    if (target !== view && target !== document.body && target !== document.documentElement) return;
    const code = Module.allocateUTF8(event.code);
    const key = Module.allocateUTF8(event.key);
    const taken = Module._vellamor_key(code, key, event.ctrlKey, event.altKey, event.metaKey);
    Module._free(code);
    Module._free(key);
    if (taken) {
      event.preventDefault();
      wake();
    }
  });

  // --- The touch keys: the ones the current screen takes, as buttons.
  const touchKeys = {
    Up: ['ArrowUp', 'ArrowUp', '\u2191'],
    Down: ['ArrowDown', 'ArrowDown', '\u2193'],
    Enter: ['Enter', 'Enter'],
    Esc: ['Escape', 'Escape'],
    Backspace: ['Backspace', 'Backspace', '\u232b'],
    F1: ['F1', 'F1'],
    PgUp: ['PageUp', 'PageUp'],
    PgDn: ['PageDown', 'PageDown'],
  };
  const keyEvent = (name) =>
    touchKeys[name] || (/^[0-9]$/.test(name) ? ['Digit' + name, name] : ['Key' + name, name.toLowerCase()]);
  const touchDevice =
    settings.get('touch') === '1' ||
    (settings.get('touch') !== '0' && (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches));
  let keysShown = '';
  let lastPointerPress = -1e9;
  const keyButtons = new Map();

  function showKeys() {
    const typingScreen = shown.screen === 'name-entry' || shown.screen === 'file-name';
    if (typingScreen !== !typingRow.hidden) {
      typingRow.hidden = !typingScreen;
      typed = '';
      typing.value = '';
      typingLabel.textContent = shown.screen === 'file-name' ? 'File name' : 'Name';
      typing.maxLength = shown.screen === 'file-name' ? 8 : 24;
      if (typingScreen && touchDevice) typing.focus();
    }
    const names = shown.keys.join(' ');
    if (!touchDevice || names === keysShown) return;
    keysShown = names;
    const hadFocus = keysBox.contains(document.activeElement) && document.activeElement !== typing;
    for (const b of keyButtons.values()) b.remove();
    keyButtons.clear();
    for (const name of shown.keys) {
      const button = document.createElement('button');
      button.type = 'button';
      const look = keyEvent(name)[2];
      button.textContent = look || name;
      if (look) button.setAttribute('aria-label', name);
      button.dataset.key = name;
      const press = () => {
        const [code, key] = keyEvent(name);
        // The text field follows the keys that change the text it mirrors.
        if (!typingRow.hidden) {
          if (name === 'Backspace') typing.value = typing.value.slice(0, -1);
          else if (name === 'Enter' || name === 'Esc') typing.value = '';
          typed = typing.value;
        }
        sendKey(code, key);
      };
      // A touch or click presses the key as it is lifted, on the key where
      // it began: a browser may send no click for a tap that follows a
      // swipe. The screen keeps the focus, so that the keyboard goes on
      // working; a click without a pointer (Enter or Space on the focused
      // button) presses it too.
      let down = false;
      button.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        down = true;
      });
      button.addEventListener('pointerleave', () => {
        down = false;
      });
      button.addEventListener('pointercancel', () => {
        down = false;
      });
      button.addEventListener('pointerup', () => {
        if (!down) return;
        down = false;
        lastPointerPress = performance.now();
        press();
      });
      // The click that follows a touch may land on the next screen's key
      // in the same place: it is not a second press.
      button.addEventListener('click', () => {
        if (performance.now() - lastPointerPress > 800) press();
      });
      keysBox.append(button);
      keyButtons.set(name, button);
    }
    if (hadFocus && keyButtons.size > 0) keyButtons.values().next().value.focus();
  }

  // --- The soft keyboard: name and file-name entry take what a text field
  // types. The field holds what has been typed so far; each change is sent
  // as the Backspaces and letters that make the program's text match it.
  let typed = '';
  typing.addEventListener('input', () => {
    const now = typing.value;
    let same = 0;
    while (same < now.length && same < typed.length && now[same] === typed[same]) same += 1;
    for (let i = typed.length; i > same; i -= 1) sendKey('Backspace', 'Backspace');
    for (const c of now.slice(same)) sendKey('', c);
    typed = now;
  });
  typing.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const enter = event.key === 'Enter';
    const escape = event.key === 'Escape';
    if (!enter && !escape) return;
    event.preventDefault();
    sendKey(enter ? 'Enter' : 'Escape', event.key);
    typed = '';
    typing.value = '';
  });

  // --- Taps and swipes on the screen.
  const rasterPoint = (event) => {
    const box = view.getBoundingClientRect();
    return { x: ((event.clientX - box.left) * 640) / box.width, y: ((event.clientY - box.top) * 350) / box.height };
  };
  const menuScreens = ['main-menu', 'race-menu', 'choice-menu', 'glossary'];
  const screenDone = () =>
    new Promise((resolve) => {
      const check = () => (page.waitingForKey ? resolve() : setTimeout(check, 10));
      check();
    });
  let tapping = false;

  // A tap on a menu entry moves the highlight there; a tap on the
  // highlighted entry chooses it. The highlight steps through the entries
  // with Up and Down, wrapping, so any entry that can be chosen is reached
  // within one round; one that cannot (shown with a star) is left alone.
  // Elsewhere a tap is Enter on a screen that waits for any key.
  // A tap made while the highlight is still moving waits for it.
  let pendingTap = null;
  const columnOrder = (a, b) => (a.x !== b.x ? a.x - b.x : a.y - b.y);
  async function tapped(point) {
    if (tapping) {
      pendingTap = point;
      return;
    }
    tapping = true;
    try {
      const at = shown.texts.find(
        (t) => point.x >= t.x - 3 && point.x <= t.x + t.w + 3 && point.y >= t.y - 2 && point.y <= t.y + t.h + 2
      );
      const current = shown.texts.find((t) => t.hl);
      if (menuScreens.includes(shown.screen) && current && at && at.entry) {
        if (at.hl) {
          sendKey('Enter', 'Enter');
          return;
        }
        if (at.text.startsWith('*')) return;
        const entries = shown.texts.filter((t) => t.entry).length;
        const step = columnOrder(at, current) > 0 ? ['ArrowDown', 'ArrowDown'] : ['ArrowUp', 'ArrowUp'];
        for (let i = 0; i < entries; i += 1) {
          if (!sendKey(...step)) return;
          await screenDone();
          await new Promise((r) => setTimeout(r, 0));
          const now = shown.texts.find((t) => t.hl);
          if (!now || (now.x === at.x && now.y === at.y) || (now.x === current.x && now.y === current.y)) return;
        }
      } else if (shown.keys.length === 1 && shown.keys[0] === 'Enter') {
        sendKey('Enter', 'Enter');
      }
    } finally {
      tapping = false;
      const next = pendingTap;
      pendingTap = null;
      if (next) {
        await screenDone();
        tapped(next);
      }
    }
  }

  let touchStart = null;
  view.addEventListener('pointerdown', (event) => {
    touchStart = { x: event.clientX, y: event.clientY, at: rasterPoint(event) };
  });
  view.addEventListener('pointerup', (event) => {
    if (!touchStart) return;
    const dx = event.clientX - touchStart.x;
    const dy = event.clientY - touchStart.y;
    const start = touchStart;
    touchStart = null;
    const reach = Math.max(40, view.getBoundingClientRect().width / 8);
    if (Math.abs(dx) >= reach && Math.abs(dx) > 2 * Math.abs(dy)) {
      // A swipe to the left turns to the next glossary page, to the right back.
      if (shown.screen === 'glossary') sendKey(dx < 0 ? 'PageDown' : 'PageUp', dx < 0 ? 'PageDown' : 'PageUp');
      return;
    }
    if (Math.abs(dx) < 12 && Math.abs(dy) < 12) tapped(start.at);
  });
  view.addEventListener('pointercancel', () => {
    touchStart = null;
  });

  // --- Assistive technology: the screen's texts line by line in a live
  // region, the lines that changed replaced in place; the highlighted entry
  // said as it moves.
  function updateReader() {
    const lines = [];
    for (const t of shown.texts) {
      if (!lines[t.line]) lines[t.line] = [];
      lines[t.line].push(t.text);
    }
    const texts = lines.filter(Boolean).map((words) => words.join('  '));
    const changed = shown.screen !== readScreen || texts.filter((t) => !readLines.includes(t)).length > texts.length / 2;
    if (changed) {
      screenText.replaceChildren(
        ...texts.map((t) => {
          const p = document.createElement('p');
          p.textContent = t;
          return p;
        })
      );
    } else {
      const paragraphs = [...screenText.children];
      texts.forEach((t, i) => {
        if (paragraphs[i]) {
          if (paragraphs[i].textContent !== t) paragraphs[i].textContent = t;
        } else {
          const p = document.createElement('p');
          p.textContent = t;
          screenText.append(p);
        }
      });
      paragraphs.slice(texts.length).forEach((p) => p.remove());
    }
    const current = shown.texts.find((t) => t.hl);
    const highlight = current ? current.text : '';
    if (highlight !== readHighlight || changed) {
      highlightLine.textContent = highlight ? highlight + ', highlighted' : '';
    }
    readScreen = shown.screen;
    readLines = texts;
    readHighlight = highlight;
  }

  // --- The layout: the screen at 4:3 as large as its room allows.
  function layout() {
    const beside = touchDevice && innerWidth > innerHeight;
    app.classList.toggle('beside', beside);
    keysBox.hidden = !touchDevice;
    helpLine.hidden = touchDevice;
    // Upright with touch keys, the screen takes the full width when the
    // keys keep room enough below it, and the keys the rest.
    app.style.gridTemplateRows = touchDevice && !beside
      ? Math.floor(Math.min((innerWidth * 3) / 4, innerHeight - 12 * 16)) + 'px 1fr auto'
      : '';
    const roomWidth = stage.clientWidth;
    const roomHeight = stage.clientHeight;
    let width = Math.min(roomWidth, (roomHeight * 4) / 3);
    width = Math.max(2, Math.floor(width / 4) * 4);
    const height = (width * 3) / 4;
    view.style.width = width + 'px';
    view.style.height = height + 'px';
    view.style.left = Math.floor((roomWidth - width) / 2) + 'px';
    view.style.top = beside ? Math.floor((roomHeight - height) / 2) + 'px' : '0px';
    // Whole multiples of the raster in device pixels, at least the size shown.
    const ratio = window.devicePixelRatio || 1;
    const across = Math.max(1, Math.ceil((width * ratio) / 640));
    const down = Math.max(1, Math.ceil((height * ratio) / 350));
    if (view.width !== 640 * across || view.height !== 350 * down) {
      view.width = 640 * across;
      view.height = 350 * down;
    }
    drawView();
  }

  function drawView() {
    viewContext.imageSmoothingEnabled = false;
    viewContext.drawImage(canvas, 0, 0, view.width, view.height);
  }

  new ResizeObserver(layout).observe(stage);
  addEventListener('resize', layout);
  layout();

  // --- The PDF sheet, drawn with pdf-lib, which is loaded with the sheet's
  // drawing and layout at the first save only.
  const loadScript = (src) =>
    new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error('could not load ' + src));
      document.head.append(script);
    });
  let pdfTools = null;
  function loadPdfTools() {
    pdfTools = pdfTools || Promise.all([loadScript('pdf-lib.min.js'), loadScript('sheet-pdf.js')]);
    pdfTools.catch(() => {
      pdfTools = null;
    });
    return pdfTools;
  }
  // How many sheets have been drawn (or failed), for tests that wait on one.
  page.sheetsMade = 0;
  async function makeSheetPdf(stem, layout) {
    try {
      await loadPdfTools();
      const bytes = await window.vellamorSheetPdf(layout);
      const error = await page.storeFile(stem + '.PDF', bytes);
      if (error !== 0) setStatus('The PDF sheet of ' + stem + ' was not kept: the browser\'s storage is full or refused.');
    } catch (e) {
      setStatus('The PDF sheet of ' + stem + ' could not be made: ' + e.message);
    }
    page.sheetsMade += 1;
  }

  function failed(reason) {
    running = false;
    setStatus('Vellamor could not go on: ' + reason, { href: location.href, text: 'Reload' });
  }
  window.addEventListener('error', (event) => failed(event.message));
  window.addEventListener('unhandledrejection', (event) => failed(String(event.reason)));
  if (location.protocol === 'file:') {
    setStatus('This page needs a web server: run ./run.sh web, or copy the folder to one.');
  }

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('offline.js').catch(() => {});
  }

  return {
    page,
    preRun: [
      () => {
        Module.addRunDependency('stored-files');
        openDatabase()
          .then((db) => {
            database = db;
            return db ? loadStoredFiles(db) : undefined;
          })
          .then(() => {
            showStoredFiles();
            Module.removeRunDependency('stored-files');
          });
      },
    ],
    printErr(text) {
      console.warn(text);
    },
    onAbort(what) {
      failed(String(what));
    },
  };
})();
