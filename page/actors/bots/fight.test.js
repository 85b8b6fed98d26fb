import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../../match/combat/combatFixture.js';
import { difficultyTable } from '../../match/tables/difficultyTable.js';
import { registerTestWorlds } from '../../worlds/testWorlds.js';

registerTestWorlds();

const dt = 1 / 60;

// A 3 v 3 with its bots, everyone far off but the fighting bot (team 0's
// architect, at the origin) and its foe (team 1's architect, `d` m along
// +x). The bot has chosen that foe already and its reaction is over.
function duel(d, { diff = 'hard', world } = {}) {
  const m = arena({ bots: true, size: 3, diff, ...(world ? { world } : {}) });
  m.actors.forEach((a, i) => put(a, 200 + 10 * i, 200));
  const a = put(m.teams[0][1], 0, 0);
  const foe = put(m.teams[1][1], d, 0);
  const bot = a.brain;
  // Already attacking: the pause before attacking again after a break is
  // a case of its own below.
  Object.assign(bot, { foe, react: 0, skillOk: false, puT: 9, skT: 9, engaged: true });
  return { m, a, foe, bot };
}

// Ticks of fighting until `pressed` holds (the one-shot keys cleared each
// tick, as the actor does), up to `most`.
function ticksUntil(bot, pressed, most = 400) {
  const cmd = bot.a.cmd;
  for (let k = 1; k <= most; k++) {
    cmd.grab = cmd.swap = cmd.q = cmd.rmbP = cmd.atkP = false;
    cmd.atk = false;
    bot.fight(dt);
    if (pressed(cmd)) return k;
  }
  return Infinity;
}

test('grab delay: the difficulty\'s wait times the pacing\'s patience, a third in a pod, half of it again after a try', () => {
  // [what, difficulty, play time s, pace, pod, ticks to the first grab, to the second]
  const cases = [
    ['hard at the start: .3 × 3.5 = 1.05 s', 'hard', 0, undefined, false, 63, 32],
    ['hard at progress 1: .3 s', 'hard', 600, undefined, false, 18, 9],
    ['hard past progress 1 still .3 s', 'hard', 900, undefined, false, 18, 9],
    ['easy at the start: .9 × 3.5 = 3.15 s', 'easy', 0, undefined, false, 189, 95],
    ['medium halfway: .55 × (1 + 2.5 × .5^1.5)', 'medium', 300, undefined, false, 63, 32],
    ['a patient world (pat 14) at the start: .3 × 15 = 4.5 s', 'hard', 0, { pat: 14 }, false, 270, 135],
    ['hard in a pod at progress 1: .09 s', 'hard', 600, undefined, true, 6, 3],
  ];
  for (const [what, diff, time, pace, pod, first, second] of cases) {
    const m = arena({ bots: true, size: 2, diff, ...(pace ? { pace } : {}) });
    m.time = time;
    const a = put(m.teams[0][1], 0, 0);
    put(m.teams[1][0], 1.5, 0);
    m.teams[1][1].pos.x = 300;
    a.pod = pod;
    const n1 = ticksUntil(a.brain, (c) => c.grab);
    const n2 = ticksUntil(a.brain, (c) => c.grab);
    assert.deepEqual([n1, n2], [first, second], what);
  }
});

test('out of reach the grab wait falls back twice as fast as it grew', () => {
  const m = arena({ bots: true, size: 2, diff: 'hard' });
  m.time = 600;
  const a = put(m.teams[0][1], 0, 0);
  const carrier = put(m.teams[1][0], 1.5, 0);
  const bot = a.brain;
  for (let k = 0; k < 12; k++) bot.fight(dt);
  carrier.pos.x = 20;
  for (let k = 0; k < 3; k++) bot.fight(dt);
  assert.ok(Math.abs(bot.grabT - 6 * dt) < 1e-9);
  carrier.pos.x = 1.5;
  assert.equal(ticksUntil(bot, (c) => c.grab), 12);
});

test('a bot never grabs its own team\'s Artifact back: it chases and fights the holder', () => {
  const { m, a, foe, bot } = duel(1.5);
  m.gems[0].holder = foe;
  m.gems[0].immune = 0;
  assert.equal(ticksUntil(bot, (c) => c.grab, 600), Infinity);
  bot.decide();
  assert.deepEqual([bot.intent, bot.goalActor, bot.foe], ['chase', foe, foe]);
  assert.equal(ticksUntil(bot, (c) => c.atk), 1);
  assert.equal(a.cmd.aim, bot.aimP);
});

