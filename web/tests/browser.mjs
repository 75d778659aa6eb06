// Opens the built page in the engine the tests run in (KORVANDEL_ENGINE:
// chromium, firefox or webkit), from disk, with every network request the
// driver can see refused and remembered, so a test can assert that none was
// attempted. The tests are the same in every engine; where a driver cannot
// observe something, the test says so by name when it runs.
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';
import { launchPuppeteer, openPuppeteerTab } from './drivers/puppeteer.mjs';
import { closeWebKit, openWebKitTab } from './drivers/webkit.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pagePath = path.join(root, 'build/web/korvandel.html');
export const pageUrl = pathToFileURL(pagePath).href;
export const sitePath = path.join(root, 'build/web/site');
// The desktop program, for comparison files; tests that need it skip without it.
export const desktop = process.env.KORVANDEL_DESKTOP && existsSync(process.env.KORVANDEL_DESKTOP) ? process.env.KORVANDEL_DESKTOP : null;

export const engine = process.env.KORVANDEL_ENGINE ?? 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engine)) throw new Error(`KORVANDEL_ENGINE is chromium, firefox or webkit, not '${engine}'`);

// What the drivers cannot observe, by engine; a test meeting one says so.
export const Gaps = {
  console: engine === 'webkit' ? 'the console of WebKit before the page is ready (classic WebDriver runs scripts only after the load, and MiniBrowser writes no console under automation): errors are watched from then on, and refused requests from the start through the reports WebKit keeps' : null,
  network: engine === 'webkit' ? 'the requests WebKit makes (classic WebDriver sees no network): the page\'s own record of what it loaded stands in' : null,
  lateOutputTiming: engine === 'webkit' ? 'when each buffer of a late-starting output is heard in WebKitGTK: in the output\'s first second its audio clock stands still, then leaps by up to half a second, and its output stamps run ahead of the page\'s clock, so neither the page nor the test can read it' : null,
  menuKey: engine === 'firefox' && !process.env.DISPLAY ? 'the Menu key in Firefox without a display (WebDriver has no Menu key; it goes through the X server)' : null,
};

// Says in the test's output what this engine's driver cannot observe.
export function gap(t, what) {
  if (what) t.diagnostic(`not observed in ${engine}: ${what}`);
}

// The program's translations as the page was built with them.
export function translated(language, context, source) {
  const texts = JSON.parse(readFileSync(path.join(root, 'build/web/gen/texts.json'), 'utf8'));
  return texts.texts[language]?.[`${context}\u0004${source}`] ?? source;
}

let shared = null;
let audible = false;

// The browser started from now on plays its sound out loud (Chromium's is
// muted otherwise); for the hearing script, which records it.
export function hearAloud() {
  audible = true;
}

async function browser() {
  shared ??= launchPuppeteer(engine, { audible });
  return shared;
}

export async function closeBrowser() {
  if (engine === 'webkit') return closeWebKit();
  const running = shared;
  shared = null;
  if (running) await (await running).close();
}

// A fresh page at a viewport and pixel ratio, opened at url (the page from
// disk unless said); options.query is the URL's query, options.clock
// installs a controlled clock once the page is ready, options.frames holds
// the animation frames to so many a second, options.init is a script
// [function, argument] run then, options.locale the browser's language;
// options.watchNetwork false lets requests through unseen (a refusing
// driver would keep a service worker from answering); options.defaultContext
// opens it in the browser's own profile, not a private one.
export async function openPage(options = {}) {
  if (!existsSync(pagePath)) throw new Error(`${pagePath} is missing: run bash scripts/web first`);
  const url = options.url === null ? null : (options.url ?? pageUrl) + (options.query ?? '');
  if (engine === 'webkit') return openWebKitTab(url, options);
  return openPuppeteerTab(engine, await browser(), url, options);
}

// Presses RUN and waits for the run (and any beneath it) to end.
export async function runToEnd(page) {
  await page.click('#Command1');
  await page.waitFor(() => document.body.dataset.running === 'false', null, 20000);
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

// The latest run's CSV as Save data downloads it.
export async function csvOf(page) {
  const file = await page.download(() => page.press('Control+Shift+S'));
  if (!file) throw new Error(`no download of Save data in ${engine}`);
  return file.bytes;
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
