import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium, openGame, posts, sharedGame } from './support/pages.js';
import { startLauncher } from './support/launcher.js';

const pageFile = resolve('build/page/corvantis.html');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Counts the page's writes of the save record to local storage.
const countStores = () => {
  window.__stores = 0;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (key === 'corvantis-save-v1') window.__stores++;
    return setItem.call(this, key, value);
  };
};

describe('the page shell under the shared.launcher', { timeout: 600000 }, () => {
  const shared = sharedGame('shell');

  test('boots into its four elements and publishes the application', async () => {
    const { page, errors, context } = await openGame(shared.browser, shared.launcher.url);
    const shape = await page.evaluate(() => ({
      body: [...document.body.children].map((e) => `${e.tagName.toLowerCase()}#${e.id}.${e.className}`),
      native: window.__crv.store.native,
      fov: window.__crv.camera.fov,
      order: window.__crv.camera.rotation.order,
      far: window.__crv.camera.far,
      menuOn: window.__crv.menuOn,
      drawn: window.__crv.drawn,
    }));
    assert.deepEqual(shape.body.slice(0, 4), ['canvas#gl.', 'div#hud.hide', 'div#menu.', 'div#over.']);
    assert.equal(shape.native, true);
    assert.equal(shape.fov, 70);
    assert.equal(shape.order, 'YXZ');
    // The backdrop's world may set its own far plane once it is drawn.
    assert.ok(shape.far >= 2600, `far plane ${shape.far}`);
    assert.equal(shape.menuOn, true);
    assert.ok(shape.drawn > 0, 'the backdrop is drawn');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('three quick changes are one stored copy and one POST, and survive reload and restart', async () => {
    const watched = await openGame(shared.browser, shared.launcher.url, { init: countStores });
    const { page } = watched;
    await page.evaluate(async () => {
      for (const fov of [80, 85, 90]) {
        window.__crv.save.settings.fov = fov;
        window.__crv.saveWrite();
        await new Promise((done) => setTimeout(done, 40));
      }
    });
    // The write follows the debounce, however slowly the page runs; a page
    // timer due well after the debounce then shows that no second one came.
    for (let waited = 0; posts(watched.requests).length === 0 && waited < 20000; waited += 50) await sleep(50);
    await page.evaluate(() => new Promise((done) => setTimeout(done, 600)));
    assert.equal(posts(watched.requests).length, 1);
    assert.equal(await page.evaluate(() => window.__stores), 1);
    // The POST was seen leaving; the launcher's answer may still be on its way.
    const savedFov = () => {
      try {
        return JSON.parse(readFileSync(join(shared.home, 'config', 'Corvantis', 'save.json'), 'utf8')).settings?.fov;
      } catch {
        return undefined;
      }
    };
    for (let waited = 0; savedFov() !== 90 && waited < 20000; waited += 50) await sleep(50);
    assert.equal(savedFov(), 90);

    await page.reload();
    await page.waitForFunction(() => window.__crv?.last > 0, null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => window.__crv.save.settings.fov), 90);
    assert.equal(await page.evaluate(() => window.__crv.camera.fov), 90);
    await watched.context.close();

    // Another shared.launcher on another port is another origin with empty local
    // storage: the record can only come from save.json.
    await shared.launcher.stop();
    shared.launcher = await startLauncher({ home: shared.home });
    const again = await openGame(shared.browser, shared.launcher.url);
    assert.equal(await again.page.evaluate(() => window.__crv.save.settings.fov), 90);
    await again.context.close();
  });

  test('a save the launcher cannot write is kept, told, sent again, and wins at the next boot', async () => {
    const folder = join(shared.home, 'config', 'Corvantis');
    const savedNotes = () => {
      try {
        return JSON.parse(readFileSync(join(folder, 'save.json'), 'utf8')).notes;
      } catch {
        return undefined;
      }
    };
    const game = await openGame(shared.browser, shared.launcher.url);
    const { page } = game;
    const before = savedNotes();
    // A folder where the temporary file must go: every write fails. It holds
    // a file, since the launcher clears away what a failed write leaves at
    // that path, and an empty folder would be gone before the retry.
    mkdirSync(join(folder, 'save.json.tmp'), { recursive: true });
    writeFileSync(join(folder, 'save.json.tmp', 'keep'), '');
    try {
      await page.evaluate(() => { window.__crv.save.notes = 777; window.__crv.saveWrite(); });
      const refused = await page.waitForResponse((r) => r.url().endsWith('/api/save') && r.request().method() === 'POST');
      assert.equal(refused.status(), 500);
      assert.equal(await refused.text(), 'save not written\n');
      await page.waitForSelector('.note:text("Progress could not be saved to disk")');
      assert.equal(savedNotes(), before, 'save.json is left as it was');
      assert.equal(await page.evaluate(() => localStorage.getItem('corvantis-save-v1-unsent')), '1');
      // A boot now keeps the local record instead of the launcher's older one.
      await page.reload();
      await page.waitForFunction(() => window.__crv?.last > 0);
      assert.equal(await page.evaluate(() => window.__crv.save.notes), 777);
    } finally {
      rmSync(join(folder, 'save.json.tmp'), { recursive: true, force: true });
    }
    // Once the disk takes writes again, a retry lands the record and clears the mark.
    for (let waited = 0; savedNotes() !== 777 && waited < 60000; waited += 100) await sleep(100);
    assert.equal(savedNotes(), 777);
    await page.waitForFunction(() => localStorage.getItem('corvantis-save-v1-unsent') === null);
    await game.context.close();
  });

  test('quality presets shape the renderer and switch without a reload', async () => {
    const { page, context, errors } = await openGame(shared.browser, shared.launcher.url, { size: { width: 480, height: 270 } });
    const shapeOf = (quality) => page.evaluate(async (q) => {
      const app = window.__crv;
      app.save.settings.quality = q;
      app.applySettings(true);
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      return {
        composer: app.composer !== null,
        ratio: app.renderer.getPixelRatio(),
        shadows: app.renderer.shadowMap.enabled,
        ao: Boolean(app.passes?.ao),
        smaa: Boolean(app.passes?.smaa),
        samples: app.composer?.renderTarget1?.samples ?? null,
        marker: window.__marker,
      };
    }, quality);
    await page.evaluate(() => { window.__marker = 'same page'; });
    const low = await shapeOf('low');
    assert.deepEqual({ ...low, marker: undefined },
      { composer: false, ratio: 0.7, shadows: false, ao: false, smaa: false, samples: null, marker: undefined });
    const medium = await shapeOf('medium');
    assert.equal(medium.composer, true);
    assert.equal(medium.ao, false);
    assert.equal(medium.smaa, true);
    assert.equal(medium.samples, 4);
    const high = await shapeOf('high');
    assert.equal(high.ao, true);
    assert.equal(high.shadows, true);
    const backToLow = await shapeOf('low');
    assert.equal(backToLow.marker, 'same page', 'no reload happened');
    assert.equal(await page.locator('canvas#gl').count(), 1);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the dressed backdrop under "high"', async () => {
    const { page, context } = await openGame(shared.browser, shared.launcher.url, { quality: 'high' });
    await page.waitForFunction(() => window.__crv.drawn > 3, null, { timeout: 60000 });
    mkdirSync('build/screens', { recursive: true });
    await page.screenshot({ path: 'build/screens/backdrop-high.png' });
    await context.close();
  });
});

describe('the page opened from a file', { timeout: 300000 }, () => {
  test('keeps its record in local storage only and sends no heartbeat', async () => {
    const browser = await launchChromium({ extraArgs: ['--allow-file-access-from-files'] });
    const lowUnlessSaved = () => {
      if (!localStorage.getItem('corvantis-save-v1'))
        localStorage.setItem('corvantis-save-v1', JSON.stringify({ settings: { quality: 'low' } }));
    };
    try {
      const { page, requests, context } = await openGame(browser, pathToFileURL(pageFile).href, { init: lowUnlessSaved });
      assert.equal(await page.evaluate(() => window.__crv.store.native), false);
      await page.evaluate(() => { window.__crv.save.notes = 5; window.__crv.saveWrite(); });
      // Past the heartbeat's 4 s, on the page's own clock.
      await page.evaluate(() => new Promise((done) => setTimeout(done, 4600)));
      const api = requests.filter((r) => r.url.includes('/api/'));
      assert.deepEqual(api, []);
      await page.reload();
      await page.waitForFunction(() => window.__crv?.last > 0, null, { timeout: 60000 });
      assert.equal(await page.evaluate(() => window.__crv.save.notes), 5);
      await context.close();
    } finally {
      await browser.close();
    }
  });
});

describe('a browser without WebGL', { timeout: 300000 }, () => {
  test('shows a notice instead of a blank page and still keeps the launcher alive', async () => {
    const launcher = await startLauncher();
    const browser = await launchChromium({ extraArgs: ['--disable-webgl', '--disable-3d-apis'] });
    try {
      const { page, context, errors } = await openGame(browser, launcher.url);
      await page.waitForSelector('#nogl');
      assert.match(await page.textContent('#nogl'), /cannot draw the game/);
      assert.equal(await page.evaluate(() => window.__crv.renderer), null);
      const beat = await page.waitForResponse((r) => r.url().endsWith('/api/ping'), { timeout: 60000 });
      assert.equal(beat.status(), 204);
      mkdirSync('build/screens', { recursive: true });
      await page.screenshot({ path: 'build/screens/no-webgl.png' });
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      await browser.close();
      await launcher.stop();
    }
  });
});
