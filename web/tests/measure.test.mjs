// Measure: the two cursors over the time panels, worked from the keyboard
// and the pointer, read on screen, as the sum's description and in a live
// region, drawn in the cursors' colour, started from the URL, and the graph
// heard as a tone whose pitch follows the curve.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser, gap, openPage, runToEnd, setFields, state, translated } from './browser.mjs';
import { decodePng } from './png.mjs';

after(closeBrowser);

const Beats = ['5', '2.0', '0', '5', '2.4', '0'];
const Measured = 'A = 1.25 s   B = 3.75 s   Δt = 2.50 s   1/Δt = 0.40 Hz   |f₁ − f₂| = 0.40 Hz';
const Sum = '#Picture6 canvas.raster';
// The cursors' colour, which no trace uses.
const CursorInk = '220,0,0';

// What Measure says on screen, to a screen reader's live region, and as
// the sum's panel's description.
async function said(page) {
  return page.evaluate(() => ({
    screen: document.querySelector('#measure-line')?.textContent ?? null,
    shown: !document.querySelector('#measure-line')?.hidden,
    live: document.querySelector('#measure-said')?.textContent ?? null,
    description: document.querySelector('#Picture6-readout').textContent,
  }));
}

const focused = (page) => page.evaluate((s) => document.activeElement === document.querySelector(s), Sum);

// The beats of the lesson measured from the keyboard: A at the first
// silence, B two silences on.
async function measuredBeats(options = {}) {
  const page = await openPage(options);
  await setFields(page, Beats);
  await runToEnd(page);
  await page.press('Alt+M');
  for (const key of ['PageDown', ' ', 'PageDown', 'PageDown']) await page.press(key);
  return page;
}

async function measureChecked(page) {
  await page.mouseClick(785, 300, { button: 'right' });
  const checked = await page.attribute('[role=menuitemcheckbox][data-text="Measure"]', 'aria-checked');
  await page.press('Escape');
  return checked;
}

test('the beat period measured from the keyboard reads the same on screen, in the live region and in the description', async () => {
  const page = await measuredBeats();
  assert.ok(await focused(page), 'the sum\'s time panel has the focus');
  assert.deepEqual(await said(page), { screen: Measured, shown: true, live: Measured, description: Measured });
  // What has the focus is the image the description is of.
  assert.deepEqual([await page.attribute(Sum, 'role'), await page.attribute(Sum, 'aria-describedby')], ['img', 'Picture6-readout']);
  assert.equal(await page.attribute('#measure-said', 'aria-live'), 'polite');
  // The keys moved the cursors, not the page.
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, document.scrollingElement.scrollTop]), [0, 0, 0]);
  // Left, Shift+Right, End and Home move B; Space makes A the active one
  // again, which has no silence before it within the panel.
  const lines = [];
  for (const key of ['ArrowLeft', 'Shift+ArrowRight', 'End', 'Home', ' ', 'PageUp', 'Home']) {
    await page.press(key);
    lines.push((await said(page)).live.split('   ').slice(0, 2).join(' '));
  }
  assert.deepEqual(lines, [
    'A = 1.25 s B = 3.74 s', 'A = 1.25 s B = 3.84 s', 'A = 1.25 s B = 5.00 s', 'A = 1.25 s B = 0.00 s',
    'A = 1.25 s B = 0.00 s', 'A = 1.25 s B = 0.00 s', 'A = 0.00 s B = 0.00 s',
  ]);
  assert.equal((await said(page)).screen, 'A = 0.00 s   B = 0.00 s   Δt = 0.00 s   1/Δt = —   |f₁ − f₂| = 0.40 Hz');
  // The other panels keep their readouts.
  const box = await page.box('#Picture3');
  await page.mouseMove(box.x + box.width / 2, box.y + 40);
  assert.match(await page.text('#Picture3-readout'), /^t = 2\.50 s {3}y = /);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

// The columns of a picture's row, across a box, painted in the cursors' colour.
function inkedColumns(picture, left, width, row) {
  const columns = [];
  for (let x = left; x < left + width; ++x) if (picture.at(x, row).slice(0, 3).join() === CursorInk) columns.push(x - left);
  return columns;
}

// A screenshot once it shows what the page drew: WebKit's may show a frame
// or two before.
async function shown(page, showing) {
  const end = Date.now() + 3000;
  for (;;) {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const shot = await page.picture();
    if (await showing(shot) || Date.now() > end) return shot;
  }
}

