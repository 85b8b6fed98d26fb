import { cos, sin } from '../base/detMath.js';
import { accelerate } from '../base/math.js';
import { actorLimits as L } from './actorLimits.js';
import { moveInSubsteps } from './substeps.js';

// Free flight in three dimensions: swimming, and every mech. The body is
// never grounded.
export function swimFlyMovement(a, dt) {
  const cmd = a.cmd;
  const m = a.m;
  const vel = a.vel;
  const pos = a.pos;
  a.yaw = cmd.yaw;
  a.pitch = cmd.pitch;
  const sy = sin(a.yaw);
  const cy = cos(a.yaw);
  const sp = sin(a.pitch);
  const cp = cos(a.pitch);
  let dx = -sy * cp * cmd.mz + cy * cmd.mx;
  let dy = sp * cmd.mz + (cmd.jumpHeld ? 1 : 0) - (cmd.down ? 1 : 0);
  let dz = -cy * cp * cmd.mz - sy * cmd.mx;
  const dl = Math.sqrt(dx * dx + dy * dy + dz * dz);
  if (dl > 1) {
    dx /= dl;
    dy /= dl;
    dz /= dl;
  }
  const swimmer = !a.mech;
  if (a.strokeT > 0) a.strokeT = Math.max(0, a.strokeT - dt);
  let c = a.speed() * (swimmer ? L.swimFactor : 1);
  if (!swimmer && cmd.sprint) c *= L.flySprint;
  if (swimmer && cmd.sprint && dl > 0 && !(a.strokeT > 0) && !a.dash && !a.grapple && !(a.stagger > 0)) {
    // A stroke: one push at once, then a slower pull while it lasts.
    a.strokeT = L.stroke;
    vel.x += dx * c;
    vel.y += dy * c;
    vel.z += dz * c;
    m.world.onJerk?.(a);
  }
  if (a.dash) {
    const d = a.dash;
    dx = d.dx;
    dy = d.dy ?? 0;
    dz = d.dz;
    c = 0.7 * d.sp;
    d.t -= dt;
    if (d.t <= 0) {
      a.dash = null;
      m.slam(a, L.dashSlamR, L.dashSlamDmg, L.dashKnockFly);
    }
  } else if (a.grapple) {
    const g = a.grapple;
    g.t -= dt;
    const gx = g.x - pos.x;
    const gy = g.y - pos.y;
    const gz = g.z - pos.z;
    const d = Math.sqrt(gx * gx + gy * gy + gz * gz);
    if (d < L.flyPullEnd || g.t <= 0) a.grapple = null;
    else {
      dx = gx / d;
      dy = gy / d;
      dz = gz / d;
      c = L.flyPullSpeed;
    }
  }
  const rate = (a.stagger > 0 ? L.staggerFlyRate : swimmer && a.strokeT > 0 ? L.strokeRate : L.flyRate) * dt;
  accelerate(vel, dx * c, dy * c, dz * c, rate);
  moveInSubsteps(a, dt, L.flyStep, flyStep);
  a.grounded = false;
  a.ground = null;
}

function flyStep(a) {
  a.m.world.collide3(a);
}
