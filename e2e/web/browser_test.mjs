// The web edition in headless Chromium, against its native twin: a whole
// creation from the title to a saved character whose NAME.DAT and NAME.CHR,
// read back from the browser's storage, are byte for byte what the native
// program writes for the same keys and seed; the main menu, the sheet and a
// glossary page pixel for pixel as the native program shows them; Escape
// paths, the print page, a reload that keeps the saved files, a full storage
// that keeps the character, the end of the run, the tabletop downloads and a
// run by the book rules.
//
//   node browser_test.mjs SITE_URL REPLAY_TOOL WORK_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [siteUrl, replayTool, work] = process.argv.slice(2);
const seed = '4242';
let failures = 0;
let passes = 0;

function check(ok, what) {
  if (ok) {
    passes += 1;
  } else {
    failures += 1;
    console.error('FAILED: ' + what);
  }
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

const browser = await puppeteer.launch({
  executablePath: chromiumPath(),
  headless: true,
  args: [
    // Chromium refuses to start as root with its sandbox.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run',
  ],
});

try {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.error('page error: ' + e.message));
  await page.setViewport({ width: 900, height: 760 });
  // Every key event the page receives, for the native twin; print dialogs counted, not opened.
  await page.evaluateOnNewDocument(() => {
    window.keyEvents = [];
    window.addEventListener('keydown', (e) => window.keyEvents.push(e.code + '\t' + e.key), true);
    window.printDialogs = 0;
    window.print = () => { window.printDialogs += 1; };
  });

  const started = () => page.waitForFunction(() => window.Module && Module.page && document.getElementById('status').textContent === '', { timeout: 20000 });
  const screenDone = () => page.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
  const press = async (...keys) => { for (const k of keys) await page.keyboard.press(k); };

  const canvasFrame = async () => Buffer.from(await page.evaluate(() => {
    const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  }), 'base64');

  // The native program's run of the same key events: its frame and files.
  const native = (name, extra = []) => {
    const dir = path.join(work, name);
    const events = path.join(work, name + '.keys');
    return page.evaluate(() => window.keyEvents.join('\n') + '\n').then((text) => {
      fs.writeFileSync(events, text);
      execFileSync(replayTool, ['--seed', seed, ...extra, events, dir]);
      return dir;
    });
  };

  const compareScreen = async (name, extra) => {
    const dir = await native(name, extra);
    const expected = fs.readFileSync(path.join(dir, 'frame.rgba'));
    const actual = await canvasFrame();
    let different = 0;
    for (let i = 0; i < expected.length; i += 4) {
      if (expected[i] !== actual[i] || expected[i + 1] !== actual[i + 1] || expected[i + 2] !== actual[i + 2]) different += 1;
    }
    if (different !== 0) {
      await page.screenshot({ path: path.join(work, name + '-browser.png') });
      fs.writeFileSync(path.join(work, name + '-browser.rgba'), actual);
    }
    check(actual.length === expected.length && different === 0, `${name}: ${different} pixels differ from the native screen (see ${work})`);
    return dir;
  };

  const storedInDatabase = () => page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('vellamor');
    request.onsuccess = () => {
      const db = request.result;
      const store = db.transaction('files').objectStore('files');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        const files = {};
        keys.result.forEach((name, i) => { files[name] = btoa(String.fromCharCode(...values.result[i])); });
        db.close();
        resolve(files);
      };
    };
  }));

  // --- The title, the main menu and an Escape out of the creation chain.
  await page.goto(siteUrl + '?seed=' + seed);
  await started();
  await press('Space');
  await screenDone();
  await compareScreen('main-menu');
  await press('ArrowDown', 'Enter');
  await screenDone();
  await press('Escape');
  await screenDone();
  await compareScreen('main-menu-after-escape');

  // --- A whole creation, printed and saved.
  await press('ArrowDown', 'Enter', '5', 'Enter', 'Enter', 'Enter', 'Enter');
  await page.keyboard.type('Tom');
  await press('Enter', 'Space');
  await screenDone();
  await compareScreen('sheet');

  await press('p');
  await screenDone();
  const printout = await page.$eval('#printout', (e) => e.textContent);
  check(printout.split('\r\n').length === 28 && printout.endsWith('\r\n'), 'the print page holds the 27 lines of the printout');
  check(await page.evaluate(() => window.printDialogs) === 1, 'printing opens the print dialog once');
  check(await page.$$eval('#saved a[download="printout.txt"]', (a) => a.length) === 1, 'the printout is offered as a download');
  await page.emulateMediaType('print');
  await page.screenshot({ path: path.join(work, 'print-page.png') });
  await page.emulateMediaType('screen');

  await press('s');
  await page.keyboard.type('hero');
  await press('Enter');
  await screenDone();
  const saved = await native('saved');
  const files = await storedInDatabase();
  for (const name of ['HERO.DAT', 'HERO.CHR']) {
    const expected = fs.readFileSync(path.join(saved, name));
    check(files[name] !== undefined && Buffer.from(files[name], 'base64').equals(expected), `${name} in the browser is byte for byte the native program's`);
  }
  const offered = await page.$$eval('#saved a[download]', (a) => a.map((e) => e.download));
  check(offered.includes('HERO.DAT') && offered.includes('HERO.CHR'), 'the saved files are offered as downloads');
  // The tabletop files, as their download links give them: the JSON ones
  // parse, the XML (ISO-8859-1) is well-formed, and each holds the character.
  const tabletops = await page.evaluate(async () => {
    const found = {};
    for (const name of ['HERO.roll20.json', 'HERO.xml', 'HERO.foundry.json']) {
      const a = document.querySelector(`#saved li[data-stem="HERO"] a[download="${name}"]`);
      if (!a) continue;
      const bytes = await (await fetch(a.href)).arrayBuffer();
      const text = new TextDecoder(name.endsWith('.xml') ? 'iso-8859-1' : 'utf-8').decode(bytes);
      const file = { text, base64: btoa(String.fromCharCode(...new Uint8Array(bytes))) };
      try {
        if (name.endsWith('.xml')) {
          const xml = new DOMParser().parseFromString(text, 'application/xml');
          file.parsed = xml.getElementsByTagName('parsererror').length === 0;
          file.name = xml.querySelector('character > name')?.textContent;
        } else {
          JSON.parse(text);
          file.parsed = true;
        }
      } catch (e) {
        file.parsed = false;
      }
      found[name] = file;
    }
    return found;
  });
  for (const name of ['HERO.roll20.json', 'HERO.xml', 'HERO.foundry.json']) {
    const file = tabletops[name];
    check(file !== undefined, `${name} is offered as a download after the save`);
    check(file?.parsed === true, `${name} parses`);
    check(file?.text.includes('Tom'), `${name} holds the character's name`);
    check(file !== undefined && files[name] === file.base64, `${name} is the file kept in the browser's storage`);
  }
  check(tabletops['HERO.xml']?.name === 'Tom', 'the Fantasy Grounds character is named Tom');

  // --- A glossary page, and Escape back to the menu.
  await press('ArrowDown', 'ArrowDown', 'Enter', 'PageDown');
  await screenDone();
  await compareScreen('glossary');
  await press('Escape');
  await screenDone();

  // --- A reload keeps the saved files.
  await page.reload();
  await started();
  const kept = await page.evaluate(() => Array.from(Module.page.storedFile('HERO.CHR') || []));
  check(Buffer.from(kept).equals(fs.readFileSync(path.join(saved, 'HERO.CHR'))), 'a reload keeps HERO.CHR');
  check((await page.$eval('#saved', (e) => e.textContent)).includes('HERO.DAT'), 'after a reload the saved files are still offered');

  // --- A full storage: the reason shows in the command box and the character is kept.
  await page.evaluate(() => {
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await press('Space');
  await screenDone();
  await press('ArrowDown', 'Enter', '5', 'Enter', 'Enter', 'Enter', 'Enter');
  await page.keyboard.type('Ann');
  await press('Enter', 'Space', 's');
  await page.keyboard.type('full');
  await press('Enter');
  await screenDone();
  await compareScreen('storage-full', ['--full-storage']);
  check(await page.evaluate(() => Module.page.storedFile('FULL.DAT') === null), 'nothing is stored when the storage is full');
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
  await press('s');
  await page.keyboard.type('kept');
  await press('Enter');
  await screenDone();
  check(Object.keys(await storedInDatabase()).includes('KEPT.CHR'), 'the character kept after the failure is saved later');

  // --- Escape at the main menu: the exit screen, a key, and the run's end.
  await press('Escape');
  await new Promise((r) => setTimeout(r, 4500));
  await press('Space');
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('Vellamor has ended'), { timeout: 10000 })
    .then(() => check(true, ''), () => check(false, 'the exit screen ends the run'));

  // --- A run by the book rules saves by them: the JSON names the set, and
  // so does the PDF sheet the page draws.
  const book = await browser.newPage();
  book.on('pageerror', (e) => console.error('page error: ' + e.message));
  await book.goto(siteUrl + '?seed=' + seed + '&rules=book');
  await book.waitForFunction(() => window.Module && Module.page && document.getElementById('status').textContent === '', { timeout: 20000 });
  const bookDone = () => book.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
  await book.keyboard.press('Space');
  await bookDone();
  for (const k of ['ArrowDown', 'Enter', '5', 'Enter', 'Enter', 'Enter', 'Enter']) await book.keyboard.press(k);
  await book.keyboard.type('Tom');
  for (const k of ['Enter', 'Space', 's']) await book.keyboard.press(k);
  await book.keyboard.type('book');
  await book.keyboard.press('Enter');
  await bookDone();
  await book.waitForFunction(() => Module.page.sheetsMade >= 1, { timeout: 20000 });
  const bookFile = (name) => book.evaluate((n) => Array.from(Module.page.storedFile(n) || []), name).then((b) => Buffer.from(b));
  check(JSON.parse((await bookFile('BOOK.JSON')).toString()).rules === 'book', 'a book run saves BOOK.JSON by the book rules');
  const bookPdf = path.join(work, 'BOOK.PDF');
  fs.writeFileSync(bookPdf, await bookFile('BOOK.PDF'));
  let bookText = '';
  try {
    bookText = execFileSync('pdftotext', [bookPdf, '-'], { encoding: 'utf8' });
  } catch (e) {
    bookText = '';
  }
  check(bookText.includes('book rules'), 'the book run\'s PDF sheet says "book rules"');
  await book.close();
} finally {
  await browser.close();
}

console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
