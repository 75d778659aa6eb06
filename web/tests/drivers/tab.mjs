// What a test does with a page, the same in every engine. Each driver
// gives the few things only it can do (run a script, click, press a key,
// touch, take a picture, catch a download); everything else is said here
// once, as scripts run in the page.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import path from 'node:path';
import { holdFrames, installClock, seen, watch } from './inpage.mjs';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A key as the tests write it ("Alt+R", "Control+Shift+S", "Shift+F10",
// "Escape"): the modifiers held and the key itself.
export function keyParts(key) {
  const parts = key.split('+');
  const name = parts.pop();
  return { modifiers: parts, name };
}

// Runs the named key through the X server to the window whose title holds
// the token, for the keys a driver cannot send (the Menu key through
// WebDriver).
export async function xKey(key, token) {
  const names = { ContextMenu: 'Menu' };
  for (let i = 0; i < 40; ++i) {
    let windows = [];
    try {
      windows = execFileSync('xdotool', ['search', '--onlyvisible', '--name', token]).toString().trim().split('\n').filter(Boolean);
    } catch {
      // Not yet titled.
    }
    if (windows.length > 0) {
      execFileSync('xdotool', ['windowactivate', '--sync', windows[0]]);
      execFileSync('xdotool', ['key', '--clearmodifiers', names[key] ?? key]);
      return;
    }
    await sleep(50);
  }
  throw new Error(`no window titled ${token} for the key ${key}`);
}

export class Tab {
  constructor(engine) {
    this.engine = engine;
    this.driverRequests = [];
    this.driverErrors = [];
    this.downloadsSeen = new Set();
  }

  // Called by the driver once the page is ready.
  async prepare(options) {
    await this.evaluate(watch);
    if (options.clock) await this.evaluate(installClock);
    if (options.frames) await this.evaluate(holdFrames, options.frames);
    if (options.init) await this.evaluate(...options.init);
  }

  async ready(options = {}) {
    await this.waitFor(() => document.body?.dataset.ready === 'true', null, 20000);
    await this.prepare(options);
  }

  // Errors and network requests seen by the driver and in the page.
  async errors() {
    const page = await this.evaluate(seen).catch(() => ({ errors: [], requests: [] }));
    return [...this.driverErrors, ...page.errors];
  }

  async requests() {
    const page = await this.evaluate(seen).catch(() => ({ errors: [], requests: [] }));
    return [...new Set([...this.driverRequests, ...page.requests])];
  }

  async waitFor(predicate, argument = null, timeout = 5000) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(predicate, argument);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${timeout} ms in ${this.engine} for ${predicate.toString().slice(0, 120)}`);
      await sleep(25);
    }
  }

  // A key through the X server to this page's window, found by a title
  // given to the page for the while.
  async xPress(key) {
    const token = `korvandel-${process.pid}-${Date.now()}`;
    const title = await this.evaluate((t) => {
      const old = document.title;
      document.title = t;
      return old;
    }, token);
    try {
      await xKey(key, token);
    } finally {
      await this.evaluate((t) => {
        document.title = t;
      }, title);
    }
  }

  async sleep(ms) {
    await sleep(ms);
  }

  text(selector) {
    return this.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
  }

  attribute(selector, name) {
    return this.evaluate(([s, n]) => document.querySelector(s)?.getAttribute(n) ?? null, [selector, name]);
  }

  // Shown: in the layout with a size, and not hidden by style.
  visible(selector) {
    return this.evaluate((s) => {
      const e = document.querySelector(s);
      if (!e) return false;
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
    }, selector);
  }

  count(selector) {
    return this.evaluate((s) => document.querySelectorAll(s).length, selector);
  }

  values(selector = 'input') {
    return this.evaluate((s) => [...document.querySelectorAll(s)].map((e) => e.value), selector);
  }

  box(selector) {
    return this.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }

  focus(selector) {
    return this.evaluate((s) => document.querySelector(s).focus(), selector);
  }

  // Types into a field as a user does after selecting all of it.
  async fill(selector, text) {
    await this.evaluate((s) => {
      const e = document.querySelector(s);
      e.focus();
      e.select();
    }, selector);
    if (text === '') await this.press('Delete');
    else await this.type(text);
  }

  async click(selector, options = {}) {
    const box = await this.evaluate((s) => {
      const e = document.querySelector(s);
      e.scrollIntoView({ block: 'nearest' });
      const r = e.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    }, selector);
    await this.mouseClick(box.x, box.y, options);
  }

  async tap(selector) {
    const r = await this.box(selector);
    await this.tapAt(r.x + r.width / 2, r.y + r.height / 2);
  }

  async clockRun(ms) {
    await this.evaluate((t) => window.korvandelClock.runFor(t), ms);
  }

  // The bytes of what an action downloads, with the file's name, from the
  // folder the browser saves into.
  async download(action, timeout = 10000) {
    const folder = this.downloadFolder();
    const before = new Set(readdirSync(folder));
    await action();
    const end = Date.now() + timeout;
    for (;;) {
      const found = readdirSync(folder).filter((name) => !before.has(name) && !name.startsWith('.') && !/\.(part|crdownload|download)$/.test(name)
        && statSync(path.join(folder, name)).isFile());
      if (found.length > 0) {
        const file = path.join(folder, found[0]);
        // Written whole when it has a size that holds still a while (a
        // browser may make the file before it writes, and pause on a busy
        // machine).
        let size = -1;
        for (let still = 0; still < 4;) {
          const now = statSync(file).size;
          still = now > 0 && now === size ? still + 1 : 0;
          size = now;
          await sleep(100);
        }
        const bytes = readFileSync(file);
        rmSync(file);
        return { name: found[0], bytes };
      }
      if (Date.now() > end) return null;
      await sleep(50);
    }
  }

  // Whether nothing was downloaded within a while.
  async noDownload(action, ms = 300) {
    const folder = this.downloadFolder();
    const before = new Set(readdirSync(folder));
    await action();
    await sleep(ms);
    return readdirSync(folder).every((name) => before.has(name) || name.startsWith('.'));
  }
}
