// The live gallery used in a browser as a person would: Debian's Chromium
// (found on PATH, or named by ZOR_CHROMIUM) driven by playwright-core, never
// a browser that a test tool downloads.
//
// It starts `zorkiv-gallery --serve --port 0` (the program named by
// ZORKIV_GALLERY) with a configuration folder of its own, then, on each
// component's page: picks two entries of the chooser and exchanges them;
// unchecks a value in a column's filter popup and closes it, then types in
// the popup's text filter; types a length beyond the tweaker's limits and
// one within; drags the point along the route and types a length; toggles
// a bar action, restarts the server and finds it still toggled; opens the
// settings dialog, changes a page, presses Apply, then Cancel. It saves a
// screenshot of each component as gallery-<name>.png in ZOR_GALLERY_SHOTS.
//
// Exit status: 0 when every check held, 1 when one failed, 77 (skipped,
// with the reason) when Chromium, playwright-core or the program is missing.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const SKIP = 77;

function skip(reason) {
  console.log(`SKIP: ${reason}`);
  process.exit(SKIP);
}

function findOnPath(names) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  return null;
}

const chromiumPath = process.env.ZOR_CHROMIUM || findOnPath(['chromium', 'chromium-browser']);
if (!chromiumPath) skip('no Chromium on PATH (Debian: apt-get install chromium), nor ZOR_CHROMIUM');
const galleryPath = process.env.ZORKIV_GALLERY;
if (!galleryPath) skip('ZORKIV_GALLERY does not name the zorkiv-gallery program');
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  skip('playwright-core is not installed (run `npm ci` in tests/browser)');
}

const shots = process.env.ZOR_GALLERY_SHOTS || path.resolve('shots');
mkdirSync(shots, { recursive: true });
const config = mkdtempSync(path.join(tmpdir(), 'zorkiv-gallery-browser-'));
const started = Date.now();

// The server, with the test's own configuration folder.
function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(galleryPath, ['--serve', '--port', '0'], {
      env: { ...process.env, XDG_CONFIG_HOME: config },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let said = '';
    child.stdout.on('data', (chunk) => {
      said += chunk;
      const address = said.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (address) resolve({ child, url: address[0] });
    });
    child.on('exit', (code) => reject(new Error(`the server ended with ${code} before serving: ${said}`)));
  });
}

function stopServer(server) {
  return new Promise((resolve) => {
    server.child.removeAllListeners('exit');
    server.child.on('exit', (code, signal) => resolve({ code, signal }));
    server.child.kill('SIGTERM');
  });
}

const idle = (page) => page.waitForFunction(() => document.body.dataset.busy === '0');

async function open(page, server, scene) {
  await page.goto(`${server.url}c/${scene}`);
  await page.waitForFunction(() => document.body.dataset.session === 'ready');
  await idle(page);
}

const texts = (locator) => locator.evaluateAll((nodes) => nodes.map((node) => node.textContent.trim()));
const lastEvent = (page) => page.locator('#zg-events li').last();

// The same state gives the same picture: no mouse hover, no focus ring.
async function shoot(page, selector, name) {
  await page.mouse.move(0, 0);
  await page.evaluate(() => document.activeElement?.blur());
  await page.locator(selector).screenshot({ path: path.join(shots, `gallery-${name}.png`) });
  console.log(`  screenshot gallery-${name}.png`);
}

const steps = [];
const pageErrors = [];
async function step(title, body) {
  const at = Date.now();
  await body();
  assert.deepEqual(pageErrors, [], 'the page script raised no error');
  steps.push(title);
  console.log(`ok ${steps.length} - ${title} (${((Date.now() - at) / 1000).toFixed(1)} s)`);
}

