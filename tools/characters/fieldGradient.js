// Normalised gradient of a distance field by tetrahedral differences (four
// samples instead of six); the fourth entry is the gradient's length, which
// tells how far the field is from a true distance there.
export function fieldGradient(sdf, x, y, z, e = 0.0015) {
  const a = sdf(x + e, y - e, z - e), b = sdf(x - e, y - e, z + e), c = sdf(x - e, y + e, z - e), d = sdf(x + e, y + e, z + e);
  const gx = a - b - c + d, gy = -a - b + c + d, gz = -a + b - c + d;
  const l = Math.hypot(gx, gy, gz) || 1;
  return [gx / l, gy / l, gz / l, l / (4 * e)];
}
