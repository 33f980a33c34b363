// The browser game in Debian's Chromium, as a phone player meets it: the
// page loads from the local server, two touches... taps go through the main
// menu into Earth's first level, two fingers (one on each half) fire the
// main engine and the lander climbs; after a reload the progress is there.
//   node tests/web/browser_test.mjs BUILD_WEB_DIR [--screenshots DIR]
// The page's test hook (desktop/browser_loop.cpp) tells the scene, the
// lander's position, the stored numbers and where a button is.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { startServer } from '../../tools/web-serve.mjs';

const args = process.argv.slice(2);
const dir = args[0] || 'build/web';
const shotsAt = args.indexOf('--screenshots');
const shots = shotsAt >= 0 ? args[shotsAt + 1] : null;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

let passed = 0, failed = 0;
async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok   ${name}`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}

const server = await startServer(dir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'orbitrek-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
         '--autoplay-policy=no-user-gesture-required'],
});

const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const desktop = { width: 1440, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

async function probe(page) {
  return page.evaluate(() => (window.Module && Module.calledRun
    ? JSON.parse(Module.UTF8ToString(Module._orbitrek_test_probe())) : null));
}

async function waitFor(page, what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await probe(page);
    if (last && test(last)) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`waited ${seconds} s for ${what}; the page says ${JSON.stringify(last)?.slice(0, 300)}`);
}

// The middle of a button in page pixels.
async function whereIs(page, path) {
  const spot = await page.evaluate((p) => {
    const r = JSON.parse(Module.ccall('orbitrek_test_button', 'string', ['string'], [p]));
    if (!r) return null;
    const c = document.getElementById('canvas').getBoundingClientRect();
    return { x: c.left + (r.x + r.w / 2) * c.width, y: c.top + (r.y + r.h / 2) * c.height };
  }, path);
  if (!spot) throw new Error(`no button ${path} on the screen`);
  return spot;
}

async function tap(page, path) {
  const { x, y } = await whereIs(page, path);
  await page.touchscreen.tap(x, y);
}

// Fingers held for `ms` and lifted, through the touch events a phone sends.
async function hold(page, points, ms) {
  const cdp = await page.createCDPSession();
  const touchPoints = points.map(([x, y], id) => ({ x, y, id, radiusX: 8, radiusY: 8, force: 1 }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
  const end = Date.now() + ms;
  while (Date.now() < end) {
    await new Promise((r) => setTimeout(r, 50));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });

  await check('the page starts at the main menu', async () => {
    await waitFor(page, 'the main menu', (p) => p.scene === 'MainMenu');
    console.log(`     (the main menu showed ${Date.now() - started} ms after the page was asked for)`);
  });
  if (shots) await page.screenshot({ path: join(shots, 'web-phone-main-menu.png') });

  let climbed = null;
  await check('taps lead through the menus into Earth level 1', async () => {
    await tap(page, 'Canvas/Panel/ButtonPlanet0');
    // A new player's first flight is the tutorial; back from it to the menu.
    await waitFor(page, 'the tutorial', (p) => p.scene === 'Level0');
    await page.keyboard.press('Escape');
    await waitFor(page, 'the main menu again', (p) => p.scene === 'MainMenu');
    await tap(page, 'Canvas/Panel/ButtonPlanet0');
    await waitFor(page, 'the hangar', (p) => p.scene === 'ShipMenu');
    await tap(page, 'Canvas/PanelStart/ButtonStart');
    await waitFor(page, 'the level list', (p) => p.scene === 'Levels');
    await tap(page, 'Canvas/PanelLevel/ButtonLevel1');
    // Earth's levels are 901 to 918.
    await waitFor(page, 'Earth level 1 with its lander', (p) => p.scene === 'Level901' && p.lander);
  });

  await check('two fingers fire the main engine and the lander climbs', async () => {
    const before = await waitFor(page, 'the lander at rest', (p) => p.lander, 5);
    await new Promise((r) => setTimeout(r, 500));
    const rest = (await probe(page)).lander;
    await hold(page, [[phone.width * 0.2, phone.height * 0.6], [phone.width * 0.8, phone.height * 0.6]], 1500);
    const after = (await probe(page)).lander;
    climbed = after.y - rest.y;
    if (!(climbed > 0.5)) throw new Error(`the lander went from y ${rest.y} to ${after.y} (at ${before.lander.y} first)`);
    console.log(`     (it climbed ${climbed.toFixed(2)} units in 1.5 s)`);
  });
  if (shots) await page.screenshot({ path: join(shots, 'web-phone-level1.png') });

  await check('the progress is still there after a reload', async () => {
    const saved = (await probe(page)).ints;
    if (saved.Level !== 901 || saved.Levelgeschafft10 !== 1)
      throw new Error(`before the reload the store has ${JSON.stringify(saved)}`);
    await new Promise((r) => setTimeout(r, 500));  // the last frame's copy to IndexedDB
    await page.reload({ waitUntil: 'load' });
    const back = await waitFor(page, 'the main menu after the reload', (p) => p.scene === 'MainMenu');
    if (back.ints.Level !== 901 || back.ints.Levelgeschafft10 !== 1)
      throw new Error(`after the reload the store has ${JSON.stringify(back.ints)}`);
  });

  await check('a shared-board server in config.json leaves the game on the local boards', async () => {
    // The browser has no sockets for the shared boards' client; the game must still start.
    await page.evaluate(() => new Promise((done, fail) => {
      FS.writeFile('/save/config.json', JSON.stringify({ leaderboards: { server: 'https://boards.example.org' } }));
      FS.syncfs(false, (err) => (err ? fail(err) : done()));
    }));
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, 'the main menu with a server configured', (p) => p.scene === 'MainMenu');
    const log = await page.evaluate(() => FS.readFile('/save/orbitrek.log', { encoding: 'utf8' }));
    if (!log.includes('the browser game cannot reach https://boards.example.org'))
      throw new Error(`the log does not say why the server is unused:\n${log.slice(-600)}`);
    await page.evaluate(() => new Promise((done, fail) => {
      FS.unlink('/save/config.json');
      FS.syncfs(false, (err) => (err ? fail(err) : done()));
    }));
  });

  await check('the page has an installable manifest and a service worker', async () => {
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    if (manifest.display !== 'fullscreen' || !manifest.icons.some((i) => i.sizes === '512x512'))
      throw new Error(`manifest ${JSON.stringify(manifest)}`);
    const controlled = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      return !!registration.active;
    });
    if (!controlled) throw new Error('no active service worker');
  });

  await check('no script errors on the page', async () => {
    if (errors.length) throw new Error(errors.join('; '));
  });

  if (shots) {
    const big = await browser.newPage();
    await big.emulate({ viewport: desktop, userAgent: await browser.userAgent() });
    await big.goto(url, { waitUntil: 'load' });
    await waitFor(big, 'the main menu on the desktop', (p) => p.scene === 'MainMenu');
    await new Promise((r) => setTimeout(r, 500));
    await big.screenshot({ path: join(shots, 'web-desktop-main-menu.png') });
    const portrait = await browser.newPage();
    await portrait.emulate({ viewport: { ...phone, width: 390, height: 844, isLandscape: false },
                             userAgent: await browser.userAgent() });
    await portrait.goto(url, { waitUntil: 'load' });
    await new Promise((r) => setTimeout(r, 1500));
    await portrait.screenshot({ path: join(shots, 'web-phone-portrait.png') });
  }
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
