import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from '../physics/World.js';
import { skyRecord } from '../shell/skyRecord.js';
import { yawX, yawZ } from '../base/math.js';
import { worldCatalogue } from './worldCatalogue.js';
import { applyWorldSettings, worldSettings } from './worldSettings.js';
import { skyFor, worldSkies } from './worldSkies.js';
import { ringStarts, startRings } from './startRings.js';

const ids = Object.keys(worldCatalogue);

test('every world has a sky, settings and (but the glacier) start rings', () => {
  for (const id of ids) {
    assert.ok(worldSkies[id], id);
    assert.ok(worldSettings[id], id);
    assert.equal(!!startRings[id], id !== 'white', id);
    // The dressing reads every record without falling back on a colour.
    const read = skyRecord(worldSkies[id]);
    for (const key of ['top', 'bot', 'fog', 'envTop', 'envBot']) assert.equal(read[key], worldSkies[id][key], `${id} ${key}`);
  }
  assert.equal(worldSkies.training.sunCol, undefined);
  assert.equal(worldSkies.white.mid, '#fa73a0');
  assert.deepEqual(worldSkies.paint.bloom, { t: 1.6, s: 0.2 });
});

test('a world gets its own sky copy', () => {
  const a = skyFor('white');
  a.sun[0] = 9;
  a.fog = '#000000';
  assert.equal(worldSkies.white.sun[0], 0.8);
  assert.equal(skyFor('white').fog, '#e9bcc4');
  assert.equal(skyFor('nowhere'), null);
});

test('start rings put team 0 on the −x side and team 1 on the +x side, each facing the other side', () => {
  for (const id of Object.keys(startRings)) {
    const [s0, s1] = ringStarts(id, [1, 2]);
    assert.ok(s0.x < 0 && s1.x > 0, id);
    assert.ok(yawX(s0.yaw) > 0.99 && yawX(s1.yaw) < -0.99, id);
    assert.ok(!Object.is(s0.z, -0), id);
  }
  const nest = ringStarts('nest');
  assert.deepEqual([nest[0].x, nest[0].y, nest[0].z, nest[1].y], [-470, 113, 7, 108]);
  assert.ok(Math.abs(yawZ(nest[0].yaw) / yawX(nest[0].yaw) - 0.04) < 1e-12);
  assert.deepEqual(ringStarts('isles', [12.5, 14]).map((s) => s.y), [12.5, 14]);
  assert.deepEqual(ringStarts('spaceport').map((s) => [s.x, s.z]), [[-150, -27], [150, 27]]);
});

test('applying a world\'s settings writes its mode, rules and starts on a fresh World', () => {
  const cases = [
    // id, field, value
    ['white', 'mode', 'board'],
    ['city', 'mode', 'swim'],
    ['space', 'craft', 'pod'],
    ['isles', 'fallName', 'THE LAGOON'],
    ['tower', 'holdAggro', 30],
    ['silver', 'homeR', 4.5],
    ['training', 'canToggle', true],
    ['spaceport', 'hazardName', 'A FREIGHT SLED'],
    ['dragon', 'dive', true],
  ];
  for (const [id, key, value] of cases) {
    const w = applyWorldSettings(new World(id), id);
    assert.deepEqual(w[key], value, `${id} ${key}`);
    assert.equal(w.mode, worldCatalogue[id].mode, id);
  }
  const city = applyWorldSettings(new World('city'), 'city');
  assert.equal(city.floor.top, -70);
  assert.equal(city.starts[1].x, 227);
  // Copies: a match that shifts its rare queue leaves the table alone.
  const silver = applyWorldSettings(new World('silver'), 'silver');
  silver.rare.pop();
  assert.deepEqual(worldSettings.silver.rare, ['teamfreeze', 'god']);
  // Empty means no rare queue at all; unset leaves the match its own.
  assert.deepEqual(applyWorldSettings(new World('isles'), 'isles').rare, []);
  assert.equal(applyWorldSettings(new World('sky'), 'sky').rare, undefined);
  // Heights the layout decides are left for the layout.
  assert.deepEqual(applyWorldSettings(new World('tower'), 'tower').starts, []);
  assert.equal(applyWorldSettings(new World('tower'), 'tower', [3, 3]).starts[0].y, 3);
});
