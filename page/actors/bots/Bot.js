import { tickSlack } from '../../base/tickSlack.js';
import { yawX, yawZ } from '../../base/math.js';
import { decide } from './decide.js';
import { fight } from './fight.js';
import { holdBarrier, releaseBarrier } from './shieldBarrier.js';
import { initSteering, resetSteering } from './steerState.js';
import { steer } from './steer.js';
import { unstick } from './unstick.js';

const threatTime = 3; // s an attacker stays the threat after a hit
const replanBase = 0.22; // s between decisions, plus up to replanSpread
const replanSpread = 0.1;
const blindTurn = 6; // rad/s of wandering turn at the extremes of a draw
const blindWalk = 0.4; // forward stick while blinded
const glideFall = -3; // m/s: falling faster than this, a bot in a dive world glides
const flyStick = 0.25; // vertical share of the wanted direction that climbs or sinks

const down = (t, dt) => (t > 0 ? Math.max(0, t - dt) : t);

// The controller of one actor without a human: it rewrites the actor's `cmd`
// every tick exactly as input would, so it obeys the rules a player does.
// Every field exists from construction so the record keeps one shape.
export class Bot {
  constructor(a) {
    const rng = a.m.rng;
    this.a = a;
    this.intent = 'attack';
    this.goal = null; // a point: {x, y, z}, a power-up record or a node top
    this.goalActor = null;
    this.gp = { x: 0, y: 0, z: 0 }; // the record `goal` points at when it is worked out here
    this.foe = null;
    this.lastFoe = null;
    // Seeded draws in this order: replan, side, power-up and skill timers.
    this.replan = 0.4 * rng(); // s
    this.side = rng() < 0.5 ? 1 : -1;
    this.mvx = 0;
    this.mvy = 0;
    this.mvz = 0;
    this.want = false;
    this.slow = 1;
    this.skipEdge = false;
    this.grabT = 0; // s within grab reach of an enemy carrier
    this.err = { x: 0, y: 0, z: 0 }; // m of aim error
    this.errT = 0; // s
    this.react = 0; // s
    this.engaged = false; // attacking without a break since its last pause
    this.aimP = { x: 0, y: 0, z: 0 };
    this.threat = null;
    this.threatT = 0; // s
    this.puT = 1 + 2 * rng(); // s
    this.skT = 2 * rng(); // s
    this.passT = 0; // s
    this.barT = 0; // s, the barrier hold and the rest after it
    this.skillOk = false;
    this.strafe = 0;
    this.strafeT = 0; // s
    this.breakWall = 0; // s
    this.hurry = false;
    this.marble = null;
    this.mT = 0; // match time the pursuit began
    this.badM = null;
    this.badT = 0; // match time until which `badM` is ignored
    this.glMode = 0; // 0 glide, 1 free fall, 2 dive
    this.seeF = -1;
    this.seeO = null;
    this.seeV = false;
    initSteering(this);
  }

  think(dt) {
    const a = this.a;
    const m = a.m;
    const cmd = a.cmd;
    cmd.mx = cmd.mz = 0;
    cmd.jumpHeld = cmd.down = cmd.sprint = cmd.atk = cmd.rmb = false;
    cmd.aim = null;
    this.want = false;
    this.mvx = this.mvy = this.mvz = 0;
    this.pathT = down(this.pathT, dt);
    this.devT = down(this.devT, dt);
    this.threatT = down(this.threatT, dt);
    if (this.threatT <= tickSlack) this.threat = null;
    this.puT = down(this.puT, dt);
    this.skT = down(this.skT, dt);
    this.passT = down(this.passT, dt);
    this.barT = down(this.barT, dt);
    this.strafeT = down(this.strafeT, dt);
    this.replan -= dt;
    if (this.replan <= tickSlack) {
      this.decide();
      this.replan = replanBase + replanSpread * m.rng();
    }
    if (a.has('blind')) {
      cmd.yaw += (m.rng() - 0.5) * blindTurn * dt;
      cmd.mz = blindWalk;
      return;
    }
    const ga = this.goalActor;
    const target = ga && ga.alive ? ga.pos : this.goal;
    if (target) steer(this, target, dt);
    this.fight(dt);
    holdBarrier(this);
    this.glideKeys();
    this.stick();
    unstick(this, dt);
  }

  decide() {
    decide(this);
  }

  fight(dt) {
    fight(this, dt);
  }

  // In a dive world the glide state chosen by steering becomes the keys;
  // a scripted leap (its lock still running) flies as it was thrown.
  glideKeys() {
    const a = this.a;
    if (!a.m.world.dive || a.grounded || a.mech || a.airLock > 0) return;
    if (this.glMode === 2) a.cmd.down = true;
    else if (a.vel.y < glideFall && this.glMode !== 1) a.cmd.jumpHeld = true;
  }

  // Walkers and swimmers steer with the stick relative to where they face;
  // boards and mounts have written their own `cmd`.
  stick() {
    const a = this.a;
    if (a.mode === 'board' || a.mode === 'dragon') return;
    const cmd = a.cmd;
    const fx = yawX(cmd.yaw);
    const fz = yawZ(cmd.yaw);
    // The right vector (cos θ, −sin θ) is the forward one turned.
    cmd.mz = fx * this.mvx + fz * this.mvz;
    cmd.mx = -fz * this.mvx + fx * this.mvz;
    if (a.mode === 'swim' || a.mech || a.has('wings')) {
      if (this.mvy > flyStick) cmd.jumpHeld = true;
      if (this.mvy < -flyStick) cmd.down = true;
    }
  }

  reset() {
    resetSteering(this);
    this.replan = 0;
    releaseBarrier(this);
  }

  hurt(by) {
    if (!by || !by.alive) return;
    this.threat = by;
    this.threatT = threatTime;
  }
}
