import { pow } from '../../base/detMath.js';
import { clamp } from '../../base/math.js';
import { paceOf } from '../../worlds/worldDefaults.js';

const params = { len: 0, r0: 0, r1: 0, press: 0, pat: 0 };
const out = { i: 0, reach: 0, meet: 0, guards: 0, press: 0, patience: 1 };

// How bold the bots are by now: the world's pacing under the match's own,
// read against play time. One shared record: read it before asking again.
export function pacing(m) {
  const p = paceOf(m.world, m.cfg?.pace, params);
  // A pacing of no length has run its course from the first tick; dividing
  // by it would make every value below not a number.
  const i = p.len > 0 ? m.time / p.len : 1;
  out.i = i;
  out.reach = p.r0 + clamp((i - 0.2) / 0.7, 0, 1) * (p.r1 - p.r0);
  out.meet = 0.1 + clamp(i, 0, 1.4) * 0.14;
  out.guards = i < 0.28 ? 2 : i < 0.8 ? 1 : 0;
  out.press = p.press === 0 ? 0 : clamp((i - p.press) / 0.4, 0, 1);
  out.patience = 1 + p.pat * pow(clamp(1 - i, 0, 1), 1.5);
  return out;
}

// Horizontal distance between the two team starts.
export function startGap(world) {
  const s = world.starts[0];
  const e = world.starts[1];
  const dx = e.x - s.x;
  const dz = e.z - s.z;
  return Math.sqrt(dx * dx + dz * dz);
}

// Where a carrier guarding at fraction f of the way to the enemy stands:
// the world's own point, else on the line between the starts at the start's
// height, each seat a metre further along z so guards do not stack.
export function holdPoint(a, f, out) {
  const w = a.m.world;
  const own = w.holdPoint?.(a, f);
  if (own) return own;
  const s = w.starts[a.team];
  const e = w.starts[1 - a.team];
  out.x = s.x + (e.x - s.x) * f;
  out.y = s.y;
  out.z = s.z + (e.z - s.z) * f + (a.seat - 2);
  return out;
}
