// The marble lying in the world nearest the centre of the aim ray r
// ({ox, oy, oz, dx, dy, dz}): within `range` of its origin and above the
// cosine `minCos`, the first in list order on a tie; null when none.
export function aimedMarble(marbles, r, range, minCos) {
  let best = null;
  let bestCos = minCos;
  for (let i = 0; i < marbles.length; i++) {
    const mb = marbles[i];
    if (mb.taken) continue;
    const dx = mb.x - r.ox;
    const dy = mb.y - r.oy;
    const dz = mb.z - r.oz;
    const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
    if (!(d <= range)) continue;
    // A marble on the aim origin is in whatever direction one looks.
    const c = d > 0 ? (dx * r.dx + dy * r.dy + dz * r.dz) / d : 1;
    if (c > bestCos) {
      bestCos = c;
      best = mb;
    }
  }
  return best;
}
