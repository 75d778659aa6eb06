// The whole beats lesson from the page copied alone to another folder and
// opened from there, with the network refused: Examples, Beats; Envelope;
// Real time; Sound; RUN; pause as the sum falls silent; step; read a value;
// save the data.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { browser, closeBrowser, csvOf, pagePath } from './browser.mjs';

after(closeBrowser);

async function menuItem(page, ...texts) {
  await page.mouse.click(2, 2, { button: 'right' });
  for (const text of texts) await page.click(`.menu [data-text="${text}"]`);
}

test('the beats lesson from a copy of the file on its own', async () => {
  const folder = mkdtempSync(path.join(tmpdir(), 'korvandel-stick-'));
  const copy = path.join(folder, 'korvandel.html');
  copyFileSync(pagePath, copy);
  const context = await (await browser()).newContext({ viewport: { width: 1024, height: 768 }, acceptDownloads: true });
  const attempted = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:')) return route.continue();
    attempted.push(url);
    return route.abort();
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.clock.install({ time: 0 });
  await page.goto(pathToFileURL(copy).href);
  await page.waitForSelector('body[data-ready]');
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 5000);

  await menuItem(page, 'Examples', 'Beats');
  assert.deepEqual(await page.$$eval('input', (f) => f.map((e) => e.value)), ['5', '2.0', '0', '5', '2.2', '0']);
  await menuItem(page, 'Envelope');
  await menuItem(page, 'Real time');
  await menuItem(page, 'Sound');
  await page.mouse.click(2, 2, { button: 'right' });
  assert.equal(await page.getAttribute('.menu [data-text="Sound"]', 'aria-checked'), 'true');
  assert.equal(await page.getAttribute('.menu [data-text="Envelope"]', 'aria-checked'), 'true');
  await page.keyboard.press('Escape');

  await page.click('#Command1');
  await page.clock.runFor(2500);
  await page.keyboard.press('Alt+K');
  await page.clock.runFor(50);
  assert.equal(await page.evaluate(() => document.body.dataset.paused), 'true');
  await page.keyboard.press('Alt+L');
  await page.clock.runFor(50);

  // The sum's phasor is nearly nothing at the silence.
  const sum = await page.locator('#Picture5').boundingBox();
  await page.mouse.move(sum.x + 20, sum.y + 20);
  const reading = await page.textContent('#Picture5-readout');
  const length = Number(/length (\S+)/.exec(reading)[1]);
  assert.ok(length < 0.5, reading);
  assert.match(reading, /of \|a1\| \+ \|a2\|/);

  const rows = (await csvOf(page)).toString('utf8').trimEnd().split('\n');
  assert.equal(rows[0], 't,x1,y1,x2,y2,xsum,ysum');
  assert.ok(rows.length - 1 >= 2500 && rows.length - 1 <= 2560, `${rows.length - 1} steps saved`);
  assert.deepEqual(attempted, []);
  assert.deepEqual(errors, []);
  await context.close();
});
