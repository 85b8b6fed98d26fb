import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Vector3 } from 'three';
import { World } from './World.js';
import { setMaterialHook } from './chunkMaterials.js';

const near = (x, y) => Math.abs(x - y) < 1e-9;

test('chunks are binned into every 12 m cell their bounding square touches', () => {
  const w = new World('t');
  const c = w.addCyl({ x: 11, z: -1, r: 2, top: 0, nomesh: true });
  assert.deepEqual([c.gx0, c.gx1, c.gz0, c.gz1], [0, 1, -1, 0]);
  const keys = [...w.grid.cells.keys()].sort((a, b) => a - b);
  assert.deepEqual(keys, [0 * 4096 - 1, 0, 4096 - 1, 4096].sort((a, b) => a - b));
});

test('near reports each chunk once, in cell order and then insertion order', () => {
  const w = new World('t');
  const spanning = w.addBox({ x: 12, z: 12, hx: 3, hz: 3, top: 0, nomesh: true }); // cells (0..1, 0..1)
  const east = w.addBox({ x: 18, z: 6, hx: 1, hz: 1, top: 0, nomesh: true }); // cell (1, 0)
  const west = w.addBox({ x: 6, z: 18, hx: 1, hz: 1, top: 0, nomesh: true }); // cell (0, 1)
  const first = w.addBox({ x: 6, z: 6, hx: 1, hz: 1, top: 0, nomesh: true }); // cell (0, 0)
  assert.deepEqual(w.near(12, 12, 8), [spanning, first, west, east]);
  assert.deepEqual(w.near(18, 18, 1), [spanning], 'a chunk first met in a later cell still comes once');
  assert.equal(w.near(12, 12, 8, 2), w.bufs[2], 'each index has its own reused list');
  assert.deepEqual(w.near(500, 500, 3), []);
  assert.deepEqual(w.near(NaN, 0, 3), []);
  assert.equal(w.near(0, 0, 1e9).length, 4, 'a huge radius looks only where chunks are');
});

test('surface heights and nearest footprint points', async (t) => {
  const w = new World('t');
  const ramp = w.addBox({ x: 0, z: 0, hx: 2, hz: 4, top: 1, dy: 2, nomesh: true });
  const yawed = w.addBox({ x: 10, z: 0, hx: 1, hz: 2, top: 0, yaw: Math.PI / 2, nomesh: true });
  const isle = w.addIsle({ x: 30, z: 0, r: 4, top: 2, out: () => 0.5, hf: (dx) => dx * 0.1 });
  const flat0 = w.addBox({ x: 50, z: 0, hx: 1, hz: 0, top: 3, dy: 1, nomesh: true });
  const cases = [
    ['ramp centre', () => w.topAt(ramp, 0, 0), 1],
    ['ramp +hz end', () => w.topAt(ramp, 0, 4), 2],
    ['ramp −hz end', () => w.topAt(ramp, 1, -4), 0],
    ['ramp beyond its end stays at the end height', () => w.topAt(ramp, 0, 9), 2],
    ['island surface offset', () => w.topAt(isle, 31, 0), 2.1],
    ['a ramp of no length reads flat', () => w.topAt(flat0, 50, 0), 3],
  ];
  for (const [name, got, want] of cases) await t.test(name, () => assert.ok(near(got(), want), `${got()} ≠ ${want}`));

  await t.test('closest', () => {
    const out = { x: 0, z: 0, inside: false };
    assert.deepEqual({ ...w.closest(yawed, 10.5, 0.5, out) }, { x: 10.5, z: 0.5, inside: true });
    w.closest(yawed, 14, 0, out); // the yawed box runs 2 m along world x
    assert.ok(near(out.x, 12) && near(out.z, 0) && !out.inside);
    w.closest(isle, 40, 0, out); // outline at r·0.5
    assert.ok(near(out.x, 32) && !out.inside);
    w.closest(w.setFloor(0), 7, 8, out);
    assert.deepEqual({ ...out }, { x: 7, z: 8, inside: true });
  });

  await t.test('an island outline is never asked about the zero direction', () => {
    const seen = [];
    const c = w.addIsle({ x: 80, z: 0, r: 2, top: 0, out: (dx, dz) => (seen.push([dx, dz]), 1) });
    w.closest(c, 80, 0, { x: 0, z: 0, inside: false });
    assert.deepEqual(seen, [[1, 0]]);
  });
});

