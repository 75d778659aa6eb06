// Figures of the web edition, for the README's table: the file's size, the
// time from opening it to the first painted window, a default run from the
// RUN click until its end is on the screen, and the processor time of the
// browser's renderer during a paced real-time run (ten seconds), and how
// near real time such a run keeps at the browser's own frame rate and with
// frames held to 30 a second; then that run's renderer time per second
// against a yardstick's, a plain page drawing the same traces on canvases
// of the same sizes, alternating, in Debian's Chromium.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { holdFrames } from './tests/drivers/inpage.mjs';
import { pageUrl, pagePath, progress, root } from './tests/browser.mjs';
import { PuppeteerTab } from './tests/drivers/puppeteer.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());

// Processor time (ms) of the browser's processes of a kind, by their command line.
function cpuOf(kind) {
  let total = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!command.includes('chromium') || !command.includes('korvandel-bench')) continue;
      if (kind && !command.includes(`--type=${kind}`)) continue;
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      total += ((Number(fields[11]) + Number(fields[12])) * 1000) / ticks;
    } catch {
      // The process ended meanwhile.
    }
  }
  return total;
}

// Installed before the page's scripts: counts every call from JavaScript
// into the WebAssembly module, through its exports or its function table.
function countCoreCalls() {
  let calls = 0;
  window.korvandelCoreCalls = () => calls;
  const counted = new WeakMap();
  const wrap = (f) => {
    if (typeof f !== 'function') return f;
    if (!counted.has(f)) counted.set(f, function (...args) { ++calls; return f.apply(this, args); });
    return counted.get(f);
  };
  const get = WebAssembly.Table.prototype.get;
  WebAssembly.Table.prototype.get = function (index) { return wrap(get.call(this, index)); };
  const withCountedExports = (instance) => {
    const exports = {};
    for (const [name, value] of Object.entries(instance.exports)) exports[name] = wrap(value);
    return { exports };
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...args) => {
    const made = await instantiate(...args);
    return made.instance ? { module: made.module, instance: withCountedExports(made.instance) } : withCountedExports(made);
  };
  const Instance = WebAssembly.Instance;
  WebAssembly.Instance = function (...args) { return withCountedExports(new Instance(...args)); };
}

const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--user-agent=korvandel-bench'] });
const rows = [];
rows.push(['Web page: one file, korvandel.html', `${(statSync(pagePath).size / 1024).toFixed(0)} KiB`]);

// A page of a context of its own at a size, pixel ratio 1; the tests' own
// driver gives the figures that need one (the CSV of progress()).
async function fresh(query = '', frames = null, size = { width: 1280, height: 1024 }, url = pageUrl) {
  const folder = mkdtempSync(path.join(tmpdir(), 'korvandel-bench-'));
  const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: folder } });
  const page = await context.newPage();
  page.folder = folder;
  await page.setViewport({ ...size, deviceScaleFactor: 1 });
  await page.goto(url + query);
  if (url === pageUrl) await page.waitForFunction(() => performance.getEntriesByName('korvandel-painted').length > 0);
  if (frames) await page.evaluate(holdFrames, frames);
  return { context, page };
}

const starts = [];
for (let i = 0; i < 8; ++i) {
  const { context, page } = await fresh();
  starts.push(await page.evaluate(() => performance.getEntriesByName('korvandel-painted')[0].startTime));
  await context.close();
}
rows.push(['Web page: opening the file to the first painted window (median of 8)', `${median(starts).toFixed(0)} ms`]);

// The first run of a fresh page, a second after it was shown (as soon as
// a person could press RUN), and the third.
const runs = [[], []];
for (let i = 0; i < 5; ++i) {
  const { context, page } = await fresh();
  await sleep(1000);
  for (let k = 0; k < 3; ++k) {
    await page.evaluate(() => performance.clearMarks());
    await page.click('#Command1');
    await page.waitForFunction(() => performance.getEntriesByName('korvandel-run-shown').length > 0, { timeout: 20000 });
    const ms = await page.evaluate(() => performance.getEntriesByName('korvandel-run-shown')[0].startTime - performance.getEntriesByName('korvandel-run')[0].startTime);
    if (k === 0) runs[0].push(ms);
    if (k === 2) runs[1].push(ms);
  }
  await context.close();
}
rows.push(['Web page: default run, RUN click to its end on the screen, first run, a second after the page was shown (median of 5)', `${median(runs[0]).toFixed(0)} ms`]);
rows.push(['Web page: default run, RUN click to its end on the screen, third run (median of 5)', `${median(runs[1]).toFixed(0)} ms`]);

// Calls from the page into the core during a real-time run, counted at
// every entry into the WebAssembly module: its exports, and the functions
// the bindings reach through its table. Between two animation frames the
// page makes its frame's calls, and nothing else runs.
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(countCoreCalls);
  await page.goto(`${pageUrl}?pace=realtime`);
  await page.waitForFunction(() => performance.getEntriesByName('korvandel-warm').length > 0);
  const perFrame = await page.evaluate(() => new Promise((resolve) => {
    const counts = [];
    let last = window.korvandelCoreCalls();
    const tick = () => {
      const now = window.korvandelCoreCalls();
      counts.push(now - last);
      last = now;
      if (document.body.dataset.running === 'false' && counts.length > 2) resolve(counts.slice(2, -1));
      else requestAnimationFrame(tick);
    };
    document.querySelector('#Command1').click();
    requestAnimationFrame(() => { last = window.korvandelCoreCalls(); requestAnimationFrame(tick); });
  }));
  rows.push(['Web page: real-time run, calls into the core an animation frame, median / most', `${median(perFrame)} / ${Math.max(...perFrame)}`]);
  await context.close();
}

