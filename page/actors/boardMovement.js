import { cos, sin } from '../base/detMath.js';
import { angleDiff, approach, clamp } from '../base/math.js';
import { actorLimits as L } from './actorLimits.js';
import { moveInSubsteps } from './substeps.js';

const maxOffCourse = 1.3; // rad from the course heading
const turnRate = 2.6; // rad/s
const pitchTrim = 0.12; // rad: the board rides level with the nose a little down

// Top speed of a board rider, m/s.
export function boardTop(a, course) {
  if (a.has('frozen') || a.has('root')) return L.minRide;
  let top = a.burden ? 32 : a.cmd.sprint ? 46 : 38;
  if (a.has('speed')) top *= 1.5;
  if (a.has('slow')) top *= 0.5;
  if (a.has('haste')) top *= 1.15;
  if (a.cmd.down) top *= 1.12;
  return top * (1 + (course.draft?.(a) || 0));
}

// Hoverboard riding, one tick, down the World's board course.
export function boardMovement(a, dt) {
  const m = a.m;
  const course = m.world.course;
  const vel = a.vel;
  if (!course) {
    vel.x = vel.y = vel.z = 0;
    return;
  }
  const cmd = a.cmd;
  const Y = course.YAW;
  const want = Y + clamp(angleDiff(Y, cmd.yaw), -maxOffCourse, maxOffCourse);
  a.yaw += clamp(angleDiff(a.yaw, want), -turnRate * dt, turnRate * dt);
  // A collision may have slid the heading past the limit; hold it there.
  const off = angleDiff(Y, a.yaw);
  if (off > maxOffCourse || off < -maxOffCourse) a.yaw = Y + clamp(off, -maxOffCourse, maxOffCourse);
  a.pitch = cmd.pitch;
  const top = boardTop(a, course);
  if (cmd.mz > 0.1) {
    a.bs += (cmd.sprint ? 16 : 11) * (cmd.down ? 1.25 : 1) * dt;
    a.brakeT = 0;
  } else if (cmd.mz < -0.1) {
    a.bs -= 26 * dt;
    a.brakeT += dt;
    // Only a rider still on the brake stalls: a knock down to the slowest
    // speed after an old brake is no reason to.
    if (a.bs <= L.minRide && a.brakeT > L.stall && !(a.stagger > 0)) {
      a.stagger = L.stallStagger;
      a.brakeT = 0;
      vel.y = L.stallBounce;
      m.puff?.(a.pos.x, a.pos.y + 0.3, a.pos.z, '#dff6ff', 12, 4);
      m.toast?.(a, 'Stalled: you braked too hard');
    }
  } else {
    a.bs = approach(a.bs, Math.min(30, top), 5 * dt);
    a.brakeT = 0;
  }
  a.bs = clamp(a.bs, L.minRide, Math.max(L.minRide, top));
  const sy = sin(a.yaw);
  const cy = cos(a.yaw);
  if (!(a.stagger > 0)) {
    vel.x = -sy * a.bs + cy * cmd.mx * 9;
    vel.z = -cy * a.bs - sy * cmd.mx * 9;
  }
  let vy;
  if (a.stagger > 0) vy = -14;
  else {
    const p = a.pitch + pitchTrim;
    vy = Math.abs(p) < 0.05 ? 0 : clamp(sin(p) * a.bs * 1.1, -24, 20);
  }
  if (cmd.jumpHeld) vy += 14;
  vel.y = approach(vel.y, vy, 60 * dt);
  moveInSubsteps(a, dt, L.flyStep, boardStep);
  a.hitWall = null;
}

// The course holds the board, told how far it went across the ground.
function boardStep(a, px, py, pz) {
  const sx = a.pos.x - px;
  const sz = a.pos.z - pz;
  a.m.world.course.collide?.(a, px, pz, Math.sqrt(sx * sx + sz * sz));
}
