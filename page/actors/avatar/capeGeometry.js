import { BufferAttribute, BufferGeometry } from 'three';

// A cape: 8 × 8 cells hanging from its top edge at the origin down −y,
// curving back (+z) at its sides and rippling toward its hem. Shared by
// every avatar with the same size.

const cells = 8;
const cache = new Map();

// width, length (m).
export function capeGeometry(width, length) {
  const key = width + '×' + length;
  let g = cache.get(key);
  if (g) return g;
  const hw = width / 2;
  const n = cells + 1;
  const p = new Float32Array(n * n * 3);
  const uv = new Float32Array(n * n * 2);
  for (let j = 0; j < n; j++) {
    const a = j / cells; // depth fraction, 0 at the top
    for (let i = 0; i < n; i++) {
      const u = (i / cells) * 2 - 1; // x over the half width
      const o = j * n + i;
      p[3 * o] = u * hw * (0.78 + 0.5 * a);
      p[3 * o + 1] = -a * length;
      p[3 * o + 2] = 0.07 * u * u * (1 - a / 2) + 0.016 * a * Math.sin(7.5 * u);
      uv[2 * o] = i / cells;
      uv[2 * o + 1] = 1 - a;
    }
  }
  const index = [];
  for (let j = 0; j < cells; j++) {
    for (let i = 0; i < cells; i++) {
      const q = j * n + i;
      index.push(q, q + 1, q + n, q + 1, q + n + 1, q + n);
    }
  }
  g = new BufferGeometry();
  g.setAttribute('position', new BufferAttribute(p, 3));
  g.setAttribute('uv', new BufferAttribute(uv, 2));
  g.setIndex(index);
  g.computeVertexNormals();
  g.computeBoundingSphere();
  cache.set(key, g);
  return g;
}
