// The web edition for players without a desktop keyboard and mouse, in
// Chromium or Firefox: a phone that makes, saves and downloads a character
// by taps and the text field alone; the layout at four window sizes without
// scrolling and with even pixels; Tab reaching the links; an axe-core scan
// of the title, a menu and the sheet; the screen's texts in the live region;
// the PDF sheet's text; and deleting a stored character.
//
//   node access_test.mjs SITE_URL WORK_DIR chromium|firefox
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import puppeteer from 'puppeteer-core';

const [siteUrl, work, browserName] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const axePath = require.resolve('axe-core/axe.min.js');
const firefox = browserName === 'firefox';
let failures = 0;
let passes = 0;

function check(ok, what) {
  if (ok) {
    passes += 1;
  } else {
    failures += 1;
    console.error(`FAILED (${browserName}): ${what}`);
  }
}

const browser = await puppeteer.launch(
  firefox
    ? { browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr', headless: true }
    : {
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: [
          ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
          '--disable-gpu', '--disable-background-networking', '--disable-component-update',
          '--disable-sync', '--no-first-run',
        ],
      }
);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function openPage(width, height, touch, query = '') {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.error('page error: ' + e.message));
  await page.evaluateOnNewDocument(() => {
    window.print = () => {};
  });
  // Firefox's remote protocol has no touch emulation: its phone is a
  // window of the phone's size whose keys the address asks for, tapped with
  // the mouse's pointer events.
  await page.setViewport(
    touch && !firefox ? { width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 3 } : { width, height }
  );
  await page.goto(siteUrl + '?seed=4242' + (touch && firefox ? '&touch=1' : '') + query);
  await page.waitForFunction(() => window.Module && Module.page && Module.page.firstFrameMs !== null, { timeout: 20000 });
  return page;
}

const screenIs = (page, name) =>
  page
    .waitForFunction((n) => Module.page.shown && Module.page.shown.screen === n && Module.page.waitingForKey, { timeout: 20000 }, name)
    .catch(async (e) => {
      const now = await page.evaluate(() => [Module.page.shown.screen, Module.page.waitingForKey]);
      throw new Error(`waiting for the screen ${name}, the page shows ${now[0]} (waiting for a key: ${now[1]})`, { cause: e });
    });

// A tap where the page shows a raster point, or on an element.
async function tapAt(page, point) {
  const at = await page.evaluate((p) => {
    const box = document.getElementById('view').getBoundingClientRect();
    return { x: box.left + (p.x * box.width) / 640, y: box.top + (p.y * box.height) / 350 };
  }, point);
  if (firefox) await page.mouse.click(at.x, at.y);
  else await page.touchscreen.tap(at.x, at.y);
}
async function tapText(page, text) {
  const t = await page.evaluate((w) => Module.page.shown.texts.find((e) => e.text === w), text);
  if (!t) throw new Error(`"${text}" is not on the screen`);
  await tapAt(page, { x: t.x + t.w / 2, y: t.y + t.h / 2 });
}
async function tapElement(page, selector) {
  const element = await page.waitForSelector(selector, { visible: true, timeout: 10000 });
  if (firefox) await element.click();
  else await element.tap();
}
const tapKey = (page, name) => tapElement(page, `#keys button[data-key="${name}"]`);

const storedNames = (page) => page.evaluate(() => new Promise((resolve) => {
  const request = indexedDB.open('vellamor');
  request.onsuccess = () => {
    const keys = request.result.transaction('files').objectStore('files').getAllKeys();
    keys.onsuccess = () => {
      request.result.close();
      resolve(keys.result.map(String).sort());
    };
  };
}));
const storedText = (page, name) => page.evaluate((n) => new TextDecoder().decode(Module.page.storedFile(n)), name);

async function axeScan(page, what) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  check(bad.length === 0, `${what}: axe finds ${bad.map((v) => v.id + ' (' + v.nodes.map((n) => n.target).join(' ') + ')').join(', ')}`);
}

