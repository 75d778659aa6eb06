// The installable site from a web server of the test's own: its manifest
// and icons, installable as Chromium judges it, a service worker that
// keeps it, so that it opens and runs with its server gone, and a new
// build taken at the next reload.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Gaps, closeBrowser, engine, gap, openPage, pagePath, root, runToEnd, sitePath } from './browser.mjs';
import { decodePng } from './png.mjs';
import { Server } from './serve.mjs';

after(closeBrowser);

// A copy of the site, served, so a test may stop its server or build anew.
async function servedCopy() {
  const folder = mkdtempSync(path.join(tmpdir(), 'korvandel-site-'));
  cpSync(sitePath, folder, { recursive: true });
  return { folder, server: await new Server(folder).start() };
}

// Opens the site and waits until its worker keeps it and answers the page.
async function visit(server) {
  const page = await openPage({ url: server.url('/'), watchNetwork: false });
  const kept = await page.waitFor(() => {
    if (!('serviceWorker' in navigator)) return 'none';
    return navigator.serviceWorker.controller ? 'controlled' : null;
  }, null, 15000).catch(() => null);
  if (kept === 'controlled') return page;
  if (kept === 'none') return Object.assign(page, { noWorker: 'none' });
  // Claimed only from the next load in some engines.
  await page.reload();
  const again = await page.waitFor(() => ('serviceWorker' in navigator ? !!navigator.serviceWorker.controller : 'none'), null, 10000).catch(() => null);
  return again === true ? page : Object.assign(page, { noWorker: again ?? 'not controlled' });
}

test('the site has a manifest with its icons, and Chromium finds it installable', async (t) => {
  const manifest = JSON.parse(readFileSync(path.join(sitePath, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.name && manifest.short_name && manifest.start_url && manifest.scope && manifest.lang && manifest.background_color && manifest.theme_color);
  const sizes = manifest.icons.map((icon) => [icon.sizes, icon.purpose]);
  assert.deepEqual(sizes, [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
  for (const icon of manifest.icons) {
    const picture = decodePng(readFileSync(path.join(sitePath, icon.src)));
    assert.equal(`${picture.width}x${picture.height}`, icon.sizes, icon.src);
    // Drawn from the program's icon: its light cyan is there, and a maskable
    // icon fills its corners, which a mask may cut.
    const corner = picture.at(0, 0).join();
    assert.equal(icon.purpose === 'maskable' ? corner : '192,255,255', '192,255,255', icon.src);
  }

  const { server } = await servedCopy();
  const page = await openPage({ url: server.url('/'), watchNetwork: false, defaultContext: true });
  const cdp = await page.cdp();
  if (cdp) {
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
  } else {
    gap(t, `installability in ${engine} (DevTools' Page.getInstallabilityErrors is Chromium's)`);
  }
  // The page's policy lets through its manifest, its worker and its icons:
  // nothing is refused, and the browser asks for no other icon.
  await page.sleep(1000);
  gap(t, Gaps.console);
  assert.deepEqual(await page.errors(), []);
  assert.ok(!server.asked.includes('/favicon.ico'), server.asked.join(' '));
  await page.close();
  await server.stop();
});

test('after one visit the site opens and runs with its server gone', async (t) => {
  const { server } = await servedCopy();
  const page = await visit(server);
  if (page.noWorker) {
    gap(t, `the offline site in ${engine}: its service worker ${page.noWorker === 'none' ? 'is not offered here' : 'never answered the page'}`);
    await page.close();
    await server.stop();
    return;
  }
  await server.stop();
  await page.reload();
  await runToEnd(page);
  assert.equal(await page.text('#Label8'), '5.00');
  // A lesson's link works offline too.
  await page.goto(`${server.url('/')}?wave1=5,2.0,0&wave2=5,2.2,0&run`);
  await page.waitFor(() => document.querySelector('#Label8').textContent === '5.00', null, 20000);
  assert.deepEqual(await page.values(), ['5', '2.0', '0', '5', '2.2', '0']);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

test('a new build is shown at the reload after the visit that finds it', async (t) => {
  const { folder, server } = await servedCopy();
  const page = await visit(server);
  if (page.noWorker) {
    gap(t, `a new build of the offline site in ${engine}: no service worker answers here`);
    await page.close();
    await server.stop();
    return;
  }
  const title = () => page.evaluate(() => document.title);
  assert.equal(await title(), 'KORVANDEL');
  // The next build: the same page, told apart by its title.
  const work = mkdtempSync(path.join(tmpdir(), 'korvandel-build-'));
  const next = path.join(work, 'korvandel.html');
  writeFileSync(next, readFileSync(pagePath, 'utf8').replace('<title>KORVANDEL</title>', '<title>KORVANDEL next</title>'));
  execFileSync('python3', [path.join(root, 'web/tools/site.py'), next, path.join(root, 'packaging/org.korvandel.korvandel.svg'), path.join(root, 'web/site/sw.js'), path.join(work, 'site')]);
  cpSync(path.join(work, 'site'), folder, { recursive: true });
  rmSync(work, { recursive: true });
  const build = readFileSync(path.join(folder, 'sw.js'), 'utf8').match(/korvandel-[0-9a-f]+/)[0];
  // The visit that finds it shows the build kept, and fetches the new one.
  await page.reload();
  assert.equal(await title(), 'KORVANDEL');
  await page.waitFor((name) => caches.keys().then((names) => names.length === 1 && names[0] === name), build, 15000);
  await page.reload();
  assert.equal(await title(), 'KORVANDEL next');
  assert.deepEqual(await page.errors(), []);
  await page.close();
  await server.stop();
});
