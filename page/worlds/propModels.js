import { fieldGeometry, meshField } from './meshField.js';
import { cliffFace, iceArch, iceMonument, rock, tunnelBlock } from './propShapes.js';

// The glacier's prop library, indexed 0–11 ice monuments, 12–13 arches,
// 14–15 tunnel blocks, 16–23 rocks, 24–27 cliff faces. The records (and their
// distance functions, which collision uses) exist from the start; a mesh is
// made only when a prop is first shown, since meshing is the costly part.
// The drawn mesh is coarser than the collision grid step `cell` suggests:
// the noise that finer grids resolve reads the same at glacier distances
// and costs triangles in every pass.

// Drawn grid step over `cell`, per family (the rocks' fine cells resolve
// little more than their flat facets).
const coarser = (i) => (i < 12 ? 1.4 : i < 16 ? 1.25 : i < 24 ? 1.6 : 1.3);
// The far mesh's grid step over the drawn one: props seen from hundreds of
// metres away.
export const farCoarser = 2.5;

function build() {
  const list = [];
  for (let k = 0; k < 12; k++) list.push(iceMonument(k));
  for (let k = 0; k < 2; k++) list.push(iceArch(k));
  for (let k = 0; k < 2; k++) list.push(tunnelBlock(k));
  for (let k = 0; k < 8; k++) list.push(rock(k));
  for (let k = 0; k < 4; k++) list.push(cliffFace(k));
  list.forEach((m, i) => {
    m.mesh = m.cell * coarser(i); // model units: the drawn mesh's grid step
    const dx = m.max[0] - m.min[0];
    const dy = m.max[1] - m.min[1];
    const dz = m.max[2] - m.min[2];
    m.cyl = (m.min[1] + m.max[1]) / 2; // model units above the foot's origin
    m.R = Math.sqrt(dx * dx + dy * dy + dz * dz) / 2; // bounding-sphere radius
    m.gate ??= null;
    m.geo = null;
    m.far = null; // the far mesh, when made
    Object.freeze(m.min);
    Object.freeze(m.max);
    Object.seal(m);
  });
  return Object.freeze(list);
}

export const propModels = build();

export function propMesh(index) {
  const m = propModels[index];
  if (!m) return null;
  m.geo ??= meshField(m.sdf, m.min, m.max, m.mesh);
  return m.geo;
}

// The mesh of prop `index` (its far mesh with `far`) from buffers meshed
// elsewhere ({ position, normal, index }); a mesh already made is kept, so
// callers may race.
export function setPropMesh(index, arrays, far = false) {
  const m = propModels[index];
  if (!m) return null;
  if (far) m.far ??= fieldGeometry(arrays);
  else m.geo ??= fieldGeometry(arrays);
  return far ? m.far : m.geo;
}
