import { cos, sin } from '../base/detMath.js';
import { yawOf } from '../base/math.js';

// Each world's two start rings: team 0 on the −x side, team 1 on the +x
// side, each facing along the way to the other. Rows are x, y, z (m) and the
// facing direction dx, dz; a y of null is a height only the layout knows
// (the top of a home island, the ground under the tower). The glacier race
// places its starts on its own course.
const row = (x, y, z, dx, dz) => Object.freeze([x, y, z, dx, dz]);
// 0 − x, not −x: a mirrored 0 must stay 0, not −0, in records that get hashed.
const facing = (x, y, z) => Object.freeze([row(0 - x, y, 0 - z, 1, 0), row(x, y, z, -1, 0)]);

export const startRings = Object.freeze({
  isles: facing(230, null, 0),
  paint: Object.freeze([row(-48, 0, 0, 1, 0), row(46, 0, 0, -1, 0)]),
  training: Object.freeze([row(-152, 0, 40, 1, 0), row(137, 0, -40, -1, 0)]),
  city: facing(227, 9, 0),
  silver: facing(27, 5, 0),
  sky: facing(220, 6.4, 0),
  space: facing(300, 0, 0),
  tower: facing(46, null, 0),
  eight: facing(204, 0, 0),
  dragon: facing(215, 72.4, 0),
  catacombs: facing(120, 0, 0),
  jungle: facing(180, 0, 0),
  spaceport: facing(150, 0, 27),
  nest: Object.freeze([row(-470, 113, 7, 1, 0.04), row(470, 108, 5, -1, 0.02)]),
});

// A start point {x, y, z, yaw} facing along (dx, dz).
export const startPoint = (x, y, z, dx, dz) => ({ x, y, z, yaw: yawOf(dx, dz) });

// The world's two starts as fresh records; `heights` fills the rows whose
// height the layout decides (0 where it gives none).
export function ringStarts(id, heights) {
  const rows = startRings[id];
  if (!rows) return null;
  return rows.map(([x, y, z, dx, dz], team) => startPoint(x, y ?? heights?.[team] ?? 0, z, dx, dz));
}

// Seat `seat` of `count` on a start line: (seat − 2)·gap to the start's
// right (cos yaw, −sin yaw), or the start itself for a team of one.
export function seatOnRing(start, seat, count, gap, out = {}) {
  const off = count > 1 ? (seat - 2) * gap : 0;
  out.x = start.x + off * cos(start.yaw);
  out.y = start.y;
  out.z = start.z - off * sin(start.yaw);
  out.yaw = start.yaw;
  return out;
}
