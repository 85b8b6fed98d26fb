// Pages opened the way a player opens them, with what the tests watch.
import { after, before } from 'node:test';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium } from './chromium.js';
import { startLauncher } from './launcher.js';

export const viewport = { width: 960, height: 540 };

// SwiftShader draws "high" at about a frame a second; tests that are not
// about the picture run on "low". The quality lives in the save record, so
// it is set there (keeping whatever else the record holds).
async function seedQuality(url, quality) {
  const base = new URL(url);
  base.hostname = '127.0.0.1';
  const text = await (await fetch(new URL('api/save', base))).text();
  const record = text.trim().startsWith('{') ? JSON.parse(text) : {};
  record.settings = { ...record.settings, quality };
  await fetch(new URL('api/save', base), { method: 'POST', body: JSON.stringify(record) });
}

export async function openGame(browser, url, { init, quality = 'low', size = viewport } = {}) {
  if (url.startsWith('http') && quality) await seedQuality(url, quality);
  const context = await browser.newContext({ viewport: size });
  // A safety net for every wait and click, sized for a software renderer on
  // two cores; tests wait on conditions, not on the clock.
  context.setDefaultTimeout(60000);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const errors = [];
  const requests = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('request', (request) => requests.push({ method: request.method(), url: request.url() }));
  await page.goto(url);
  // Past the first frames, which compile the shaders and take a second.
  await page.waitForFunction(() => window.__crv?.last > 0 && (window.__crv.drawn > 3 || !window.__crv.renderer),
    null, { timeout: 60000 });
  return { context, page, errors, requests };
}

// Opens the page for one test and closes it whatever happens, so a failed
// test leaves no page drawing in the background.
export async function withGame(browser, url, body) {
  const game = await openGame(browser, url);
  try {
    await body(game);
  } finally {
    await game.context.close();
  }
}

export const posts = (requests) => requests.filter((r) => r.method === 'POST' && r.url.endsWith('/api/save'));

export { launchChromium };

// One browser and one launcher for a whole describe block, with its own
// config folder (`home`, so save.json can be read) removed afterwards. A test
// may replace `launcher` (a restart); the last one is stopped.
export function sharedGame(prefix) {
  const shared = { browser: null, launcher: null, home: mkdtempSync(join(tmpdir(), `corvantis-${prefix}-`)) };
  before(async () => {
    shared.browser = await launchChromium();
    shared.launcher = await startLauncher({ home: shared.home });
  });
  after(async () => {
    await shared.browser?.close();
    await shared.launcher?.stop();
    rmSync(shared.home, { recursive: true, force: true });
  });
  return shared;
}
