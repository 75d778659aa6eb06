// The page heard through a real sound server, as a listener hears it: run
// under tests/sound/with-pulseaudio.sh (bash scripts/web --hear does, in
// each engine), it records the null sink's monitor while the page plays
// Measure's H tone and a Real time run with Sound on, and prints what was
// heard: the tone's length and pitch, how much of its start is missing, the
// run's beats and pitch, and where either ran dry.
//   node tests/hearing.mjs [TIMES]   each TIMES times (3 unless said)
// With KORVANDEL_HEAR_BUSY=N, N processes a core keep the processors busy
// all along, as on a loaded classroom machine.
// With KORVANDEL_KEEP_HEARD=FOLDER each recording and what the page queued
// for it are kept there, as raw 48 kHz mono s16le.
// It ends with 1 when a recording falls short of what the page queued.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { closeSync, mkdirSync, mkdtempSync, openSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import path from 'node:path';
import { closeBrowser, engine, hearAloud, openPage, setFields } from './browser.mjs';
import { sleep } from './drivers/tab.mjs';

const Rate = 48000;
// A hundredth of full scale: quieter is not heard as sound.
const Audible = 327;
const times = Number(process.argv[2] ?? 3);

// ---- What was heard, measured as tests/sound/ measures the desktop's ----

// The stretches louder than a hundredth of full scale with no gap of 20 ms,
// as [first, last] samples.
function soundStretches(samples) {
  const stretches = [];
  for (let i = 0; i < samples.length; ++i) {
    if (Math.abs(samples[i]) <= Audible) continue;
    const last = stretches.at(-1);
    if (last && i - last[1] <= 0.02 * Rate) last[1] = i;
    else stretches.push([i, i]);
  }
  return stretches;
}

const rms = (samples, from, to) => {
  let sum = 0;
  for (let i = from; i < to; ++i) sum += samples[i] * samples[i];
  return to > from ? Math.sqrt(sum / (to - from)) / 32767 : 0;
};

// Where the output ran dry: the server then plays exact zeros, five or
// more in a row, where the sound within 2 ms on either side is louder than
// a hundredth of full scale. As [start, end) samples.
function dryStretches(samples) {
  const around = Rate / 500;
  const dry = [];
  let zeros = 0;
  for (let i = 0; i <= samples.length; ++i) {
    if (i < samples.length && samples[i] === 0) {
      ++zeros;
      continue;
    }
    const start = i - zeros;
    if (zeros >= 5 && (rms(samples, Math.max(0, start - around), start) > 0.01 || rms(samples, i, Math.min(i + around, samples.length)) > 0.01)) dry.push([start, i]);
    zeros = 0;
  }
  return dry;
}

const withoutDry = (samples, dry) => {
  const parts = [];
  let from = 0;
  for (const [start, end] of dry) {
    parts.push(samples.subarray(from, start));
    from = end;
  }
  parts.push(samples.subarray(from));
  const made = new Int16Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const part of parts) {
    made.set(part, at);
    at += part.length;
  }
  return made;
};

// The quiet dips of the loudness in 5 ms windows: the quietest moment of
// each stretch below a tenth of the peak, ended only above a fifth, with
// sound on both sides. In seconds.
function envelopeDips(samples) {
  const window = Rate / 200;
  const envelope = [];
  for (let start = 0; start + window <= samples.length; start += window) envelope.push(rms(samples, start, start + window));
  const peak = Math.max(0, ...envelope);
  const dips = [];
  let i = 0;
  while (i < envelope.length) {
    if (envelope[i] >= peak / 10) {
      ++i;
      continue;
    }
    const begin = i;
    while (i < envelope.length && envelope[i] < peak / 5) ++i;
    if (begin > 0 && i < envelope.length) {
      let quietest = begin;
      for (let k = begin; k < i; ++k) if (envelope[k] < envelope[quietest]) quietest = k;
      dips.push(((quietest + 0.5) * window) / Rate);
    }
  }
  return dips;
}

