import { clamp, yawOf, yawX, yawZ } from '../../base/math.js';
import { isLong } from '../../physics/Chunk.js';
import { alongOf } from '../../physics/footprint.js';
import { actorLimits } from '../actorLimits.js';
import { steerLimits } from './steerLimits.js';

const L = steerLimits.leap;
const { coincide } = steerLimits.walk;
const g = actorLimits.gravity;

// Unit direction of the leap over the crossing onto B, into `out`. A
// plank is landed on along its axis, inward from the end it is reached
// at, or the bot would land across it and step off the far side.
function leapDirection(a, cross, B, out) {
  let dx;
  let dz;
  if (isLong(B)) {
    const s = alongOf(B, cross.bx, cross.bz) > 0 ? 1 : -1;
    dx = -s * B.sin;
    dz = -s * B.cos;
  } else {
    dx = cross.bx - cross.ax;
    dz = cross.bz - cross.az;
    if (Math.sqrt(dx * dx + dz * dz) < coincide) {
      dx = B.floor ? cross.bx - a.pos.x : B.x - cross.bx;
      dz = B.floor ? cross.bz - a.pos.z : B.z - cross.bz;
    }
    // Arrival on B's very centre, or the bot already over it: no line
    // through the points, so the way from the bot, else the way it faces.
    if (Math.sqrt(dx * dx + dz * dz) < 1e-9) {
      dx = cross.bx - a.pos.x;
      dz = cross.bz - a.pos.z;
    }
    if (Math.sqrt(dx * dx + dz * dz) < 1e-9) {
      dx = yawX(a.yaw);
      dz = yawZ(a.yaw);
    }
  }
  const d = Math.sqrt(dx * dx + dz * dz);
  out.x = dx / d;
  out.z = dz / d;
  return out;
}

// How far past the arrival point a leap lands: enough to be on the piece
// with the whole body, never so far that a small piece is overshot.
function landingDepth(a, B) {
  const room = B.floor ? L.floorIn : B.type === 'cyl' ? L.cylIn * B.r : L.boxIn * Math.min(B.hx, B.hz) + L.boxPad;
  return Math.min(L.beyond + a.rad, room);
}

const _dir = { x: 0, z: 0 };

// The scripted ballistic leap across a jump crossing onto B, set directly on
// the body: true when it went off. Refused (false, the body untouched) when
// the arrival is above the highest launch or the flight would need more
// than the fastest horizontal speed.
export function leap(bot, cross, B) {
  const a = bot.a;
  const pos = a.pos;
  const dir = leapDirection(a, cross, B, _dir);
  const k = landingDepth(a, B);
  const lx = cross.bx + dir.x * k;
  const lz = cross.bz + dir.z * k;
  const rise = cross.by - pos.y;
  const cap = L.maxUp * (a.has('jump') ? L.jumpBoost : 1);
  const h = clamp(Math.sqrt(2 * g * (Math.max(rise, 0) + L.pad)), L.minUp, cap);
  const disc = h * h - 2 * g * rise;
  if (disc < 0) return false;
  const T = (h + Math.sqrt(disc)) / g; // h ≥ minUp, so never 0
  const hx = lx - pos.x;
  const hz = lz - pos.z;
  const hd = Math.sqrt(hx * hx + hz * hz);
  const sp = hd / T;
  if (sp > L.maxFlat) return false;
  const vel = a.vel;
  vel.x = hd > 0 ? (hx / hd) * sp : 0;
  vel.z = hd > 0 ? (hz / hd) * sp : 0;
  vel.y = h;
  a.airLock = T + L.lock;
  a.grounded = false;
  a.ground = null;
  a.coyote = 0;
  if (hd > 0) a.yaw = a.cmd.yaw = yawOf(hx, hz);
  const at = bot.leapAt;
  at.x = lx;
  at.y = cross.by;
  at.z = lz;
  bot.airT = at;
  a.m.sfx('jump', a);
  return true;
}
