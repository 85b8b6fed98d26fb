import { cos, sin } from '../base/detMath.js';
import { yawOf } from '../base/math.js';
import { worldEntries } from './worldEntries.js';

// Each world's two start rings, from its entry: team 0 on the −x side, team 1 on the +x
// side, each facing along the way to the other. Rows are x, y, z (m) and the
// facing direction dx, dz; a y of null is a height only the layout knows
// (the top of a home island, the ground under the tower). The glacier race
// places its starts on its own course. A mirrored 0 must be written 0, not
// −0, in records that get hashed.
export const startRings = Object.freeze(Object.fromEntries(worldEntries.filter((e) => e.rings).map((e) => [e.id, e.rings])));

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
