import { cos, sin } from '../base/detMath.js';
import { angleDiff, approach, clamp } from '../base/math.js';
import { actorLimits as L } from './actorLimits.js';
import { moveInSubsteps } from './substeps.js';

// Top speed of a board rider, m/s.
export function boardTop(a, course) {
  if (a.has('frozen') || a.has('root')) return L.minRide;
  let top = a.burden ? L.boardBurden : a.cmd.sprint ? L.boardSprint : L.boardCruise;
  if (a.has('speed')) top *= L.rideSpeed;
  if (a.has('slow')) top *= L.rideSlow;
  if (a.has('haste')) top *= L.boardHaste;
  if (a.cmd.down) top *= L.boardTuck;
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
  const maxOff = L.boardOffCourse;
  const want = Y + clamp(angleDiff(Y, cmd.yaw), -maxOff, maxOff);
  a.yaw += clamp(angleDiff(a.yaw, want), -L.boardTurn * dt, L.boardTurn * dt);
  // A collision may have slid the heading past the limit; hold it there.
  const off = angleDiff(Y, a.yaw);
  if (off > maxOff || off < -maxOff) a.yaw = Y + clamp(off, -maxOff, maxOff);
  a.pitch = cmd.pitch;
  const top = boardTop(a, course);
  if (cmd.mz > L.rideDeadZone) {
    a.bs += (cmd.sprint ? L.boardSprintPush : L.boardPush) * (cmd.down ? L.boardTuckPush : 1) * dt;
    a.brakeT = 0;
  } else if (cmd.mz < -L.rideDeadZone) {
    a.bs -= L.boardBrake * dt;
    a.brakeT += dt;
    // Only a rider still on the brake stalls: a knock down to the slowest
    // speed after an old brake is no reason to.
    if (a.bs <= L.minRide && a.brakeT > L.stall && !(a.stagger > 0)) {
      a.stagger = L.stallStagger;
      a.brakeT = 0;
      vel.y = L.stallBounce;
      m.puff(a.pos.x, a.pos.y + 0.3, a.pos.z, '#dff6ff', 12, 4);
      m.toast(a, 'Stalled: you braked too hard');
    }
  } else {
    a.bs = approach(a.bs, Math.min(L.boardCoast, top), L.boardCoastRate * dt);
    a.brakeT = 0;
  }
  a.bs = clamp(a.bs, L.minRide, Math.max(L.minRide, top));
  const sy = sin(a.yaw);
  const cy = cos(a.yaw);
  if (!(a.stagger > 0)) {
    vel.x = -sy * a.bs + cy * cmd.mx * L.boardStrafe;
    vel.z = -cy * a.bs - sy * cmd.mx * L.boardStrafe;
  }
  let vy;
  if (a.stagger > 0) vy = L.boardStaggerVy;
  else {
    const p = a.pitch + L.boardTrim;
    vy = Math.abs(p) < L.boardLevel ? 0 : clamp(sin(p) * a.bs * L.boardClimb, -L.boardDescentMax, L.boardClimbMax);
  }
  if (cmd.jumpHeld) vy += L.boardLift;
  vel.y = approach(vel.y, vy, L.boardVRate * dt);
  moveInSubsteps(a, dt, L.flyStep, boardStep);
  a.hitWall = null;
}

// The course holds the board, told how far it went across the ground.
function boardStep(a, px, py, pz) {
  const sx = a.pos.x - px;
  const sz = a.pos.z - pz;
  a.m.world.course.collide?.(a, px, pz, Math.sqrt(sx * sx + sz * sz));
}
