import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from './Match.js';
import { recordingGame, registerMatchWorlds } from './matchFixture.js';
import { callAt, countStep, stageAt } from './matchClock.js';

registerMatchWorlds();

const dt = 1 / 60;
// The bots stand still: the clock is under test, and they would end the
// match long before its stages.
const watch = (world = 'match-flat', more = {}) => {
  const game = recordingGame();
  const m = new Match(game, { mode: 'watch', size: 1, world, seed: 3, ...more });
  for (const a of m.actors) a.brain = null;
  return { m, game };
};

test('the count-down lands on its ticks', () => {
  const { m, game } = watch();
  m.update(dt);
  assert.equal(m.state, 'intro', 'nothing until begin');
  m.begin();
  assert.deepEqual(game.of('banner')[0].slice(1), ['PLAY FAIR', 'Take their Artifact. Bring it back to yours.', 3.2]);
  assert.deepEqual(game.of('say')[0].slice(1), ['Play fair.', true]);
  const at = {};
  for (let n = 1; n <= 300; n++) {
    const before = game.of('banner').length;
    m.update(dt);
    if (game.of('banner').length > before) at[game.of('banner').at(-1)[1]] = n;
    if (n === 100) assert.ok(Math.abs(m.saluteT - (100 / 60 - 0.6)) < 1e-9);
  }
  assert.deepEqual(at, { 'GAME!': 193, 'SET!': 247, 'FIGHT!': 300 });
  assert.equal(m.state, 'play');
  assert.equal(m.saluteT, -1);
  assert.deepEqual(game.of('say').slice(1).map((e) => e.slice(1)), [['Game!', true], ['Set!', true], ['Fight!', true]]);
  assert.ok(game.of('play').some((e) => e[1] === 'start'));
  assert.deepEqual([countStep(1.8), countStep(1.79), countStep(0.9), countStep(0.01), countStep(0)], [0, 1, 1, 2, 3]);
});

test('stages at 120, 240 and 360 s of play, the call from 540 s', () => {
  const { m, game } = watch();
  const stages = [];
  m.world.onStage = (s) => stages.push([s, Math.round(m.time * 60)]);
  m.state = 'play';
  let calledAt = 0;
  for (let n = 1; n <= 720 * 60; n++) {
    m.update(dt);
    if (!calledAt && m.called) calledAt = n;
    if (n === 630 * 60) assert.ok(Math.abs(m.fuseReach() - 20.4) < 1e-6, `fuse at 10.5 min: ${m.fuseReach()}`);
  }
  assert.deepEqual(stages, [[1, 7200], [2, 14400], [3, 21600]]);
  assert.equal(calledAt, 540 * 60 + 1, 'the first tick past 540 s');
  assert.ok(Math.abs(m.fuseReach() - 54.4) < 1e-6);
  m.update(dt);
  assert.equal(m.world.danger, 2);
  const titles = game.of('banner').map((e) => e.slice(1));
  assert.deepEqual(titles.filter((b) => b[0].startsWith('STAGE')), [['STAGE 1', 'One', 3.5], ['STAGE 2', 'Two', 3.5], ['STAGE 3', 'Three', 3.5]]);
  assert.equal(titles.filter((b) => b[0] === 'THE ARTIFACTS CALL').length, 1);
  assert.deepEqual(game.of('feed').map((e) => e[1]), ['The Artifacts call to each other: bring them near and they combine']);
  // Past 12 minutes danger stays at 2 while the combine distance grows.
  assert.equal(Math.min(2, callAt(810)), 2);
  assert.equal(callAt(810), 3);
  assert.deepEqual([stageAt(119.99), stageAt(120), stageAt(359.9), stageAt(1e4)], [0, 1, 2, 3]);
});

test('no stage texts: the stage stays 0 but the call comes; escalation off: neither', () => {
  for (const [world, escalation, staged, calls] of [['match-calm', undefined, false, true], ['match-flat', false, false, false]]) {
    const { m } = watch(world, { escalation });
    const stages = [];
    m.world.onStage = (s) => stages.push(s);
    m.state = 'play';
    m.time = 539;
    for (let n = 0; n < 120; n++) m.update(dt);
    assert.equal(m.stage, 0, world);
    assert.equal(stages.length > 0, staged, world);
    assert.equal(m.called, calls, world);
    assert.equal((m.world.danger ?? 0) > 0, calls, world);
  }
});

test('one tick in its order: immunity and pings run down, Play God holds everything', () => {
  const { m } = watch();
  m.state = 'play';
  m.gems[0].immune = 0.01;
  m.pings.push({ x: 0, y: 0, z: 0, t: 0.02 });
  m.update(dt);
  assert.equal(m.gems[0].immune, 0);
  assert.equal(m.pings.length, 1);
  m.update(dt);
  assert.equal(m.pings.length, 0);
  const before = [m.time, m.world.time, m.frame];
  let godTicks = 0;
  m.godTick = () => godTicks++;
  m.god = { by: m.actors[0], t: 8, n: 8 };
  m.gems[1].immune = 1;
  m.update(dt);
  assert.equal(godTicks, 1);
  assert.deepEqual([m.time, m.world.time, m.frame], [before[0], before[1], before[2] + 1]);
  assert.equal(m.gems[1].immune, 1);
});
