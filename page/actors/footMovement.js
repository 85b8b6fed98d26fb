import { cos, sin } from '../base/detMath.js';
import { accelerate, approach } from '../base/math.js';
import { actorLimits as L } from './actorLimits.js';
import { moveInSubsteps } from './substeps.js';

// Walking, one tick. Exactly one of charge, rope pull, scripted leap and
// normal control drives the velocity; then the body moves in substeps short
// enough for the push-out collision to hold it.
export function footMovement(a, dt) {
  const cmd = a.cmd;
  const m = a.m;
  const vel = a.vel;
  const pos = a.pos;
  a.yaw = cmd.yaw;
  a.pitch = cmd.pitch;
  const sy = sin(a.yaw);
  const cy = cos(a.yaw);
  let n = a.speed();
  if (cmd.sprint && !a.guard) n *= L.sprint;
  // forward (−sin, −cos), right (cos, −sin)
  let wx = -sy * cmd.mz + cy * cmd.mx;
  let wz = -cy * cmd.mz - sy * cmd.mx;
  const wl = Math.sqrt(wx * wx + wz * wz);
  if (wl > 1) {
    wx /= wl;
    wz /= wl;
  }
  const wings = a.has('wings');
  if (a.dash) {
    const d = a.dash;
    vel.x = d.dx * d.sp;
    vel.z = d.dz * d.sp;
    if (vel.y < 0) vel.y = 0;
    d.t -= dt;
    if (d.t <= 0) {
      a.dash = null;
      m.slam(a, L.dashSlamR, L.dashSlamDmg, L.dashKnockFoot);
    }
  } else if (a.grapple) {
    const g = a.grapple;
    g.t -= dt;
    const dx = g.x - pos.x;
    const dy = g.y + L.pullLift - pos.y;
    const dz = g.z - pos.z;
    const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
    if (d < L.pullEnd || g.t <= 0) {
      a.grapple = null;
      vel.y = Math.max(0.4 * vel.y, 7);
      vel.x *= 0.4;
      vel.z *= 0.4;
    } else {
      const k = L.pullSpeed / d;
      vel.x = dx * k;
      vel.y = dy * k;
      vel.z = dz * k;
    }
  } else if (a.airLock > 0) {
    a.airLock -= dt;
    if (a.grounded && a.airLock < 0.2) a.airLock = 0;
    vel.y -= L.gravity * dt;
  } else {
    normalControl(a, dt, wx, wz, n, wings);
  }
  moveInSubsteps(a, dt, L.footStep, footStep);
  if (a.grounded) {
    a.coyote = L.coyote;
    a.air2 = true;
    const g = a.ground;
    if (g) {
      g.occ = m.frame;
      g.occN++;
    }
    if (a.airLock > 0 && vel.y <= 0) a.airLock = 0;
  } else if (a.coyote > 0) {
    a.coyote = Math.max(0, a.coyote - dt);
  }
}

function normalControl(a, dt, wx, wz, n, wings) {
  const cmd = a.cmd;
  const m = a.m;
  const world = m.world;
  const vel = a.vel;
  let rate;
  if (a.grounded) rate = world.slick ? (a.human ? L.slickHuman : L.slickBot) : L.groundRate;
  else if (wings) rate = L.wingRate;
  else if (a.glide) rate = L.glideRate;
  else rate = L.airRate;
  if (a.stagger > 0) rate *= L.staggerControl;
  if (a.glide) n *= a.glide === 2 ? L.diveSpeed : L.glideSpeed;
  accelerate(vel, wx * n, vel.y, wz * n, rate * dt);
  const wind = world.wind;
  if (wind && !a.mech && (!a.grounded || a.human)) {
    const k = a.grounded ? 0.5 * dt : dt;
    a.pos.x += (wind.x || 0) * k;
    a.pos.z += (wind.z || 0) * k;
  }
  if (wings) {
    a.glide = 0;
    const target = cmd.jumpHeld ? L.wingUp : cmd.down ? L.wingDown : L.wingSink;
    vel.y = approach(vel.y, target, L.wingVRate * dt);
    return;
  }
  vel.y -= L.gravity * dt;
  a.glide = 0;
  if (world.dive && !a.grounded && !a.mech) {
    if (cmd.down) {
      vel.y = approach(vel.y, L.diveVy, L.diveRate * dt);
      a.glide = 2;
    } else if (cmd.jumpHeld && vel.y < L.glideVy) {
      vel.y = approach(vel.y, L.glideVy, L.glideVRate * dt);
      a.glide = 1;
    }
  }
  if (!cmd.jump) return;
  const js = L.jumpSpeed * (a.has('jump') ? L.jumpBoost : 1);
  if (a.grounded || a.coyote > 0) {
    vel.y = js;
    a.coyote = 0;
    a.grounded = false;
    a.ground = null;
    m.sfx('jump', a);
  } else if (a.role.doubleJump && a.air2 && !a.mech) {
    vel.y = L.airJump * js;
    a.air2 = false;
    m.sfx('jump', a);
    m.puff(a.pos.x, a.pos.y + 0.2, a.pos.z, '#ffffff', 8, 3);
  }
}

// A walker still on the ground and not rising is held to it over small
// drops: grounded and vertical speed are as the last substep left them.
function footStep(a, px, py) {
  a.m.world.collideFoot(a, py, a.grounded && a.vel.y <= 0.01);
}
