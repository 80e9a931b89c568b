// The page's side of the web edition: it shows the program's frames on the
// canvas, hands it the keys, keeps the saved files in the browser's storage
// (IndexedDB) and offers them as downloads, sounds the bell, and shows the
// printouts on a print page. The program calls the functions of `page`
// (backends/web/*.cpp); everything else here is the page's own.
'use strict';

var Module = (function () {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const statusLine = document.getElementById('status');
  const savedLine = document.getElementById('saved');
  const printout = document.getElementById('printout');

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

  // The stored characters, each file a download; the ones just saved first.
  function showStoredFiles() {
    savedLine.replaceChildren();
    const names = [...stored.keys()].sort();
    if (names.length === 0) return;
    const recent = justSaved.filter((n) => stored.has(n));
    const others = names.filter((n) => !recent.includes(n));
    const group = (label, list) => {
      if (list.length === 0) return;
      const span = document.createElement('span');
      span.className = label === 'Just saved:' ? 'recent' : 'stored';
      span.append(label);
      for (const n of list) span.append(' ', downloadLink(n, stored.get(n), 'application/octet-stream'));
      if (savedLine.childNodes.length > 0) savedLine.append(' · ');
      savedLine.append(span);
    };
    group('Just saved:', recent);
    group(recent.length > 0 ? 'Also in this browser:' : 'Saved in this browser:', others);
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
    savedLine.querySelectorAll('.printout').forEach((e) => e.remove());
    const offer = document.createElement('span');
    offer.className = 'printout';
    offer.append('Printout: ', downloadLink('printout.txt', text, 'text/plain;charset=utf-8'));
    if (savedLine.childNodes.length > 0) offer.prepend(' · ');
    savedLine.append(offer);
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
      if (!running) {
        running = true;
        setStatus('');
        // Milliseconds from the start of the page's loading to its first frame.
        if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
      }
    },
    clear() {
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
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
            // A save writes NAME.DAT and then NAME.CHR: a new stem starts a new group.
            const stem = name.replace(/\.[^.]*$/, '');
            if (!justSaved.some((n) => n.replace(/\.[^.]*$/, '') === stem)) justSaved = [];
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

  // Keys the program takes are kept from the browser (arrows would scroll,
  // F1 open the browser's help); the others, with Ctrl, Alt or Meta among
  // them, keep their usual meaning.
  window.addEventListener('keydown', (event) => {
    if (!running || event.isComposing) return;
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