// Beats a second from the dips, also where one fell where it ran dry.
function beatFrequency(dips) {
  if (dips.length < 2) return 0;
  let shortest = Infinity;
  for (let i = 1; i < dips.length; ++i) shortest = Math.min(shortest, dips[i] - dips[i - 1]);
  let beats = 0;
  for (let i = 1; i < dips.length; ++i) beats += Math.max(1, Math.round((dips[i] - dips[i - 1]) / shortest));
  return beats / (dips.at(-1) - dips[0]);
}

function risingCrossings(samples, from, to) {
  const found = [];
  for (let i = Math.max(from, 1); i < Math.min(to, samples.length); ++i) {
    const [a, b] = [samples[i - 1], samples[i]];
    if (a < 0 && b >= 0) found.push(i - 1 + a / (a - b));
  }
  return found;
}

function zeroCrossingFrequency(samples) {
  const crossings = risingCrossings(samples, 1, samples.length);
  return crossings.length < 2 ? 0 : ((crossings.length - 1) * Rate) / (crossings.at(-1) - crossings[0]);
}

// Where in what the page queued the heard samples from `from` on are: the
// place within `within` whose 100 ms match them best, whatever the volume.
function placeIn(queued, heard, from, within) {
  const length = Math.min(Rate / 10, heard.length - from);
  let heardPower = 0;
  for (let k = 0; k < length; ++k) heardPower += heard[from + k] * heard[from + k];
  let best = { at: -1, match: -1 };
  for (let at = Math.max(0, within[0]); at <= Math.min(within[1], queued.length - length); ++at) {
    let product = 0;
    let power = 0;
    for (let k = 0; k < length; ++k) {
      const q = queued[at + k];
      product += q * heard[from + k];
      power += q * q;
    }
    const match = power > 0 ? product / Math.sqrt(power * heardPower) : 0;
    if (match > best.match) best = { at, match };
  }
  return best;
}

const ms = (samples) => (samples * 1000) / Rate;

const keptIn = process.env.KORVANDEL_KEEP_HEARD;
let kept = 0;
function keep(name, heard, queued) {
  if (!keptIn) return;
  mkdirSync(keptIn, { recursive: true });
  const stem = path.join(keptIn, `${engine}-${++kept}-${name.replace(/ /g, '-')}`);
  writeFileSync(`${stem}-heard.raw`, heard);
  writeFileSync(`${stem}-queued.raw`, queued);
}

// ---- The page, recorded ----

// Every buffer the page gives its output: when it is to start, the audio
// clock then, and its samples.
function captureQueued() {
  window.queued = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
    window.queued.push({ when, currentTime: this.context.currentTime, rate: this.buffer.sampleRate, samples: new Float32Array(this.buffer.getChannelData(0)) });
    return start.call(this, when, ...rest);
  };
}

// The buffers queued from the nth on, laid out on the audio clock as one
// stretch of samples at full scale 32767 (each buffer from when it is to
// start: at once when that is past).
async function queuedSince(page, first) {
  const buffers = await page.evaluate((n) => window.queued.slice(n).map((q) => {
    const whole = new Int16Array(q.samples.length);
    for (let i = 0; i < whole.length; ++i) whole[i] = Math.round(Math.max(-1, Math.min(1, q.samples[i])) * 32767);
    const bytes = new Uint8Array(whole.buffer);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { when: Math.max(q.when, q.currentTime), rate: q.rate, data: btoa(text) };
  }), first);
  if (buffers.length === 0) return { samples: new Int16Array(0), buffers: 0, rate: Rate, gaps: [] };
  const origin = buffers[0].when;
  const placed = buffers.map((b) => {
    const bytes = Buffer.from(b.data, 'base64');
    return { at: Math.round((b.when - origin) * b.rate), samples: new Int16Array(bytes.buffer, bytes.byteOffset, bytes.length / 2) };
  });
  const samples = new Int16Array(Math.max(...placed.map((p) => p.at + p.samples.length)));
  for (const p of placed) for (let i = 0; i < p.samples.length; ++i) samples[p.at + i] += p.samples[i];
  // Where the page's own queue ran dry: a buffer queued to start after the
  // one before had ended, as [start, end) samples.
  const gaps = [];
  for (let i = 1; i < placed.length; ++i) {
    const end = placed[i - 1].at + placed[i - 1].samples.length;
    if (placed[i].at > end) gaps.push([end, placed[i].at]);
  }
  return { samples, buffers: buffers.length, rate: buffers[0].rate, gaps };
}

