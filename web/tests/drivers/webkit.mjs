// WebKitGTK: Debian's WebKitWebDriver starting the MiniBrowser that
// libwebkit2gtk-4.1 ships, driven through selenium-webdriver over classic
// WebDriver. MiniBrowser has no headless mode: it runs on the tests' own X
// server under a window manager. A browser's language and pixel ratio are
// its process's, so there is one browser for each pair asked for, its home
// folder of its own, where its downloads land.
import { Builder, By, Key, Origin, Button } from 'selenium-webdriver';
import { Pointer } from 'selenium-webdriver/lib/input.js';
import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { createServer } from 'node:net';
import { homedir, tmpdir } from 'node:os';
import path from 'node:path';
import { decodePng } from '../png.mjs';
import { Tab, keyParts, sleep } from './tab.mjs';

const MiniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const Keys = {
  Control: Key.CONTROL, Alt: Key.ALT, Shift: Key.SHIFT, Meta: Key.META, Escape: Key.ESCAPE, Tab: Key.TAB, Enter: Key.ENTER,
  ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, Home: Key.HOME, End: Key.END,
  PageDown: Key.PAGE_DOWN, PageUp: Key.PAGE_UP,
  F10: Key.F10, Delete: Key.DELETE, Backspace: Key.BACK_SPACE, ' ': Key.SPACE,
};

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// One MiniBrowser with its driver, its language and its pixel ratio.
class WebKitBrowser {
  static async start(locale, ratio) {
    const home = mkdtempSync(path.join(tmpdir(), 'korvandel-webkit-'));
    const port = await freePort();
    const language = locale.replace('-', '_');
    // The caches are shared, so that GStreamer's registry is made once.
    const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'), XDG_CACHE_HOME: process.env.XDG_CACHE_HOME ?? path.join(homedir(), '.cache'),
      LANG: `${language}.UTF-8`, LANGUAGE: language, LC_ALL: '', GDK_SCALE: String(ratio), GDK_DPI_SCALE: '1' };
    const service = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' });
    const url = `http://127.0.0.1:${port}`;
    let driver = null;
    for (let i = 0; i < 100 && !driver; ++i) {
      try {
        driver = await new Builder().usingServer(url).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: MiniBrowser, args: ['--automation', '--autoplay-policy=allow'] },
        }).build();
      } catch (error) {
        if (!/ECONNREFUSED/.test(String(error))) throw error;
        await sleep(50);
      }
    }
    await driver.manage().setTimeouts({ script: 60000 });
    return new WebKitBrowser(driver, service, home, ratio);
  }

  constructor(driver, service, home, ratio) {
    this.driver = driver;
    this.service = service;
    this.home = home;
    this.ratio = ratio;
    // The window's frame around the page: the rectangle set is the window's.
    this.chrome = null;
  }

  async setViewport(width, height) {
    const now = await this.driver.executeScript('return [innerWidth, innerHeight]');
    if (now[0] === width && now[1] === height) return;
    const window = this.driver.manage().window();
    if (!this.chrome) {
      await window.setRect({ x: 0, y: 0, width, height });
      const inner = await this.driver.executeScript('return [innerWidth, innerHeight]');
      const rect = await window.getRect();
      this.chrome = { width: rect.width - inner[0], height: rect.height - inner[1] };
    }
    for (let i = 0; i < 5; ++i) {
      await window.setRect({ x: 0, y: 0, width: width + this.chrome.width, height: height + this.chrome.height });
      // The window manager and the page take their time on a busy machine.
      let inner = null;
      for (let wait = 0; wait < 20; ++wait) {
        inner = await this.driver.executeScript('return [innerWidth, innerHeight]');
        if (inner[0] === width && inner[1] === height) return;
        await sleep(50);
      }
      this.chrome = { width: this.chrome.width + width - inner[0], height: this.chrome.height + height - inner[1] };
    }
    throw new Error(`MiniBrowser's page cannot be made ${width} x ${height}`);
  }

  async quit() {
    await this.driver.quit().catch(() => {});
    this.service.kill();
  }
}

class WebKitTab extends Tab {
  constructor(browser) {
    super('webkit');
    this.browser = browser;
    this.driver = browser.driver;
    this.pressed = null;
  }

