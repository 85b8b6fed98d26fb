import { cos, sin } from '../base/detMath.js';
import { angleDiff, approach, clamp } from '../base/math.js';
import { actorLimits as L } from './actorLimits.js';
import { moveInSubsteps } from './substeps.js';

// Top speed of a dragon or pod rider, m/s.
export function dragonTop(a) {
  if (a.has('frozen') || a.has('root')) return L.minRide;
  let top = a.burden ? L.dragonBurden : a.cmd.sprint ? L.dragonSprint : L.dragonCruise;
  if (a.has('speed')) top *= L.rideSpeed;
  if (a.has('slow')) top *= L.rideSlow;
  return top;
}

// Riding a dragon or a pod: always under way, at least at the slowest speed.
export function dragonMovement(a, dt) {
  const cmd = a.cmd;
  const vel = a.vel;
  a.yaw += clamp(angleDiff(a.yaw, cmd.yaw), -L.dragonTurn * dt, L.dragonTurn * dt);
  a.pitch = approach(a.pitch, clamp(cmd.pitch, -L.dragonMaxPitch, L.dragonMaxPitch), L.dragonPitchRate * dt);
  const top = dragonTop(a);
  if (cmd.mz > L.rideDeadZone) a.bs += L.dragonPush * dt;
  else if (cmd.mz < -L.rideDeadZone) a.bs -= L.dragonBrake * dt;
  else a.bs = approach(a.bs, L.dragonCoast, L.dragonCoastRate * dt);
  // Slowed and burdened, the top falls below the slowest speed; the slowest
  // speed wins.
  a.bs = clamp(a.bs, L.minRide, Math.max(L.minRide, top));
  if (!(a.stagger > 0)) {
    const cp = cos(a.pitch);
    vel.x = -sin(a.yaw) * cp * a.bs;
    vel.y = sin(a.pitch) * a.bs;
    vel.z = -cos(a.yaw) * cp * a.bs;
  }
  moveInSubsteps(a, dt, L.dragonStep, dragonStep);
  a.grounded = false;
  a.ground = null;
}

// A crash into the world costs speed and health, at most once a cooldown.
function dragonStep(a) {
  const m = a.m;
  const world = m.world;
  if (world.collide3(a) && world.crash > 0 && a.hitCd <= 0) {
    a.hitCd = L.dragonCrashCd;
    a.bs = L.minRide;
    a.hurtByWorld(world.crash, 'world');
    m.sfx('clang', a);
  }
}