try {
  // --- A phone: a character made, saved and downloaded by taps and the text field.
  const phone = await openPage(390, 844, true);
  check(await phone.evaluate(() => !document.getElementById('keys').hidden), 'a touch device shows the keys');
  await tapAt(phone, { x: 320, y: 175 });
  await screenIs(phone, 'main-menu');
  const menuKeys = await phone.$$eval('#keys button', (b) => b.map((e) => e.getAttribute('aria-label') || e.textContent));
  check(JSON.stringify(menuKeys) === JSON.stringify(['Up', 'Down', 'Enter', 'F1', 'Esc']), `the main menu's keys, named: ${menuKeys}`);
  await tapText(phone, 'Create a Character');
  await phone.waitForFunction(() => Module.page.shown.texts.some((t) => t.hl && t.text === 'Create a Character'));
  check(await phone.evaluate(() => Module.page.shown.screen) === 'main-menu', 'a tap on an entry only moves the highlight');
  await tapText(phone, 'Create a Character');
  await screenIs(phone, 'method');
  const methodKeys = await phone.$$eval('#keys button', (b) => b.map((e) => e.textContent));
  check(JSON.stringify(methodKeys) === JSON.stringify(['1', '2', '3', '4', '5', 'Esc']), `the method screen's keys: ${methodKeys}`);
  await tapKey(phone, '5');
  await screenIs(phone, 'race-menu');
  check(await phone.$('#keys button[data-key="R"]') !== null, 'the race menu offers R');
  const race = await phone.evaluate(() => Module.page.shown.texts.find((t) => t.hl).text);
  await tapText(phone, race);
  // The class menu's second column: a tap moves the highlight to Thief, a second chooses it.
  await screenIs(phone, 'choice-menu');
  await tapText(phone, 'Thief');
  check(await phone.waitForFunction(() => Module.page.shown.texts.some((t) => t.hl && t.text === 'Thief') && Module.page.waitingForKey, { timeout: 10000 })
    .then(() => true, () => false), 'a tap in the second column moves the highlight there');
  // The class, alignment and sex menus, chosen with a tap and the Enter key.
  for (let step = 0; step < 3; step += 1) {
    await screenIs(phone, 'choice-menu');
    const before = await phone.evaluate(() => JSON.stringify(Module.page.shown));
    if (step === 0) await tapText(phone, 'Thief');
    else await tapKey(phone, 'Enter');
    await phone.waitForFunction((b) => JSON.stringify(Module.page.shown) !== b && Module.page.waitingForKey, { timeout: 20000 }, before);
  }
  await screenIs(phone, 'name-entry');
  await tapElement(phone, '#typing');
  await phone.type('#typing', 'Tox');
  await phone.keyboard.press('Backspace');
  await phone.type('#typing', 'm');
  await tapKey(phone, 'Enter');
  await screenIs(phone, 'details');
  await tapAt(phone, { x: 320, y: 175 });
  await screenIs(phone, 'sheet');
  await phone.screenshot({ path: path.join(work, `phone-sheet-${browserName}.png`) });
  check(await phone.waitForFunction(() => document.getElementById('screen-text').textContent.includes('Tom'), { timeout: 5000 }).then(() => true, () => false),
    'the name typed in the text field is on the sheet');
  check(JSON.stringify(await phone.$$eval('#keys button', (b) => b.map((e) => e.textContent))) === '["P","S","A"]', 'the sheet offers P, S and A');
  await tapKey(phone, 'S');
  await screenIs(phone, 'file-name');
  await tapElement(phone, '#typing');
  await phone.type('#typing', 'herx');
  await tapKey(phone, 'Backspace');
  check(await phone.$eval('#typing', (e) => e.value) === 'her', 'the Backspace key takes the letter from the text field too');
  await phone.type('#typing', 'o');
  await phone.keyboard.press('Enter');
  await screenIs(phone, 'main-menu');
  await phone.waitForFunction(() => Module.page.sheetsMade >= 1, { timeout: 20000 });
  const names = await storedNames(phone);
  const heroFiles = ['HERO.DAT', 'HERO.CHR', 'HERO.JSON', 'HERO.PDF', 'HERO.roll20.json', 'HERO.xml', 'HERO.foundry.json'];
  check(heroFiles.every((n) => names.includes(n)), `the save keeps HERO.DAT, .CHR, .JSON, .PDF and the tabletop files: ${names}`);
  const offered = await phone.$$eval('#saved li[data-stem="HERO"] a[download]', (a) => a.map((e) => e.download));
  check(heroFiles.every((n) => offered.includes(n)), `all seven are offered on HERO's line: ${offered}`);
  // The download itself: the link's file is the stored record.
  const downloads = path.join(work, 'downloads-' + browserName);
  fs.mkdirSync(downloads, { recursive: true });
  if (!firefox) {
    const cdp = await phone.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await tapElement(phone, '#saved a[download="HERO.DAT"]');
    const file = path.join(downloads, 'HERO.DAT');
    for (let i = 0; i < 100 && !fs.existsSync(file); i += 1) await sleep(50);
    await sleep(100);
    const expected = Buffer.from(await phone.evaluate(() => Array.from(Module.page.storedFile('HERO.DAT'))));
    check(fs.existsSync(file) && fs.readFileSync(file).equals(expected), 'tapping HERO.DAT downloads the record');
  } else {
    const same = await phone.evaluate(async () => {
      const a = document.querySelector('#saved a[download="HERO.DAT"]');
      const got = new Uint8Array(await (await fetch(a.href)).arrayBuffer());
      const kept = Module.page.storedFile('HERO.DAT');
      return got.length === kept.length && got.every((b, i) => b === kept[i]);
    });
    check(same, 'the HERO.DAT link downloads the record');
  }

  // --- Glossary pages turn with swipes: to the left the next, to the right back.
  await tapText(phone, 'Glossary');
  await phone.waitForFunction(() => Module.page.shown.texts.some((t) => t.hl && t.text === 'Glossary') && Module.page.waitingForKey);
  await tapText(phone, 'Glossary');
  await screenIs(phone, 'glossary');
  const firstTerm = () => phone.evaluate(() => Module.page.shown.texts.find((t) => t.hl).text);
  const pageOne = await firstTerm();
  const swipe = async (dx) => {
    const box = await phone.evaluate(() => {
      const b = document.getElementById('view').getBoundingClientRect();
      return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
    });
    const before = await phone.evaluate(() => JSON.stringify(Module.page.shown));
    if (firefox) {
      await phone.mouse.move(box.x, box.y);
      await phone.mouse.down();
      await phone.mouse.move(box.x + dx, box.y + 5, { steps: 5 });
      await phone.mouse.up();
    } else {
      await phone.touchscreen.touchStart(box.x, box.y);
      await phone.touchscreen.touchMove(box.x + dx / 2, box.y + 3);
      await phone.touchscreen.touchMove(box.x + dx, box.y + 5);
      await phone.touchscreen.touchEnd();
    }
    await phone.waitForFunction((b) => JSON.stringify(Module.page.shown) !== b && Module.page.waitingForKey, { timeout: 10000 }, before);
  };
  await swipe(-150);
  const pageTwo = await firstTerm();
  check(pageTwo !== pageOne, `a swipe to the left turns the glossary page (${pageOne} to ${pageTwo})`);
  await swipe(150);
  check(await firstTerm() === pageOne, 'a swipe to the right turns it back');
  await tapKey(phone, 'Esc');
  await screenIs(phone, 'main-menu');

  // --- The PDF sheet: a valid PDF whose text holds the name and the hit points.
  const json = JSON.parse(await storedText(phone, 'HERO.JSON'));
  check(json.name === 'Tom' && Number.isInteger(json.hit_points), 'HERO.JSON holds the character');
  const pdf = Buffer.from(await phone.evaluate(() => Array.from(Module.page.storedFile('HERO.PDF'))));
  const pdfFile = path.join(work, `HERO-${browserName}.PDF`);
  fs.writeFileSync(pdfFile, pdf);
  let pdfText = '';
  try {
    pdfText = execFileSync('pdftotext', ['-layout', pdfFile, '-'], { encoding: 'utf8' });
  } catch (e) {
    pdfText = '';
  }
  check(pdf.subarray(0, 5).toString() === '%PDF-', 'HERO.PDF starts as a PDF');
  check(pdfText.includes('Tom'), 'the PDF sheet names the character');
  // A cell's value stands under its caption: the laid-out text has it in the next line, same column.
  const valueUnder = (caption) => {
    const lines = pdfText.split('\n');
    const i = lines.findIndex((l) => l.includes(caption));
    if (i < 0) return null;
    const column = lines[i].indexOf(caption);
    const below = lines.slice(i + 1).find((l) => l.trim() !== '') || '';
    return below.slice(Math.max(0, column - 2)).trim().split(/\s+/)[0];
  };
  check(valueUnder('Hit Points') === String(json.hit_points), `the PDF sheet gives the hit points (${json.hit_points}, found ${valueUnder('Hit Points')})`);
  check(pdfText.includes('Strength') && pdfText.includes(String(json.abilities.strength.score)), 'the PDF sheet gives the strength');
  await phone.close();

  // --- The layout: nothing scrolls, the screen is 4:3 inside the window,
  // drawn at whole multiples of the raster, the keys in sight on touch.
  for (const [width, height, touch] of [[1024, 768, false], [1366, 768, false], [390, 844, true], [844, 390, true]]) {
    const page = await openPage(width, height, touch);
    await page.keyboard.press(' ');
    await screenIs(page, 'main-menu');
    const m = await page.evaluate(() => {
      const view = document.getElementById('view');
      const box = view.getBoundingClientRect();
      const keys = [...document.querySelectorAll('#keys button')].map((b) => b.getBoundingClientRect());
      return {
        scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
        innerWidth, innerHeight, ratio: devicePixelRatio,
        box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height },
        backing: [view.width, view.height],
        keysInSight: keys.length > 0 && keys.every((k) => k.top >= 0 && k.bottom <= innerHeight && k.left >= 0 && k.right <= innerWidth),
      };
    });
    const size = `${width}x${height}`;
    check(m.scrollWidth <= m.innerWidth && m.scrollHeight <= m.innerHeight, `${size}: the page does not scroll (${m.scrollWidth}x${m.scrollHeight})`);
    check(m.box.left >= 0 && m.box.top >= 0 && m.box.right <= m.innerWidth && m.box.bottom <= m.innerHeight, `${size}: the screen is inside the window`);
    check(Math.abs(m.box.width * 3 - m.box.height * 4) <= 4, `${size}: the screen is 4:3 (${m.box.width}x${m.box.height})`);
    check(m.box.width >= Math.min(width, ((height - 200) * 4) / 3) * 0.95, `${size}: the screen is as large as the room allows (${m.box.width} wide)`);
    check(m.backing[0] % 640 === 0 && m.backing[1] % 350 === 0 && m.backing[0] >= m.box.width * m.ratio - 1 && m.backing[1] >= m.box.height * m.ratio - 1,
      `${size}: the raster is drawn at whole multiples (${m.backing})`);
    check(touch ? m.keysInSight : true, `${size}: the touch keys are in sight`);
    await page.close();
  }

  // --- The keyboard: a character made by keys, Tab to the links, the
  // live region, and the axe scans of the title, a menu and the sheet.
  const desk = await openPage(1024, 768, false);
  await axeScan(desk, 'the title');
  await desk.keyboard.press(' ');
  await screenIs(desk, 'main-menu');
  check(await desk.waitForFunction(() => document.getElementById('highlight').textContent.includes('General Information'), { timeout: 5000 }).then(() => true, () => false),
    'the highlighted entry is said');
  await desk.keyboard.press('ArrowDown');
  await desk.waitForFunction(() => document.getElementById('highlight').textContent.includes('Create a Character'));
  await axeScan(desk, 'the main menu');
  for (const k of ['Enter', '5', 'Enter', 'Enter', 'Enter', 'Enter']) await desk.keyboard.press(k);
  await screenIs(desk, 'name-entry');
  await desk.keyboard.type('Ann');
  await desk.keyboard.press('Enter');
  await screenIs(desk, 'details');
  await desk.keyboard.press(' ');
  await screenIs(desk, 'sheet');
  await desk.waitForFunction(() => document.getElementById('screen-text').textContent.includes('Ann'));
  const lines = await desk.$$eval('#screen-text p', (p) => p.map((e) => e.textContent));
  check(lines.includes('Ann'), 'the live region gives the name on a line of its own');
  check(lines.some((l) => /^Str:\s+\d+\s+Hit\/Dam:/.test(l)), `the live region gives the Strength line: ${lines.find((l) => l.startsWith('Str')) || lines.join(' / ')}`);
  check(await desk.$eval('#screen-text', (e) => e.getAttribute('aria-live')) === 'polite', 'the screen texts are a live region');
  await axeScan(desk, 'the sheet');
  await desk.keyboard.press('p');
  await desk.waitForSelector('#printed a[download="printout.txt"]');
  await desk.keyboard.press('s');
  await desk.keyboard.type('ann');
  await desk.keyboard.press('Enter');
  await screenIs(desk, 'main-menu');
  await desk.waitForFunction(() => Module.page.sheetsMade >= 1, { timeout: 20000 });
  check(await desk.$('#printed a[download="printout.txt"]') !== null, 'the printout stays offered after a save');
  // Tab leaves the screen for the links, and is not taken by the program.
  const tabNotTaken = await desk.evaluate(() => {
    const e = new KeyboardEvent('keydown', { key: 'Tab', code: 'Tab', bubbles: true, cancelable: true });
    document.getElementById('view').dispatchEvent(e);
    return !e.defaultPrevented;
  });
  check(tabNotTaken, 'Tab is left to the browser');
  await desk.focus('#view');
  let reached = '';
  for (let i = 0; i < 12 && !reached; i += 1) {
    await desk.keyboard.press('Tab');
    reached = await desk.evaluate(() => (document.activeElement.matches('a[download]') ? document.activeElement.download : ''));
  }
  check(reached !== '', 'Tab reaches the download links');
  check(await desk.evaluate(() => Module.page.shown.screen) === 'main-menu', 'the Tab presses left the screen as it was');
  await desk.keyboard.down('Shift');
  let back = false;
  for (let i = 0; i < 12 && !back; i += 1) {
    await desk.keyboard.press('Tab');
    back = await desk.evaluate(() => document.activeElement.id === 'view');
  }
  await desk.keyboard.up('Shift');
  check(back, 'Shift+Tab comes back to the screen');

  // --- Delete: asked first; No keeps the character, Yes removes its files only.
  const deleteButton = (stem) => `#saved li[data-stem="${stem}"] button.delete`;
  await desk.click(deleteButton('HERO'));
  await desk.click('#saved li[data-stem="HERO"] button:not(.confirm-delete)');
  check((await storedNames(desk)).includes('HERO.DAT'), 'answering No keeps HERO');
  await desk.click(deleteButton('HERO'));
  await desk.click('#saved li[data-stem="HERO"] button.confirm-delete');
  await desk.waitForFunction(() => !document.querySelector('#saved li[data-stem="HERO"]'));
  const left = await storedNames(desk);
  check(!left.some((n) => n.startsWith('HERO.')), `delete removes HERO's files: ${left}`);
  check(['ANN.DAT', 'ANN.CHR', 'ANN.JSON', 'ANN.PDF', 'ANN.roll20.json', 'ANN.xml', 'ANN.foundry.json'].every((n) => left.includes(n)), `delete keeps the other character: ${left}`);
  check(await desk.evaluate(() => Module.page.storedFile('HERO.DAT') === null), 'the page forgets the deleted files');
  await desk.close();
} finally {
  await browser.close();
}

console.log(`${browserName}: ${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
