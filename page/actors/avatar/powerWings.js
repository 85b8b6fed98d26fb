import { BufferAttribute, BufferGeometry, Color } from 'three';

// Feathered wings, built along +x (the right wing; the left is its mirror)
// from the root at the origin: layers of scalloped feather rows shaded by
// vertex colour, the longest at the back. The power-up wings use three
// layers; the cosmetic wings one smaller sheet.

// [span (m), scallops, depth at the root (m), colour at the root, at the tip]
export const powerLayers = Object.freeze([
  [1.55, 9, 0.5, '#f4efe4', '#d9cdb6'],
  [1.02, 7, 0.32, '#fbf8f1', '#e6dccb'],
  [0.56, 5, 0.18, '#ffffff', '#f1ebdf'],
]);
export const cosmeticLayers = Object.freeze([[0.78, 6, 0.42, '#ffffff', '#f3f1ff']]);

const steps = 10; // columns per scallop
const _a = new Color();
const _b = new Color();

// The top edge rises toward the wrist and droops to the tip.
const topEdge = (f) => 0.16 * Math.sin(Math.PI * Math.min(1, f * 1.25)) * (1 - 0.35 * f);

function wingGeometry(layers, mirror) {
  const p = [];
  const c = [];
  const index = [];
  layers.forEach(([span, scallops, depth, root, tip], layer) => {
    _a.set(root);
    _b.set(tip);
    const cols = scallops * steps;
    const first = p.length / 3;
    const z = 0.014 * layer;
    for (let i = 0; i <= cols; i++) {
      const f = i / cols;
      const x = f * span * (mirror ? -1 : 1);
      const top = topEdge((f * span) / 1.55);
      // Each scallop is a rounded feather tip.
      const s = i % steps / steps;
      const bottom = top - depth * (1 - 0.55 * f) - 0.045 * Math.sin(Math.PI * s);
      for (const [y, dark] of [[top, 0], [bottom, 0.14 + 0.1 * Math.sin(Math.PI * s)]]) {
        p.push(x, y, z);
        const k = 1 - dark;
        c.push((_a.r + (_b.r - _a.r) * f) * k, (_a.g + (_b.g - _a.g) * f) * k, (_a.b + (_b.b - _a.b) * f) * k);
      }
    }
    for (let i = 0; i < cols; i++) {
      const q = first + 2 * i;
      if (mirror) index.push(q, q + 2, q + 1, q + 2, q + 3, q + 1);
      else index.push(q, q + 1, q + 2, q + 2, q + 1, q + 3);
    }
  });
  const g = new BufferGeometry();
  g.setAttribute('position', new BufferAttribute(new Float32Array(p), 3));
  g.setAttribute('color', new BufferAttribute(new Float32Array(c), 3));
  g.setIndex(index);
  g.computeVertexNormals();
  g.computeBoundingSphere();
  return g;
}

const cache = new Map();
// {left, right} geometries of a layer set, shared by every avatar.
export function wingPair(layers) {
  let pair = cache.get(layers);
  if (!pair) {
    pair = Object.freeze({ left: wingGeometry(layers, true), right: wingGeometry(layers, false) });
    cache.set(layers, pair);
  }
  return pair;
}