{
  const { context, page } = await fresh('?pace=realtime');
  await page.waitForFunction(() => performance.getEntriesByName('korvandel-warm').length > 0);
  await sleep(1000);
  const idleRenderer = cpuOf('renderer');
  const idleAll = cpuOf('');
  await sleep(10000);
  const idle = [cpuOf('renderer') - idleRenderer, cpuOf('') - idleAll];
  const renderer = cpuOf('renderer');
  const all = cpuOf('');
  const [frames, seconds] = await page.evaluate(() => new Promise((resolve) => {
    let count = 0;
    const start = performance.now();
    const tick = () => {
      if (document.body.dataset.running === 'false' && count > 0) resolve([count, (performance.now() - start) / 1000]);
      else { ++count; requestAnimationFrame(tick); }
    };
    document.querySelector('#Command1').click();
    requestAnimationFrame(tick);
  }));
  const used = [cpuOf('renderer') - renderer, cpuOf('') - all];
  rows.push(['Web page: idle window, over 10 s: CPU of the renderer / of all the browser\'s processes', `${idle[0].toFixed(0)} ms / ${idle[1].toFixed(0)} ms`]);
  rows.push(['Web page: real-time run, RUN click to its end, wall (ideal 10 s)', `${(seconds * 1000).toFixed(0)} ms`]);
  rows.push(['Web page: real-time run, CPU of the renderer', `${used[0].toFixed(0)} ms (${(used[0] / seconds / 10).toFixed(1)} % of a core)`]);
  rows.push(['Web page: real-time run, CPU of all the browser\'s processes', `${used[1].toFixed(0)} ms (${(used[1] / seconds / 10).toFixed(1)} % of a core)`]);
  rows.push(['Web page: real-time run, animation frames a second', `${(frames / seconds).toFixed(0)}`]);
  await context.close();
}

// Save data's rows (one a simulated millisecond) over the wall time from
// RUN, 5 s into a real-time run.
for (const frames of [null, 30]) {
  const { context, page } = await fresh('?pace=realtime', frames);
  await page.waitForFunction(() => performance.getEntriesByName('korvandel-warm').length > 0);
  await page.click('#Command1');
  const shown = await page.evaluate(() => new Promise((resolve) => {
    let count = 0;
    const start = performance.now();
    const tick = () => {
      if (performance.now() - start >= 4000) resolve(count / ((performance.now() - start) / 1000));
      else { ++count; requestAnimationFrame(tick); }
    };
    requestAnimationFrame(tick);
  }));
  await page.waitForFunction(() => performance.now() - performance.getEntriesByName('korvandel-run')[0].startTime >= 5000);
  const rate = await progress(new PuppeteerTab('chromium', null, page, page.folder));
  const how = frames ? `frames held to ${frames} a second (${shown.toFixed(0)} shown)` : `the browser's own frame rate (${shown.toFixed(0)} a second)`;
  rows.push([`Web page: real-time run, simulated seconds per wall second 5 s after RUN, ${how}`, rate.toFixed(3)]);
  await context.close();
}

// The paced cost against the yardstick: the renderer's processor time per
// second during a Real time run at 1280 x 800, and the yardstick's over as
// long, one after the other, five times; the median of the five ratios,
// with their spread, which is what a change must stay within.
{
  const size = { width: 1280, height: 800 };
  const perSecond = { page: [], yardstick: [] };
  const ratios = [];
  for (let i = 0; i < 5; ++i) {
    const { context, page } = await fresh('?pace=realtime', null, size);
    await page.waitForFunction(() => performance.getEntriesByName('korvandel-warm').length > 0);
    const sizes = await page.evaluate(() => [...document.querySelectorAll('.panel canvas.raster')].map((c) => `${c.width},${c.height}`).join(';'));
    await sleep(1000);
    const before = cpuOf('renderer');
    const seconds = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      const tick = () => {
        if (document.body.dataset.running === 'false') resolve((performance.now() - start) / 1000);
        else requestAnimationFrame(tick);
      };
      document.querySelector('#Command1').click();
      requestAnimationFrame(tick);
    }));
    const pageCost = (cpuOf('renderer') - before) / seconds;
    await context.close();

    const yard = await fresh(`?sizes=${sizes}`, null, size, pathToFileURL(path.join(root, 'web/yardstick.html')).href);
    await yard.page.waitForSelector('body[data-ready]');
    await sleep(1000);
    const start = cpuOf('renderer');
    await yard.page.evaluate((s) => window.start(s), seconds);
    const yardCost = (cpuOf('renderer') - start) / seconds;
    await yard.context.close();
    perSecond.page.push(pageCost);
    perSecond.yardstick.push(yardCost);
    ratios.push(pageCost / yardCost);
  }
  rows.push(['Web page: real-time run at 1280 × 800, renderer CPU per second, the page / the yardstick (medians of 5 alternations)',
    `${median(perSecond.page).toFixed(0)} ms / ${median(perSecond.yardstick).toFixed(0)} ms`]);
  rows.push(['Web page: real-time run at 1280 × 800, the page\'s renderer CPU over the yardstick\'s (median of 5 ratios, their spread)',
    `${median(ratios).toFixed(2)} (${Math.min(...ratios).toFixed(2)} to ${Math.max(...ratios).toFixed(2)})`]);
}

await browser.close();
for (const [what, figure] of rows) console.log(`| ${what} | ${figure} |`);
