// A Real time run keeps real time whatever the browser's frame rate, and
// its sound keeps with the picture, also where the output starts late or
// never. On the real clock: these are loose floors, the figures are the
// bench's.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { Gaps, closeBrowser, gap, openPage, progress } from './browser.mjs';

after(closeBrowser);

for (const [how, frames] of [['at the browser\'s own frame rate', null], ['with frames held to 30 a second', 30]]) {
  test(`a Real time run keeps real time ${how}`, async () => {
    const page = await openPage({ query: '?pace=realtime', frames });
    await page.click('#Command1');
    await page.sleep(5000);
    const rate = await progress(page);
    assert.ok(rate >= 0.9, `${rate.toFixed(3)} simulated seconds a second`);
    if (frames) {
      const shown = await page.evaluate(() => window.framesShown / ((performance.now() - window.framesSince) / 1000));
      assert.ok(shown < 32, `frames held: ${shown.toFixed(1)} a second`);
    }
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });
}

// An output that starts only a while after the gesture that opened it, as
// in some browsers, or never (startAfter null): the context says it is
// suspended until then and resumes only then. What the page queues is
// recorded: when, at which audio time, and how loud the buffer is from
// 10 ms to 20 ms into it.
function lateOutput(startAfter) {
  const Real = window.AudioContext;
  window.heard = { started: null, queued: [] };
  window.AudioContext = class extends Real {
    constructor(options) {
      super(options);
      this.held = true;
      super.suspend();
      if (startAfter === null) return;
      // Started once the output runs, which some engines take a while to do.
      setTimeout(() => {
        this.held = false;
        super.resume().then(() => {
          window.heard.started = performance.now();
        });
      }, startAfter);
    }

    get state() {
      return this.held ? 'suspended' : super.state;
    }

    resume() {
      return this.held ? new Promise(() => {}) : super.resume();
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when, ...rest) {
    const context = this.context;
    const samples = this.buffer.getChannelData(0);
    const rate = this.buffer.sampleRate;
    let loudness = 0;
    for (let i = Math.round(0.01 * rate); i < Math.round(0.02 * rate); ++i) loudness = Math.max(loudness, Math.abs(samples[i]));
    window.heard.queued.push({ at: performance.now(), when, currentTime: context.currentTime, latency: context.outputLatency || context.baseLatency || 0, state: context.state, loudness });
    return start.call(this, when, ...rest);
  };
}

// Waves whose sum's phasor shrinks steadily over the first 5 s, 10 |cos(0.1 pi t)|:
// the loudness of what is heard tells the run's time it was made for. The
// core sounds the longest phasor at 0.8 of full scale.
const Shrinking = '?wave1=5,1.0,0&wave2=5,1.1,0&pace=realtime&sound';
const timeOfLoudness = (loudness) => Math.acos(Math.min(1, loudness / 0.8)) / (0.1 * Math.PI);

test('sound from an output that starts late begins with the picture\'s time, and keeps it', async (t) => {
  // 0.8 s late: an engine's own start of its output (Firefox takes up to
  // 1.5 s here) must still come within the page's 3 s.
  const page = await openPage({ query: Shrinking, init: [lateOutput, 800] });
  await page.click('#Command1');
  // A second and a little more after the output started.
  await page.waitFor(() => window.heard.started !== null && performance.now() > window.heard.started + 1100, null, 8000);
  const { started, queued, run } = await page.evaluate(() => ({ ...window.heard, run: performance.getEntriesByName('korvandel-run').at(-1).startTime }));
  assert.ok(started !== null && queued.length > 0, `the output started at ${started} and ${queued.length} buffers were queued`);
  assert.ok(queued.every((q) => q.at >= started && q.state === 'running'), 'nothing queued before the output ran');
  if (Gaps.lateOutputTiming) {
    gap(t, Gaps.lateOutputTiming);
    assert.deepEqual(await page.errors(), []);
    await page.close();
    return;
  }
  // Each buffer of the first second heard against the picture's time then:
  // a real-time run is at the wall time since RUN.
  const first = queued.filter((q) => q.at < started + 1000);
  assert.ok(first.length >= 15, `${first.length} buffers in the first second`);
  for (const [i, q] of first.entries()) {
    const heardAt = q.at + (q.when - q.currentTime + q.latency) * 1000 + 10;
    const picture = (heardAt - run) / 1000;
    const sound = timeOfLoudness(q.loudness);
    assert.ok(Math.abs(sound - picture) < 0.1, `buffer ${i}: the sound at ${sound.toFixed(3)} s, the picture at ${picture.toFixed(3)} s`);
  }
  assert.ok(timeOfLoudness(first[0].loudness) > 0.7, 'the sound begins where the run is, not at its start');
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

test('an output that never starts: after 3 s one line says so, Sound shows no output, and the next run tries again', async () => {
  const page = await openPage({ query: '?pace=realtime', init: [lateOutput, null] });
  // Sound chosen from the keyboard opens the output.
  await page.press('Control+m');
  await page.click('#Command1');
  await page.sleep(2000);
  assert.equal(await page.visible('#message'), false, 'nothing said while the output may still start');
  await page.waitFor(() => !document.querySelector('#message').hidden, null, 3000);
  assert.equal(await page.text('#message'), 'the sound output did not start; running on without sound');
  assert.equal(await page.evaluate(() => document.body.dataset.heard), 'false');
  assert.equal(await page.evaluate(() => document.body.dataset.running), 'true', 'the run goes on, silent');
  await page.mouseClick(785, 300, { button: 'right' });
  const item = '[role=menuitemcheckbox][data-text="Sound (no output)"]';
  assert.equal(await page.attribute(item, 'aria-disabled'), 'true');
  assert.equal(await page.attribute(item, 'title'), 'No sound: the sound output did not start.');
  await page.press('Escape');
  assert.equal(await page.evaluate(() => localStorage.getItem('korvandel.sound')), 'true', 'the remembered choice stays');
  // STOP, then a new run: the line goes while it tries, and comes back.
  await page.click('#Command2');
  await page.click('#Command1');
  assert.equal(await page.visible('#message'), false);
  assert.equal(await page.evaluate(() => document.body.dataset.running), 'true');
  await page.waitFor(() => !document.querySelector('#message').hidden, null, 5000);
  assert.equal(await page.text('#message'), 'the sound output did not start; running on without sound');
  assert.equal(await page.evaluate(() => window.heard.queued.length), 0);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});
