// The page as a whole: from disk with the network refused, the URL's query,
// the languages, the menu and the keys, the Tab order, touch, and sharp
// drawing at several sizes and pixel ratios.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { closeBrowser, openPage, pagePath, runToEnd, state, translated } from './browser.mjs';
import { decodePng } from './png.mjs';

after(closeBrowser);

test('opened from disk, the page asks nothing of the network through a whole lesson', async () => {
  assert.ok(statSync(pagePath).size < 1024 * 1024, 'one file under 1 MB');
  const { page, requests, errors, close } = await openPage({ query: '?pace=2' });
  await page.click('#Command1');
  await page.keyboard.press('Alt+K');
  await page.keyboard.press('Alt+L');
  await page.keyboard.press('Alt+K');
  await page.waitForFunction(() => document.body.dataset.running === 'false', null, { timeout: 20000 });
  await page.keyboard.press('Control+s');
  await page.keyboard.press('Control+Shift+S');
  assert.deepEqual(requests, []);
  assert.deepEqual(errors, []);
  await close();
});

test('the URL\'s query prepares a lesson; a bad value is ignored with one line saying why', async () => {
  const { page, close } = await openPage({ query: '?wave1=5,2.0,0&wave2=5,2.2,0&envelope&lang=de&run' });
  await page.waitForFunction(() => document.body.dataset.running === 'false', null, { timeout: 20000 });
  assert.deepEqual(await page.$$eval('input', (f) => f.map((e) => e.value)), ['5', '2.0', '0', '5', '2.2', '0']);
  assert.equal(await page.textContent('#Label8'), '5.00');
  assert.equal(await page.textContent('#Command1'), translated('de', 'Captions', 'RUN'));
  assert.equal(await page.isVisible('#message'), false);
  // The envelope is drawn in blue behind the sum.
  const blue = await page.evaluate(() => {
    const c = document.querySelector('#Picture6 canvas.raster');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 64 && d[i + 2] === 255) ++n;
    return n;
  });
  assert.ok(blue > 500, `envelope drawn (${blue} blue pixels)`);
  await close();

  const bad = await openPage({ query: '?wave1=5,2.0&pace=fast&lang=xx&colour=red&wave2=5,1e39,0' });
  const lines = (await bad.page.textContent('#message')).split('\n');
  assert.equal(lines.length, 5, lines.join(' | '));
  assert.match(lines[0], /wave1 takes amplitude, frequency and phase as A,F,P.*'5,2\.0'/);
  assert.match(lines[1], /pace takes max, 1, realtime.*'fast'/);
  assert.match(lines[2], /'xx'/);
  assert.match(lines[3], /Unexpected argument 'colour'/);
  assert.match(lines[4], /wave2 takes/);
  // The page starts all the same, with its defaults.
  assert.deepEqual(await bad.page.$$eval('input', (f) => f.map((e) => e.value)), ['5', '2.6', '0', '5', '1.8', '0']);
  await runToEnd(bad.page);
  assert.equal(await bad.page.textContent('#Label8'), '5.00');
  await bad.close();
});

test('the Tab order is the design\'s ring, and the first focus is on RUN', async () => {
  const { page, close } = await openPage();
  const order = [(await state(page)).focus];
  for (let i = 0; i < 10; ++i) {
    await page.keyboard.press('Tab');
    order.push((await state(page)).focus);
  }
  assert.deepEqual(order, ['Command1', 'Command2', 'Text2', 'Text6', 'Text5', 'Text4', 'Text3', 'Text1', 'Command4', 'Command3', 'Command1']);
  await page.focus('#Text2');
  await page.keyboard.press('Shift+Tab');
  assert.equal((await state(page)).focus, 'Command2');
  await close();
});

test('buttons and fields have the desktop\'s accessible names', async () => {
  const { page, close } = await openPage();
  const snapshot = await page.locator('#Frame2').ariaSnapshot();
  for (const line of ['button "RUN"', 'button "STOP"', 'button "RESET"', 'button "QUIT"', 'textbox "wave 1 amplitude"', 'textbox "wave 2 phase"', 'img "sum against time"'])
    assert.ok(snapshot.includes(line), `${line} in\n${snapshot}`);
  await close();
});