async function chooserRoad(page, server) {
  await open(page, server, 'chooser');
  const left = page.locator('[data-path="Chooser/LeftList"] option');
  const right = page.locator('[data-path="Chooser/RightList"] option');
  await left.filter({ hasText: 'Status' }).click();
  await idle(page);
  await left.filter({ hasText: 'Length' }).click({ modifiers: ['Control'] });
  await idle(page);
  const button = page.locator('[data-path="Chooser/ExchangeButton"]');
  assert.equal(await button.getAttribute('data-icon'), 'I_EleArrowRight');
  await shoot(page, '#zg-stage', 'chooser');
  await button.click();
  await idle(page);
  assert.deepEqual(await texts(right), ['Cable', 'From', 'To', 'Length', 'Status', 'Length']);
  assert.deepEqual(await texts(left), ['Cores', 'Section (mm²)']);
  assert.match(await lastEvent(page).textContent(), /ListUpdated/);
}

async function filterRoad(page, server) {
  await open(page, server, 'filter');
  const rows = page.locator('.zg-grid tbody tr.zg-data-row');
  const all = await rows.count();
  const filterButton = page.locator('[data-path="Grid/FromHeader/FilterButton"]');
  const values = page.locator('[data-path$="FilterPopupVidCtlListView"] .zg-row-item');
  await filterButton.click();
  await idle(page);
  await values.filter({ hasText: 'Field box J1' }).locator('input').click();
  await idle(page);
  assert.equal(await page.locator('[data-path$="FilterPopupAllCheckBox"] input').getAttribute('data-state'), 'mixed');
  await shoot(page, '#zg-stage', 'filter-popup');
  // A click outside the popup hides it: the rows drop, the filter icon turns on.
  await page.locator('.zg-intro h1').click();
  await idle(page);
  const fromColumn = await page.locator('.zg-grid tbody tr.zg-data-row td:nth-child(3)').allTextContents();
  assert.ok(fromColumn.length < all && fromColumn.length > 0, `${fromColumn.length} rows of ${all} left`);
  assert.ok(!fromColumn.includes('Field box J1'));
  assert.equal(await filterButton.getAttribute('data-icon'), 'I_QamFilterOn.png');
  // Typed text narrows the values to those that hold it.
  await filterButton.click();
  await idle(page);
  await page.locator('[data-path$="FilterPopupFilterEditor"] input').pressSequentially('panel', { delay: 40 });
  await idle(page);
  const listed = await texts(values);
  assert.ok(listed.length > 0 && listed.every((value) => /panel/i.test(value)), listed.join(', '));
  await page.locator('.zg-intro h1').click();
  await idle(page);
  const froms = await page.locator('.zg-grid tbody tr.zg-data-row td:nth-child(3)').allTextContents();
  assert.ok(froms.length > 0 && froms.every((from) => /panel/i.test(from)), froms.slice(0, 5).join(', '));
  await page.locator('.zg-grid-scroll').evaluate((scroll) => { scroll.scrollTop = 0; });
  await shoot(page, '#zg-stage', 'filter');
}

async function tweakerRoad(page, server) {
  await open(page, server, 'tweakers');
  const field = page.locator('[data-path="Sheet/Properties/LengthTweaker/ParameterEditor"] input');
  const published = page.locator('.zg-app').first();
  const before = await field.inputValue();
  await field.fill('600');
  await field.press('Enter');
  await idle(page);
  assert.equal(await field.inputValue(), before, 'a length beyond the maximum is refused');
  assert.equal(await lastEvent(page).getAttribute('class'), 'zg-refused');
  assert.match(await published.textContent(), /nothing published/);
  await field.fill('137.3');
  await field.press('Enter');
  await idle(page);
  assert.equal(await field.inputValue(), '137.3m');
  assert.match(await published.textContent(), /a new parameter of 137\.3m/);
  await shoot(page, '#zg-stage', 'tweakers');
}

// The screen position of the route's point at a share of its drawing.
function routePoint(page, share) {
  return page.locator('.zg-3d-curve').evaluate((line, at) => {
    const points = line.points;
    const point = points.getItem(Math.round((points.numberOfItems - 1) * at));
    const screen = new DOMPoint(point.x, point.y).matrixTransform(line.getScreenCTM());
    return { x: screen.x, y: screen.y };
  }, share);
}

