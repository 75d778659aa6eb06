// The page as a whole: from disk with the network refused, the URL's query,
// the languages, the menu and the keys, the Tab order, touch, and sharp
// drawing at several sizes and pixel ratios.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { Gaps, closeBrowser, gap, openPage, pagePath, runToEnd, state, translated } from './browser.mjs';

after(closeBrowser);

test('opened from disk, the page asks nothing of the network through a whole lesson', async (t) => {
  gap(t, Gaps.network);
  gap(t, Gaps.console);
  assert.ok(statSync(pagePath).size < 1024 * 1024, 'one file under 1 MB');
  const page = await openPage({ query: '?pace=2' });
  await page.click('#Command1');
  await page.press('Alt+K');
  await page.press('Alt+L');
  await page.press('Alt+K');
  await page.waitFor(() => document.body.dataset.running === 'false', null, 20000);
  assert.ok(await page.download(() => page.press('Control+s')), 'Save picture downloads');
  assert.ok(await page.download(() => page.press('Control+Shift+S')), 'Save data downloads');
  assert.deepEqual(await page.requests(), []);
  assert.deepEqual(await page.errors(), []);
  // The page's icon is inside it, so the browser asks no server for one.
  assert.match(await page.attribute('link[rel=icon]', 'href'), /^data:image\/svg\+xml,/);
  await page.close();
});

test('the URL\'s query prepares a lesson; a bad value is ignored with one line saying why', async () => {
  const page = await openPage({ query: '?wave1=5,2.0,0&wave2=5,2.2,0&envelope&lang=de&run' });
  await page.waitFor(() => document.body.dataset.running === 'false', null, 20000);
  assert.deepEqual(await page.values(), ['5', '2.0', '0', '5', '2.2', '0']);
  assert.equal(await page.text('#Label8'), '5.00');
  assert.equal(await page.text('#Command1'), translated('de', 'Captions', 'RUN'));
  assert.equal(await page.visible('#message'), false);
  // The envelope is drawn in blue behind the sum.
  const blue = await page.evaluate(() => {
    const c = document.querySelector('#Picture6 canvas.raster');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 64 && d[i + 2] === 255) ++n;
    return n;
  });
  assert.ok(blue > 500, `envelope drawn (${blue} blue pixels)`);
  await page.close();

  const bad = await openPage({ query: '?wave1=5,2.0&pace=fast&lang=xx&colour=red&wave2=5,1e39,0' });
  const lines = (await bad.text('#message')).split('\n');
  assert.equal(lines.length, 5, lines.join(' | '));
  assert.match(lines[0], /wave1 takes amplitude, frequency and phase as A,F,P.*'5,2\.0'/);
  assert.match(lines[1], /pace takes max, 1, realtime.*'fast'/);
  assert.match(lines[2], /'xx'/);
  assert.match(lines[3], /Unexpected argument 'colour'/);
  assert.match(lines[4], /wave2 takes/);
  // The page starts all the same, with its defaults.
  assert.deepEqual(await bad.values(), ['5', '2.6', '0', '5', '1.8', '0']);
  await runToEnd(bad);
  assert.equal(await bad.text('#Label8'), '5.00');
  await bad.close();
});

test('the Tab order is the design\'s ring, and the first focus is on RUN', async () => {
  const page = await openPage();
  const order = [(await state(page)).focus];
  for (let i = 0; i < 10; ++i) {
    await page.press('Tab');
    order.push((await state(page)).focus);
  }
  assert.deepEqual(order, ['Command1', 'Command2', 'Text2', 'Text6', 'Text5', 'Text4', 'Text3', 'Text1', 'Command4', 'Command3', 'Command1']);
  await page.focus('#Text2');
  await page.press('Shift+Tab');
  assert.equal((await state(page)).focus, 'Command2');
  await page.close();
});

