import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, sharedGame } from './support/pages.js';

// A stand-in match that records the commands each tick saw; the shell only
// needs the interface, not the rules.
const installMatch = (networked) => {
  const app = window.__crv;
  const ticks = [];
  const human = { cmd: {}, pos: { x: 0, y: 0, z: 0 }, alive: true, mode: 'foot', chestY: 1.2, rad3: 0.6, yaw: 0 };
  app.match = {
    human, state: 'play', t: 0, time: 1, scene: app.back.scene, rig: app.back.rig, world: app.back.world,
    meta: { name: 'Test yard', blurb: 'A flat floor for trying things.' },
    update() { ticks.push({ jump: human.cmd.jump, fwd: human.cmd.mz, yaw: human.cmd.yaw }); },
    syncVisuals() {}, enemies: () => [], dispose() {},
  };
  app.back.world.raycast = () => null;
  // The overlay reads a real match's teams and Artifacts; this one has none.
  app.hud = null;
  if (networked) app.net = { advance: (m) => { app.applyInput(m.human, app.readInput()); return true; }, stall: 0 };
  app.menuOn = false;
  window.__ticks = ticks;
};

describe('input reaches the simulation as per-tick commands', { timeout: 600000 }, () => {
  const shared = sharedGame('input');

  test('a key press is seen by exactly one tick, a held key by every tick', async () => {
    const { page, context, errors } = await openGame(shared.browser, shared.launcher.url);
    await page.evaluate(installMatch, false);
    await page.keyboard.down('KeyW');
    await page.keyboard.press('Space');
    // However slowly frames come, the held key must reach tick after tick.
    await page.waitForFunction(() => window.__ticks.filter((t) => t.fwd === 1).length >= 6, null, { timeout: 60000 });
    await page.keyboard.up('KeyW');
    const ticks = await page.evaluate(() => window.__ticks);
    assert.equal(ticks.filter((t) => t.jump).length, 1);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('pausing halts a single-player match; a networked one runs on under "Menu"', async () => {
    for (const networked of [false, true]) {
      const { page, context } = await openGame(shared.browser, `${shared.launcher.url}?test`);
      await page.evaluate(installMatch, networked);
      // Test mode refuses to pause until automation asks for it.
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => window.__crv.paused), false);
      await page.evaluate(() => { window.__crv.forcePause = true; });
      await page.keyboard.press('Escape');
      const title = await page.textContent('#pause h2');
      const before = await page.evaluate(() => ({ ticks: window.__ticks.length, drawn: window.__crv.drawn }));
      if (networked) {
        assert.equal(title, 'Menu');
        // A networked match never halts: more ticks come, however slowly.
        await page.waitForFunction((n) => window.__ticks.length > n + 3, before.ticks, { timeout: 60000 });
      } else {
        assert.equal(title, 'Paused');
        // Frames go on being drawn while paused, and not one tick runs.
        await page.waitForFunction((n) => window.__crv.drawn > n + 5, before.drawn, { timeout: 60000 });
        assert.equal(await page.evaluate(() => window.__ticks.length), before.ticks, 'no tick while paused');
        assert.match(await page.textContent('#pause'), /Test yard · A flat floor/);
        await page.click('#pause >> text=Resume');
        assert.equal(await page.evaluate(() => window.__crv.paused), false);
      }
      await context.close();
    }
  });
});
