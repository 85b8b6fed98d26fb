// Rejection sampling with a fixed cap on attempts: the cap is part of the
// layout, as with a given seed it decides how many pieces there are, and it
// is why building can never hang. `draw(rng)` proposes a candidate with `x`
// and `z` (or null to skip the attempt), `fits(x, z, candidate)` tests one
// spot against what stands already, `place(x, z, candidate, copy)` builds it.
// Returns the number of candidates placed.
export function sampleCapped(rng, attempts, want, draw, fits, place) {
  let placed = 0;
  for (let a = 0; a < attempts && placed < want; a++) {
    const c = draw(rng);
    if (!c || !fits(c.x, c.z, c)) continue;
    place(c.x, c.z, c, 0);
    placed++;
  }
  return placed;
}

// The same for point-symmetric worlds, so neither team is favoured: every
// candidate is placed at (x, z) and again at (−x, −z), the same size, and
// only when both copies fit. A candidate with a radius `r` must also clear
// its own mirror image (the two are 2·|(x, z)| apart). Counts pairs.
export function sampleMirrored(rng, attempts, want, draw, fits, place) {
  let placed = 0;
  for (let a = 0; a < attempts && placed < want; a++) {
    const c = draw(rng);
    if (!c) continue;
    const { x, z } = c;
    if (c.r > 0 && x * x + z * z < c.r * c.r) continue;
    if (!fits(x, z, c) || !fits(-x, -z, c)) continue;
    place(x, z, c, 0);
    place(-x, -z, c, 1);
    placed++;
  }
  return placed;
}

// Circles already placed, for the usual `fits`: clear when no circle comes
// within `gap` of the new one.
export class CircleSet {
  constructor() {
    this.list = [];
  }

  add(x, z, r) {
    this.list.push({ x, z, r });
  }

  clear(x, z, r, gap = 0) {
    for (const c of this.list) {
      const dx = c.x - x;
      const dz = c.z - z;
      const d = c.r + r + gap;
      if (dx * dx + dz * dz < d * d) return false;
    }
    return true;
  }
}
