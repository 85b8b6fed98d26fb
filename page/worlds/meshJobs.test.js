import { test } from 'node:test';
import assert from 'node:assert/strict';
import { composeShape } from './composeShape.js';
import { creatureShapes } from './creatureShapes.js';
import { fieldGeometry, meshField } from './meshField.js';
import { jobBuffers, meshJob } from './meshJobs.js';
import { propModels } from './propModels.js';
import { courseShape } from './white/courseShape.js';
import { segmentGround } from './white/segmentGround.js';

// What a worker hands back: a structured clone with every buffer moved.
function handedOver(parts) {
  const buffers = jobBuffers(parts);
  const copy = structuredClone(parts, { transfer: buffers });
  assert.ok(buffers.length > 0 && buffers.every((b) => b.byteLength === 0), 'every buffer transferred');
  return copy;
}

test('props, beasts and ground meshed as a worker does come out as the page meshes them', () => {
  const m = propModels[19];
  const prop = fieldGeometry(handedOver(meshJob('p19')).geo);
  const page = meshField(m.sdf, m.min, m.max, m.mesh);
  assert.deepEqual(prop.attributes.position.array, page.attributes.position.array);
  assert.deepEqual(prop.index.array, page.index.array);
  assert.ok(prop.boundingSphere.radius > 0);

  const wolf = handedOver(meshJob('cwolf'));
  for (const [name, r] of Object.entries(creatureShapes('wolf'))) {
    if (!r) {
      assert.equal(wolf[name], null, name);
      continue;
    }
    assert.deepEqual(wolf[name].position, composeShape(r[0], r[1], r[2]).attributes.position.array, name);
  }

  const ph = [0.3, 1.1, 2.2, 4, 5.5, 6.1];
  const course = structuredClone({ seed: 77, ph: Object.freeze(ph) });
  assert.deepEqual(handedOver(meshJob('g3', course)), segmentGround(courseShape(77, ph), 3));
});

test('coarse beast parts are the same shapes with far fewer triangles', () => {
  const fine = meshJob('cbear');
  const coarse = meshJob('kbear');
  for (const part of ['body', 'leg', 'jaw']) {
    assert.ok(coarse[part].index.length < 0.5 * fine[part].index.length, part);
    assert.ok(coarse[part].index.length > 0, part);
  }
});

test('job names that mean nothing give null', () => {
  const course = { seed: 1, ph: [0, 0, 0, 0, 0, 0] };
  for (const [name, c] of [['p28', null], ['q28', null], ['p-1', null], ['px', null], ['p1.5', null], ['cyeti', null], ['k', null],
    ['g3', null], ['g3', { seed: 1, ph: [0] }], ['g1.5', course], ['x1', course], [42, course], [null, null]]) {
    assert.equal(meshJob(name, c), null, String(name));
  }
});
