import { test } from 'node:test';
import assert from 'node:assert/strict';
import { AdditiveBlending } from 'three';
import { Match } from './Match.js';
import { disposeGem, gemModel } from './gemVisuals.js';
import { registerMatchWorlds, player, recordingGame } from './matchFixture.js';

registerMatchWorlds();

const cutOf = (gem) => gem.mesh.userData.core.children.map((c) => c.geometry.type).join('+');

test('gem cuts: the human\'s cut shapes its own team\'s Artifact only', () => {
  const cases = [[null, 'OctahedronGeometry'], ['g_ruby', 'DodecahedronGeometry'], ['g_sapphire', 'IcosahedronGeometry'],
    ['g_diamond', 'CylinderGeometry+ConeGeometry']];
  for (const [cut, want] of cases) {
    const m = new Match(null, { mode: 'quick', world: 'match-flat', seed: 1, player: player('Ann', 'captain', { look: { cut } }) });
    assert.equal(cutOf(m.gems[0]), want, String(cut));
    assert.equal(cutOf(m.gems[1]), 'OctahedronGeometry');
    m.dispose();
  }
  const watched = new Match(null, { mode: 'watch', world: 'match-flat', seed: 1 });
  assert.equal(cutOf(watched.gems[0]), 'OctahedronGeometry');
});

test('syncVisuals floats the gems, orbits a pair, hides them in a mech', () => {
  const m = new Match(null, { mode: 'quick', world: 'match-flat', seed: 1, player: player('Ann', 'captain') });
  const me = m.human;
  m.syncVisuals(0.016);
  const g = m.gems[0].mesh;
  assert.ok(Math.abs(g.position.y - (me.pos.y + me.hgt + 0.75)) <= 0.08 + 1e-9);
  assert.equal(g.position.x, me.pos.x);
  m.gems[1].holder = me;
  m.syncVisuals(0.016);
  const [a, b] = m.gems.map((x) => x.mesh.position);
  assert.ok(Math.abs(Math.hypot(a.x - b.x, a.z - b.z) - 1) < 1e-9, 'half a turn apart on a .5 m circle');
  me.easyT = 2;
  m.syncVisuals(0.016);
  assert.equal(g.scale.x, 1.5);
  me.mech = { speed: 10 };
  m.syncVisuals(0.016);
  assert.equal(g.visible, false);
});

test('ping marks the crosshair point on the map and tells the team', () => {
  const game = recordingGame();
  const m = new Match(game, { mode: 'quick', world: 'match-flat', seed: 1, player: player('Ann', 'captain') });
  const me = m.human;
  me.cmd.aim = { x: me.pos.x + 10, y: -10, z: me.pos.z };
  m.ping(me);
  const p = m.pings[0];
  assert.ok(Math.abs(p.y - 1) < 0.05, 'one above the ground hit');
  assert.equal(p.t, 6);
  me.cmd.aim = { x: me.pos.x, y: 500, z: me.pos.z };
  m.ping(me);
  assert.ok(Math.abs(m.pings[1].y - (me.chestY + 31)) < 1e-6, 'nothing within 120: 30 ahead');
  assert.deepEqual(game.of('chat')[0].slice(1), ['Ann', 'Ping!']);
  m.update(6);
  assert.equal(m.pings.length, 0);
});

test('every gem, the showroom\'s too, carries a soft additive halo in its colour that goes with it', () => {
  const gem = gemModel('#ff4040', 'g_ruby');
  const halo = gem.userData.halo;
  assert.ok(halo.isSprite && halo.parent === gem && halo.parent !== gem.userData.core, 'beside the spinning core, not in it');
  assert.equal(halo.material.blending, AdditiveBlending);
  assert.equal(halo.material.depthWrite, false);
  assert.equal(halo.material.color.getHex(), 0xff4040);
  let freed = 0;
  halo.material.addEventListener('dispose', () => freed++);
  disposeGem(gem);
  assert.equal(freed, 1);
});
