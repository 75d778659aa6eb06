// Opens the built page in Debian's Chromium, headless, from disk, with
// every network request refused and remembered, so a test can assert that
// none was attempted.
import { chromium } from 'playwright-core';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pagePath = path.join(root, 'build/web/korvandel.html');
export const pageUrl = pathToFileURL(pagePath).href;
// The desktop program, for comparison files; tests that need it skip without it.
export const desktop = process.env.KORVANDEL_DESKTOP && existsSync(process.env.KORVANDEL_DESKTOP) ? process.env.KORVANDEL_DESKTOP : null;

// The program's translations as the page was built with them.
export function translated(language, context, source) {
  const texts = JSON.parse(readFileSync(path.join(root, 'build/web/gen/texts.json'), 'utf8'));
  return texts.texts[language]?.[`${context}\u0004${source}`] ?? source;
}

let shared = null;

export async function browser() {
  if (!existsSync(pagePath)) throw new Error(`${pagePath} is missing: run bash scripts/web first`);
  shared ??= await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--font-render-hinting=none'],
  });
  return shared;
}

export async function closeBrowser() {
  await shared?.close();
  shared = null;
}

// Lets requestAnimationFrame call back at most perSecond times a second,
// as a browser saving power does, from the page's start on; the frames
// shown are counted in window.framesShown.
export async function holdFrames(context, perSecond) {
  await context.addInitScript((interval) => {
    const real = window.requestAnimationFrame.bind(window);
    let waiting = [];
    let last = -Infinity;
    let asked = false;
    window.framesShown = 0;
    const tick = (time) => {
      // A frame within a millisecond of the interval is on time.
      if (time - last < interval - 1) {
        real(tick);
        return;
      }
      asked = false;
      last = time;
      ++window.framesShown;
      const due = waiting;
      waiting = [];
      for (const callback of due) callback(time);
    };
    window.requestAnimationFrame = (callback) => {
      waiting.push(callback);
      if (!asked) {
        asked = true;
        real(tick);
      }
      return waiting.length;
    };
  }, 1000 / perSecond);
}

// A fresh page at a viewport and pixel ratio; options.query is the URL's
// query, options.clock installs a controlled clock before the page loads,
// options.frames holds the animation frames to so many a second, and
// options.init is a script [function, argument] run before the page's own.
export async function openPage(options = {}) {
  const context = await (await browser()).newContext({
    viewport: options.viewport ?? { width: 792, height: 566 },
    deviceScaleFactor: options.ratio ?? 1,
    hasTouch: options.touch ?? false,
    isMobile: false,
    locale: options.locale ?? 'en-US',
    acceptDownloads: true,
  });
  const requests = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:')) return route.continue();
    requests.push(url);
    return route.abort();
  });
  context.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('file:') && !url.startsWith('data:') && !url.startsWith('blob:') && !requests.includes(url)) requests.push(url);
  });
  if (options.frames) await holdFrames(context, options.frames);
  if (options.init) await context.addInitScript(...options.init);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (options.clock) await page.clock.install({ time: 0 });
  await page.goto(pageUrl + (options.query ?? ''));
  // The clock stands still but for runFor(), so a test says how much time passes.
  if (options.clock) await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 5000);
  await page.waitForSelector('body[data-ready]');
  return { page, context, requests, errors, close: () => context.close() };
}

// Presses RUN and waits for the run (and any beneath it) to end.
export async function runToEnd(page) {
  await page.click('#Command1');
  await page.waitForFunction(() => document.body.dataset.running === 'false', null, { timeout: 20000 });
}

export async function setFields(page, texts) {
  for (let i = 0; i < 6; ++i) if (texts[i] !== undefined) await page.fill(`#Text${i + 1}`, texts[i]);
}

// The page's state as a user sees it.
export async function state(page) {
  return page.evaluate(() => ({
    period: document.querySelector('#Label8').textContent,
    running: document.body.dataset.running,
    paused: document.body.dataset.paused,
    focus: document.activeElement?.id ?? '',
  }));
}

// How many steps have been drawn in the latest run, read from its CSV as
// Save data gives it.
export async function csvOf(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+Shift+S')]);
  const stream = await download.createReadStream();
  const chunks = [];
  for await (const chunk of stream) chunks.push(chunk);
  return Buffer.concat(chunks);
}

// Simulated seconds per wall second of the latest run, from its RUN until
// now: Save data's rows, one a simulated millisecond, over the wall time.
export async function progress(page) {
  await page.evaluate(() => window.addEventListener('keydown', (event) => {
    if (event.code === 'KeyS') window.savedAt = performance.now();
  }, true));
  const rows = (await csvOf(page)).toString('utf8').trimEnd().split('\n').length - 1;
  const wall = await page.evaluate(() => window.savedAt - performance.getEntriesByName('korvandel-run').at(-1).startTime);
  return rows / wall;
}