const folder = mkdtempSync(path.join(tmpdir(), 'korvandel-hearing-'));

// What the null sink plays while `during` runs, from a quarter of a second
// before to `tail` ms after. Silence kept playing all along makes the
// recording one unbroken stretch of time: the monitor of an idle null sink
// gives nothing, and the first milliseconds of a stream starting there are
// lost.
async function recorded(during, tail) {
  const file = path.join(folder, 'heard.raw');
  const out = openSync(file, 'w');
  // Into a file, which never fills as a pipe nobody reads does, with a short
  // latency, so that what was played is there when the recorder stops.
  const recorder = spawn('parec', ['--device=korvandel_null.monitor', '--raw', '--format=s16le', '--rate=48000', '--channels=1', '--latency-msec=20'], { stdio: ['ignore', out, 'inherit'] });
  closeSync(out);
  // The monitor gives a new recording nothing for its first second or so.
  const end = Date.now() + 10000;
  while (statSync(file).size === 0) {
    if (Date.now() > end) throw new Error('parec recorded nothing in 10 s');
    await sleep(10);
  }
  await sleep(250);
  const result = await during();
  await sleep(tail);
  recorder.kill('SIGTERM');
  await once(recorder, 'exit');
  const bytes = readFileSync(file);
  return { heard: new Int16Array(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + (bytes.length & ~1))), result };
}

// The sum's y at t for 5, 2.0, 0 and 5, 2.4, 0, and the pitch H plays it at.
const sumAt = (t) => 5 * Math.sin(2 * Math.PI * 2.0 * t) + 5 * Math.sin(2 * Math.PI * 2.4 * t);
const pitchOf = (y) => 440 * 2 ** (Math.max(-10, Math.min(10, y)) / 10);

