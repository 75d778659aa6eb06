// Where the keyboard goes, step by step through the lesson's script, which
// the window follows too.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { closeBrowser, openPage, root } from './browser.mjs';

after(closeBrowser);

const script = JSON.parse(readFileSync(path.join(root, 'lesson/tests/keyboard.json'), 'utf8'));

// The control with the keyboard, by the name the window gives it.
const holder = (page) => page.evaluate(() => {
  const active = document.activeElement;
  if (active?.matches('#Picture6 canvas.raster')) return 'Picture6';
  return active?.id ?? '';
});

test('the keyboard goes where the lesson says, step by step', async () => {
  let page = null;
  for (const { do: action, holder: expected } of script) {
    // At real time, so a run lasts its ten seconds: one as fast as possible
    // can end before the driver looks where the keyboard is.
    if (action === 'open') page = await openPage({ query: '?pace=realtime' });
    else if (action === 'measure') await page.press('Alt+M');
    else if (action === 'run') await page.press('Alt+R');
    else if (action === 'run ends') await page.waitFor(() => document.body.dataset.running === 'false', null, 30000);
    else if (action.startsWith('focus ')) await page.focus(`#${action.slice(6)}`);
    else if (action.startsWith('click ')) await page.click(`#${action.slice(6)}`);
    else if (['Tab', 'Shift+Tab', 'Escape'].includes(action)) await page.press(action);
    else assert.fail(`no such step: ${action}`);
    assert.equal(`${await holder(page)} after ${action}`, `${expected} after ${action}`);
  }
  assert.deepEqual(await page.errors(), []);
  await page.close();
});
