// One distance field from many tagged parts. A part is
// { name, f, k, op: 'u' (smooth union) | 's' (smooth subtraction), bone, side, zone }:
// bone is a bone name or (x, y, z) => [[bone, weight], ...] and drives the
// skin weights; side ('L', 'R', 'C') keeps a hand from weighting to the hip
// beside it; zone is a colour zone name or (x, y, z) => name.
export function bodyField(parts) {
  const n = parts.length;
  const box = parts.map((p) => p.f.bounds || [-1e9, -1e9, -1e9, 1e9, 1e9, 1e9]);
  return (x, y, z) => {
    let d = 1e9;
    for (let i = 0; i < n; i++) {
      const p = parts[i], b = box[i];
      const ox = Math.max(b[0] - x, x - b[3], 0), oy = Math.max(b[1] - y, y - b[4], 0), oz = Math.max(b[2] - z, z - b[5], 0);
      const boxD = Math.sqrt(ox * ox + oy * oy + oz * oz);
      // a part whose box is farther than the blend width cannot change d
      if (p.op === 'u') {
        if (boxD > d + p.k) continue;
        const v = p.f(x, y, z);
        if (!(p.k > 0)) { if (v < d) d = v; continue; }
        const h = Math.max(p.k - Math.abs(d - v), 0) / p.k;
        d = Math.min(d, v) - h * h * p.k * 0.25;
      } else {
        if (boxD > p.k - d) continue;
        const v = -p.f(x, y, z);
        const h = Math.max(p.k - Math.abs(d - v), 0) / p.k;
        d = Math.max(d, v) + h * h * p.k * 0.25;
      }
    }
    return d;
  };
}

// The union part nearest to a point: whose zone colours it and whose side
// its weights keep to.
export function nearestPart(uparts, x, y, z) {
  let best = -1, bd = Infinity;
  for (let i = 0; i < uparts.length; i++) {
    const b = uparts[i].f.bounds;
    const ox = Math.max(b[0] - x, x - b[3], 0), oy = Math.max(b[1] - y, y - b[4], 0), oz = Math.max(b[2] - z, z - b[5], 0);
    if (Math.sqrt(ox * ox + oy * oy + oz * oz) > bd) continue;
    const d = uparts[i].f(x, y, z);
    if (d < bd) { bd = d; best = i; }
  }
  return best;
}
