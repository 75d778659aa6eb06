// The page inside a course page: an iframe on another site (localhost
// against 127.0.0.1), plain and sandboxed with only allow-scripts, where
// storage and service workers are refused. It fits the frame, takes the
// query of the frame's src, answers the keys after a click in it, keeps
// nothing, and throws nothing, also when the frame is hidden and shown.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { watch, seen } from './drivers/inpage.mjs';
import { closeBrowser, openPage, sitePath, translated } from './browser.mjs';
import { Server } from './serve.mjs';

after(closeBrowser);

// A frame being loaded may not answer a script at all.
const answer = (frame, predicate, argument) => Promise.race([frame.evaluate(predicate, argument), new Promise((resolve) => setTimeout(() => resolve(null), 2000))]);

async function until(frame, predicate, argument = null, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await answer(frame, predicate, argument).catch(() => null);
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${timeout} ms in the frame for ${predicate.toString().slice(0, 100)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Form1 fills the frame one way, keeping its proportions.
async function fits(frame) {
  const { width, height, form } = await frame.evaluate(() => {
    const r = document.querySelector('#Form1').getBoundingClientRect();
    return { width: innerWidth, height: innerHeight, form: [r.width, r.height] };
  });
  const scale = Math.min(width / 792, height / 566);
  return Math.abs(form[0] - 792 * scale) < 1 && Math.abs(form[1] - 566 * scale) < 1 && (Math.abs(form[0] - width) < 1 || Math.abs(form[1] - height) < 1);
}

// A point of the frame's page, in the course page's pixels.
async function inPage(page, frame, x, y) {
  const box = await page.evaluate(() => {
    const lesson = document.querySelector('#lesson');
    const r = lesson.getBoundingClientRect();
    return { x: r.left + lesson.clientLeft, y: r.top + lesson.clientTop };
  });
  return [box.x + x, box.y + y];
}

// Opens the menu on the frame's background and clicks an item.
async function menuItem(page, frame, text) {
  const scale = await frame.evaluate(() => Number(getComputedStyle(document.documentElement).getPropertyValue('--scale')));
  await page.mouseClick(...await inPage(page, frame, 785 * scale, 300 * scale), { button: 'right' });
  const item = await until(frame, (t) => {
    const e = document.querySelector(`.menu [data-text="${t}"]`);
    if (!e) return null;
    const r = e.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, checked: e.getAttribute('aria-checked') };
  }, text);
  return { click: async () => page.mouseClick(...await inPage(page, frame, item.x, item.y)), checked: item.checked };
}

for (const [kind, sandbox] of [['another site\'s frame', null], ['a sandboxed frame of another site', 'allow-scripts']]) {
  test(`in ${kind}: fits, takes the query, keys after a click, keeps nothing, throws nothing`, async () => {
    const site = await new Server(sitePath).start();
    const course = await new Server(sitePath, {
      '/course.html': `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>A course</title><link rel="icon" href="data:,"></head>
<body data-ready="true" style="margin: 0; font: 16px sans-serif"><h1 style="font-size: 18px; margin: 8px">Beats</h1>
<iframe id="lesson" src="http://localhost:${site.port}/?lang=de" ${sandbox ? `sandbox="${sandbox}"` : ''} width="640" height="460" style="border: 1px solid black"></iframe>
</body></html>`,
    }).start();
    const page = await openPage({ url: course.url('/course.html'), watchNetwork: false });
    const frame = await page.frame('#lesson');
    await until(frame, () => document.body?.dataset.ready === 'true', null, 20000);
    await frame.evaluate(watch);

    assert.ok(await fits(frame), 'fits the frame');
    const german = translated('de', 'Captions', 'RUN');
    assert.equal(await frame.evaluate(() => document.querySelector('#Command1').textContent), german, 'the query in the frame\'s src');

    // A click on the frame's background, then its keys.
    const scale = await frame.evaluate(() => Number(getComputedStyle(document.documentElement).getPropertyValue('--scale')));
    await page.mouseClick(...await inPage(page, frame, 785 * scale, 300 * scale));
    await page.press('Alt+R');
    await until(frame, () => document.querySelector('#Label8').textContent === '5.00', null, 20000);

    // A pace chosen is kept where the frame may keep it, and never in a sandbox.
    const realTime = translated('de', 'Menu', 'Real time');
    await (await menuItem(page, frame, realTime)).click();
    // The reload ends the script that asked for it.
    await answer(frame, () => setTimeout(() => location.reload(), 0)).catch(() => {});
    await page.sleep(500);
    await until(frame, () => document.body?.dataset.ready === 'true', null, 20000);
    await frame.evaluate(watch);
    const again = await menuItem(page, frame, realTime);
    if (sandbox) assert.equal(again.checked, 'false', 'nothing remembered in a sandbox');
    await page.press('Escape');

    // Another size, then hidden (no size at all) and shown again.
    await page.evaluate(() => {
      const lesson = document.querySelector('#lesson');
      lesson.width = '400';
      lesson.height = '300';
    });
    await until(frame, () => innerWidth === 400 && Math.abs(document.querySelector('#Form1').getBoundingClientRect().width - 400) < 1);
    assert.ok(await fits(frame), 'fits the frame made smaller');
    await page.evaluate(() => (document.querySelector('#lesson').style.display = 'none'));
    await page.sleep(300);
    await page.evaluate(() => (document.querySelector('#lesson').style.display = ''));
    await until(frame, () => innerWidth === 400);
    await page.sleep(300);
    assert.ok(await fits(frame), 'fits once shown again');

    assert.deepEqual((await frame.evaluate(seen)).errors, [], 'nothing thrown in the frame');
    assert.deepEqual(await page.errors(), []);
    await page.close();
    await course.stop();
    await site.stop();
  });
}
