import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, sharedGame } from './support/pages.js';

// The embedded character models as the page loads them, and the avatars a
// real match dresses its actors in.

// In the page: each clip alone at full weight, its mixer advanced, against
// the model's rest pose; the largest bone turn (rad) per clip. Done in one
// call, so no drawn frame puts the driver's weights back in between.
const clipTurns = () => {
  const actor = window.__crv.match.actors[0];
  const av = actor.av;
  // The stored model is only ever cloned, so it keeps the rest pose.
  const rest = new Map();
  window.__crv.characters[actor.look?.body === 'woman' ? 'woman' : 'man'].scene.traverse((o) => {
    if (o.isBone) rest.set(o.name, o.quaternion);
  });
  const out = {};
  for (const [name, action] of Object.entries(av.act)) {
    for (const other of Object.values(av.act)) other.setEffectiveWeight(other === action ? 1 : 0);
    // Jump is scrubbed, not played: put it at the apex.
    if (name === 'Jump') action.time = av.jt[1];
    av.mixer.timeScale = 1;
    av.mixer.update(0.37);
    let most = 0;
    av.model.traverse((o) => {
      if (o.isBone) most = Math.max(most, o.quaternion.angleTo(rest.get(o.name)));
    });
    out[name] = most;
  }
  return out;
};

describe('character avatars', { timeout: 300000 }, () => {
  const shared = sharedGame('avatars');

  test('both models load, a match wears them and every clip moves the bones', async () => {
    const { page, errors, context } = await openGame(shared.browser, `${shared.launcher.url}?test`);
    try {
      const store = await page.evaluate(() => Object.fromEntries(['man', 'woman'].map((body) => {
        const rec = window.__crv.characters?.[body];
        return [body, rec && { clips: Object.keys(rec.clips).sort(), jt: rec.jt && [...rec.jt] }];
      })));
      for (const body of ['man', 'woman']) {
        assert.deepEqual(store[body]?.clips, ['Fly', 'Idle', 'Jump', 'Run', 'Swim', 'Walk'], body);
        assert.deepEqual(store[body].jt.map((t) => Math.round(t * 1000) / 1000), [0.483, 0.75, 1.1], body);
      }

      await page.evaluate(() => window.__crv.launch({ mode: 'quick', world: 'white', size: 5, seed: 4242 }));
      await page.waitForFunction(() => window.__crv.match?.world?.id === 'white' && window.__crv.drawn > 0);
      const worn = await page.evaluate(() => window.__crv.match.actors.map((a) => a.av?.human === true));
      assert.equal(worn.length, 10);
      assert.ok(worn.every(Boolean), `character avatars: ${worn}`);

      const turns = await page.evaluate(clipTurns);
      assert.deepEqual(Object.keys(turns).sort(), store.man.clips);
      for (const [clip, turn] of Object.entries(turns)) assert.ok(turn > 0.05, `${clip} turns bones by ${turn} rad`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
