// The cubic ease 3u² − 2u³ of u = (t − a)/(b − a) clamped to [0, 1]. With
// a = b the ramp has no width, so it is a step at a rather than 0/0.
export function smoothstep(a, b, t) {
  if (a === b) return t < a ? 0 : 1;
  let u = (t - a) / (b - a);
  u = u < 0 ? 0 : u > 1 ? 1 : u;
  return u * u * (3 - 2 * u);
}
