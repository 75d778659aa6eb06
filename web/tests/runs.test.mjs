// STOP, RESET, QUIT, a RUN inside a run, pause and step forward, on a
// controlled clock: real time, so a second of the clock is 1000 steps.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser, csvOf, openPage, state } from './browser.mjs';

after(closeBrowser);

async function stepsSaved(page) {
  return (await csvOf(page)).toString('utf8').trimEnd().split('\n').length - 1;
}

async function realTimePage() {
  return openPage({ query: '?pace=realtime', clock: true });
}

const inputValue = (page, selector) => page.evaluate((s) => document.querySelector(s).value, selector);

test('STOP ends a run where it is; a later RUN starts again from t = 0', async () => {
  const page = await realTimePage();
  await page.click('#Command1');
  assert.equal((await state(page)).focus, 'Command2');
  await page.clockRun(1000);
  await page.click('#Command2');
  await page.clockRun(100);
  const s = await state(page);
  assert.equal(s.running, 'false');
  assert.equal(s.focus, 'Text1');
  const steps = await stepsSaved(page);
  assert.ok(steps > 950 && steps < 1050, `about a second of steps, got ${steps}`);
  await page.clockRun(1000);
  assert.equal(await stepsSaved(page), steps, 'nothing more after STOP');
  await page.click('#Command1');
  await page.clockRun(500);
  const again = (await csvOf(page)).toString('utf8').split('\n');
  assert.match(again[1], /^0\.001,/);
  await page.close();
});

test('RUN during a run starts one inside it; STOP ends only the innermost', async () => {
  const page = await realTimePage();
  await page.click('#Command1');
  await page.clockRun(1000);
  await page.press('Alt+R');
  await page.clockRun(2000);
  const inner = await stepsSaved(page);
  assert.ok(inner > 1950 && inner < 2050, `the inner run drew its own steps, ${inner}`);
  await page.press('Escape');
  await page.clockRun(500);
  assert.equal((await state(page)).running, 'true', 'the outer run goes on');
  await page.press('Escape');
  await page.clockRun(100);
  assert.equal((await state(page)).running, 'false');
  await page.close();
});

test('pause holds a run, step forward draws 0.02 s, continue goes on without a sprint', async () => {
  const page = await realTimePage();
  await page.click('#Command1');
  await page.clockRun(1000);
  await page.press('Alt+K');
  await page.clockRun(100);
  const held = await stepsSaved(page);
  assert.equal((await state(page)).paused, 'true');
  await page.clockRun(3000);
  assert.equal(await stepsSaved(page), held, 'nothing drawn while paused');
  // Alt+L works while typing in a field too.
  await page.focus('#Text3');
  await page.press('Alt+L');
  await page.clockRun(100);
  assert.equal(await stepsSaved(page), held + 20);
  assert.equal(await inputValue(page, '#Text3'), '0', 'the key did not type into the field');
  await page.press('Alt+L');
  await page.clockRun(100);
  assert.equal(await stepsSaved(page), held + 40);
  await page.press('Alt+K');
  await page.clockRun(1000);
  const after = await stepsSaved(page);
  assert.ok(after - held - 40 > 950 && after - held - 40 < 1050, `a second more, not the pause made up: ${after - held - 40}`);
  await page.close();
});

test('RESET during a run clears the panels and the run goes on', async () => {
  const page = await realTimePage();
  await page.click('#Command1');
  await page.clockRun(2000);
  const magenta = () => page.evaluate(() => {
    const canvas = document.querySelector('#Picture1 canvas.raster');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 255) ++count;
    return count;
  });
  assert.ok(await magenta() > 100);
  await page.press('Alt+N');
  await page.clockRun(20);
  assert.ok(await magenta() < 30, 'the trace is gone');
  assert.equal((await state(page)).focus, 'Command1');
  await page.clockRun(1000);
  assert.ok(await magenta() > 100, 'the run draws on');
  assert.equal((await state(page)).running, 'true');
  await page.close();
});

test('QUIT ends the runs and the lesson, and the page says it may be closed', async () => {
  const page = await realTimePage();
  await page.click('#Command1');
  await page.clockRun(500);
  await page.click('#Command3');
  await page.clockRun(100);
  assert.equal(await page.visible('#message'), true);
  assert.match(await page.text('#message'), /may be closed/);
  assert.equal(await page.evaluate(() => document.body.dataset.ended), 'true');
  const before = await page.evaluate(() => document.querySelector('#Picture3 canvas.raster').toDataURL());
  await page.clockRun(1000);
  assert.equal(await page.evaluate(() => document.querySelector('#Picture3 canvas.raster').toDataURL()), before, 'nothing drawn after QUIT');
  // Nothing answers any more.
  await page.press('Alt+R');
  assert.equal(await page.evaluate(() => document.querySelector('#Form1').inert), true);
  await page.close();
});