// H from A = 1.25 s to B = 3.75 s, measured from the keyboard as a student
// does: the moves before it play ticks, so the output is open by then
// ('after moves'); or H as the page's first sound, from a teacher's link
// with Measure placed ('first').
async function hearTone(how) {
  const Beats = ['5', '2.0', '0', '5', '2.4', '0'];
  let page;
  if (how === 'after moves') {
    page = await openPage({ init: [captureQueued] });
    await setFields(page, Beats);
    await page.click('#Command1');
    await page.waitFor(() => document.body.dataset.running === 'false', null, 20000);
    await page.press('Alt+M');
    for (const key of ['PageDown', ' ', 'PageDown', 'PageDown']) await page.press(key);
    // The ticks are over.
    await page.sleep(1500);
  } else {
    page = await openPage({ query: '?measure=1.25,3.75&wave1=5,2.0,0&wave2=5,2.4,0&run', init: [captureQueued] });
    await page.waitFor(() => document.querySelector('#Label8').textContent !== '' && document.body.dataset.running === 'false', null, 20000);
  }
  const before = await page.evaluate(() => window.queued.length);
  const { heard } = await recorded(() => page.press('h'), 3500);
  // The last tone queued: a key held long enough repeats, and each H plays
  // the tone from its start.
  const played = (await page.evaluate(() => window.queued.length)) - before;
  const tone = await queuedSince(page, before + played - 1);
  const errors = await page.errors();
  await page.close();
  keep(`H ${how}`, heard, tone.samples);
  if (played < 1 || tone.rate !== Rate || tone.samples.length !== 2.5 * Rate) return { how, failed: [`H queued ${played} buffers, the last of ${tone.samples.length} samples at ${tone.rate} Hz`] };

  const stretches = soundStretches(heard);
  if (stretches.length === 0) return { how, failed: ['nothing was heard'] };
  const [first, last] = stretches.reduce((a, b) => (b[1] - b[0] > a[1] - a[0] ? b : a));
  const toneSpan = soundStretches(tone.samples).reduce((a, b) => (b[1] - b[0] > a[1] - a[0] ? b : a));
  const dry = dryStretches(heard.subarray(first, last + 1));
  const dryLength = dry.reduce((n, [s, e]) => n + e - s, 0);
  const length = (last - first + 1 - dryLength) / Rate;
  // Where the heard start and end are in the tone the page made.
  const start = placeIn(tone.samples, heard, first, [0, Rate]);
  const endWindow = Math.min(Rate / 10, last - first);
  const end = placeIn(tone.samples, heard, last - endWindow + 1, [tone.samples.length - Rate / 2, tone.samples.length]);
  const startCut = start.at - toneSpan[0];
  const endCut = toneSpan[1] - (end.at + endWindow - 1);
  // The tone's time of a heard sample, its pitch from the rising crossings
  // of 12 ms about it, against the formula's averaged the same way.
  const dryBefore = (i) => dry.reduce((n, [s, e]) => n + Math.max(0, Math.min(e, i - first) - s), 0);
  const toneTime = (i) => (start.at + i - first - dryBefore(i)) / Rate;
  let pitchError = 0;
  for (const moment of [0.2, 0.5, 0.9, 1.25, 1.6, 2.0, 2.3].filter((m) => m < length - 0.01)) {
    const centre = first + Math.round(moment * Rate);
    const crossings = risingCrossings(heard, centre - 0.006 * Rate, centre + 0.006 * Rate);
    if (crossings.length < 3) {
      pitchError = Infinity;
      continue;
    }
    const frequency = ((crossings.length - 1) * Rate) / (crossings.at(-1) - crossings[0]);
    const [from, to] = [toneTime(crossings[0]), toneTime(crossings.at(-1))];
    let turns = 0;
    for (let k = 0; k < 200; ++k) turns += pitchOf(sumAt(1.25 + from + ((to - from) * (k + 0.5)) / 200)) / 200;
    pitchError = Math.max(pitchError, Math.abs(frequency / turns - 1));
  }
  const figures = {
    how, length, startCut: ms(startCut), endCut: ms(endCut), startMatch: start.match, pitchError,
    // Samples of the tone between the heard start and end that were not heard.
    missing: ms(end.at + endWindow - start.at - (last - first + 1 - dryLength)),
    dry: dry.map(([s, e]) => [ms(e - s), (s / Rate)]),
    queuedLength: (toneSpan[1] - toneSpan[0] + 1) / Rate,
  };
  const failed = [];
  if (played > 1) failed.push(`H played ${played} times`);
  if (Math.abs(length - 2.5) > 0.01) failed.push(`heard for ${length.toFixed(4)} s`);
  if (startCut > Rate / 1000) failed.push(`its first ${ms(startCut).toFixed(1)} ms missing`);
  if (dry.length > 0) failed.push(`ran dry ${dry.length} times`);
  if (!(pitchError < 0.02)) failed.push(`pitch off the curve by ${(100 * pitchError).toFixed(1)} %`);
  if (errors.length > 0) failed.push(`the page's errors: ${errors.join('; ')}`);
  return { ...figures, failed };
}

// A Real time run of the lesson's first waves (5, 2.6, 0 and 5, 1.8, 0)
// with Sound on, from RUN to its end: beats at 0.8 a second on a tone of
// 442.2 Hz, the mean of the two waves' tones.
async function hearRun() {
  const page = await openPage({ query: '?pace=realtime&sound', init: [captureQueued] });
  const { heard } = await recorded(async () => {
    await page.click('#Command1');
    await page.waitFor(() => document.body.dataset.running === 'false', null, 20000);
  }, 500);
  const queued = await queuedSince(page, 0);
  const errors = await page.errors();
  await page.close();
  keep('run', heard, queued.samples);
  const stretches = soundStretches(heard);
  if (stretches.length === 0) return { how: 'run', failed: ['nothing was heard'] };
  const first = stretches[0][0];
  const last = stretches.at(-1)[1];
  const sound = heard.subarray(first, last + 1);
  const dry = dryStretches(sound);
  const dips = envelopeDips(sound).filter((dip) => !dry.some(([s, e]) => dip * Rate > s - 0.02 * Rate && dip * Rate < e + 0.02 * Rate));
  const beats = beatFrequency(dips);
  const pitch = zeroCrossingFrequency(withoutDry(sound, dry));
  const queuedFirst = soundStretches(queued.samples)[0]?.[0] ?? 0;
  const start = placeIn(queued.samples, heard, first, [queuedFirst - Rate / 100, queuedFirst + Rate / 2]);
  const startCut = start.at - queuedFirst;
  const failed = [];
  if (!(Math.abs(beats / 0.8 - 1) < 0.02)) failed.push(`beats at ${beats.toFixed(4)} Hz`);
  if (!(Math.abs(pitch - 442.2) < 3)) failed.push(`pitch ${pitch.toFixed(1)} Hz`);
  if (dry.length > 0) failed.push(`ran dry ${dry.length} times`);
  if (queued.gaps.length > 0) failed.push(`the page's queue ran dry ${queued.gaps.length} times`);
  if (startCut > Rate / 1000) failed.push(`its first ${ms(startCut).toFixed(1)} ms missing`);
  else if (start.match < 0.99) failed.push(`its first 100 ms unlike what was queued (match ${start.match.toFixed(3)})`);
  if (errors.length > 0) failed.push(`the page's errors: ${errors.join('; ')}`);
  return {
    how: 'run', heardFor: sound.length / Rate, beats, dips: dips.length, pitch, startCut: ms(startCut), startMatch: start.match,
    buffers: queued.buffers, dry: dry.map(([s, e]) => [ms(e - s), s / Rate]), pageGaps: queued.gaps.map(([s, e]) => ms(e - s)), failed,
  };
}

