// One character from its field to GLB bytes: mesh the field, colour it by
// zones, simplify it within the triangle budget, weight it to the skeleton,
// add the eyes and bake the clips. The model stands on y = 0.
import { characterBody } from './characterBody.js';
import { surfaceNets } from './surfaceNets.js';
import { zoneSplit } from './zoneSplit.js';
import { simplifyMesh } from './simplifyMesh.js';
import { fieldNormals } from './fieldNormals.js';
import { vertexColours } from './vertexColours.js';
import { skinWeights } from './skinWeights.js';
import { eyeMesh } from './eyeMesh.js';
import { makeRig } from './rig.js';
import { clipTable } from './clipTable.js';
import { bakeClips } from './bakeClips.js';
import { writeGlb } from './writeGlb.js';

// Meshing settings: grid step (m), the sampled box (m) and the body's
// triangle budget split by region.
export const MESHING = Object.freeze({
  cell: 0.0036,
  box: Object.freeze([-0.75, -0.012, -0.26, 0.75, 1.86, 0.3]),
  tris: 9000,
  headShare: 0.27,
  handShare: 0.1,
});

const hexSrgb = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16) / 255);

export async function buildCharacter(kind, opts = {}) {
  const M = { ...MESHING, ...opts };
  const t0 = performance.now();
  const body = characterBody(kind);
  const { P } = body;
  const fine = surfaceNets(body.sdf, M.box, M.cell);
  const split = zoneSplit(body, fine.positions, fine.indices, M.cell);
  const B = Object.fromEntries(body.skeleton.map((b) => [b.name, b.head]));
  const neckCut = (P.neck[1] + P.head[1]) / 2 + 0.02;
  // hands: past the wrist along the forearm and within a hand's length of it
  const nearHand = (x, y, z) => ['Left', 'Right'].some((pre) => {
    const W = B[pre + 'Hand'], E = B[pre + 'ForeArm'];
    const dx = x - W[0], dy = y - W[1], dz = z - W[2];
    return dx * (W[0] - E[0]) + dy * (W[1] - E[1]) + dz * (W[2] - E[2]) > -0.0005 && Math.hypot(dx, dy, dz) < 0.22;
  });
  const simp = await simplifyMesh(split.positions, split.indices, split.vZone, body.sdf, [
    { test: (x, y) => y > neckCut, tris: Math.round(M.tris * M.headShare) },
    { test: nearHand, tris: Math.round(M.tris * M.handShare) },
    { test: () => true, tris: Math.round(M.tris * (1 - M.headShare - M.handShare)) },
  ]);
  const t1 = performance.now();

  const boneIndex = Object.fromEntries(body.skeleton.map((b, i) => [b.name, i]));
  const normals = fieldNormals(body.sdf, simp.positions);
  const { joints, weights } = skinWeights(body.parts, simp.positions, boneIndex);
  // stand the soles on y = 0: shift the mesh, the bones and the clips alike
  let ymin = Infinity;
  for (let i = 1; i < simp.positions.length; i += 3) ymin = Math.min(ymin, simp.positions[i]);
  const shift = (v) => [v[0], v[1] - ymin, v[2]];
  const positions = new Float32Array(simp.positions);
  for (let i = 1; i < positions.length; i += 3) positions[i] -= ymin;
  const skeleton = body.skeleton.map((b) => ({ ...b, head: shift(b.head) }));

  const eyeParts = body.eyes.map((e) => eyeMesh(shift(e.centre), e.radius, hexSrgb(P.iris)));
  const eyes = mergeEyes(eyeParts, boneIndex.Head);

  const rig = makeRig(body.skeleton);
  const clips = bakeClips(rig, clipTable(rig, kind), ymin);
  let height = 0;
  for (let i = 1; i < positions.length; i += 3) height = Math.max(height, positions[i]);
  const clipInfo = Object.fromEntries(clips.map((c) => [c.name, { duration: c.duration, speed: +c.speed.toFixed(3) }]));
  const glb = await writeGlb({
    kind, skeleton,
    body: { positions, normals, colors: vertexColours(P.colors, simp.vZone), joints, weights, indices: simp.indices },
    eyes, clips,
    extras: { height: +height.toFixed(4), clips: clipInfo },
  });
  const t2 = performance.now();
  return {
    glb,
    stats: {
      triangles: simp.indices.length / 3 + eyes.indices.length / 3,
      vertices: positions.length / 3 + eyes.positions.length / 3,
      bytes: glb.byteLength,
      bones: skeleton.length,
      clips: clips.map((c) => c.name),
    },
    detail: {
      fineTriangles: fine.indices.length / 3, simplifyError: +simp.error.toFixed(5), height: +height.toFixed(3),
      legReach: Math.max(...clips.map((c) => c.reach)), ms: { mesh: Math.round(t1 - t0), rest: Math.round(t2 - t1) },
    },
  };
}

// Both eyes as one mesh, weighted wholly to the head.
function mergeEyes(list, head) {
  const nv = list.reduce((n, e) => n + e.positions.length / 3, 0);
  const out = {
    positions: new Float32Array(nv * 3), normals: new Float32Array(nv * 3), colors: new Uint8Array(nv * 4),
    joints: new Uint8Array(nv * 4), weights: new Uint8Array(nv * 4),
    indices: new Uint16Array(list.reduce((n, e) => n + e.indices.length, 0)),
  };
  let v = 0, i = 0;
  for (const e of list) {
    out.positions.set(e.positions, 3 * v); out.normals.set(e.normals, 3 * v); out.colors.set(e.colors, 4 * v);
    for (let k = 0; k < e.indices.length; k++) out.indices[i + k] = e.indices[k] + v;
    i += e.indices.length; v += e.positions.length / 3;
  }
  for (let k = 0; k < nv; k++) { out.joints[4 * k] = head; out.weights[4 * k] = 255; }
  return out;
}
