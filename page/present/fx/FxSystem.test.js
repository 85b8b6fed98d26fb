import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Scene } from 'three';
import { FxSystem } from './FxSystem.js';
import { Color } from 'three';
import { colourSlot, colourTable, effectHex } from './effectColour.js';
import { shakeAt } from './shakeLevel.js';
import { qualityPresets } from '../../shell/qualityPresets.js';

const near = (a, b, eps = 1e-6) => Math.abs(a - b) < eps;

test('shake: a strength that falls off to nothing at four radii and keeps the strongest event', () => {
  for (const [d, r, want] of [[10, 5.5, 0.5 * (1 - 10 / 22)], [22, 5.5, 0], [30, 5.5, 0], [0, 6, 0.5], [5, 0, 0]]) {
    assert.ok(near(shakeAt(d, r), want), `${d} m, radius ${r}`);
  }
  const fx = new FxSystem(new Scene(), qualityPresets.low);
  fx.cam.set(100, 0, 0);
  fx.shake(110, 0, 0, 5.5);
  assert.ok(near(fx.shakeAmt, 0.2727, 1e-4));
  fx.shake(120, 0, 0, 5.5); // weaker: keeps the stronger
  assert.ok(near(fx.shakeAmt, 0.2727, 1e-4));
  fx.update(0.1);
  assert.ok(near(fx.shakeAmt, 0.2727 - 0.15, 1e-4), 'decays 1.5 a second');
  fx.update(1);
  assert.equal(fx.shakeAmt, 0);
});

test('a ring grows and fades and is gone after about .42 s; its slot is reused', () => {
  const fx = new FxSystem(new Scene(), qualityPresets.low);
  fx.ring(0, 1, 0, '#ff8a2a', 5.5);
  const mesh = fx.rings.meshes[0];
  assert.ok(mesh.visible && near(mesh.scale.x, 0.3));
  fx.update(0.2);
  assert.ok(near(mesh.scale.x, 0.3 + 5.5 * 0.48, 1e-5));
  assert.ok(near(mesh.material.opacity, 0.9 * 0.52, 1e-5));
  fx.update(0.2);
  assert.equal(mesh.visible, true);
  fx.update(0.03);
  assert.equal(mesh.visible, false);
  assert.equal(fx.rings.live, 0);
  const count = fx.scene.children.length;
  for (let k = 0; k < 100; k++) fx.ring(k, 0, 0, 0x3dff5a, 2);
  assert.equal(fx.scene.children.length, count, 'a hundred rings, no new objects');
});

test('a line fades with the time it has left and folds away at the end; a flash drops a two-part bolt', () => {
  const fx = new FxSystem(new Scene(), qualityPresets.low);
  fx.cam.set(0, 0, 10);
  fx.line(0, 0, 0, 4, 0, 0, '#8fd0ff', 0.4);
  fx.update(0.1);
  const col = fx.lines.colAttr.array;
  const pos = fx.lines.posAttr.array;
  assert.ok(near(col[3], 0.75, 1e-5), 'alpha is time left over time');
  assert.ok(near(Math.abs(pos[1] - pos[4]), 0.14, 1e-5), 'its width lies across the view, not toward it');
  assert.ok(fx.lines.mesh.visible);
  fx.update(0.31);
  assert.equal(col[3], 0);
  assert.equal(fx.lines.mesh.visible, false);

  fx.flash(5, 0, 5);
  assert.equal(fx.lines.live, 2);
  const e = fx.lines.ends;
  assert.deepEqual([...e.slice(6, 9)], [5, 60, 5]);
  assert.deepEqual([...e.slice(15, 18)], [5, 0, 5]);
  const glow = fx.flashes.sprites[0];
  fx.update(0.175);
  assert.ok(near(glow.material.opacity, 0.5, 1e-5));
  fx.update(0.2);
  assert.equal(glow.visible, false);
  assert.equal(fx.lines.live, 0, 'the bolt lasts .25 s');
});

test('colours from tables and team records, kept as linear values; anything else draws white', () => {
  const cases = [['#ff8a2a', 0xff8a2a], ['#9FC4E8', 0x9fc4e8], [0x3dff5a, 0x3dff5a], ['red', 0xffffff],
    ['#12345g', 0xffffff], [undefined, 0xffffff], [-1, 0xffffff], ['<img src=x>', 0xffffff]];
  for (const [c, want] of cases) assert.equal(effectHex(c), want, String(c));
  const slot = colourSlot('#ff8a2a');
  assert.equal(colourSlot('#ff8a2a'), slot, 'converted once');
  const linear = new Color(0xff8a2a);
  assert.deepEqual([...colourTable.slice(3 * slot, 3 * slot + 3)], [linear.r, linear.g, linear.b].map(Math.fround));
  // More distinct colours than the table holds still draw right.
  for (let k = 0; k < 300; k++) colourSlot(k * 997);
  const late = colourSlot(0x123456);
  assert.equal(colourTable[3 * late + 1], Math.fround(new Color(0x123456).g));
});

test('every object the effects add leaves the scene on dispose', () => {
  const scene = new Scene();
  const fx = new FxSystem(scene, qualityPresets.ultra);
  assert.equal(fx.pool.n, 3600);
  assert.ok(scene.children.includes(fx.points));
  fx.puff(0, 0, 0, '#ffffff', 60, 9);
  fx.update(0.016);
  assert.equal(fx.points.visible, true);
  fx.dispose();
  assert.equal(scene.children.length, 0);
});
