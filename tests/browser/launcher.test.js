import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { launchChromium } from './support/chromium.js';
import { startLauncher } from './support/launcher.js';

test('the page opened from the launcher keeps it alive with its heartbeat', { timeout: 300000 }, async () => {
  const launcher = await startLauncher();
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(60000);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const firstBeat = page.waitForResponse((r) => r.url().endsWith('/api/ping'), { timeout: 60000 });
    await page.goto(launcher.url);
    assert.equal(await page.title(), 'Corvantis');

    const beat = await firstBeat;
    assert.equal(beat.status(), 204);
    assert.equal(beat.request().method(), 'GET');
    assert.equal(await page.evaluate(() => window.__crv?.store?.native), true);

    mkdirSync('build/screens', { recursive: true });
    await page.screenshot({ path: 'build/screens/boot.png' });
    assert.deepEqual(errors, []);

    // Quitting from the page ends the launcher.
    const quit = await page.evaluate(() => fetch('/api/quit').then((r) => r.status));
    assert.equal(quit, 204);
    const { code } = await launcher.exited;
    assert.equal(code, 0);
  } finally {
    await browser.close();
    await launcher.stop();
  }
});
