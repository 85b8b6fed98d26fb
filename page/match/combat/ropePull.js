// The rope's colour, for the pull's line and the lasso's.
export const ropeColour = '#b08a52';
const lineSeconds = 0.5;

// One pull record per actor, reused: the movement drops `grapple` when the
// pull ends, and the next pull fills the same record again.
const pulls = new WeakMap();

// Starts a rope pull of `actor` toward (x, y, z) for `seconds`; its
// movement does the pulling. The line runs from the chest to the point.
export function startPull(m, actor, x, y, z, seconds) {
  let g = pulls.get(actor);
  if (g === undefined) {
    g = { x: 0, y: 0, z: 0, t: 0 };
    pulls.set(actor, g);
  }
  g.x = x;
  g.y = y;
  g.z = z;
  g.t = seconds;
  actor.grapple = g;
  m.line(actor.pos.x, actor.chestY, actor.pos.z, x, y, z, ropeColour, lineSeconds);
  return g;
}