test('buttons and fields have the desktop\'s accessible names', async () => {
  const page = await openPage();
  const named = [['button', 'RUN'], ['button', 'STOP'], ['button', 'RESET'], ['button', 'QUIT'], ['textbox', 'wave 1 amplitude'],
    ['textbox', 'wave 2 phase'], ['img', 'sum against time']];
  for (const [role, name] of named) assert.ok(await page.hasAccessible(role, name), `${role} "${name}"`);
  await page.close();
});

test('the menu from Shift+F10 and from a right-click, worked from the keyboard', async () => {
  const page = await openPage();
  await page.focus('#Text1');
  await page.press('Shift+F10');
  const items = await page.evaluate(() => [...document.querySelectorAll('[role=menu] > [role^=menuitem]')].map((i) => i.dataset.text));
  assert.deepEqual(items, ['Run', 'Stop', 'Reset', 'Pause', 'Step forward', 'As fast as possible', 'Real time', 'Slow motion ×4', 'Slow motion ×10',
    'Sound (paced runs only)', 'Envelope', 'Measure', 'Examples', 'Language', 'Save picture…', 'Save data…', 'Quit']);
  // Down to Examples, into it, Beats: the fields are filled and RESET done.
  for (let i = 0; i < 12; ++i) await page.press('ArrowDown');
  await page.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.text), 'Beats');
  assert.match(await page.evaluate(() => document.activeElement.title), /falls silent every 5 s/);
  await page.press('Enter');
  assert.equal(await page.count('[role=menu]'), 0);
  assert.deepEqual(await page.values(), ['5', '2.0', '0', '5', '2.2', '0']);
  assert.equal((await state(page)).focus, 'Command1');
  // Right-click on the background; Real time; the choice is remembered.
  await page.mouseClick(785, 300, { button: 'right' });
  await page.click('[role=menuitemradio][data-text="Real time"]');
  await page.reload();
  await page.mouseClick(785, 300, { button: 'right' });
  assert.equal(await page.attribute('[role=menuitemradio][data-text="Real time"]', 'aria-checked'), 'true');
  assert.equal(await page.attribute('[role=menuitemcheckbox][data-text="Sound"]', 'aria-disabled'), null);
  await page.press('Escape');
  assert.equal(await page.count('[role=menu]'), 0);
  await page.close();
});

test('the Menu key opens the menu at the focus, and no menu of the browser\'s beside it', async (t) => {
  const page = await openPage();
  // A context menu event the page lets through would open the browser's own menu.
  await page.evaluate(() => {
    window.browserMenus = 0;
    window.addEventListener('contextmenu', (event) => {
      if (!event.defaultPrevented) ++window.browserMenus;
    });
  });
  for (const focus of ['Command1', 'Text3']) {
    await page.focus(`#${focus}`);
    if (Gaps.menuKey) {
      gap(t, Gaps.menuKey);
      break;
    }
    await page.press('ContextMenu');
    await page.waitFor(() => document.querySelectorAll('[role=menu]').length === 1);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.text), 'Run', focus);
    // Beside the focused control, not at the pointer.
    const [menu, control] = [await page.box('[role=menu]'), await page.box(`#${focus}`)];
    assert.ok(Math.abs(menu.x - (control.x + control.width / 2)) < 2 && Math.abs(menu.y - (control.y + control.height / 2)) < 2, `${JSON.stringify(menu)} at ${JSON.stringify(control)}`);
    await page.press('Escape');
    assert.equal(await page.count('[role=menu]'), 0);
    assert.equal((await state(page)).focus, focus);
  }
  assert.equal(await page.evaluate(() => window.browserMenus), 0);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

const languages = [['de', 'de-DE'], ['es', 'es-ES'], ['fr', 'fr-FR'], ['pt_BR', 'pt-BR'], ['zh_CN', 'zh-CN'], ['en', 'en-GB']];

test('each language\'s captions fit their controls; the browser\'s language comes first', async () => {
  for (const [code, locale] of languages) {
    const page = await openPage({ locale });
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
    await page.close();
  }
});