// The columns of a time panel's raster in the cursors' colour, in a picture
// whose corner is at `at` on the page.
async function cursorColumns(page, panel, picture, at = { x: 0, y: 0 }, ratio = 1) {
  const raster = await page.box(`#${panel} canvas.raster`);
  const columns = await page.evaluate((s) => document.querySelector(s).width, `#${panel} canvas.raster`);
  // A row three quarters of the way down, clear of the line and the labels.
  const row = Math.round((raster.y - at.y + raster.height * 0.75) * ratio);
  return inkedColumns(picture, Math.round((raster.x - at.x) * ratio), columns, row);
}

// Where 1.25 s and 3.75 s fall in a time panel: its first column is 0 s, its last 5 s.
async function measuredColumns(page, panel) {
  const columns = await page.evaluate((s) => document.querySelector(s).width, `#${panel} canvas.raster`);
  return [1.25, 3.75].map((t) => Math.round((t / 5) * (columns - 1)));
}

test('the cursors are drawn across the three time panels at the same t, on screen and in the saved picture', async () => {
  const page = await measuredBeats();
  const ratio = await page.evaluate(() => devicePixelRatio);
  const [a, b] = await measuredColumns(page, 'Picture6');
  const shot = await shown(page, async (picture) => {
    const columns = await cursorColumns(page, 'Picture6', picture, undefined, ratio);
    return columns[0] === a && columns.includes(b);
  });
  const saved = decodePng(Buffer.from((await page.evaluate(() => window.korvandel.picture())).split(',')[1], 'base64'));
  const frame = await page.box('#Frame2');
  for (const panel of ['Picture3', 'Picture4', 'Picture6']) {
    const expected = await measuredColumns(page, panel);
    const onScreen = await cursorColumns(page, panel, shot, undefined, ratio);
    const pen = onScreen.length / 2;
    assert.ok(pen >= 1 && Number.isInteger(pen), `${panel}: two lines as wide as the pen, got columns ${onScreen}`);
    assert.deepEqual([onScreen[0], onScreen[pen]], expected, `${panel} on screen`);
    const inSaved = await cursorColumns(page, panel, saved, frame, ratio);
    assert.deepEqual(inSaved, onScreen, `${panel} in the saved picture`);
  }
  // The core's raster, which Save data and the traces come from, has none.
  const inRaster = await page.evaluate(() => {
    let n = 0;
    for (const c of document.querySelectorAll('canvas.raster')) {
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      for (let i = 0; i < d.length; i += 4) if (d[i] === 220 && d[i + 1] === 0 && d[i + 2] === 0) ++n;
    }
    return n;
  });
  assert.equal(inRaster, 0);
  // Off, nothing of Measure shows.
  await page.press('Alt+M');
  const after = await shown(page, async (picture) => (await cursorColumns(page, 'Picture6', picture, undefined, ratio)).length === 0);
  assert.deepEqual(await cursorColumns(page, 'Picture6', after, undefined, ratio), []);
  assert.equal(await page.visible('#measure-line'), false);
  await page.close();
});

// Seconds read off the line's A and B.
async function cursorsRead(page) {
  const line = (await said(page)).screen;
  const [, a, b] = line.match(/^A = (-?[\d.]+) s {3}B = (-?[\d.]+) s/);
  return [Number(a), Number(b)];
}

// A point of a time panel's raster at t seconds.
async function pointAt(page, panel, t) {
  const r = await page.box(`#${panel} canvas.raster`);
  return { x: r.x + (r.width * t) / 5, y: r.y + r.height / 2 };
}

test('a press and drag in a time panel puts A at the press and B at the release', async (t) => {
  const page = await openPage();
  await page.press('Alt+M');
  // Measure is on in the menu: a right-click before the drag, after which
  // WebKitGTK holds the right button as pressed until the next press.
  assert.equal(await measureChecked(page), 'true');
  await page.mouseDrag(await pointAt(page, 'Picture4', 1), await pointAt(page, 'Picture4', 3.5));
  const [a, b] = await cursorsRead(page);
  assert.ok(Math.abs(a - 1) <= 0.02 && Math.abs(b - 3.5) <= 0.02, `A = ${a}, B = ${b}`);
  assert.equal((await said(page)).live, (await said(page)).screen);
  // The keys go on from there.
  await page.waitFor((s) => document.activeElement === document.querySelector(s), Sum);
  await page.press('End');
  assert.deepEqual(await cursorsRead(page), [5, b]);
  // Beyond the panel's edge, at its edge.
  const raster = await page.box('#Picture3 canvas.raster');
  await page.mouseDrag(await pointAt(page, 'Picture3', 2), { x: raster.x + raster.width + 5, y: raster.y + 20 });
  const [a2, b2] = await cursorsRead(page);
  assert.ok(Math.abs(a2 - 2) <= 0.02 && b2 === 5, `A = ${a2}, B = ${b2}`);

  // The same with a finger.
  const touched = await openPage({ touch: true });
  await touched.press('Alt+M');
  await touched.evaluate(() => {
    window.pointerTypes = [];
    document.addEventListener('pointerdown', (event) => window.pointerTypes.push(event.pointerType), true);
  });
  const from = await pointAt(touched, 'Picture6', 4);
  const to = await pointAt(touched, 'Picture6', 0.5);
  await touched.touchStart(from.x, from.y);
  await touched.touchMove((from.x + to.x) / 2, to.y);
  await touched.touchMove(to.x, to.y);
  await touched.touchEnd();
  const types = await touched.evaluate(() => window.pointerTypes);
  if (!types.includes('touch')) {
    gap(t, `touch in ${touched.engine} (its driver's touch actions arrive as '${types.join(', ')}')`);
  } else {
    const [ta, tb] = await cursorsRead(touched);
    assert.ok(Math.abs(ta - 4) <= 0.02 && Math.abs(tb - 0.5) <= 0.02, `A = ${ta}, B = ${tb}`);
    assert.match((await said(touched)).screen, / {3}Δt = -3\.\d\d s {3}1\/Δt = 0\.2\d Hz/);
  }
  assert.deepEqual([...await page.errors(), ...await touched.errors()], []);
  await page.close();
  await touched.close();
});

