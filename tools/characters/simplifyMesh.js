// Simplification by region with meshoptimizer: the face and hands get more
// of the triangle budget than their area would, since that is where a player
// looks. Region borders are locked so the pieces still meet, and the field's
// normals ride along as attributes so creases and rims are kept.
import { MeshoptSimplifier } from 'meshoptimizer';
import { fieldGradient } from './fieldGradient.js';

const NORMAL_WEIGHT = 0.25; // how much a normal change costs against position error
const MAX_ERROR = 0.05; // relative to the mesh extent; the triangle budget decides first

// regions: [{ test(x, y, z), tris }], the first whose test passes takes the triangle
export async function simplifyMesh(positions, indices, vZone, sdf, regions) {
  await MeshoptSimplifier.ready;
  const nv = positions.length / 3;
  const normals = new Float32Array(nv * 3);
  for (let v = 0; v < nv; v++) {
    const g = fieldGradient(sdf, positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]);
    normals.set(g.slice(0, 3), 3 * v);
  }
  const lists = regions.map(() => []);
  for (let t = 0; t < indices.length / 3; t++) {
    const a = 3 * indices[3 * t], b = 3 * indices[3 * t + 1], c = 3 * indices[3 * t + 2];
    const x = (positions[a] + positions[b] + positions[c]) / 3;
    const y = (positions[a + 1] + positions[b + 1] + positions[c + 1]) / 3;
    const z = (positions[a + 2] + positions[b + 2] + positions[c + 2]) / 3;
    lists[regions.findIndex((r) => r.test(x, y, z))].push(indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]);
  }
  const kept = [];
  let error = 0;
  regions.forEach((r, i) => {
    const [out, e] = MeshoptSimplifier.simplifyWithAttributes(new Uint32Array(lists[i]), positions, 3, normals, 3,
      [NORMAL_WEIGHT, NORMAL_WEIGHT, NORMAL_WEIGHT], null, r.tris * 3, MAX_ERROR, ['LockBorder']);
    error = Math.max(error, e);
    for (const v of out) kept.push(v);
  });
  // drop the vertices no triangle uses any more
  const remap = new Int32Array(nv).fill(-1);
  const pos = [], zone = [];
  const idx = new Uint32Array(kept.length);
  kept.forEach((v, i) => {
    if (remap[v] < 0) { remap[v] = pos.length / 3; pos.push(positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]); zone.push(vZone[v]); }
    idx[i] = remap[v];
  });
  return { positions: new Float32Array(pos), indices: idx, vZone: new Uint8Array(zone), error: error * MeshoptSimplifier.getScale(positions, 3) };
}
