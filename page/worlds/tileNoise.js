// Value noise that repeats over its own square, so textures painted from it
// tile without seams. The lattice comes from a fixed linear congruential
// sequence rather than any shared generator, so the same seed paints the same texture.
export function tileNoise(size, octaves, seed) {
  const out = new Float32Array(size * size);
  let amp = 1;
  let total = 0;
  for (let s = 0; s < octaves; s++) {
    const cells = 4 << s;
    const lattice = new Float64Array(cells * cells);
    let a = (seed + 977 * s) >>> 0;
    for (let i = 0; i < lattice.length; i++) {
      a = (Math.imul(a, 1664525) + 1013904223) >>> 0;
      lattice[i] = a / 4294967296;
    }
    for (let y = 0; y < size; y++) {
      const fy = (y / size) * cells;
      const j0 = Math.floor(fy);
      const ty = fy - j0;
      const wy = ty * ty * (3 - 2 * ty);
      const r0 = (j0 % cells) * cells;
      const r1 = ((j0 + 1) % cells) * cells;
      for (let x = 0; x < size; x++) {
        const fx = (x / size) * cells;
        const i0 = Math.floor(fx);
        const tx = fx - i0;
        const wx = tx * tx * (3 - 2 * tx);
        const c0 = i0 % cells;
        const c1 = (i0 + 1) % cells;
        const top = lattice[r0 + c0] + (lattice[r0 + c1] - lattice[r0 + c0]) * wx;
        const bottom = lattice[r1 + c0] + (lattice[r1 + c1] - lattice[r1 + c0]) * wx;
        out[y * size + x] += (top + (bottom - top) * wy) * amp;
      }
    }
    total += amp;
    amp *= 0.5;
  }
  if (total > 0) for (let i = 0; i < out.length; i++) out[i] /= total;
  return out;
}
