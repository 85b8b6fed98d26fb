// A scalar through [time, value] keys by Catmull-Rom (held at the ends):
// smooth enough for limbs, and a key is exactly where it says.
export function keyframes(t, K) {
  if (t <= K[0][0]) return K[0][1];
  if (t >= K[K.length - 1][0]) return K[K.length - 1][1];
  let i = 0;
  while (K[i + 1][0] < t) i++;
  const [t1, p1] = K[i], [t2, p2] = K[i + 1];
  const p0 = i > 0 ? K[i - 1][1] : p1, t0 = i > 0 ? K[i - 1][0] : t1 - (t2 - t1);
  const p3 = i + 2 < K.length ? K[i + 2][1] : p2, t3 = i + 2 < K.length ? K[i + 2][0] : t2 + (t2 - t1);
  const s = (t - t1) / (t2 - t1), dt = t2 - t1;
  const m1 = ((p2 - p0) / (t2 - t0)) * dt, m2 = ((p3 - p1) / (t3 - t1)) * dt;
  const s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * p1 + (s3 - 2 * s2 + s) * m1 + (-2 * s3 + 3 * s2) * p2 + (s3 - s2) * m2;
}

// The same on a loop of period 1: keys span [0, 1) and wrap.
export function loopKeys(u, K) {
  const n = K.length;
  const ext = [[K[n - 2][0] - 1, K[n - 2][1]], [K[n - 1][0] - 1, K[n - 1][1]], ...K, [K[0][0] + 1, K[0][1]], [K[1][0] + 1, K[1][1]]];
  return keyframes(((u % 1) + 1) % 1, ext);
}
