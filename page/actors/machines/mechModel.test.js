import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Box3 } from 'three';
import { mechTable } from '../../match/tables/mechTable.js';
import { animateMech } from './animateMech.js';
import { mechModel } from './mechModel.js';

const drawCalls = (root) => {
  let n = 0;
  root.traverseVisible((o) => { if (o.isMesh) n++; });
  return n;
};

test('every mech builds standing on its feet, about 8 m tall, in a bounded number of draw calls', () => {
  for (const rec of mechTable) {
    const m = mechModel(rec, '#c03030', '#f0d040');
    const box = new Box3().setFromObject(m);
    assert.ok(Math.abs(box.min.y) < 0.05, `${rec.name} feet at ${box.min.y}`);
    assert.ok(box.max.y > 6.5 && box.max.y < 9, `${rec.name} top at ${box.max.y}`);
    assert.equal(m.j.core.position.y, 4.62);
    assert.equal(!!m.j.jaw, !!rec.jaws);
    assert.ok(drawCalls(m) <= 7, `${rec.name}: ${drawCalls(m)}`);
  }
});

test('the long blades reach ahead 0.62 × reach; a parked mech has dark eyes; one draw call a material', () => {
  const rec = mechTable[8];
  const m = mechModel(rec, '#c03030', '#f0d040');
  const box = new Box3().setFromObject(m);
  assert.ok(-box.min.z > 0.62 * rec.w.reach, `blade tip at ${box.min.z}`);
  assert.ok(Object.values(m.meshes).every((mesh) => mesh.isSkinnedMesh && mesh.skeleton === m.skeleton));
  assert.equal(drawCalls(m), Object.keys(m.meshes).length);
  assert.equal(mechModel(rec, '#c03030', '#f0d040').meshes.glow.material.emissiveIntensity, 4);
  assert.equal(mechModel(rec, '#c03030', '#f0d040', false).meshes.glow.material.emissiveIntensity, 0);
});

test('animateMech eases into the air at min(1, 4·dt) and holds still with no time', () => {
  const m = mechModel(mechTable[0], '#c03030', '#f0d040');
  animateMech(m, 0.1, 10, false, 0);
  assert.ok(Math.abs(m.air - 0.4) < 1e-9);
  for (let i = 0; i < 60; i++) animateMech(m, 1 / 60, 10, false, 0);
  assert.ok(m.air > 0.98 && m.j.wingR.rotation.y > -0.03);
  const clock = m.clock;
  animateMech(m, 0, 10, true, 0);
  animateMech(m, Number.NaN, Number.NaN, true, Number.NaN);
  assert.equal(m.clock, clock);
  assert.ok(Number.isFinite(m.j.core.position.y) && Number.isFinite(m.j.armR.rotation.x));
});
