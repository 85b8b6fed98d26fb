import { BufferAttribute, BufferGeometry } from 'three';

// A flat annulus in the xz plane whose texture coordinate v runs across the
// band (0 inside, 1 outside) at u = .5: sampled from the round glow, the
// band is brightest along its middle and soft at both edges.
export function bandRing(inner, outer, segments) {
  const count = (segments + 1) * 2;
  const pos = new Float32Array(count * 3);
  const uv = new Float32Array(count * 2);
  for (let s = 0; s <= segments; s++) {
    const a = (s / segments) * Math.PI * 2;
    const c = Math.cos(a);
    const n = Math.sin(a);
    const i = s * 2;
    pos.set([c * inner, 0, n * inner, c * outer, 0, n * outer], i * 3);
    uv.set([0.5, 0, 0.5, 1], i * 2);
  }
  const index = [];
  for (let s = 0; s < segments; s++) {
    const i = s * 2;
    index.push(i, i + 1, i + 2, i + 1, i + 3, i + 2);
  }
  const geo = new BufferGeometry();
  geo.setAttribute('position', new BufferAttribute(pos, 3));
  geo.setAttribute('uv', new BufferAttribute(uv, 2));
  geo.setIndex(index);
  return geo;
}
