import { cos, sin } from '../base/detMath.js';
import { angleDiff, approach, clamp } from '../base/math.js';
import { actorLimits as L } from './actorLimits.js';
import { moveInSubsteps } from './substeps.js';

const turnRate = 1.5; // rad/s
const pitchRate = 1.2; // rad/s
const maxPitch = 1.1; // rad

// Top speed of a dragon or pod rider, m/s.
export function dragonTop(a) {
  if (a.has('frozen') || a.has('root')) return L.minRide;
  let top = a.burden ? 30 : a.cmd.sprint ? 44 : 34;
  if (a.has('speed')) top *= 1.5;
  if (a.has('slow')) top *= 0.5;
  return top;
}

// Riding a dragon or a pod: always under way, at least at the slowest speed.
export function dragonMovement(a, dt) {
  const cmd = a.cmd;
  const vel = a.vel;
  a.yaw += clamp(angleDiff(a.yaw, cmd.yaw), -turnRate * dt, turnRate * dt);
  a.pitch = approach(a.pitch, clamp(cmd.pitch, -maxPitch, maxPitch), pitchRate * dt);
  const top = dragonTop(a);
  if (cmd.mz > 0.1) a.bs += 12 * dt;
  else if (cmd.mz < -0.1) a.bs -= 16 * dt;
  else a.bs = approach(a.bs, 24, 4 * dt);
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
    m.sfx?.('clang', a);
  }
}
