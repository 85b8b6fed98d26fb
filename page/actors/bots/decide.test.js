import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../../match/combat/combatFixture.js';
import { registerTestWorlds } from '../../worlds/testWorlds.js';

registerTestWorlds();

// A watched match on flat ground (starts at x = ±40) with its bots, every
// actor stood by hand: the captains at their starts with their own
// Artifacts, the others beside them. Play time `time` of a 600 s pacing.
function staged(size, { time = 0, pace } = {}) {
  const m = arena({ bots: true, size, ...(pace ? { pace } : {}) });
  m.time = time;
  for (const team of [0, 1]) {
    m.teams[team].forEach((a, seat) => put(a, team ? 40 : -40, 3 * seat));
  }
  return m;
}

const marble = (x, y, z, tier = 0) => ({ x, y, z, type: 'speed', taken: false, pull: null, spot: { tier } });

const planOf = (bot) => ({ intent: bot.intent, goalActor: bot.goalActor?.name ?? null, goal: bot.goal && { x: bot.goal.x, z: bot.goal.z } });

test('the decision table: each row sets its intent and where to go', () => {
  // [what, size, stage (m) → the deciding bot, the plan wanted, options]
  const rows = [
    ['both Artifacts: home to its start', 1, (m) => {
      const a = m.teams[0][0];
      put(a, 10, 5);
      m.gems[1].holder = a;
      m.marbles.push(marble(12, 0.5, 5));
      return [a, { intent: 'home', goalActor: null, goal: { x: -40, z: 0 } }];
    }],
    ['theirs, own with a teammate: meet that teammate', 3, (m) => {
      const a = m.teams[0][1];
      m.gems[1].holder = a;
      return [a, { intent: 'meet', goalActor: 'Bot 1', goal: null }];
    }],
    ['theirs, own with an enemy: chase that enemy', 3, (m) => {
      const a = m.teams[0][1];
      m.gems[1].holder = a;
      m.gems[0].holder = m.teams[1][2];
      return [a, { intent: 'chase', goalActor: 'Bot 6', goal: null }];
    }],
    ['an enemy holds own: chase it', 3, (m) => {
      m.gems[0].holder = m.teams[1][1];
      return [m.teams[0][2], { intent: 'chase', goalActor: 'Bot 5', goal: null }];
    }],
    ['a teammate holds theirs: escort it', 3, (m) => {
      m.gems[1].holder = m.teams[0][1];
      return [m.teams[0][2], { intent: 'escort', goalActor: 'Bot 2', goal: null }];
    }],
    ['holding own, a teammate near home holds theirs: meet it', 3, (m) => {
      m.gems[1].holder = put(m.teams[0][1], -30, 0);
      return [m.teams[0][0], { intent: 'meet', goalActor: 'Bot 2', goal: null }];
    }],
    ['holding own, that teammate far out early on: hold at reach + .6 meet', 3, (m) => {
      m.gems[1].holder = put(m.teams[0][1], 30, 0);
      // reach .05, meet .1: 80 m × .11 from the start, seat 0 two metres off in z.
      return [m.teams[0][0], { intent: 'hold', goalActor: null, goal: { x: -31.2, z: -2 } }];
    }],
    ['holding own in a team: hold at the reach point', 3, (m) => [m.teams[0][0], { intent: 'hold', goalActor: null, goal: { x: -36, z: -2 } }]],
    ['holding own late: follow the thief pressing forward, hurrying', 3, (m) => {
      put(m.teams[0][2], 10, 0);
      return [m.teams[0][0], { intent: 'hold', goalActor: 'Bot 3', goal: null, hurry: true }];
    }, { time: 300, pace: { press: 0.1 } }],
    ['holding own late, the pressing thief close: stand', 3, (m) => {
      put(m.teams[0][2], -35, 0);
      return [m.teams[0][0], { intent: 'hold', goalActor: null, goal: null, hurry: false }];
    }, { time: 300, pace: { press: 0.1 } }],
    ['holding own, the enemy carrier close: go for it', 3, (m) => {
      put(m.teams[1][0], -34, 0);
      return [m.teams[0][0], { intent: 'hold', goalActor: 'Bot 4', goal: null }];
    }],
    ['holding own, threatened and hurt: back to the start', 3, (m) => {
      const a = put(m.teams[0][0], -20, 0);
      a.life = 0.3 * a.maxLife;
      a.brain.hurt(m.teams[1][2]);
      return [a, { intent: 'hold', goalActor: null, goal: { x: -40, z: 0 } }];
    }],
    ['alone with own: no holding, attack', 1, (m) => [m.teams[0][0], { intent: 'attack', goalActor: 'Bot 2', goal: null }]],
    ['a shield early: escort own carrier', 5, (m) => [m.teams[0][3], { intent: 'escort', goalActor: 'Bot 1', goal: null }]],
    ['a fighter while two guards are wanted: escort', 5, (m) => [m.teams[0][4], { intent: 'escort', goalActor: 'Bot 1', goal: null }]],
    ['a fighter once one guard will do: attack', 5, (m) => [m.teams[0][4], { intent: 'attack', goalActor: 'Bot 6', goal: null }], { time: 200 }],
    ['a shield once no guard is wanted: attack', 5, (m) => [m.teams[0][3], { intent: 'attack', goalActor: 'Bot 6', goal: null }], { time: 500 }],
    ['otherwise attack their carrier', 3, (m) => [m.teams[0][1], { intent: 'attack', goalActor: 'Bot 4', goal: null }]],
    ['their carrier struck out: where it will regenerate', 3, (m) => {
      const c = put(m.teams[1][0], 10, 8);
      m.strikeOut(c, null, 'THE FLATS');
      const p = c.respPos;
      return [m.teams[0][1], { intent: 'attack', goalActor: null, goal: { x: p.x, z: p.z } }];
    }],
  ];
  for (const [what, size, stage, opts] of rows) {
    const m = staged(size, opts);
    const [a, want] = stage(m);
    a.brain.decide();
    const got = planOf(a.brain);
    if (got.goal) got.goal = { x: Math.round(got.goal.x * 1e6) / 1e6, z: Math.round(got.goal.z * 1e6) / 1e6 };
    const { hurry, ...plan } = want;
    assert.deepEqual(got, plan, what);
    if (hurry !== undefined) assert.equal(a.brain.hurry, hurry, `${what}: hurry`);
  }
});

