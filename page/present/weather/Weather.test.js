import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PerspectiveCamera, Scene } from 'three';
import { Weather } from './Weather.js';
import { drift, wrap } from './weatherBox.js';
import { qualityPresets } from '../../shell/qualityPresets.js';

test('a coordinate that leaves the 60 m box comes back on the other side, however far it went', () => {
  for (const [v, want] of [[0, 0], [29.5, 29.5], [30, -30], [31, -29], [-31, 29], [-30, -30], [150, -30], [-95, 25]]) {
    assert.equal(wrap(v), want, String(v));
  }
});

test('points fall at their speed, drift with three times the wind and stay put in the world as the box follows the camera', () => {
  const box = new Float32Array([0, 0, 0, 29, -29, 0]);
  drift(box, 0.5, { speed: -5, wx: 2, wz: 0, mx: 0, my: 0, mz: 0 });
  assert.deepEqual([...box], [3, -2.5, 0, -28, 28.5, 0]);
  // The camera moved 4 m along z: the points move back by as much.
  drift(box, 0, { speed: -5, wx: 0, wz: 0, mx: 0, my: 0, mz: 4 });
  assert.deepEqual([...box.slice(0, 3)], [3, -2.5, -4]);
});

test('the cloud has the preset\'s size; the same kind every frame keeps it, a new kind re-scatters it, none removes it', () => {
  const scene = new Scene();
  const camera = new PerspectiveCamera();
  camera.position.set(100, 10, -50);
  let draws = 0;
  const w = new Weather(scene, qualityPresets.low, { rand: () => (draws++ % 97) / 97 });
  assert.equal(w.box.length, 3 * qualityPresets.low.weather);
  w.set('snow');
  assert.ok(scene.children.includes(w.points));
  const scattered = draws;
  for (let k = 0; k < 10; k++) {
    w.set('snow');
    w.update(1 / 60, camera, { x: 1, z: 0 });
  }
  assert.equal(draws, scattered, 'not rebuilt');
  assert.deepEqual(w.points.position.toArray(), [100, 10, -50], 'the box surrounds the viewer');
  assert.ok(w.box.every((v) => v >= -30 && v < 30));
  w.set('rain');
  assert.equal(draws, 2 * scattered);
  assert.equal(w.points.material.size, 0.12);
  w.set(null);
  assert.equal(scene.children.length, 0);
  w.set('fog'); // not a kind of weather
  assert.equal(scene.children.length, 0);
  const none = new Weather(scene, { weather: 0 });
  none.set('snow');
  none.update(1 / 60, camera, null);
  assert.equal(scene.children.length, 0, 'a zero budget shows nothing');
});