test('Esc stops a run and keeps Measure; with no run it leaves Measure; the end of a run leaves the focus on the panel', async () => {
  const page = await openPage({ query: '?wave1=5,2.0,0&wave2=5,2.4,0&pace=realtime' });
  await page.press('Alt+M');
  assert.equal(await measureChecked(page), 'true');
  await page.focus(Sum);
  await page.press('Alt+R');
  assert.equal((await state(page)).running, 'true');
  // RUN from the panel leaves the focus there, for Esc and the keys.
  assert.ok(await focused(page));
  await page.press('Escape');
  await page.waitFor(() => document.body.dataset.running === 'false');
  assert.ok(await focused(page), 'the focus stays after the run');
  assert.equal((await said(page)).shown, true, 'Measure stays on');
  // A run started with the button, which takes the focus to STOP; Tab goes
  // on from STOP to the sum's panel, and there it stays when the run ends.
  await page.click('#Command1');
  assert.equal((await state(page)).focus, 'Command2');
  await page.press('Tab');
  assert.ok(await focused(page));
  await page.waitFor(() => document.body.dataset.running === 'false', null, 10000);
  assert.ok(await focused(page), 'the focus stays after the run');
  await page.press('PageDown');
  assert.match((await said(page)).screen, /^A = 1\.25 s/);
  // The ring closes through the panel: Tab from it goes to the first field.
  await page.press('Tab');
  assert.equal((await state(page)).focus, 'Text2');
  await page.press('Shift+Tab');
  assert.ok(await focused(page));
  await page.press('Escape');
  assert.equal((await state(page)).focus, 'Command1');
  assert.equal(await measureChecked(page), 'false');
  assert.equal(await page.visible('#measure-line'), false);
  assert.equal(await page.attribute(Sum, 'tabindex'), null);
  assert.equal(await page.text('#Picture6-readout'), '');
  // Off again: the ring is the window's own.
  await page.focus('#Command2');
  await page.press('Tab');
  assert.equal((await state(page)).focus, 'Text2');
  // Leaving Measure gives the keyboard back to the control that had it.
  await page.focus('#Text3');
  await page.press('Alt+M');
  assert.ok(await focused(page));
  await page.press('Escape');
  assert.equal((await state(page)).focus, 'Text3');
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

test('?measure turns Measure on, ?measure=A,B also places the cursors, and a bad value says why and changes nothing', async () => {
  for (const [query, line] of [
    // Before the first RUN the lesson has no waves to compare with.
    ['?measure', 'A = 0.00 s   B = 0.00 s   Δt = 0.00 s   1/Δt = —'],
    ['?measure=4, 0.5', 'A = 4.00 s   B = 0.50 s   Δt = -3.50 s   1/Δt = 0.29 Hz'],
    // A teacher's link: the lesson run, and measured.
    ['?measure=1.25,3.75&wave1=5,2.0,0&wave2=5,2.4,0&run', Measured],
  ]) {
    const page = await openPage({ query });
    if (query.endsWith('&run')) await page.waitFor(() => document.querySelector('#Label8').textContent !== '' && document.body.dataset.running === 'false', null, 20000);
    assert.deepEqual(await said(page), { screen: line, shown: true, live: line, description: line }, query);
    assert.ok(await focused(page), query);
    assert.equal(await page.visible('#message'), false, query);
    await page.close();
  }
  for (const [value, reason] of [
    ['abc', "measure takes the times of A and B in seconds as A,B, not 'abc'."],
    ['1,x', "measure: 'x' is not a number of seconds."],
    ['1,9', 'measure takes times from 0 to 5 s, the panel\'s width, not 9 s.'],
  ]) {
    const page = await openPage({ query: `?measure=${value}` });
    assert.equal(await page.text('#message'), reason);
    assert.equal(await page.visible('#measure-line'), false, value);
    assert.equal((await state(page)).focus, 'Command1', value);
    assert.equal(await measureChecked(page), 'false', value);
    await page.close();
  }
});

// Records each buffer the page hands to its output: its samples and rate.
function recordTones() {
  window.tones = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.tones.push({ rate: this.buffer.sampleRate, samples: Array.from(this.buffer.getChannelData(0)) });
    return start.apply(this, args);
  };
}

// The sum of the beats at t, and the pitch the graph is heard at there.
const TwoPi = 2 * 3.141592654;
const sumAt = (t) => 5 * Math.sin(TwoPi * 2.0 * t) + 5 * Math.sin(TwoPi * 2.4 * t);
const pitchOf = (y) => 440 * 2 ** (Math.max(-10, Math.min(10, y)) / 10);

// The frequency of a tone about sample i: the rising zero crossings either
// side of it, found between samples, and the time half-way between them.
function measuredPitch(samples, rate, i) {
  const crossings = [];
  for (let k = Math.max(1, i - 300); k < Math.min(samples.length, i + 300); ++k)
    if (samples[k - 1] < 0 && samples[k] >= 0) crossings.push(k - 1 + -samples[k - 1] / (samples[k] - samples[k - 1]));
  const next = crossings.findIndex((c) => c > i);
  const [before, after] = [crossings[next - 1], crossings[next]];
  return { at: (before + after) / 2 / rate, frequency: rate / (after - before) };
}

test('H plays the graph from A to B, its pitch following the curve; each move plays a short tick', async () => {
  const page = await measuredBeats({ init: [recordTones] });
  await page.evaluate(() => (window.tones.length = 0));
  await page.press('h');
  await page.waitFor(() => window.tones.length > 0);
  const { rate, samples } = await page.evaluate(() => window.tones.at(-1));
  assert.ok(Math.abs(samples.length / rate - 2.5) < 0.001, `${samples.length} samples at ${rate} Hz`);
  for (const into of [0.1, 0.45, 0.8, 1.25, 1.6, 2.05, 2.4]) {
    const { at, frequency } = measuredPitch(samples, rate, Math.round(into * rate));
    const expected = pitchOf(sumAt(1.25 + at));
    assert.ok(Math.abs(frequency / expected - 1) < 0.015, `at ${(1.25 + at).toFixed(3)} s: ${frequency.toFixed(1)} Hz for ${expected.toFixed(1)} Hz`);
  }
  // Its loudness stays the same, from the silences to the swells.
  for (const into of [0.3, 1.25, 2.2]) {
    const window = samples.slice(Math.round(into * rate), Math.round((into + 0.01) * rate));
    const loudness = Math.max(...window.map(Math.abs));
    assert.ok(loudness > 0.75 && loudness <= 0.8 + 1e-6, `loudness ${loudness} at ${into} s`);
  }
  // A move plays 50 ms of the tone at the cursor's y: at B = 3.76 s.
  await page.press('ArrowRight');
  await page.waitFor(() => window.tones.length > 1);
  const tick = await page.evaluate(() => window.tones.at(-1));
  assert.ok(Math.abs(tick.samples.length / tick.rate - 0.05) < 0.001, `a tick of ${tick.samples.length} samples`);
  const steady = measuredPitch(tick.samples, tick.rate, Math.round(0.025 * tick.rate)).frequency;
  assert.ok(Math.abs(steady / pitchOf(sumAt(3.76)) - 1) < 0.01, `the tick at ${steady.toFixed(1)} Hz`);
  assert.equal(await page.visible('#message'), false);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

test('with no sound output, H says so in one line, in the page\'s language, and Measure works on', async () => {
  for (const language of ['en', 'de']) {
    const page = await measuredBeats({ query: `?lang=${language}`, init: [() => { window.AudioContext = undefined; }] });
    await page.press('h');
    const why = translated(language, 'Sound', 'this browser has no Web Audio');
    assert.equal(await page.text('#message'), translated(language, 'Measure', 'The graph cannot be heard: %1.').replace('%1', why));
    // The line keeps its symbols in every language.
    assert.equal((await said(page)).screen, Measured);
    await page.press('Home');
    assert.match((await said(page)).screen, /^A = 1\.25 s {3}B = 0\.00 s/);
    assert.equal((await page.text('#message')).split('\n').length, 1, 'said once');
    assert.deepEqual(await page.errors(), []);
    await page.close();
  }
});