test('aim error: each axis within aim × (4 + .9 d) around the lead point, the vertical at .6 of it, redrawn every .45 s', () => {
  for (const [diff, d] of [['easy', 10], ['medium', 40], ['hard', 25]]) {
    const { m, foe, bot } = duel(d, { diff });
    foe.vel.x = 9;
    foe.vel.z = -3;
    const s = difficultyTable[diff].aim * (4 + 0.9 * d);
    m.rng = Object.assign(() => 0.75, m.rng);
    bot.fight(dt);
    const lead = d / 90;
    const p = bot.aimP;
    const near = (x, want) => Math.abs(x - want) < 1e-9;
    assert.ok(near(p.x, foe.pos.x + 9 * lead + 0.25 * s), `${diff} x`);
    assert.ok(near(p.y, foe.chestY + 0.25 * s * 0.6), `${diff} y`);
    assert.ok(near(p.z, foe.pos.z - 3 * lead + 0.25 * s), `${diff} z`);
    m.rng = Object.assign(() => 0, m.rng);
    for (let k = 1; k < 27; k++) bot.fight(dt);
    assert.ok(near(bot.err.x, 0.25 * s), `${diff}: the same error for 26 more ticks`);
    bot.fight(dt);
    assert.ok(near(bot.err.x, -0.5 * s) && near(bot.err.y, -0.3 * s), `${diff}: a new one on the 27th`);
  }
});

test('a new foe waits the difficulty\'s reaction time before the bot fires, while it already turns to it', () => {
  for (const [diff, ticks] of [['easy', 36], ['medium', 22], ['hard', 11]]) {
    const { a, foe, bot } = duel(1.8, { diff });
    bot.foe = null;
    bot.decide();
    assert.equal(bot.foe, foe);
    a.cmd.yaw = 1;
    bot.fight(dt);
    assert.ok(Math.abs(a.cmd.yaw + Math.PI / 2) < 1e-9, `${diff}: facing +x at once`);
    assert.equal(ticksUntil(bot, (c) => c.atk) + 1, ticks, diff);
  }
});

test('weapon choice: the tool for the distance is swapped to, one step a tick, then used', () => {
  // [what, weapons, in hand, distance, foe height, foe holds an Artifact, wanted key]
  const cases = [
    ['melee in melee: armguards over knives', ['knives', 'armguards'], 0, 2, 0, false, 'swap'],
    ['armguards in hand in melee', ['knives', 'armguards'], 1, 2, 0, false, 'atk'],
    ['armguards in hand at 6 m: knives', ['knives', 'armguards'], 1, 6, 0, false, 'swap'],
    ['the rope for a carrier 10 m off', ['knives', 'dynamite', 'rope'], 0, 10, 0, true, 'swap'],
    ['the rope in hand', ['knives', 'dynamite', 'rope'], 2, 10, 0, true, 'atk'],
    ['dynamite at 12 m', ['knives', 'dynamite', 'rope'], 1, 12, 0, false, 'atk'],
    ['no dynamite at 12 m and 5 m up: knives', ['knives', 'dynamite', 'rope'], 1, 12, 5, false, 'swap'],
    ['ranged beyond 3.2 m: the gun', ['knives', 'gun'], 0, 30, 0, false, 'swap'],
    ['the gun in hand fires to 55 m', ['knives', 'gun'], 1, 54, 0, false, 'atk'],
    ['knives thrown to 18 m', ['knives'], 0, 17.5, 0, false, 'atk'],
    ['knives not beyond', ['knives'], 0, 18.5, 0, false, null],
    ['the stun gun to 15 m', ['stun'], 0, 14.5, 0, false, 'atk'],
    ['the stun gun not beyond', ['stun'], 0, 15.5, 0, false, null],
    ['a punch only in melee', ['punch'], 0, 5, 0, false, null],
    ['the shield in hand is swapped past', ['shield', 'gun'], 0, 2, 0, false, 'swap'],
    ['the shield in hand, a bow for a foe far off', ['shield', 'bow'], 0, 30, 0, false, 'swap'],
  ];
  for (const [what, weapons, wi, d, up, holds, want] of cases) {
    const { m, a, foe, bot } = duel(d);
    foe.pos.y = up;
    a.weapons = weapons;
    a.wi = wi;
    if (holds) m.gems[1].holder = foe;
    bot.fight(dt);
    const got = a.cmd.swap ? 'swap' : a.cmd.atk ? 'atk' : null;
    assert.equal(got, want, what);
  }
});