// Where the headings above the fields start, from Frame1's left, in CSS
// pixels at the design's size, as Chromium places them with Liberation Sans.
test('the headings above the fields stand where the design has them', async () => {
  const page = await openPage();
  const lefts = await page.evaluate(() => {
    const frame = document.querySelector('#Frame1').getBoundingClientRect();
    return [...document.querySelectorAll('.heading')].map((h) => h.getBoundingClientRect().left - frame.left);
  });
  assert.ok(Math.abs(lefts[0] - 32.5) <= 1 && Math.abs(lefts[1] - 292.5) <= 1, `headings at ${lefts.map((x) => x.toFixed(1))}`);
  await page.close();
});

test('a chosen language is remembered over the browser\'s', async () => {
  const page = await openPage({ locale: 'fr-FR' });
  assert.equal(await page.text('#Command3'), translated('fr', 'Captions', 'QUIT'));
  await page.mouseClick(785, 300, { button: 'right' });
  await page.click(`[role=menuitem][data-text="${translated('fr', 'Menu', 'Language')}"]`);
  await page.click('[role=menuitemradio][data-text="Deutsch"]');
  const german = translated('de', 'Captions', 'QUIT');
  assert.notEqual(german, 'QUIT');
  assert.equal(await page.text('#Command3'), german);
  await page.reload();
  assert.equal(await page.text('#Command3'), german);
  await page.close();
});

// The page follows the browser's languages, so its Language menu offers
// them where the desktop's offers the desktop's.
test('the Language menu offers the browser\'s languages, in the page\'s language', async () => {
  for (const [locale, code, browsers] of [['en-GB', 'en', 'As the browser'], ['de-DE', 'de', 'Sprache des Browsers'], ['zh-CN', 'zh_CN', '浏览器语言']]) {
    const page = await openPage({ locale });
    await page.mouseClick(785, 300, { button: 'right' });
    await page.click(`[role=menuitem][data-text="${translated(code, 'Menu', 'Language')}"]`);
    assert.equal(await page.visible(`[role=menuitemradio][data-text="${browsers}"]`), true, locale);
    assert.equal(await page.count(`[role=menuitemradio][data-text="${translated(code, 'Menu', 'As the desktop')}"]`), 0, locale);
    await page.close();
  }
});

