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
import { Gaps, closeBrowser, csvOf, gap, openPage, pagePath } from './browser.mjs';

after(closeBrowser);

async function menuItem(page, ...texts) {
  await page.mouseClick(2, 2, { button: 'right' });
  for (const text of texts) await page.click(`.menu [data-text="${text}"]`);
}

test('the beats lesson from a copy of the file on its own', async (t) => {
  gap(t, Gaps.network);
  const folder = mkdtempSync(path.join(tmpdir(), 'korvandel-stick-'));
  const copy = path.join(folder, 'korvandel.html');
  copyFileSync(pagePath, copy);
  const page = await openPage({ url: pathToFileURL(copy).href, viewport: { width: 1024, height: 768 }, clock: true });

  await menuItem(page, 'Examples', 'Beats');
  assert.deepEqual(await page.values(), ['5', '2.0', '0', '5', '2.2', '0']);
  await menuItem(page, 'Envelope');
  await menuItem(page, 'Real time');
  await menuItem(page, 'Sound');
  await page.mouseClick(2, 2, { button: 'right' });
  assert.equal(await page.attribute('.menu [data-text="Sound"]', 'aria-checked'), 'true');
  assert.equal(await page.attribute('.menu [data-text="Envelope"]', 'aria-checked'), 'true');
  await page.press('Escape');

  await page.click('#Command1');
  await page.clockRun(2500);
  await page.press('Alt+K');
  await page.clockRun(50);
  assert.equal(await page.evaluate(() => document.body.dataset.paused), 'true');
  await page.press('Alt+L');
  await page.clockRun(50);

  // The sum's phasor is nearly nothing at the silence.
  const sum = await page.box('#Picture5');
  await page.mouseMove(sum.x + 20, sum.y + 20);
  const reading = await page.text('#Picture5-readout');
  const length = Number(/length (\S+)/.exec(reading)[1]);
  assert.ok(length < 0.5, reading);
  assert.match(reading, /of \|a1\| \+ \|a2\|/);

  const rows = (await csvOf(page)).toString('utf8').trimEnd().split('\n');
  assert.equal(rows[0], 't,x1,y1,x2,y2,xsum,ysum');
  assert.ok(rows.length - 1 >= 2500 && rows.length - 1 <= 2560, `${rows.length - 1} steps saved`);
  assert.deepEqual(await page.requests(), []);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});
