// Skin weights: every union part near a vertex votes for its bone(s) with a
// Gaussian of how much farther it is than the nearest part; parts of the
// other body side never vote, so a hand resting on the thigh does not drag
// it along. At most four bones, written as normalised bytes that sum to
// exactly 255 (the runtime and glTF both expect a sum of one).
const SIGMA = 0.022; // metres of extra distance at which a part's vote falls to 1/e
const MIN_SHARE = 0.02; // smaller shares are dropped rather than kept as noise

export function skinWeights(parts, positions, boneIndex) {
  const uparts = parts.filter((p) => p.op === 'u');
  const nv = positions.length / 3;
  const joints = new Uint8Array(nv * 4), weights = new Uint8Array(nv * 4);
  const d = new Float64Array(uparts.length);
  const acc = new Float64Array(Object.keys(boneIndex).length);
  for (let v = 0; v < nv; v++) {
    const x = positions[3 * v], y = positions[3 * v + 1], z = positions[3 * v + 2];
    let dmin = Infinity, imin = 0;
    for (let i = 0; i < uparts.length; i++) { d[i] = uparts[i].f(x, y, z); if (d[i] < dmin) { dmin = d[i]; imin = i; } }
    const side = uparts[imin].side;
    acc.fill(0);
    for (let i = 0; i < uparts.length; i++) {
      const p = uparts[i];
      if ((side === 'L' && p.side === 'R') || (side === 'R' && p.side === 'L')) continue;
      const e = (d[i] - dmin) / SIGMA;
      if (e > 3) continue;
      const w = Math.exp(-e * e);
      const bones = typeof p.bone === 'string' ? [[p.bone, 1]] : typeof p.bone === 'function' ? p.bone(x, y, z) : p.bone;
      for (const [b, bw] of bones) acc[boneIndex[b]] += w * bw;
    }
    const list = [...acc].map((w, i) => [w, i]).filter((a) => a[0] > 0).sort((a, b) => b[0] - a[0] || a[1] - b[1]).slice(0, 4);
    const total = list.reduce((s, a) => s + a[0], 0);
    const kept = list.filter((a) => a[0] / total > MIN_SHARE);
    const sum = kept.reduce((s, a) => s + a[0], 0);
    let bytes = 0;
    kept.forEach(([w, i], k) => { joints[4 * v + k] = i; weights[4 * v + k] = Math.round((w / sum) * 255); bytes += weights[4 * v + k]; });
    weights[4 * v] += 255 - bytes;
  }
  return { joints, weights };
}