  downloadFolder() {
    return this.browser.home;
  }

  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      const values = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${fn.toString()})(...values))
        .then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error && error.stack || error) }));`;
    const result = await this.driver.executeAsyncScript(script, ...args);
    if (result.error) throw new Error(result.error);
    return result.value;
  }

  async goto(url, options = {}) {
    await this.driver.get(url);
    await this.ready(options);
  }

  async reload(options = {}) {
    await this.driver.navigate().refresh();
    await this.ready(options);
  }

  url() {
    return this.driver.getCurrentUrl();
  }

  async mouseMove(x, y) {
    await this.driver.actions().move({ origin: Origin.VIEWPORT, x: Math.round(x), y: Math.round(y) }).perform();
  }

  async mouseClick(x, y, options = {}) {
    const button = options.button === 'right' ? Button.RIGHT : Button.LEFT;
    await this.driver.actions().move({ origin: Origin.VIEWPORT, x: Math.round(x), y: Math.round(y) }).press(button).release(button).perform();
  }

  async mouseDrag(from, to) {
    const at = (p) => ({ origin: Origin.VIEWPORT, x: Math.round(p.x), y: Math.round(p.y) });
    const middle = { x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 };
    await this.driver.actions().move(at(from)).press(Button.LEFT).move(at(middle)).move(at(to)).release(Button.LEFT).perform();
  }

  async press(key) {
    const { modifiers, name } = keyParts(key);
    if (name === 'ContextMenu') {
      // WebDriver has no Menu key; MiniBrowser's window takes it from X.
      await this.xPress(name);
      return true;
    }
    const typed = Keys[name] ?? (name.length === 1 ? name.toLowerCase() : name);
    let actions = this.driver.actions();
    for (const modifier of modifiers) actions = actions.keyDown(Keys[modifier]);
    actions = actions.sendKeys(typed);
    for (const modifier of [...modifiers].reverse()) actions = actions.keyUp(Keys[modifier]);
    await actions.perform();
    return true;
  }

  async type(text) {
    await this.driver.actions().sendKeys(text).perform();
  }

  async touchActions(steps) {
    const finger = this.pressed ?? new Pointer('finger', Pointer.Type.TOUCH);
    const actions = this.driver.actions();
    actions.insert(finger, ...steps(finger));
    await actions.perform();
    return finger;
  }

  async tapAt(x, y) {
    await this.touchActions((f) => [f.move({ origin: Origin.VIEWPORT, x: Math.round(x), y: Math.round(y) }), f.press(), f.release()]);
    return true;
  }

  async touchStart(x, y) {
    this.pressed = await this.touchActions((f) => [f.move({ origin: Origin.VIEWPORT, x: Math.round(x), y: Math.round(y) }), f.press()]);
    return true;
  }

  async touchMove(x, y) {
    await this.touchActions((f) => [f.move({ origin: Origin.VIEWPORT, x: Math.round(x), y: Math.round(y) })]);
  }

  async touchEnd() {
    await this.touchActions((f) => [f.release()]);
    this.pressed = null;
  }

  // The viewport's picture, cut to the clip (CSS pixels) at the device's pixels.
  async picture(clip) {
    const whole = decodePng(Buffer.from(await this.driver.takeScreenshot(), 'base64'));
    if (!clip) return whole;
    const ratio = this.browser.ratio;
    const left = Math.round(clip.x * ratio);
    const top = Math.round(clip.y * ratio);
    const width = Math.round(clip.width * ratio);
    const height = Math.round(clip.height * ratio);
    return { width, height, at: (x, y) => whole.at(left + x, top + y) };
  }

  async setViewport(size) {
    await this.browser.setViewport(size.width, size.height);
    await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  }

  async hasAccessible(role, name) {
    for (const element of await this.driver.findElements(By.css('button, input, [role]'))) {
      const [found, named] = await Promise.all([element.getAriaRole().catch(() => null), element.getAccessibleName().catch(() => null)]);
      // WebKit calls an img an image.
      if ((found === role || (role === 'img' && found === 'image')) && named === name) return true;
    }
    return false;
  }

  async frame(selector) {
    const element = await this.driver.findElement(By.css(selector));
    return {
      evaluate: async (fn, ...args) => {
        await this.driver.switchTo().frame(element);
        try {
          return await this.evaluate(fn, ...args);
        } finally {
          await this.driver.switchTo().defaultContent();
        }
      },
    };
  }

  cdp() {
    return null;
  }

  async close() {
    if (this.pressed) await this.touchEnd().catch(() => {});
    await this.driver.switchTo().defaultContent().catch(() => {});
    await this.driver.get('about:blank').catch(() => {});
  }
}

const browsers = new Map();

export async function openWebKitTab(url, options) {
  const locale = options.locale ?? 'en-US';
  const ratio = options.ratio ?? 1;
  const key = `${locale} ${ratio}`;
  // The two browsers used last are kept; an older one is closed.
  const starting = browsers.get(key) ?? WebKitBrowser.start(locale, ratio);
  browsers.delete(key);
  browsers.set(key, starting);
  for (const [old, running] of browsers) {
    if (browsers.size <= 2) break;
    browsers.delete(old);
    await (await running).quit();
  }
  const browser = await starting;
  const tab = new WebKitTab(browser);
  if (url) {
    await tab.driver.get('about:blank');
    await browser.setViewport(options.viewport?.width ?? 792, options.viewport?.height ?? 566);
    await tab.goto(url, options);
    // One browser serves many tests: a page starts with nothing remembered.
    const remembered = await tab.evaluate(() => {
      try {
        const count = localStorage.length;
        localStorage.clear();
        return count;
      } catch {
        return 0;
      }
    });
    if (remembered > 0) await tab.reload(options);
  }
  return tab;
}

export async function closeWebKit() {
  const all = [...browsers.values()];
  browsers.clear();
  for (const browser of all) await (await browser).quit();
}