test('the menu from Shift+F10 and from a right-click, worked from the keyboard', async () => {
  const { page, close } = await openPage();
  await page.focus('#Text1');
  await page.keyboard.press('Shift+F10');
  const items = await page.$$eval('[role=menu] > [role^=menuitem]', (e) => e.map((i) => i.dataset.text));
  assert.deepEqual(items, ['Run', 'Stop', 'Reset', 'Pause', 'Step forward', 'As fast as possible', 'Real time', 'Slow motion ×4', 'Slow motion ×10',
    'Sound (paced runs only)', 'Envelope', 'Examples', 'Language', 'Save picture…', 'Save data…', 'Quit']);
  // Down to Examples, into it, Beats: the fields are filled and RESET done.
  for (let i = 0; i < 11; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.text), 'Beats');
  assert.match(await page.evaluate(() => document.activeElement.title), /falls silent every 5 s/);
  await page.keyboard.press('Enter');
  assert.equal(await page.$$('[role=menu]').then((m) => m.length), 0);
  assert.deepEqual(await page.$$eval('input', (f) => f.map((e) => e.value)), ['5', '2.0', '0', '5', '2.2', '0']);
  assert.equal((await state(page)).focus, 'Command1');
  // Right-click on the background; Real time; the choice is remembered.
  await page.mouse.click(785, 300, { button: 'right' });
  await page.click('[role=menuitemradio][data-text="Real time"]');
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  await page.mouse.click(785, 300, { button: 'right' });
  assert.equal(await page.getAttribute('[role=menuitemradio][data-text="Real time"]', 'aria-checked'), 'true');
  assert.equal(await page.getAttribute('[role=menuitemcheckbox][data-text="Sound"]', 'aria-disabled'), null);
  await page.keyboard.press('Escape');
  assert.equal(await page.$$('[role=menu]').then((m) => m.length), 0);
  await close();
});

const languages = [['de', 'de-DE'], ['es', 'es-ES'], ['fr', 'fr-FR'], ['pt_BR', 'pt-BR'], ['zh_CN', 'zh-CN'], ['en', 'en-GB']];

test('each language\'s captions fit their controls; the browser\'s language comes first', async () => {
  for (const [code, locale] of languages) {
    const { page, close } = await openPage({ locale });
    assert.equal(await page.evaluate(() => document.documentElement.lang), code.replace('_', '-'));
    const overflowing = await page.evaluate(() => {
      const out = [];
      for (const e of document.querySelectorAll('.command, .wave-label, .heading, .second, .period')) {
        if (e.scrollWidth > e.clientWidth + 1 && !e.classList.contains('heading')) out.push(`${e.id || e.className}: ${e.textContent}`);
      }
      // The two headings stay inside Frame1 and apart.
      const [first, second] = [...document.querySelectorAll('.heading')].map((h) => h.getBoundingClientRect());
      const frame = document.querySelector('#Frame1').getBoundingClientRect();
      if (first.right > second.left || second.right > frame.right + 1) out.push('headings');
      return out;
    });
    assert.deepEqual(overflowing, [], code);
    await close();
  }
});

test('a chosen language is remembered over the browser\'s', async () => {
  const { page, close } = await openPage({ locale: 'fr-FR' });
  assert.equal(await page.textContent('#Command3'), translated('fr', 'Captions', 'QUIT'));
  await page.mouse.click(785, 300, { button: 'right' });
  await page.click(`[role=menuitem][data-text="${translated('fr', 'Menu', 'Language')}"]`);
  await page.click('[role=menuitemradio][data-text="Deutsch"]');
  const german = translated('de', 'Captions', 'QUIT');
  assert.notEqual(german, 'QUIT');
  assert.equal(await page.textContent('#Command3'), german);
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.equal(await page.textContent('#Command3'), german);
  await close();
});

