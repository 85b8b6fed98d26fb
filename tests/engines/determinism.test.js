import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { build } from 'esbuild';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { registerTestWorlds } from '../../page/worlds/testWorlds.js';
import '../../page/worlds/registerWorlds.js';
import { builtChoices } from '../../page/worlds/worldCatalogue.js';
import { launchChromium } from '../browser/support/chromium.js';
import { launchFirefox } from './firefox.js';
import { runMatch } from './engineRun.js';

registerTestWorlds();
const here = dirname(fileURLToPath(import.meta.url));

// Two friends rarely run the same browser: the same seeded match with the
// same inputs must give the same state in Node, Chromium and Firefox, digest
// for digest at every lockstep exchange. Every built world on three seeds,
// and each test arena (one per movement mode) on one, three minutes each.
const ticks = 3 * 60 * 60;
const runs = [
  ...builtChoices().flatMap((world) => [11, 23, 37].map((seed) => ({ world, seed }))),
  ...['test-flat', 'test-swim', 'test-sky', 'test-pod', 'test-mech'].map((world) => ({ world, seed: 5 })),
];

let bundle = '';
const expected = new Map();

// The first exchange at which two digest lists part, or -1.
const parting = (a, b) => a.findIndex((v, i) => v !== b[i]);

async function checkEngine(name, evaluate) {
  for (const run of runs) {
    const got = await evaluate(run);
    const want = expected.get(`${run.world}/${run.seed}`);
    const at = parting(got, want);
    assert.equal(at, -1, `${name}, ${run.world} seed ${run.seed}: digests part at exchange ${at} (tick ${at * 120})`);
    assert.equal(got.length, want.length);
  }
}

describe('one seeded match, the same state in every engine', { timeout: 900000 }, () => {
  before(async () => {
    const out = await build({
      entryPoints: [join(here, 'engineEntry.js')], bundle: true, format: 'iife', write: false, logLevel: 'warning',
      // The mesh worker is the page's drawing help; a headless match never starts it.
      define: { __MESH_WORKER__: '""' },
    });
    bundle = out.outputFiles[0].text;
    for (const run of runs) expected.set(`${run.world}/${run.seed}`, runMatch({ ...run, ticks }));
  });

  test('Chromium', async () => {
    const browser = await launchChromium();
    try {
      const page = await browser.newPage();
      await page.addScriptTag({ content: bundle });
      await checkEngine('Chromium', (run) => page.evaluate((r) => globalThis.__engineRun(r), { ...run, ticks }));
    } finally {
      await browser.close();
    }
  });

  test('Firefox', async () => {
    const browser = await launchFirefox();
    try {
      const page = await browser.newPage();
      await page.evaluate(bundle);
      await checkEngine('Firefox', (run) => page.evaluate((r) => globalThis.__engineRun(r), { ...run, ticks }));
    } finally {
      await browser.close();
    }
  });
});
