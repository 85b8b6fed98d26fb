// How many equal substeps carry a body `distance` metres in pieces of at most
// `maxStep`. At rest, or with a distance that is not a number, one step: a
// count of 0 or NaN would skip the collision and leave the body where a
// runaway value put it. The cap keeps one absurd speed from hanging a tick.
export const maxSubsteps = 200;

export function substeps(distance, maxStep) {
  if (!(distance > 0 && distance < Infinity)) return 1;
  const n = Math.ceil(distance / maxStep);
  return n < 1 ? 1 : n > maxSubsteps ? maxSubsteps : n;
}
