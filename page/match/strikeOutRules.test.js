import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from './Match.js';
import { recordingGame, registerMatchWorlds, player } from './matchFixture.js';

registerMatchWorlds();

function playing(role = 'thief') {
  const game = recordingGame();
  const m = new Match(game, { mode: 'custom', size: 3, world: 'match-flat', seed: 8, player: player('Ann', role) });
  m.state = 'play';
  return { m, game, me: m.human };
}

const put = (a, x, y, z) => {
  a.pos.x = x;
  a.pos.y = y;
  a.pos.z = z;
};

test('strike-out: the victim, the striker, the feed and the Artifact going home', () => {
  const { m, game, me } = playing();
  const [cap1, arch1, thief1] = m.teams[1];
  m.gems[1].holder = me;
  me.add('speed', 4);
  me.shieldN = 2;
  me.barrier = 1;
  put(me, 0, 0, 0);
  m.strikeOut(me, arch1, 'glass');
  assert.equal(me.alive, false);
  assert.equal(me.respT, 5);
  assert.equal(me.stats.out, 1);
  assert.equal(arch1.stats.ko, 1);
  assert.deepEqual([me.fxs, me.shieldN, me.barrier], [{}, 0, 0]);
  assert.deepEqual(game.of('feed')[0].slice(1), ['BOT 4 strikes out ANN!', 'bad']);
  assert.deepEqual(game.of('banner').at(-1).slice(1), ['STRIKE OUT!', 'You regenerate in 5 seconds', 2.5]);
  assert.equal(m.gems[1].holder, arch1, 'to the striker of its team');
  assert.equal(m.gems[1].immune, 1.4);
  assert.deepEqual(game.of('feed')[1].slice(1), [`The ${m.colors[1].name} Artifact returns to BOT 4`, 'bad']);
  m.strikeOut(me, thief1);
  assert.equal(me.stats.out, 1, 'already out');
  // A striker of the other team (or none): the nearest member, dead last.
  const b = playing();
  const [c1, a1, t1] = b.m.teams[1];
  b.m.gems[1].holder = b.me;
  put(b.me, 0, 0, 0);
  put(c1, 30, 0, 0);
  put(a1, 2, 0, 0);
  put(t1, 10, 0, 0);
  a1.alive = false;
  b.m.strikeOut(b.me, null, 'THE SPIKES');
  assert.equal(b.m.gems[1].holder, t1);
  assert.deepEqual(b.game.of('feed')[0].slice(1), ['THE SPIKES strikes out ANN!', '']);
});

test('a damage kind never names the strike-out: the world hazard does', () => {
  for (const kind of ['crash', 'glass', 'world', 'burn', undefined, '']) {
    const { m, game, me } = playing();
    m.strikeOut(me, null, kind);
    assert.equal(game.of('feed')[0][1], 'THE FLATS strikes out ANN!', String(kind));
  }
});

test('Sudden Death and Full-Game Flight outlast a strike-out', () => {
  const { m, me } = playing();
  me.sudden = true;
  me.flightAll = true;
  me.fxs = { frozen: Infinity, wings: Infinity, slow: 2 };
  m.strikeOut(me, null, null);
  assert.deepEqual(me.fxs, { frozen: Infinity, wings: Infinity });
});

test('a struck-out captain keeps his Artifact; regenerated, it is easier to take', () => {
  const { m, game, me } = playing('captain');
  const thief1 = m.teams[1][2];
  put(me, 0, 0, 0);
  m.strikeOut(me, thief1);
  assert.equal(m.gems[0].holder, me);
  put(thief1, me.respPos.x + 1, 0, me.respPos.z);
  assert.equal(m.tryGrab(thief1), false, 'no taking from a holder who is out');
  assert.deepEqual([me.respPos.x, me.respPos.z], [-40, 0], 'within 51 m of home: the start');
  for (let i = 0; i < 5 * 60 + 1 && !me.alive; i++) m.update(1 / 60);
  assert.equal(me.alive, true);
  assert.equal(me.life, me.maxLife);
  assert.ok(Math.abs(me.pos.y - 0.05) < 1e-9);
  assert.equal(me.easyT, 3);
  assert.ok(Math.abs(me.yaw - m.world.starts[1].yaw) > -1, 'facing defined');
  assert.ok(Number.isFinite(me.yaw));
  put(thief1, me.pos.x + 4.5, 0, me.pos.z);
  assert.equal(m.tryGrab(thief1), true, '4.5 m: inside 2.6 × 1.9');
  void game;
});

test('regeneration point: a fall rises to the last ground, else the start height', () => {
  const { m, me } = playing();
  const asked = [];
  m.world.respawnPoint = (...args) => {
    asked.push(args);
    return { x: 1, y: 2, z: 3 };
  };
  const cases = [
    [-30, { top: 7, alive: true }, 7], // a fall: the last piece stood on
    [-30, m.world.floor, 0], // the floor does not count: the start's height
    [-30, null, 0],
    [5, { top: 7 }, 5], // no fall: where it was
  ];
  for (const [y, ground, want] of cases) {
    put(me, 60, y, 0);
    me.lastGround = ground;
    m.respawnPos(me);
    assert.deepEqual(asked.at(-1).slice(0, 5), [0, 60, want, 0, 45], `y ${y}, ${want}`);
    assert.equal(asked.at(-1)[5], me);
  }
  // Regenerating on the enemy start itself still faces somewhere definite.
  const s1 = m.world.starts[1];
  me.alive = false;
  me.respPos = { x: s1.x, y: s1.y, z: s1.z };
  m.respawn(me);
  assert.ok(Number.isFinite(me.yaw));
  assert.deepEqual([me.pos.x, me.vel.y, me.alive], [s1.x, 0, true]);
});