test('strafing: only above skill .5, beside a foe in melee, and never through a foe on the same spot', () => {
  const cases = [
    ['hard (.95)', { ...difficultyTable.hard }, 1.5, true],
    ['skill .5', { ...difficultyTable.hard, skill: 0.5 }, 1.5, false],
    ['easy (.35)', { ...difficultyTable.easy }, 1.5, false],
    ['hard, out of melee', { ...difficultyTable.hard }, 5, false],
    ['hard, the foe on the very spot', { ...difficultyTable.hard }, 0, false],
  ];
  for (const [what, diff, d, strafes] of cases) {
    const { a, bot } = duel(d);
    a.diff = diff;
    a.grounded = true;
    let moved = false;
    for (let k = 0; k < 120; k++) {
      bot.mvx = bot.mvz = 0;
      bot.fight(dt);
      assert.ok(Number.isFinite(bot.mvx) && Number.isFinite(bot.mvz), what);
      if (bot.mvx !== 0 || bot.mvz !== 0) {
        moved = true;
        // Sideways to the foe on +x, at .6 of the whole.
        assert.ok(Math.abs(bot.mvx) < 1e-9 && Math.abs(Math.abs(bot.mvz) - (0.6 * d) / Math.hypot(d, 0)) < 1e-9, what);
      }
    }
    assert.equal(moved, strafes, what);
  }
});

test('strafing turns round where the ground falls away on its side', () => {
  const { m, a, bot } = duel(1.5, { world: 'test-flat' });
  // On the crate-free plinth's east edge, facing a foe to the north.
  put(a, 7.5, 0, 0, 3);
  put(bot.foe, 7.5, -1.5, 0, 3);
  a.grounded = true;
  m.rng = Object.assign(() => 0.2, m.rng);
  bot.strafeT = 0;
  bot.mvx = bot.mvz = 0;
  bot.fight(dt);
  assert.equal(bot.strafe, -1, 'the +x side is a 3 m drop');
  bot.fight(dt);
  assert.ok(bot.mvx < 0, 'now strafing west, over the plinth');
});

test('the thief pulls the nearest loose power-up between 4 and 48 m, and only in sight', () => {
  const cases = [
    ['3.9 m', [3.9], null],
    ['4.1 m', [4.1], 0],
    ['47.9 m', [47.9], 0],
    ['48.1 m', [48.1], null],
    ['the nearer of two in the window', [30, 10], 1],
    ['one pulled already is passed over', [10, 20], 1, (mbs, m) => { mbs[0].pull = m.teams[1][2]; }],
  ];
  for (const [what, ds, want, setup] of cases) {
    const { m } = duel(300);
    const thief = put(m.teams[0][2], 0, 10);
    Object.assign(thief.brain, { skillOk: true, skT: 0 });
    // Each power-up half a radian round from the last, so an aim picks one.
    const mbs = ds.map((d, i) => ({ x: d * Math.cos(i / 2), y: thief.chestY, z: 10 + d * Math.sin(i / 2), type: 'speed', taken: false, pull: null, spot: { tier: 0 } }));
    m.marbles.push(...mbs);
    setup?.(mbs, m);
    thief.brain.fight(dt);
    assert.equal(thief.cmd.q, want !== null, what);
    if (want !== null) {
      assert.deepEqual([thief.cmd.aim.x, thief.brain.skT], [mbs[want].x, 1], what);
      assert.equal(m.skill(thief, 'thief', 'q'), true, `${what}: the aim finds it`);
      assert.equal(mbs[want].pull, thief, what);
    } else assert.equal(thief.brain.skT, 0.6, what);
  }
  const { m } = duel(300, { world: 'test-flat' });
  const thief = put(m.teams[0][2], -12, 0);
  Object.assign(thief.brain, { skillOk: true, skT: 0 });
  m.marbles.push({ x: 12, y: 1, z: 0, type: 'speed', taken: false, pull: null, spot: { tier: 0 } });
  thief.brain.fight(dt);
  assert.deepEqual([thief.cmd.q, thief.brain.skT], [false, 0.6], 'the plinth in the way');
});

test('a carrier about to go down hands its Artifact to the healthiest teammate near it', () => {
  const { m, foe } = duel(300);
  const cap = put(m.teams[0][0], 0, 0);
  put(foe, 5, 0);
  put(m.teams[0][1], 3, 0).life = 70;
  put(m.teams[0][2], -3, 0).life = 80;
  cap.life = 30;
  Object.assign(cap.brain, { foe, react: 0, skillOk: false, puT: 9 });
  cap.brain.fight(dt);
  assert.equal(m.gems[0].holder, m.teams[0][2]);
  assert.equal(cap.brain.passT, 5);
});

test('attacking again after a break waits a drawn moment of at most 0.1 s, once, so mirrored duellists part', () => {
  const { bot } = duel(1.8);
  const waits = [];
  for (let k = 0; k < 6; k++) {
    bot.engaged = false;
    bot.react = 0;
    waits.push(ticksUntil(bot, (c) => c.atk));
  }
  assert.ok(waits.every((n) => n >= 1 && n <= 7), `${waits}`);
  assert.ok(new Set(waits).size > 1, `the pause is drawn: ${waits}`);
  // Attacking on, it does not pause again.
  assert.equal(ticksUntil(bot, (c) => c.atk), 1);
});