async function curveRoad(page, server) {
  await open(page, server, 'curve');
  const disc = page.locator('circle.zg-3d-drag');
  const length = page.locator('[data-path="LengthPanel/ZORKivParmEditor"] input');
  assert.equal(await length.inputValue(), '0.2m');
  const box = await disc.boundingBox();
  const target = await routePoint(page, 0.55);
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(target.x, target.y, { steps: 12 });
  await page.mouse.up();
  await idle(page);
  const dragged = parseFloat(await length.inputValue());
  assert.ok(dragged > 2 && dragged < 5, `the length editor shows ${dragged} m after the drag`);
  assert.match(await lastEvent(page).textContent(), /EndDragPointOnCurveManipulator/);
  const where = await disc.getAttribute('cx');
  await length.fill('1.2');
  await length.press('Enter');
  await idle(page);
  assert.equal(await length.inputValue(), '1.2m');
  assert.notEqual(await disc.getAttribute('cx'), where, 'the typed length moves the point');
  assert.match(await page.locator('.zg-scene-curve').textContent(), /Length: 1\.2m/);
  await shoot(page, '#zg-stage', 'curve');
}

async function barRoad(page, browser) {
  let server = await startServer();
  await open(page, server, 'bar');
  const wires = page.locator('[data-element="ShowWireFilter"]');
  assert.equal(await wires.getAttribute('aria-pressed'), 'false');
  await wires.click();
  await idle(page);
  assert.equal(await wires.getAttribute('aria-pressed'), 'true');
  assert.match(await lastEvent(page).textContent(), /ActionChecked\(ShowWireFilter\)/);
  // A new server finds the toggle in the user's preferences.
  await stopServer(server);
  server = await startServer();
  await open(page, server, 'bar');
  assert.equal(await wires.getAttribute('aria-pressed'), 'true', 'the toggle survives a restart');
  await page.locator('[data-element="ElecVisuSettings"]').click();
  await idle(page);
  const dialog = page.locator('section.zg-window[aria-label="Visualisation Settings"]');
  await dialog.waitFor();
  await shoot(page, '#zg-stage', 'bar');
  await dialog.locator('[role="tab"]', { hasText: 'Colours' }).click();
  await idle(page);
  const option = dialog.locator('[data-path$="Colours/ColourByHarness"] input');
  await option.click();
  await idle(page);
  assert.equal(await option.isChecked(), true);
  await shoot(page, 'section.zg-window[aria-label="Visualisation Settings"]', 'settings');
  await dialog.locator('button', { hasText: 'Apply' }).click();
  await idle(page);
  assert.match(await lastEvent(page).textContent(), /ActionSettingsChanged/);
  assert.match(await page.locator('.zg-scene-bar').textContent(), /ColourByHarness=1/);
  await option.click();
  await idle(page);
  await dialog.locator('button', { hasText: 'Cancel' }).click();
  await idle(page);
  assert.equal(await dialog.count(), 0, 'Cancel hides the dialog');
  assert.match(await page.locator('.zg-scene-bar').textContent(), /ColourByHarness=1/, 'Cancel keeps what was applied');
  return server;
}

const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});
let server = null;
let failed = false;
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 960 } });
  page.on('pageerror', (error) => pageErrors.push(error.message));
  server = await startServer();
  await step('chooser: two entries picked and exchanged, in pick order', () => chooserRoad(page, server));
  await step('filter: a value unchecked and a text typed; the rows drop, the icon turns on', () => filterRoad(page, server));
  await step('tweaker: a length beyond the limits refused, one within published', () => tweakerRoad(page, server));
  await step('curve: the point dragged along the route, then moved by a typed length', () => curveRoad(page, server));
  await stopServer(server);
  server = null;
  await step('bar: a toggle survives a restart; the settings applied, then cancelled', async () => {
    server = await barRoad(page, browser);
  });
} catch (error) {
  failed = true;
  console.error(`not ok - ${error.stack || error}`);
} finally {
  if (server) await stopServer(server);
  await browser.close();
  rmSync(config, { recursive: true, force: true });
}
console.log(`${failed ? 'FAILED' : 'passed'}: ${steps.length} roads in ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failed ? 1 : 0);
