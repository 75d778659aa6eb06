// Values under the pointer, Save data byte for byte as the desktop's
// --save-data writes it, and Save picture at the device's scale.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { closeBrowser, csvOf, desktop, openPage, runToEnd, setFields } from './browser.mjs';
import { decodePng } from './png.mjs';

after(closeBrowser);

test('readouts under the pointer are the panels\' descriptions', async () => {
  const page = await openPage({ query: '?wave1=5,2.0,0&wave2=5,2.2,0' });
  await page.click('#Command4');
  // The sum against time at t = 2.50 s, where the beats fall silent.
  const sum = await page.box('#Picture6 canvas.raster');
  await page.mouseMove(sum.x + (2.5 / 5) * (sum.width - 1) + 0.5, sum.y + 30);
  const text = await page.text('#Picture6-readout');
  assert.equal(text, 't = 2.50 s   y = 0.00   envelope 0.00   beats 0.20 Hz');
  assert.equal(await page.visible('#tooltip'), true);
  assert.equal(await page.text('#tooltip'), text);
  const described = await page.evaluate(() => {
    const panel = document.querySelector('#Picture6');
    return document.getElementById(panel.getAttribute('aria-describedby')).textContent;
  });
  assert.equal(described, text);
  // A phasor panel reads its marker: at the start, wave 1 lies along x.
  const phasor = await page.box('#Picture1');
  await page.mouseMove(phasor.x + 30, phasor.y + 30);
  assert.equal(await page.text('#Picture1-readout'), 'length 5.00   angle 0.0°');
  const sumPhasor = await page.box('#Picture5');
  await page.mouseMove(sumPhasor.x + 30, sumPhasor.y + 30);
  assert.equal(await page.text('#Picture5-readout'), 'length 10.00   angle 0.0°   1.00 of |a1| + |a2|');
  // Leaving a panel takes its description away.
  await page.mouseMove(2, 2);
  assert.equal(await page.text('#Picture5-readout'), '');
  assert.equal(await page.visible('#tooltip'), false);
  await page.close();
});

const fieldSets = [
  ['defaults', ['5', '2.6', '0', '5', '1.8', '0']],
  ['beats with a phase', ['5', '2.0', '0.5', '3', '2.2', '-1']],
];

for (const [name, texts] of fieldSets) {
  test(`Save data is the desktop's --save-data file, ${name}`, { skip: !desktop && 'no desktop program given (KORVANDEL_DESKTOP)' }, async () => {
    const folder = mkdtempSync(path.join(tmpdir(), 'korvandel-web-'));
    const saved = path.join(folder, 'desktop.csv');
    execFileSync(desktop, ['-platform', 'offscreen', '--wave1', texts.slice(0, 3).join(','), '--wave2', texts.slice(3).join(','), '--run', '--save-data', saved],
      { env: { ...process.env, LANGUAGE: 'C', XDG_CONFIG_HOME: folder }, stdio: 'ignore' });
    const page = await openPage();
    await setFields(page, texts);
    await runToEnd(page);
    const got = await csvOf(page);
    const want = readFileSync(saved);
    assert.equal(got.length, want.length);
    assert.ok(got.equals(want), 'the same bytes');
    await page.close();
  });
}

test('Save data is not offered before the first run; Save picture gives the window at the device\'s scale', async () => {
  const page = await openPage({ ratio: 2 });
  assert.ok(await page.noDownload(() => page.press('Control+Shift+S')), 'nothing downloaded');
  const download = await page.download(() => page.press('Control+s'));
  assert.equal(download.name, 'korvandel.png');
  const picture = decodePng(download.bytes);
  assert.deepEqual([picture.width, picture.height], [783 * 2, 566 * 2]);
  // Picture1's interior, yellow, at twice the design's pixels.
  assert.deepEqual(picture.at(2 * 8 + 4 + 10, 2 * 64 + 4 + 10), [255, 255, 0]);
  await page.close();
});
