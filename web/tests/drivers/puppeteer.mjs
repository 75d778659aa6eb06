// Chromium over the DevTools protocol and Firefox over WebDriver BiDi, both
// through puppeteer-core and the browsers Debian installs: one driver for
// two engines, each page in a browser context of its own (fresh storage,
// its own download folder), every request that leaves the page refused and
// remembered.
import puppeteer from 'puppeteer-core';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { decodePng } from '../png.mjs';
import { Tab, keyParts } from './tab.mjs';

const local = (url) => /^(file|data|blob):/.test(url);

// Chromium is muted unless the sound is to be heard (recorded from the
// sound server by the hearing script).
export async function launchPuppeteer(engine, options = {}) {
  if (engine === 'chromium') {
    return puppeteer.launch({
      executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      headless: true,
      args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--font-render-hinting=none', '--hide-scrollbars'],
      ignoreDefaultArgs: options.audible ? ['--mute-audio'] : [],
    });
  }
  // Firefox shows its window where there is a display (the tests' own X
  // server), so that a key the driver cannot send goes through X.
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: !process.env.DISPLAY,
    extraPrefsFirefox: {
      'media.autoplay.default': 0,
      'media.autoplay.blocking_policy': 0,
      'browser.tabs.warnOnClose': false,
      'ui.key.menuAccessKeyFocuses': false,
      'dom.min_background_timeout_value': 4,
    },
  });
}

export class PuppeteerTab extends Tab {
  constructor(engine, context, page, folder) {
    super(engine);
    this.context = context;
    this.page = page;
    this.folder = folder;
  }

  downloadFolder() {
    return this.folder;
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async goto(url, options = {}) {
    await this.page.goto(url, { waitUntil: 'load' });
    await this.ready(options);
  }

  async reload(options = {}) {
    await this.page.reload({ waitUntil: 'load' });
    await this.ready(options);
  }

  url() {
    return this.page.url();
  }

  async mouseMove(x, y) {
    await this.page.mouse.move(x, y);
  }

  async mouseClick(x, y, options = {}) {
    await this.page.mouse.click(x, y, { button: options.button ?? 'left' });
  }

  // Presses the left button at one point, moves with it held and lets go at another.
  async mouseDrag(from, to) {
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    await this.page.mouse.move(to.x, to.y, { steps: 5 });
    await this.page.mouse.up();
  }

  async press(key) {
    const { modifiers, name } = keyParts(key);
    if (name === 'ContextMenu' && this.engine === 'firefox') {
      // WebDriver has no Menu key; Firefox's window takes it from X.
      if (!process.env.DISPLAY) return false;
      await this.page.bringToFront();
      await this.xPress(name);
      return true;
    }
    const shift = modifiers.includes('Shift');
    const keyName = name.length === 1 ? (shift ? name.toUpperCase() : name.toLowerCase()) : name;
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(keyName);
    for (const modifier of [...modifiers].reverse()) await this.page.keyboard.up(modifier);
    return true;
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async tapAt(x, y) {
    await this.page.touchscreen.tap(x, y);
    return true;
  }

  async touchStart(x, y) {
    await this.page.touchscreen.touchStart(x, y);
    return true;
  }

  async touchMove(x, y) {
    await this.page.touchscreen.touchMove(x, y);
  }

  async touchEnd() {
    await this.page.touchscreen.touchEnd();
  }

  // A rectangle of the viewport (CSS pixels), at the device's pixels.
  async picture(clip) {
    const options = { captureBeyondViewport: false };
    if (clip) options.clip = clip;
    return decodePng(Buffer.from(await this.page.screenshot(options)));
  }

  async setViewport(size) {
    await this.page.setViewport({ ...this.page.viewport(), ...size });
  }

  // Whether the accessibility tree has a node of this role and name.
  async hasAccessible(role, name) {
    // Chromium's tree calls an img an image.
    for (const named of role === 'img' ? ['img', 'image'] : [role]) {
      const found = await this.page.$$(`::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(named)}])`);
      for (const handle of found) await handle.dispose();
      if (found.length > 0) return true;
    }
    return false;
  }

  // The frame an iframe shows, to run scripts in.
  async frame(selector) {
    const handle = await this.page.waitForSelector(selector);
    const frame = await handle.contentFrame();
    await handle.dispose();
    return {
      evaluate: (fn, ...args) => frame.evaluate(fn, ...args),
    };
  }

  // The DevTools protocol, in Chromium only.
  cdp() {
    return this.engine === 'chromium' ? this.page.createCDPSession() : null;
  }

  async close() {
    await (this.context ?? this.page).close().catch(() => {});
  }
}

export async function openPuppeteerTab(engine, browser, url, options) {
  const folder = mkdtempSync(path.join(tmpdir(), `korvandel-${engine}-downloads-`));
  // A context of its own is a private window, where Chromium installs nothing.
  const context = options.defaultContext ? null : await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: folder } });
  const page = await (context ?? browser.defaultBrowserContext()).newPage();
  const tab = new PuppeteerTab(engine, context, page, folder);
  page.on('pageerror', (error) => tab.driverErrors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') tab.driverErrors.push(message.text());
  });
  if (options.watchNetwork !== false) {
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const target = request.url();
      if (local(target)) {
        void request.continue();
        return;
      }
      tab.driverRequests.push(target);
      void request.abort();
    });
  }
  await page.setViewport({
    width: options.viewport?.width ?? 792,
    height: options.viewport?.height ?? 566,
    deviceScaleFactor: options.ratio ?? 1,
    hasTouch: options.touch ?? false,
  });
  await page.emulateLocale(options.locale ?? 'en-US');
  if (url) await tab.goto(url, options);
  return tab;
}
