import { clamp } from '../base/math.js';

// Footprint geometry of one chunk: its nearest point to a place, its outline
// radius and its surface height. Pure functions over the record; the nearest
// point goes into a caller's record so nothing is allocated.

// Edge radius of a cylinder or island in the direction (dx, dz) from its
// centre. A point on the centre has no direction; +x stands in for it, the
// same direction the push-out uses, so builder outlines never see (0, 0).
export function edgeRadius(c, dx, dz) {
  if (c.out === null) return c.r;
  const R = dx === 0 && dz === 0 ? c.r * c.out(1, 0) : c.r * c.out(dx, dz);
  return R > 0 ? R : 0;
}

// out = {x, z, inside}: the nearest footprint point to (px, pz).
export function closest(c, px, pz, out) {
  if (c.type === 'box') {
    const dx = px - c.x;
    const dz = pz - c.z;
    const u = dx * c.cos - dz * c.sin;
    const v = dx * c.sin + dz * c.cos;
    const cu = clamp(u, -c.hx, c.hx);
    const cv = clamp(v, -c.hz, c.hz);
    out.inside = cu === u && cv === v;
    if (out.inside) {
      out.x = px;
      out.z = pz;
    } else {
      out.x = c.x + cu * c.cos + cv * c.sin;
      out.z = c.z - cu * c.sin + cv * c.cos;
    }
    return out;
  }
  if (c.type === 'cyl') {
    const dx = px - c.x;
    const dz = pz - c.z;
    const d = Math.sqrt(dx * dx + dz * dz);
    const R = edgeRadius(c, dx, dz);
    if (d <= R) {
      out.x = px;
      out.z = pz;
      out.inside = true;
    } else {
      // d > R ≥ 0 here, so the division is safe.
      out.x = c.x + (dx / d) * R;
      out.z = c.z + (dz / d) * R;
      out.inside = false;
    }
    return out;
  }
  out.x = px;
  out.z = pz;
  out.inside = true;
  return out;
}

// Whether (px, pz) lies in the footprint; the same rule as `closest`.
export function contains(c, px, pz) {
  if (c.type === 'box') {
    const dx = px - c.x;
    const dz = pz - c.z;
    const u = dx * c.cos - dz * c.sin;
    const v = dx * c.sin + dz * c.cos;
    return u >= -c.hx && u <= c.hx && v >= -c.hz && v <= c.hz;
  }
  if (c.type === 'cyl') {
    const dx = px - c.x;
    const dz = pz - c.z;
    return Math.sqrt(dx * dx + dz * dz) <= edgeRadius(c, dx, dz);
  }
  return true;
}

// Height of the upper surface at (px, pz). A ramp of zero length has no
// slope to speak of and reads as flat, not as 0/0.
export function topAt(c, px, pz) {
  if (c.hf !== null) return c.top + c.hf(px - c.x, pz - c.z);
  if (c.dy === 0 || !(c.hz > 0)) return c.top;
  const v = (px - c.x) * c.sin + (pz - c.z) * c.cos;
  return c.top + (clamp(v / c.hz, -1, 1) * c.dy) / 2;
}

// The two points 0.45 m inside the ends of a box's long axis: end +1 is on
// the +hz side.
export const endX = (c, sign) => c.x + sign * (c.hz - 0.45) * c.sin;
export const endZ = (c, sign) => c.z + sign * (c.hz - 0.45) * c.cos;

// Along coordinate of a world point in a box's frame.
export const alongOf = (c, px, pz) => (px - c.x) * c.sin + (pz - c.z) * c.cos;
