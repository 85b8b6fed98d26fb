import { test } from 'node:test';
import assert from 'node:assert/strict';
import { propMesh, propModels } from './propModels.js';
import { cliffFace, iceArch, iceMonument, rock, tunnelBlock } from './propShapes.js';
import { allFinite } from './meshChecks.js';
import { meshField } from './meshField.js';

// Per model: distance at (0, centre height, 0), at (3, 5, −2), and the
// bounding radius. These must never drift: courses built from them are
// replayed in lockstep on two machines.
const PINNED = [[-1.192047182, -1.119792758, 39.277449315], [1.778844665, -3.475741207, 52.456365288], [-6.435587212, -12.594936304, 79.005429458], [-2.907909545, -5.23598785, 62.654168536], [-1.095132328, -3.947850815, 53.559765358], [-0.534859843, -5.591179159, 59.882931287], [0.525024764, -3.460476963, 57.137791708], [-2.54185202, -6.309465026, 69.588390918], [0.468722954, -8.76403559, 69.85009757], [-0.982320761, -2.038653687, 37.191265402], [-0.27018467, -0.520286313, 39.808374075], [-0.949951371, -2.808832198, 48.328014346], [7.073611953, 18.335186871, 49.51704271], [8.099333318, 18.508851216, 47.837719658], [3.600229441, -8.09524883, 53.881815114], [3.649434968, -7.240502377, 53.881815114], [2.735910232, -2.995430645, 33.828584879], [0.58530404, -0.927279592, 22.249282118], [0.780179198, 1.111935232, 18.677424278], [0.602181592, 2.91830705, 15.253006781], [4.794745409, -2.505539887, 41.126682764], [-0.517865308, -4.47454641, 32.214106365], [2.439248789, -0.392642104, 29.76040489], [0.421376287, 0.487033164, 21.379267359], [-4.860986356, -4.495874159, 109.823203975], [-4.60711832, -4.315293715, 92.76803193], [-4.313332646, -4.913103768, 88.829690124], [-4.188091644, -4.691534356, 96.74674703]];

test('28 props in their families, each the same on every build', () => {
  assert.equal(propModels.length, 28);
  const rebuilt = [];
  for (let k = 0; k < 12; k++) rebuilt.push(iceMonument(k));
  rebuilt.push(iceArch(0), iceArch(1), tunnelBlock(0), tunnelBlock(1));
  for (let k = 0; k < 8; k++) rebuilt.push(rock(k));
  for (let k = 0; k < 4; k++) rebuilt.push(cliffFace(k));
  propModels.forEach((m, i) => {
    assert.equal(m.kind, i < 16 ? 'ice' : 'rock', `kind ${i}`);
    const [a, b, R] = PINNED[i];
    assert.ok(Math.abs(m.sdf(0, m.cyl, 0) - a) < 1e-8, `model ${i} centre`);
    assert.ok(Math.abs(m.sdf(3, 5, -2) - b) < 1e-8, `model ${i} off-centre`);
    assert.ok(Math.abs(m.R - R) < 1e-8, `model ${i} radius`);
    for (const p of [[1, 2, 3], [-7, 20, 4], [0.5, 40, -11]]) assert.equal(rebuilt[i].sdf(...p), m.sdf(...p));
    assert.equal(m.cyl, (m.min[1] + m.max[1]) / 2);
    assert.equal(m.min[1], -1);
    assert.ok(m.wd > 0 && m.cell > 0);
  });
  assert.deepEqual(propModels.map((m) => m.gate !== null), propModels.map((_, i) => i >= 12 && i < 16));
  assert.equal(propModels[12].gate, 13);
  assert.ok(propModels[14].gate >= 22 && propModels[14].gate <= 27);
});

test('each box holds its whole model above the buried foot, and openings are clear', () => {
  for (const m of propModels) {
    const [x0, y0, z0] = m.min;
    const [x1, y1, z1] = m.max;
    const N = 24;
    for (let a = 0; a <= N; a++) {
      for (let b = 0; b <= N; b++) {
        const u = a / N;
        const v = b / N;
        const y = y0 + 1.5 + (y1 - y0 - 1.5) * u; // the bottom face cuts through the foot, buried in the ice
        for (const p of [[x0, y, z0 + (z1 - z0) * v], [x1, y, z0 + (z1 - z0) * v], [x0 + (x1 - x0) * v, y, z0],
          [x0 + (x1 - x0) * v, y, z1], [x0 + (x1 - x0) * u, y1, z0 + (z1 - z0) * v]]) {
          assert.ok(m.sdf(...p) > 0, `${m.kind} outside at ${p}`);
        }
      }
    }
    assert.ok(m.sdf(0, 0, 0) < 0 || m.gate !== null, 'solid at the foot');
  }
  // The spot in an arch's or tunnel's opening is free, its base is solid.
  for (const i of [12, 13, 14, 15]) {
    const m = propModels[i];
    assert.ok(m.sdf(0, m.gate, 0) > 0, `gate of ${i}`);
  }
  assert.ok(propModels[12].sdf(0, 2, propModels[12].wd - 7) < 0); // a leg
  assert.ok(propModels[14].sdf(0, 2, 0) < 0); // the base under the tunnel
});

test('propMesh meshes once, finite, its faces turned towards rising distance', () => {
  const m = propModels[19];
  const g = propMesh(19);
  assert.equal(propMesh(19), g);
  assert.equal(m.geo, g);
  assert.ok(g.index.count > 1000 && allFinite(g));
  const p = g.attributes.position.array;
  const ix = g.index.array;
  let out = 0;
  for (let i = 0; i < ix.length; i += 3) {
    const [a, b, c] = [ix[i] * 3, ix[i + 1] * 3, ix[i + 2] * 3];
    const u = [p[b] - p[a], p[b + 1] - p[a + 1], p[b + 2] - p[a + 2]];
    const v = [p[c] - p[a], p[c + 1] - p[a + 1], p[c + 2] - p[a + 2]];
    const n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];
    const l = Math.hypot(...n) || 1;
    const q = [0, 1, 2].map((k) => (p[a + k] + p[b + k] + p[c + k]) / 3);
    const s = (sg) => m.sdf(...q.map((x, k) => x + (sg * m.cell * n[k]) / l));
    if (s(1) > s(-1)) out++;
  }
  assert.ok(out / (ix.length / 3) > 0.99, `${out} of ${ix.length / 3}`);
  // Meshing again gives the same buffers, bit for bit.
  const again = meshField(m.sdf, m.min, m.max, m.mesh);
  assert.deepEqual(again.attributes.position.array, p);
  assert.deepEqual(again.index.array, ix);
  assert.equal(propMesh(28), null);
  assert.equal(propMesh(-1), null);
});