test('adding chunks', async (t) => {
  await t.test('ids count up, navV rises for walkable chunks only, and the record is filled', () => {
    const w = new World('t');
    const a = w.addBox({ x: 0, z: 0, hx: 1, hz: 2, top: 3, nomesh: true });
    const wall = w.addBox({ x: 0, z: 0, hx: 1, hz: 2, top: 3, walk: false, nomesh: true });
    const c = w.addCyl({ x: 0, z: 0, r: 2, top: 1, kind: 'built', team: 1, hp: 70, destructible: true, nomesh: true });
    assert.deepEqual([a.id, wall.id, c.id, w.nid, w.navV], [1, 2, 3, 4, 3]);
    assert.ok(near(a.br, Math.sqrt(5)));
    assert.deepEqual([a.baseTop, a.thick, a.alive, a.shakeT, a.links, a.linkV, a.kind], [3, 1, true, 0, null, 0, 'rock']);
    assert.deepEqual([c.kind, c.team, c.hp, c.destructible], ['built', 1, 70, true]);
    assert.equal(w.addIsle({ x: 0, z: 0, r: 4, top: 0 }).br, 5);
  });

  await t.test('a ramp mesh sits at (x, top − thick/2, z) and its top face follows the slope', () => {
    const w = new World('t');
    const c = w.addBox({ x: 5, z: -3, hx: 1, hz: 3, top: 2, dy: 1.5, thick: 0.5, yaw: 0.7, shadow: true });
    const m = c.mesh;
    assert.equal(m.parent, w.root);
    assert.deepEqual(m.position.toArray(), [5, 1.75, -3]);
    assert.equal(m.castShadow && m.receiveShadow, true);
    m.updateMatrixWorld();
    // The upper face lies in the ramp's surface, and the box's mid-plane
    // spans 2·hz horizontally.
    for (const z of [-0.5, 0.5]) {
      const p = new Vector3(0, 0.5, z * 0.8).applyMatrix4(m.matrixWorld);
      assert.ok(near(p.y, w.topAt(c, p.x, p.z)), `${p.y} vs ${w.topAt(c, p.x, p.z)}`);
      const e = new Vector3(0, 0, z).applyMatrix4(m.matrixWorld);
      assert.ok(near(Math.hypot(e.x - 5, e.z + 3), 3));
      assert.ok(near(w.topAt(c, e.x, e.z) - 0.25, e.y), 'the mid-plane ends half a thickness under the ramp ends');
    }
  });

  await t.test('a cylinder may hang a cone under it, apex down', () => {
    const w = new World('t');
    const c = w.addCyl({ x: 0, z: 0, r: 2, top: 4, thick: 2, under: 3 });
    const cone = c.mesh.children[0];
    c.mesh.updateMatrixWorld();
    const apex = new Vector3(0, 0.5, 0).applyMatrix4(cone.matrixWorld);
    assert.ok(near(apex.y, 4 - 2 - 3), `apex at ${apex.y}`);
    assert.equal(cone.material, w.mat('under'));
    assert.equal(w.addCyl({ x: 0, z: 0, r: 1, top: 0, nomesh: true }).mesh, null);
  });
});

test('mat keeps the first material made under a name', () => {
  const w = new World('t');
  const calls = [];
  setMaterialHook((m, tex, ts, pb) => calls.push([tex, ts, pb]));
  try {
    const a = w.mat('stone', '#ff0000', { tex: 'slate', emissive: 0x101010 });
    const b = w.mat('stone', '#00ff00');
    assert.equal(a, b);
    assert.equal(a.color.getHexString(), 'ff0000');
    assert.equal(a.roughness, 0.85);
    assert.equal(a.emissive.getHex(), 0x101010);
    assert.deepEqual(calls, [['slate', 0.22, undefined]]);
    assert.equal(w.mat('glass', '#ffffff', { phys: true }).type, 'MeshPhysicalMaterial');
  } finally {
    setMaterialHook(null);
  }
});
