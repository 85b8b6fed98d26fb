import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { PerspectiveCamera } from 'three';
import { checksum } from '../../match/checksum.js';
import { Match } from '../../match/Match.js';
import { World } from '../../physics/World.js';
import { matchRng } from '../../match/seededRng.js';
import { builderFor, buildWorld } from '../builderRegistry.js';
import '../registerWorlds.js';

const cfg = { mode: 'watch', size: 5, diff: 'medium', world: 'white', seed: 3 };

test('the scenery step draws nothing from the match generator and changes no layout', () => {
  const states = [];
  const spots = [];
  for (const bare of [true, false]) {
    const rng = matchRng(11);
    const w = new World('white');
    buildWorld(w, rng, cfg, { actors: [], rng }, bare);
    states.push(rng.state());
    spots.push(JSON.stringify([w.starts, w.spots]));
    if (!bare) assert.equal(typeof w.frame, 'function');
  }
  assert.equal(states[0], states[1]);
  assert.equal(spots[0], spots[1]);
});

test('the layout installs nothing that draws; the views give the HUD and the menu camera their hooks, bare or not', () => {
  const views = ['gauge', 'mapView', 'drawMap', 'backdropFocus'];
  const laid = new World('white');
  const rng = matchRng(11);
  builderFor('white').layout(laid, rng, cfg, { actors: [], rng });
  for (const hook of views) assert.ok(!laid[hook], hook);
  const w = buildWorld(new World('white'), matchRng(11), cfg, { actors: [], rng: matchRng(11) }, true);
  for (const hook of views) assert.ok(w[hook], hook);
  const at = w.mapView({ pos: { x: 100 } }, false);
  assert.deepEqual([at.x, at.span], [280, 900]);
  const focus = {};
  assert.equal(w.backdropFocus(focus), true);
  assert.ok(Number.isFinite(focus.x + focus.y + focus.z));
});

test('scenery frames stream segment groups without touching the simulation', () => {
  const m = new Match(null, cfg);
  m.state = 'play';
  for (let k = 0; k < 30; k++) m.update(1 / 60);
  const before = [m.rng.state(), checksum(m), JSON.stringify(m.world.spots)];
  const camera = new PerspectiveCamera(60, 1.6, 1, 1000);
  camera.position.set(0, 20, 0);
  const app = { spec: { x: 0, y: 20, z: 0 } };
  for (let f = 0; f < 30; f++) m.world.frame(app, camera, 1 / 60);
  assert.deepEqual([m.rng.state(), checksum(m), JSON.stringify(m.world.spots)], before);
  assert.equal(camera.far, 9000);
  assert.ok(m.world.vis.scenery.groups.size >= 18);
  m.dispose();
});

// A match in play with a spy for damage and toasts.
// The riders coast without their bots, so the pack and what it meets
// depend on the course alone.
function playing(extra = {}) {
  const m = new Match(null, { ...cfg, ...extra });
  for (const a of m.actors) a.brain = null;
  m.hits = [];
  m.toasts = [];
  m.damage = (a, n) => m.hits.push(m.world.hazardName);
  m.toast = (a, text) => m.toasts.push(text);
  m.state = 'play';
  return m;
}

test('holding both Artifacts wins after 8 s through home, and a break restarts the count', () => {
  const m = playing({ escalation: false });
  const a = m.teams[0][0];
  const [g0, g1] = m.gems;
  g0.holder = a;
  g1.holder = a;
  for (let k = 0; k < 474; k++) m.update(1 / 60); // 7.9 s
  assert.equal(m.state, 'play');
  g1.holder = m.teams[1][0];
  m.update(1 / 60);
  g1.holder = a;
  for (let k = 0; k < 479; k++) m.update(1 / 60);
  assert.equal(m.state, 'play');
  m.update(1 / 60);
  assert.equal(m.state, 'end');
  assert.equal(m.winner, 0);
  assert.ok(m.world.won && m.world.winT === 0);
  assert.equal(m.toasts.filter((t) => t.startsWith('You hold both Artifacts')).length, 2);
});

test('stage hazards start in their stages', () => {
  const m = playing();
  const vis = m.world.vis;
  const run = (s) => {
    for (let k = 0; k < 60 * s; k++) m.update(1 / 60);
  };
  m.time = 100;
  run(15);
  assert.equal(m.stage, 0);
  assert.equal(vis.hz.cracks.length + vis.course.falls.length + vis.hz.shards.length, 0);
  m.time = 119;
  run(14); // stage 1 from 120 s: the first crack at 12 s
  assert.equal(m.stage, 1);
  assert.ok(vis.hz.cracks.length >= 1);
  assert.equal(vis.hz.shards.length, 0);
  assert.equal(m.world.weather, null);
  m.time = 239;
  run(7); // stage 2: falling ice from 5 s and snow
  assert.equal(m.stage, 2);
  assert.equal(m.world.weather, 'snow');
  assert.equal(vis.bs.clock, null);
  m.time = 359;
  run(4);
  assert.equal(m.stage, 3);
  assert.ok(vis.bs.clock > 2);
  run(30);
  assert.ok(vis.bs.list.length >= 1, 'the bear breaks out');
  assert.equal(vis.bs.list[0].kind, 'bear');
  assert.ok(m.world.dim > 0.6);
});

test('a whole headless match in the glacier is the same twice', () => {
  const runner = fileURLToPath(new URL('../../../tools/run-match.mjs', import.meta.url));
  const run = () => execFileSync(process.execPath, [runner, '--world', 'white', '--seed', '3', '--ticks', '3000'], { encoding: 'utf8' })
    .split('\n').filter((l) => l.startsWith('tick ') || l.startsWith('world ')).join('\n');
  const a = run();
  assert.match(a, /world white/);
  assert.equal(run(), a);
});
