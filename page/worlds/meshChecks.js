// Checks on triangle meshes shared by the geometry tests.

// Every directed edge must appear once and its reverse once: the surface is
// closed and consistently wound. Returns the number of faulty edges.
export function openEdges(geo) {
  const ix = geo.index.array;
  const edges = new Map();
  const key = (a, b) => a * 4294967296 + b;
  for (let i = 0; i < ix.length; i += 3) {
    for (let e = 0; e < 3; e++) {
      const k = key(ix[i + e], ix[i + ((e + 1) % 3)]);
      edges.set(k, (edges.get(k) ?? 0) + 1);
    }
  }
  let bad = 0;
  for (const [k, n] of edges) {
    const a = Math.floor(k / 4294967296);
    const b = k % 4294967296;
    if (n !== 1 || edges.get(key(b, a)) !== 1) bad++;
  }
  return bad;
}

// Signed volume: positive when the faces point outwards.
export function volume(geo) {
  const p = geo.attributes.position.array;
  const ix = geo.index.array;
  let v = 0;
  for (let i = 0; i < ix.length; i += 3) {
    const a = ix[i] * 3;
    const b = ix[i + 1] * 3;
    const c = ix[i + 2] * 3;
    v += p[a] * (p[b + 1] * p[c + 2] - p[b + 2] * p[c + 1])
      - p[a + 1] * (p[b] * p[c + 2] - p[b + 2] * p[c])
      + p[a + 2] * (p[b] * p[c + 1] - p[b + 1] * p[c]);
  }
  return v / 6;
}

export const allFinite = (geo) => Object.values(geo.attributes).every((a) => a.array.every(Number.isFinite));

// The share of vertices whose normal agrees with the faces around them.
export function normalsAgree(geo) {
  const p = geo.attributes.position.array;
  const n = geo.attributes.normal.array;
  const ix = geo.index.array;
  let bad = 0;
  for (let i = 0; i < ix.length; i += 3) {
    const [a, b, c] = [ix[i] * 3, ix[i + 1] * 3, ix[i + 2] * 3];
    const ux = p[b] - p[a]; const uy = p[b + 1] - p[a + 1]; const uz = p[b + 2] - p[a + 2];
    const vx = p[c] - p[a]; const vy = p[c + 1] - p[a + 1]; const vz = p[c + 2] - p[a + 2];
    const fx = uy * vz - uz * vy;
    const fy = uz * vx - ux * vz;
    const fz = ux * vy - uy * vx;
    if (fx * fx + fy * fy + fz * fz < 1e-20) continue; // degenerate
    for (const q of [a, b, c]) if (fx * n[q] + fy * n[q + 1] + fz * n[q + 2] < 0) bad++;
  }
  return bad;
}
