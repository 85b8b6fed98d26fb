import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Box3, Vector3 } from 'three';
import { companion } from './companionModels.js';
import { hoverboard } from './hoverboard.js';

const size = (o) => new Box3().setFromObject(o).getSize(new Vector3());

test('the hoverboard: a 0.5 × 1.7 m deck in the colour given, thrusters glowing below', () => {
  const board = hoverboard('#3366cc');
  const s = size(board);
  assert.ok(Math.abs(s.x - 0.5) < 0.01 && Math.abs(s.z - 1.7) < 0.01, `${s.x} × ${s.z}`);
  const deck = board.children.find((m) => m.material.color.getHex() === 0x3366cc);
  assert.ok(deck && deck.material.metalness === 0.6);
  assert.ok(new Box3().setFromObject(board).min.y < -0.35, 'the cones point down');
  assert.equal(hoverboard(0x3366cc).children[0].material, deck.material);
});

test('companions: the falcon has wing pivots wl and wr; anything else is the tiger', () => {
  const falcon = companion('c_falcon');
  assert.ok(falcon.getObjectByName('wl') && falcon.getObjectByName('wr'));
  const body = size(falcon);
  assert.ok(body.z > 0.3 && body.z < 0.5, `falcon ${body.z} m long`);
  for (const id of ['c_tiger', undefined, 'zzz']) {
    const tiger = companion(id);
    assert.equal(tiger.name, 'c_tiger');
    const s = size(tiger);
    assert.ok(s.z > 0.6 && s.z < 0.85, `tiger ${s.z} m long`);
  }
});