test('a loose power-up becomes the goal within reach of the bot, and only one it can get at', () => {
  const cases = [
    ['on the floor 10 m off', marble(-30, 0.5, 3), true],
    ['beyond the 15 m search', marble(-20, 0.5, 3), false],
    ['on a tier-2 spot', marble(-30, 0.5, 3, 2), false],
    ['taken', { ...marble(-30, 0.5, 3), taken: true }, false],
    ['3 m over the floor, out of a walker\'s reach', marble(-36, 3, 3), false],
    ['3 m over the floor, for a bot with wings', marble(-36, 3, 3), true, (a) => a.add('wings', 5)],
    ['12 m off while chasing, too far a detour', marble(-28, 0.5, 3), false, (a, m) => { m.gems[0].holder = m.teams[1][1]; }],
    ['with full slots', marble(-30, 0.5, 3), false, (a) => { a.pu = ['jump', 'jump', 'jump']; }],
    ['for a thief, 28 m off', marble(-12, 0.5, 6), true, null, 2],
  ];
  for (const [what, mb, chosen, setup, seat = 1] of cases) {
    const m = staged(3);
    const a = m.teams[0][seat];
    setup?.(a, m);
    m.marbles.push(mb);
    a.brain.decide();
    assert.equal(a.brain.goal === mb, chosen, what);
  }
});

test('a power-up chased for more than 7 s is given up for 25 s', () => {
  const m = staged(3);
  const bot = m.teams[0][1].brain;
  const mb = marble(-30, 0.5, 3);
  m.marbles.push(mb);
  const at = (t) => {
    m.time = t;
    bot.decide();
    return bot.goal === mb;
  };
  assert.deepEqual([at(0), at(7), at(7.1), at(20), at(32.2)], [true, true, false, false, true]);
});

test('whether a walker can reach a power-up is known until the navigation changes', () => {
  const m = staged(3);
  const bot = m.teams[0][1].brain;
  const box = m.world.addBox({ x: -36, z: 20, hx: 1, hz: 1, top: 4, thick: 4, nomesh: true });
  const mb = marble(-36, 4.5, 20);
  m.marbles.push(mb);
  put(bot.a, -36, 17);
  bot.decide();
  assert.equal(bot.goal, mb, 'on the box');
  box.alive = false;
  bot.decide();
  assert.equal(bot.goal, mb, 'the answer stands while navV does');
  m.world.navV += 1;
  bot.decide();
  assert.notEqual(bot.goal, mb, 'the box gone, out of reach');
});

test('the world\'s bot goal overrides, and a walker on a piece about to go flees it', () => {
  const m = staged(3);
  const a = m.teams[0][1];
  const spot = { x: 1, y: 2, z: 3 };
  m.world.botGoal = (actor, bot) => (actor === a && bot === a.brain ? spot : null);
  a.brain.decide();
  assert.equal(a.brain.goal, spot);

  const c = arena({ bots: true, size: 2, world: 'test-crumble' });
  const b = c.teams[0][1];
  const pad = c.world.chunks.find((p) => p.crumble && p.x < 0);
  put(b, -20, 2, 0, 0.5);
  b.ground = pad;
  b.grounded = true;
  b.brain.decide();
  assert.notEqual(b.brain.intent, 'flee', 'a steady pad');
  for (const [what, shake] of [['a forced shake', (p) => { p.shakeT = 1; p.forced = true; }], ['two walkers for 1.3 s', (p) => { p.twoT = 1.3; }]]) {
    pad.shakeT = 0;
    pad.forced = false;
    pad.twoT = 0;
    shake(pad);
    b.brain.decide();
    const g = b.brain.goal;
    assert.equal(b.brain.intent, 'flee', what);
    // Off the pad (half size 5 around x = −20) onto the floor, close by.
    assert.equal(g.y, 0, what);
    assert.ok(Math.max(Math.abs(g.x + 20), Math.abs(g.z)) >= 5 && Math.hypot(g.x - b.pos.x, g.z - b.pos.z) < 8, `${what}: ${g.x}, ${g.z}`);
  }
});