test('a tap on a touch screen presses a button; a finger held on a panel reads it', async () => {
  const { page, close } = await openPage({ touch: true, query: '?pace=realtime', clock: true });
  await page.tap('#Command1');
  await page.clock.runFor(500);
  assert.equal((await state(page)).running, 'true');
  await page.tap('#Command2');
  await page.clock.runFor(50);
  assert.equal((await state(page)).running, 'false');
  // The field takes the lenient text from an on-screen keyboard.
  assert.equal(await page.getAttribute('#Text1', 'inputmode'), 'text');
  assert.equal(await page.getAttribute('#Text1', 'type'), 'text');
  const box = await page.locator('#Picture3').boundingBox();
  const cdp = await page.context().newCDPSession(page);
  const point = { x: box.x + box.width / 2, y: box.y + 40 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await page.clock.runFor(700);
  assert.match(await page.textContent('#Picture3-readout'), /^t = 2\.50 s {3}y = /);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  // A long press on the window's background opens the menu.
  const frame = await page.locator('#Frame2').boundingBox();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: frame.x + frame.width - 3, y: frame.y + 300 }] });
  await page.clock.runFor(700);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.equal(await page.$$('[role=menu]').then((m) => m.length), 1);
  await close();
});

// The design's size, a tablet, a projector; at pixel ratios 1 and 2.
const sizes = [[792, 566], [1024, 768], [1920, 1080]];

for (const ratio of [1, 2]) {
  for (const [width, height] of sizes) {
    test(`sharp at ${width} x ${height}, pixel ratio ${ratio}`, async () => {
      const { page, close } = await openPage({ viewport: { width, height }, ratio });
      await runToEnd(page);
      const fit = await page.evaluate(() => {
        const c = document.querySelector('#Picture1 canvas.raster');
        const r = c.getBoundingClientRect();
        const form = document.querySelector('#Form1').getBoundingClientRect();
        return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height, left: r.left, top: r.top, form: [form.width, form.height] };
      });
      const scale = Math.min(width / 792, height / 566);
      // The window fills the viewport one way, keeping its proportions.
      assert.ok(Math.abs(fit.form[0] - 792 * scale) < 1 && Math.abs(fit.form[1] - 566 * scale) < 1);
      assert.ok(Math.abs(fit.form[0] - width) < 1 || Math.abs(fit.form[1] - height) < 1);
      // A canvas pixel is a device pixel: nothing stretched.
      assert.equal(fit.width, Math.round(fit.cssWidth * ratio));
      assert.equal(fit.height, Math.round(fit.cssHeight * ratio));
      assert.equal(fit.width, fit.height, 'a square panel stays square');
      assert.ok(Math.abs(fit.width - 156 * scale * ratio) <= 2, `interior ${fit.width} for ${156 * scale * ratio}`);
      assert.equal(fit.left * ratio, Math.round(fit.left * ratio), 'on a whole device pixel');
      assert.equal(fit.top * ratio, Math.round(fit.top * ratio), 'on a whole device pixel');
      // The screenshot shows the raster's pixels unchanged: the phasor
      // panel's axis is a line as wide as the pen, black on yellow, with no
      // blended pixels beside it.
      const shot = decodePng(await page.screenshot({ scale: 'device' }));
      const pen = Math.max(1, Math.round(scale * ratio));
      const column = Math.round((fit.left + fit.cssWidth * 0.2) * ratio);
      const top = Math.round(fit.top * ratio);
      const colours = new Set();
      let black = 0;
      for (let y = top; y < top + fit.height; ++y) {
        const p = shot.at(column, y);
        colours.add(p.join());
        if (p.join() === '0,0,0') ++black;
      }
      assert.deepEqual([...colours].sort(), ['0,0,0', '255,0,255', '255,255,0'].filter((c) => colours.has(c)).sort(), `only the raster's colours: ${[...colours]}`);
      assert.ok(colours.has('0,0,0') && colours.has('255,255,0'));
      assert.ok(black === pen || black === 2 * pen, `the axis is ${black} device pixels, the pen ${pen}`);
      await close();
    });
  }
}

