// The web edition's figures for bench/run.sh, in headless Chromium: the
// time from the start of the page's loading to the first title frame, and
// the CPU the page uses while the program waits at the main menu, and, given
// the anchor page (bench/web_anchor), its first frame measured the same way.
// Prints "name: value unit" lines.
//
//   node measure.mjs SITE_URL [ANCHOR_URL]
import puppeteer from 'puppeteer-core';

const [siteUrl, anchorUrl] = process.argv.slice(2);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: [
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run',
  ],
});
try {
  const page = await browser.newPage();
  const firstFrames = [];
  for (let run = 0; run < 5; ++run) {
    await page.goto(siteUrl + '?run=' + run);
    await page.waitForFunction(() => window.Module && Module.page && Module.page.firstFrameMs !== null, { timeout: 20000 });
    firstFrames.push(await page.evaluate(() => Module.page.firstFrameMs));
  }
  firstFrames.sort((a, b) => a - b);
  console.log(`web-first-title-frame: ${firstFrames[2].toFixed(1)} ms`);
  if (anchorUrl) {
    const anchorFrames = [];
    for (let run = 0; run < 5; ++run) {
      await page.goto(anchorUrl + '?run=' + run);
      await page.waitForFunction(() => window.anchorFirstFrameMs !== undefined, { timeout: 20000 });
      anchorFrames.push(await page.evaluate(() => window.anchorFirstFrameMs));
    }
    anchorFrames.sort((a, b) => a - b);
    console.log(`web-anchor-first-frame: ${anchorFrames[2].toFixed(1)} ms`);
    console.log(`web-first-title-frame-to-anchor: ${(firstFrames[2] / anchorFrames[2]).toFixed(2)} x`);
    await page.goto(siteUrl + '?run=idle');
    await page.waitForFunction(() => window.Module && Module.page && Module.page.firstFrameMs !== null, { timeout: 20000 });
  }

  await page.keyboard.press('Space');
  await page.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
  await new Promise((r) => setTimeout(r, 1000));
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const taskSeconds = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await taskSeconds();
  const idleSeconds = 10;
  await new Promise((r) => setTimeout(r, idleSeconds * 1000));
  const after = await taskSeconds();
  console.log(`web-idle-main-menu: ${((100 * (after - before)) / idleSeconds).toFixed(2)} %`);
} finally {
  await browser.close();
}
