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

// Carries `a` along its velocity for dt seconds in equal substeps of at most
// `maxStep` metres, short enough for collision to hold it, and calls
// collide(a, px, py, pz) after each with where that substep began. The
// velocity is read afresh each substep, since a collision may change it.
// Every movement mode moves through here; `collide` is a module function,
// so nothing is allocated.
export function moveInSubsteps(a, dt, maxStep, collide) {
  const vel = a.vel;
  const pos = a.pos;
  const n = substeps(Math.sqrt(vel.x * vel.x + vel.y * vel.y + vel.z * vel.z) * dt, maxStep);
  const h = dt / n;
  for (let i = 0; i < n; i++) {
    const px = pos.x;
    const py = pos.y;
    const pz = pos.z;
    pos.x += vel.x * h;
    pos.y += vel.y * h;
    pos.z += vel.z * h;
    collide(a, px, py, pz);
  }
}