test('sound is heard in a paced run, fades at a pause, comes back on Continue and ends with QUIT', async () => {
  const { page, errors, close } = await openPage({ query: '?pace=realtime&sound' });
  await page.click('#Command1');
  await page.waitForFunction(() => document.body.dataset.heard === 'true', null, { timeout: 5000 });
  await page.keyboard.press('Alt+K');
  await page.waitForFunction(() => document.body.dataset.heard === 'false', null, { timeout: 5000 });
  await page.keyboard.press('Alt+K');
  await page.waitForFunction(() => document.body.dataset.heard === 'true', null, { timeout: 5000 });
  // Ctrl+M turns it off for this run and the next.
  await page.keyboard.press('Control+m');
  await page.waitForFunction(() => document.body.dataset.heard === 'false', null, { timeout: 5000 });
  await page.keyboard.press('Control+m');
  await page.waitForFunction(() => document.body.dataset.heard === 'true', null, { timeout: 5000 });
  await page.click('#Command3');
  assert.equal(await page.evaluate(() => document.body.dataset.heard), 'false');
  assert.deepEqual(errors, []);
  await close();
});

test('a remembered choice that makes no sense gives one line and the default', async () => {
  const { page, context, close } = await openPage();
  await page.evaluate(() => {
    localStorage.setItem('korvandel.pace', 'fast');
    localStorage.setItem('korvandel.language', 'xx');
  });
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  const lines = (await page.textContent('#message')).split('\n');
  assert.equal(lines.length, 2, lines.join(' | '));
  assert.match(lines[0], /the remembered pace 'fast' makes no sense/);
  assert.match(lines[1], /the remembered language 'xx'/);
  assert.equal(await page.textContent('#Command1'), 'RUN');
  await page.mouse.click(785, 300, { button: 'right' });
  assert.equal(await page.getAttribute('[role=menuitemradio][data-text="As fast as possible"]', 'aria-checked'), 'true');
  assert.ok(context);
  await close();
});

test('any query at all leaves a page that starts and runs', async () => {
  // Random keys and values, with the characters a link may carry.
  let seed = 7;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  const alphabet = ['wave1', 'wave2', 'pace', 'lang', 'run', 'envelope', 'sound', '=', '&', ',', '.', '-', 'e', '9', '0', '%20', '%00', '%E2%80%94', 'max', 'nan', 'inf', '1e39', '€', '<b>', '"'];
  const { page, errors, close } = await openPage();
  for (let i = 0; i < 25; ++i) {
    let query = '?';
    const length = 1 + Math.floor(random() * 12);
    for (let k = 0; k < length; ++k) query += alphabet[Math.floor(random() * alphabet.length)];
    await page.goto(`${page.url().split('?')[0]}${query}`);
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.evaluate(() => document.querySelectorAll('input').length), 6, query);
  }
  await page.goto(page.url().split('?')[0]);
  await page.waitForSelector('body[data-ready]');
  await runToEnd(page);
  assert.deepEqual(errors, []);
  await close();
});

test('a new size of the browser\'s window draws the traces again at the new resolution', async () => {
  const { page, close } = await openPage();
  await runToEnd(page);
  const magenta = () => page.evaluate(() => {
    const canvas = document.querySelector('#Picture1 canvas.raster');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const isMagenta = (x, y) => { const i = (y * canvas.width + x) * 4; return data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 255; };
    let count = 0;
    // A bitmap stretched twice its size has every point as a 2 x 2 block
    // starting on even pixels; one drawn again has blocks anywhere.
    let unaligned = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        if (!isMagenta(x, y)) continue;
        ++count;
        const bx = x - (x % 2), by = y - (y % 2);
        if (![[bx, by], [bx + 1, by], [bx, by + 1], [bx + 1, by + 1]].every(([u, v]) => isMagenta(u, v))) ++unaligned;
      }
    }
    return { width: canvas.width, count, unaligned };
  });
  const before = await magenta();
  await page.setViewportSize({ width: 1584, height: 1132 });
  await page.waitForFunction(() => document.querySelector('#Picture1 canvas.raster').width > 300);
  const after = await magenta();
  assert.equal(after.width, 312);
  // The circle is drawn again, twice as large with a pen twice as wide:
  // about four times the pixels.
  assert.ok(after.count > 3 * before.count && after.count < 5 * before.count, `${before.count} then ${after.count}`);
  assert.ok(after.unaligned > 20, `drawn again, not stretched: ${after.unaligned} pixels off the even grid`);
  assert.equal(await page.textContent('#Label8'), '5.00');
  await close();
});