test('a tap on a touch screen presses a button; a finger held on a panel reads it', async (t) => {
  const page = await openPage({ touch: true, query: '?pace=realtime', clock: true });
  await page.evaluate(() => {
    window.pointerTypes = [];
    document.addEventListener('pointerdown', (event) => window.pointerTypes.push(event.pointerType), true);
  });
  await page.tap('#Command1');
  const types = await page.evaluate(() => window.pointerTypes);
  if (!types.includes('touch')) {
    // The driver's touch came as a mouse: nothing of touch can be seen.
    gap(t, `touch in ${page.engine} (its driver's touch actions arrive as '${types.join(', ')}')`);
    await page.close();
    return;
  }
  await page.clockRun(500);
  assert.equal((await state(page)).running, 'true');
  await page.tap('#Command2');
  await page.clockRun(50);
  assert.equal((await state(page)).running, 'false');
  // The field takes the lenient text from an on-screen keyboard.
  assert.equal(await page.attribute('#Text1', 'inputmode'), 'text');
  assert.equal(await page.attribute('#Text1', 'type'), 'text');
  const box = await page.box('#Picture3');
  await page.touchStart(box.x + box.width / 2, box.y + 40);
  await page.clockRun(700);
  assert.match(await page.text('#Picture3-readout'), /^t = 2\.50 s {3}y = /);
  await page.touchEnd();
  // A long press on the window's background opens the menu.
  const frame = await page.box('#Frame2');
  await page.touchStart(frame.x + frame.width - 3, frame.y + 300);
  await page.clockRun(700);
  await page.touchEnd();
  assert.equal(await page.count('[role=menu]'), 1);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

// The design's size, a tablet, a projector; at pixel ratios 1 and 2.
const sizes = [[792, 566], [1024, 768], [1920, 1080]];

for (const ratio of [1, 2]) {
  for (const [width, height] of sizes) {
    test(`sharp at ${width} x ${height}, pixel ratio ${ratio}`, async () => {
      const page = await openPage({ viewport: { width, height }, ratio });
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
      const shot = await page.picture();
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
      await page.close();
    });
  }
}

test('sound is heard in a paced run, fades at a pause, comes back on Continue and ends with QUIT', async () => {
  const page = await openPage({ query: '?pace=realtime&sound' });
  await page.click('#Command1');
  const heard = (on) => page.waitFor((value) => document.body.dataset.heard === value, String(on), 5000);
  await heard(true);
  await page.press('Alt+K');
  await heard(false);
  await page.press('Alt+K');
  await heard(true);
  // Ctrl+M turns it off for this run and the next.
  await page.press('Control+m');
  await heard(false);
  await page.press('Control+m');
  await heard(true);
  await page.click('#Command3');
  assert.equal(await page.evaluate(() => document.body.dataset.heard), 'false');
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

test('a remembered choice that makes no sense gives one line and the default', async () => {
  const page = await openPage();
  await page.evaluate(() => {
    localStorage.setItem('korvandel.pace', 'fast');
    localStorage.setItem('korvandel.language', 'xx');
  });
  await page.reload();
  const lines = (await page.text('#message')).split('\n');
  assert.equal(lines.length, 2, lines.join(' | '));
  assert.match(lines[0], /the remembered pace 'fast' makes no sense/);
  assert.match(lines[1], /the remembered language 'xx'/);
  assert.equal(await page.text('#Command1'), 'RUN');
  await page.mouseClick(785, 300, { button: 'right' });
  assert.equal(await page.attribute('[role=menuitemradio][data-text="As fast as possible"]', 'aria-checked'), 'true');
  await page.close();
});

test('any query at all leaves a page that starts and runs', async () => {
  // Random keys and values, with the characters a link may carry.
  let seed = 7;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  const alphabet = ['wave1', 'wave2', 'pace', 'lang', 'run', 'envelope', 'sound', '=', '&', ',', '.', '-', 'e', '9', '0', '%20', '%00', '%E2%80%94', 'max', 'nan', 'inf', '1e39', '€', '<b>', '"'];
  const page = await openPage();
  const errors = [];
  const bare = (await page.url()).split('?')[0];
  for (let i = 0; i < 25; ++i) {
    let query = '?';
    const length = 1 + Math.floor(random() * 12);
    for (let k = 0; k < length; ++k) query += alphabet[Math.floor(random() * alphabet.length)];
    await page.goto(`${bare}${query}`);
    assert.equal(await page.count('input'), 6, query);
    errors.push(...await page.errors());
  }
  await page.goto(bare);
  await runToEnd(page);
  errors.push(...await page.errors());
  assert.deepEqual(errors, []);
  await page.close();
});

test('a new size of the browser\'s window draws the traces again at the new resolution', async () => {
  const page = await openPage();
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
  await page.setViewport({ width: 1584, height: 1132 });
  await page.waitFor(() => document.querySelector('#Picture1 canvas.raster').width > 300);
  const after = await magenta();
  assert.equal(after.width, 312);
  // The circle is drawn again, twice as large with a pen twice as wide:
  // about four times the pixels.
  assert.ok(after.count > 3 * before.count && after.count < 5 * before.count, `${before.count} then ${after.count}`);
  assert.ok(after.unaligned > 20, `drawn again, not stretched: ${after.unaligned} pixels off the even grid`);
  assert.equal(await page.text('#Label8'), '5.00');
  await page.close();
});