const shown = (figures) => {
  if (figures.failed && figures.length === undefined && figures.beats === undefined) return `${figures.how}: ${figures.failed.join(', ')}`;
  const dry = `dry ${figures.dry.length}${figures.dry.length ? ` (${figures.dry.slice(0, 6).map(([l, at]) => `${l.toFixed(1)} ms at ${at.toFixed(3)} s`).join(', ')}${figures.dry.length > 6 ? ', …' : ''})` : ''}`;
  if (figures.how === 'run') {
    return `run: heard ${figures.heardFor.toFixed(3)} s from ${figures.buffers} buffers; start cut ${figures.startCut.toFixed(1)} ms (match ${figures.startMatch.toFixed(3)}); `
      + `beats ${figures.beats.toFixed(4)} Hz from ${figures.dips} dips; pitch ${figures.pitch.toFixed(1)} Hz; ${dry}; `
      + `the page's queue ran dry ${figures.pageGaps.length}${figures.pageGaps.length ? ` (${figures.pageGaps.map((l) => `${l.toFixed(1)} ms`).join(', ')})` : ''}`;
  }
  return `H ${figures.how}: heard ${figures.length.toFixed(4)} s of ${figures.queuedLength.toFixed(4)} s queued; start cut ${figures.startCut.toFixed(1)} ms (match ${figures.startMatch.toFixed(3)}), `
    + `end cut ${figures.endCut.toFixed(1)} ms, missing between ${figures.missing.toFixed(1)} ms; pitch within ${(100 * figures.pitchError).toFixed(2)} % of the curve; ${dry}`;
};

if (!process.env.PULSE_SERVER) {
  console.error('hearing.mjs: run it under tests/sound/with-pulseaudio.sh, which starts the sound server it records');
  process.exit(2);
}
hearAloud();
const busy = [];
for (let i = 0; i < Number(process.env.KORVANDEL_HEAR_BUSY ?? 0) * availableParallelism(); ++i) busy.push(spawn(process.execPath, ['-e', 'for (;;);'], { stdio: 'ignore' }));
const keeper = spawn('pacat', ['--playback', '--raw', '--format=s16le', '--rate=48000', '--channels=1', '/dev/zero'], { stdio: 'ignore' });
let failures = 0;
try {
  await sleep(500);
  for (let i = 1; i <= times; ++i) {
    for (const hear of [() => hearTone('after moves'), () => hearTone('first'), hearRun]) {
      const figures = await hear();
      console.log(`${engine} ${i}/${times} ${shown(figures)}${figures.failed.length ? ` -- FALLS SHORT: ${figures.failed.join(', ')}` : ''}`);
      if (figures.failed.length) ++failures;
    }
  }
} finally {
  keeper.kill();
  for (const worker of busy) worker.kill();
  await closeBrowser();
  rmSync(folder, { recursive: true, force: true });
}
console.log(`${engine}: ${failures} of ${3 * times} recordings fell short`);
process.exit(failures ? 1 : 0);
