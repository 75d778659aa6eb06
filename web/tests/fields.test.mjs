// T over a table of frequency pairs, and the lenient reading of the fields,
// as the page shows them: T beside "T =", and the length a phasor panel
// reads at its marker after RESET.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser, openPage, runToEnd, setFields } from './browser.mjs';

after(closeBrowser);

const periods = [
  ['defaults', '2.6', '1.8', '5.00'],
  ['equal', '1', '1', '1.00'],
  ['octave apart, reduced fully', '2.6', '1.3', '0.77'],
  ['prime divides the other, left alone', '0.26', '0.13', '100.00'],
  ['second below 1.5 hundredths', '2', '0.01', '100.00'],
  ['tie to even: an eighth is 12 hundredths', '0.125', '1', '24.00'],
  ['no first frequency', '0', '1.8', '\u2014'],
];

test('T over a table of pairs', async () => {
  const page = await openPage();
  for (const [name, f1, f2, shown] of periods) {
    await setFields(page, [undefined, f1, undefined, undefined, f2]);
    await page.press('Alt+R');
    await page.waitFor(() => document.body.dataset.running === 'false', null, 20000);
    assert.equal(await page.text('#Label8'), shown, name);
    // T reads the same to a screen reader, or says there is none.
    const description = await page.attribute('#Label8', 'aria-description');
    assert.equal(description, shown === '\u2014' ? 'no common period' : shown, name);
  }
  await page.close();
});

const lenient = [
  ['empty gives 0', '', '0.00'],
  ['letters give 0', 'abc', '0.00'],
  ['blanks around', ' 2.5 ', '2.50'],
  ['a comma ends the number', '2,6', '2.00'],
  ['blanks inside are ignored', '1 5', '15.00'],
  ['a sign', '-3', '3.00'],
  ['an exponent', '2.5e1', '25.00'],
];

async function lengthRead(page) {
  const box = await page.box('#Picture1');
  await page.mouseMove(box.x + 20, box.y + 20);
  const text = await page.text('#Picture1-readout');
  return /length (\S+)/.exec(text)?.[1];
}

test('the fields read leniently', async () => {
  const page = await openPage();
  for (const [name, typed, length] of lenient) {
    await setFields(page, [typed]);
    await page.click('#Command4');
    assert.equal(await lengthRead(page), length, name);
    assert.equal(await page.visible('#refusal'), false, name);
  }
  await page.close();
});

test('a number too large is refused beside its field, which is selected', async () => {
  const page = await openPage();
  await setFields(page, [undefined, undefined, undefined, undefined, '1e39']);
  await page.click('#Command1');
  assert.equal(await page.visible('#refusal'), true);
  assert.equal(await page.text('#refusal'), 'Number too large');
  const focus = await page.evaluate(() => [document.activeElement.id, document.activeElement.selectionStart, document.activeElement.selectionEnd]);
  assert.deepEqual(focus, ['Text5', 0, 4]);
  // Nothing ran: T is still empty. The message stands beside the field.
  assert.equal(await page.text('#Label8'), '');
  const field = await page.box('#Text5');
  const message = await page.box('#refusal');
  assert.ok(Math.abs(message.x - field.x) < 2 && Math.abs(message.y - (field.y + field.height)) < 2);
  // Typing again takes the message away; RESET refuses the same way.
  await page.type('2');
  assert.equal(await page.visible('#refusal'), false);
  await setFields(page, ['-1e39']);
  await page.click('#Command4');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
  assert.equal(await page.visible('#refusal'), true);
  await page.close();
});

// The page's own lookups, in the page's language: a context renamed on the
// desktop once left these English in every language.
const spoken = [
  ['de', 'Zahl zu groß', 'Kein Ton: dieser Browser hat kein Web Audio.'],
  ['zh_CN', '数值太大', '没有声音：此浏览器不支持 Web Audio。'],
];

test('the refusal and the Sound item speak the page language', async () => {
  for (const [lang, refusal, noSound] of spoken) {
    const page = await openPage({ query: `?lang=${lang}&pace=realtime`, init: [() => { delete window.AudioContext; }] });
    await setFields(page, [undefined, undefined, undefined, undefined, '1e39']);
    await page.click('#Command1');
    assert.equal(await page.text('#refusal'), refusal, lang);
    // The Sound item says why there is none, in the same language.
    await page.mouseClick(2, 2, { button: 'right' });
    assert.equal(await page.attribute('.menu [role="menuitemcheckbox"]', 'aria-description'), noSound, lang);
    await page.close();
  }
});
