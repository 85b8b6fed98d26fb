import { test } from 'node:test';
import assert from 'node:assert/strict';
import { AdditiveBlending, Matrix4, PerspectiveCamera } from 'three';
import { checksum } from '../../match/checksum.js';
import { Match } from '../../match/Match.js';
import '../registerWorlds.js';
import { propModels } from '../propModels.js';

// In Node there is no worker: the scenery meshes a job a frame on the page,
// the path a browser without workers takes.
const live = (b) => b._instanceInfo.filter((i) => i.active).length;

function streamAll(m, camera, app) {
  const sc = m.world.vis.scenery;
  let frames = 0;
  do {
    m.world.frame(app, camera, 1 / 60);
    frames++;
  } while (sc.waiting() > 0 && frames < 1500);
  assert.equal(sc.waiting(), 0, `still waiting after ${frames} frames`);
}

test('streamed scenery shows every kept segment through its batches, and drops what falls behind', () => {
  const m = new Match(null, { mode: 'watch', size: 5, diff: 'medium', world: 'white', seed: 3 });
  m.state = 'play';
  const before = [m.rng.state(), checksum(m)];
  const camera = new PerspectiveCamera(60, 1.6, 1, 1000);
  camera.position.set(0, 20, 0);
  const app = { spec: { x: 0, y: 20, z: 0 }, match: m };
  const root = m.world.root;
  const batch = (name) => root.children.find((n) => n.name === name);
  const sc = m.world.vis.scenery;
  const count = () => {
    let props = 0;
    let beasts = 0;
    for (const rec of sc.groups.values()) {
      assert.ok(rec.shown && rec.slot >= 0, `segment ${rec.i} shown`);
      props += rec.props.size;
      if (rec.beastAt) beasts++;
      for (const o of m.world.course.segs.get(rec.i).objs) assert.ok(o.gone || rec.props.has(o));
    }
    assert.equal(live(batch('white-props-ice')) + live(batch('white-props-rock')), props);
    assert.equal(live(batch('white-frozen-fur')), beasts);
    return props;
  };
  streamAll(m, camera, app);
  assert.ok(count() > 20);
  assert.ok(batch('white-ground-floor') && root.children.length < 40, 'batches, not a mesh per piece');

  // A prop that topples tilts; one that has landed leaves its batch.
  const rec = [...sc.groups.values()].find((r) => r.props.size >= 2);
  const [[o1, id1], [o2]] = rec.props;
  const b1 = batch(o1.m < 16 ? 'white-props-ice' : 'white-props-rock');
  const still = b1.getMatrixAt(id1, new Matrix4()).clone();
  o1.fall = { t: 1, total: 3, dir: 1 };
  o2.gone = true;
  m.world.frame(app, camera, 1 / 60);
  assert.notDeepEqual(b1.getMatrixAt(id1, new Matrix4()).elements, still.elements);
  assert.equal(rec.props.has(o2), false);
  o1.fall = null;
  count();

  // Props far from the eye draw their far meshes, near ones their own.
  const ice = batch('white-props-ice');
  let far = 0;
  let near = 0;
  for (const r of sc.groups.values()) {
    for (const [o, id] of r.props) {
      if (o.m >= 16) continue;
      const d = Math.hypot(o.x - camera.position.x, o.y - camera.position.y, o.z - camera.position.z);
      const tris = ice.getGeometryRangeAt(ice.getGeometryIdAt(id)).count;
      const own = propModels[o.m].geo.index.count;
      if (d > 500) far += tris < own / 3 ? 1 : -100;
      if (d < 380) near += tris === own ? 1 : -100;
    }
  }
  assert.ok(far > 0 && near > 0, `${far} far, ${near} near`);

  // Ten segments on: those behind are dropped and their slots reused.
  camera.position.x = app.spec.x = 1600;
  streamAll(m, camera, app);
  assert.ok(Math.min(...sc.groups.keys()) >= 7);
  count();
  assert.deepEqual([m.rng.state(), checksum(m)], before, 'the simulation never sees the scenery');
  m.dispose();
});

test('the watched match rides its camera with the pack; the menu backdrop keeps its own', () => {
  const m = new Match(null, { mode: 'watch', size: 5, diff: 'medium', world: 'white', seed: 5 });
  m.state = 'play';
  const camera = new PerspectiveCamera(60, 1.6, 1, 1000);
  for (const [app, moves] of [[{ spec: { x: 0, y: 40, z: 0 }, match: m }, true], [{ spec: { x: 0, y: 40, z: 0 }, match: null, back: m }, false]]) {
    camera.position.set(-500, 60, 7);
    m.world.frame(app, camera, 0.5);
    assert.equal(camera.position.x !== -500, moves);
  }
  m.dispose();
});

test('each Artifact wears a soft blue halo that hides with it; at dusk a lit board shows a soft spark that grows with distance', () => {
  const m = new Match(null, { mode: 'watch', size: 5, diff: 'medium', world: 'white', seed: 5 });
  const camera = new PerspectiveCamera(60, 1.6, 1, 1000);
  camera.position.set(-40, 20, 0);
  const app = { spec: { x: -40, y: 20, z: 0 }, match: null };
  const glows = () => m.world.root.children.filter((n) => n.isSprite);
  m.syncVisuals(1 / 60);
  m.world.frame(app, camera, 1 / 60);
  const halos = glows().filter((s) => s.visible);
  assert.equal(halos.length, 2, 'two halos and no sparks by day');
  assert.ok(halos.every((s) => s.material.map && s.material.blending === AdditiveBlending && !s.material.depthWrite));
  assert.deepEqual(halos[0].position.toArray(), m.gems[0].mesh.position.toArray());
  m.gems[0].holder.mech = { speed: 1 };
  m.syncVisuals(1 / 60);
  m.world.frame(app, camera, 1 / 60);
  assert.equal(halos[0].visible, false, 'hidden with its gem');

  m.world.dim = 0.6;
  m.world.frame(app, camera, 1 / 60);
  const sparks = glows().filter((s) => s.visible && !halos.includes(s));
  assert.equal(sparks.length, m.actors.filter((a) => a.alive).length);
  const width = (a) => sparks.find((s) => Math.abs(s.position.x - a.pos.x) < 1e-9 && Math.abs(s.position.z - a.pos.z) < 1e-9).scale.x;
  const byDistance = [...m.actors].sort((a, b) => camera.position.distanceTo(a.pos) - camera.position.distanceTo(b.pos));
  const near = byDistance[0];
  const far = byDistance.at(-1);
  assert.ok(width(near) >= 1.6 && width(near) <= width(far) && width(far) <= 16);
  m.dispose();
});
