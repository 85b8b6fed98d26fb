import assert from 'node:assert/strict';
import { test } from 'node:test';
import { matchRng } from '../../match/seededRng.js';
import { mechTable } from '../../match/tables/mechTable.js';
import { flySteer } from './flySteer.js';
import { run, steerBot, steerMatch } from './steerFixture.js';

const water = (more) => (w) => {
  w.mode = 'swim';
  w.killY = -100;
  more?.(w);
};

function swimmer(more, o) {
  const m = steerMatch(water(more), matchRng(8));
  const bot = steerBot(m, 0, 10, 0, o);
  return bot;
}

test('a swimmer sprints on a long way only while its oxygen lasts above 0.3; a mech regardless', () => {
  const cases = [
    ['swimmer, full oxygen, far', 1, 20, null, true],
    ['swimmer, 0.31 oxygen, far', 0.31, 20, null, true],
    ['swimmer, 0.3 oxygen, far', 0.3, 20, null, false],
    ['swimmer, little oxygen, far', 0.1, 20, null, false],
    ['swimmer, full oxygen, near', 1, 10, null, false],
    ['mech, no oxygen, far', 0, 20, mechTable[0], true],
  ];
  for (const [name, oxy, d, mech, sprint] of cases) {
    const bot = swimmer();
    if (mech) bot.a.setMech(mech);
    bot.a.oxy = oxy;
    flySteer(bot, { x: d, y: 10, z: 0 });
    assert.equal(bot.a.cmd.sprint, sprint, name);
    assert.equal(bot.want, true, name);
  }
});

test('close to its target a flier only turns to face it', () => {
  const bot = swimmer();
  flySteer(bot, { x: 0.6, y: 10, z: -0.6 });
  assert.deepEqual([bot.want, bot.mvx, bot.mvy, bot.mvz], [false, 0, 0, 0]);
  assert.ok(Math.abs(bot.a.cmd.yaw + Math.PI / 4) < 1e-9);
});

test('a flier climbs over a wall with room above it and steps round one without', () => {
  const wall = (top) => (w) => w.addBox({ x: 3.5, z: 0, hx: 0.5, hz: 6, top, thick: 30, nomesh: true });
  for (const [name, top, climbs] of [['a low wall', 12, true], ['a tall wall', 40, false]]) {
    const bot = swimmer(wall(top));
    flySteer(bot, { x: 30, y: 10, z: 0 });
    assert.ok(Math.abs(bot.devT - 0.8) < 1e-9, name);
    if (climbs) {
      assert.equal(bot.dev, 0, name);
      assert.deepEqual([bot.mvx, bot.mvy, bot.mvz].map((v) => +v.toFixed(6)), [0.3, 1, 0], name);
    } else {
      assert.equal(bot.dev, bot.side, name);
      assert.ok(Math.abs(bot.mvx) < 1e-9 && bot.mvz === bot.side && bot.mvy === 0.4, `${name}: a quarter turn`);
    }
  }
});

test('a flier climbs only when its own way up is clear, and sees an edge that meets the lower half of its body', () => {
  // The swimmer's sphere: feet at y 10, centre 0.9 higher.
  const cases = [
    // A thin plate just over the body: the point over the wall reads free, the way up does not.
    ['a low wall under a plate', (w) => {
      w.addBox({ x: 3.5, z: 0, hx: 0.5, hz: 6, top: 12, thick: 30, nomesh: true });
      w.addBox({ x: 0, z: 0, hx: 3, hz: 3, top: 12.5, thick: 0.4, nomesh: true });
    }, 'side'],
    // Topped between the feet and the centre, 1.4 m ahead: both looks from the centre pass over it.
    ['a rim under the centre', (w) => {
      w.addBox({ x: 1.5, z: 0, hx: 0.4, hz: 6, top: 10.7, thick: 30, nomesh: true });
    }, 'climb'],
    ['nothing ahead', () => {}, 'none'],
  ];
  for (const [name, build, want] of cases) {
    const bot = swimmer(build);
    flySteer(bot, { x: 30, y: 10, z: 0 });
    const got = !(bot.devT > 0) ? 'none' : bot.dev === 0 ? 'climb' : 'side';
    assert.equal(got, want, name);
  }
});

test('on a long way a flier eases toward the cruise height, and never stays under the lowest flying height', () => {
  const bot = swimmer((w) => {
    w.cruiseY = () => 30;
  });
  flySteer(bot, { x: 100, y: 10, z: 0 });
  assert.equal(bot.mvy, 0.75, 'rising at most at 0.75');
  assert.ok(Math.abs(bot.mvx * bot.mvx + bot.mvy * bot.mvy - 1) < 1e-12, 'still a unit direction');
  const low = swimmer((w) => {
    w.minFlyY = 12;
  });
  flySteer(low, { x: 100, y: 0, z: 0 });
  assert.equal(low.mvy, 1);
});

test('a winged bot comes down to a target on the ground instead of climbing away from it', () => {
  const m = steerMatch((w) => {
    w.setFloor(0);
  }, matchRng(14));
  const bot = steerBot(m, 0, 6, 0);
  bot.a.add('wings', 99);
  bot.goal = { x: 3, y: 0, z: 0 };
  let highest = 0;
  run(m, 240, (k) => {
    if (k > 60) highest = Math.max(highest, bot.a.pos.y);
  });
  assert.ok(highest < 3, `no climbing back up: ${highest} m`);
  assert.ok(bot.a.pos.y < 0.5 && Math.abs(bot.a.pos.x - 3) < 1.2, `down by it: ${bot.a.pos.x}, ${bot.a.pos.y}`);
});

test('a wall thinner than the look ahead still turns a flier pressed close to it', () => {
  // Sphere radius .9: the first look lands 3.1 m ahead, past a 0.8 m wall
  // whose near face is 1.2 m away.
  const bot = swimmer((w) => w.addBox({ x: 1.6, z: 0, hx: 0.4, hz: 6, top: 30, thick: 30, nomesh: true }));
  bot.a.yaw = bot.a.cmd.yaw = -Math.PI / 2;
  flySteer(bot, { x: 20, y: 10.9, z: 0 });
  assert.ok(bot.devT > 0, 'a detour starts');
});
