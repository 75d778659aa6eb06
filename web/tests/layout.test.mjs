// The design's window at its size: each panel's interior has the desktop's
// size and, after a default run, the desktop's pixels (traces, axes, grid),
// apart from the round markers and the texts, which each toolkit draws
// with its own smoothing and fonts.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { closeBrowser, desktop, openPage, runToEnd } from './browser.mjs';
import { readPng } from './png.mjs';

after(closeBrowser);

// Outer boxes of Picture1 ... Picture6 in Frame2, in the design's pixels.
const Panels = [[8, 64, 160, 160], [8, 232, 160, 160], [176, 64, 600, 160], [176, 232, 600, 160], [8, 400, 160, 160], [176, 400, 600, 160]];

async function frame2Picture(page) {
  const box = await page.box('#Frame2');
  return { image: await page.picture(box), box };
}

test('panel interiors have the design size at 792 x 566', async () => {
  const page = await openPage();
  const sizes = await page.evaluate(() => [...document.querySelectorAll('.panel canvas.raster')].map((c) => [c.width, c.height, c.getBoundingClientRect().width]));
  assert.deepEqual(sizes, [[156, 156, 156], [156, 156, 156], [596, 156, 596], [596, 156, 596], [156, 156, 156], [596, 156, 596]]);
  const frame = await page.box('#Frame2');
  assert.deepEqual([frame.width, frame.height], [783, 566]);
  await page.close();
});

for (const ratio of [1, 2]) {
  test(`a default run draws the desktop picture's traces, at scale ${ratio}`, { skip: !desktop && 'no desktop program given (KORVANDEL_DESKTOP)' }, async () => {
    const folder = mkdtempSync(path.join(tmpdir(), 'korvandel-web-'));
    const saved = path.join(folder, 'desktop.png');
    // At the design's zoom, with settings of its own, so nothing remembered
    // from another start changes the picture.
    execFileSync(desktop, ['-platform', 'offscreen', '--zoom', '1', '--run', '--save-picture', saved],
      { env: { ...process.env, QT_SCALE_FACTOR: String(ratio), LANGUAGE: 'C', XDG_CONFIG_HOME: folder }, stdio: 'ignore' });
    const want = readPng(saved);
    assert.deepEqual([want.width, want.height], [783 * ratio, 566 * ratio]);

    const page = await openPage({ ratio });
    await runToEnd(page);
    await page.evaluate(() => document.querySelector('#Text1').blur());
    const got = await page.picture(await page.box('#Frame2'));
    assert.deepEqual([got.width, got.height], [want.width, want.height]);

    // Places where texts and markers lie are left out: the "1 s" labels, T,
    // and the markers' discs (with a few pixels around them).
    const skip = [];
    for (const index of [2, 3, 5]) skip.push([Panels[index][0] + 2 + 105, Panels[index][1] + 2 + 83, 40, 22]);
    skip.push([Panels[5][0] + 2, Panels[5][1] + 2 + 134, 70, 20]);
    const red = (p) => p[0] > 150 && p[1] < 120 && p[2] < 120;
    const reach = 5 * ratio;
    for (const [x, y, w, h] of Panels) {
      let differing = 0;
      let traced = 0;
      for (let j = 2 * ratio; j < (h - 2) * ratio; ++j) {
        for (let i = 2 * ratio; i < (w - 2) * ratio; ++i) {
          const X = x * ratio + i;
          const Y = y * ratio + j;
          if (skip.some(([sx, sy, sw, sh]) => X >= sx * ratio && X < (sx + sw) * ratio && Y >= sy * ratio && Y < (sy + sh) * ratio)) continue;
          const a = want.at(X, Y);
          const b = got.at(X, Y);
          // Near a marker in either picture the smoothing differs.
          let nearDisc = false;
          for (let dy = -reach; dy <= reach && !nearDisc; dy += ratio) for (let dx = -reach; dx <= reach && !nearDisc; dx += ratio) {
            const u = X + dx, v = Y + dy;
            if (u >= 0 && v >= 0 && u < want.width && v < want.height && (red(want.at(u, v)) || red(got.at(u, v)))) nearDisc = true;
          }
          if (nearDisc) continue;
          if (a[0] !== 255 || a[1] !== 255 || a[2] !== 0) ++traced;
          if (a.join() !== b.join() && ++differing <= 5) console.log(`differs at ${X},${Y}: ${a} vs ${b}`);
        }
      }
      assert.ok(traced > 300 * ratio, `panel at ${x},${y} has a trace in the desktop picture`);
      assert.equal(differing, 0, `panel at ${x},${y}: ${differing} pixels differ from the desktop's`);
    }
    await page.close();
  });
}

test('the empty graph paper shows markers at the origins and T empty', async () => {
  const page = await openPage();
  const { image } = await frame2Picture(page);
  // Picture1's centre carries the red marker at the origin (t = 0, all zero).
  const [x, y] = [Panels[0][0] + 2 + 78, Panels[0][1] + 2 + 78];
  const centre = image.at(x, y);
  assert.ok(centre[0] > 200 && centre[1] < 60 && centre[2] < 60, `red marker at the origin, got ${centre}`);
  assert.equal(await page.text('#Label8'), '');
  assert.deepEqual(await page.values(), ['5', '2.6', '0', '5', '1.8', '0']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
  await page.close();
});
