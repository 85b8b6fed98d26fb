import { cos, sin } from '../base/detMath.js';
import { difficultyFor } from '../match/tables/difficultyTable.js';
import { roleTable } from '../match/tables/roleTable.js';
import { actorActions } from './actorActions.js';
import { actorLimits as L } from './actorLimits.js';
import { actorSkills } from './actorSkills.js';
import { disposeActorNodes, makeActorNodes, setMechNodes, syncActor } from './actorVisuals.js';
import { boardMovement } from './boardMovement.js';
import { dragonMovement } from './dragonMovement.js';
import { footMovement } from './footMovement.js';
import { swimFlyMovement } from './swimFlyMovement.js';
import { addEffect, hasEffect, tickEffects } from './timedEffects.js';
import { fallNameOf } from '../worlds/worldDefaults.js';
import { tickSlack } from '../base/tickSlack.js';

const footRad = 0.42;
const footHgt = 1.8;
const footRad3 = 0.9;

export function emptyCmd() {
  return {
    mx: 0, mz: 0, yaw: 0, pitch: 0, aim: null,
    jump: false, jumpHeld: false, down: false, sprint: false,
    atk: false, atkP: false, rmb: false, rmbP: false, q: false,
    grab: false, pass: false, swap: false, lights: false, use: -1,
  };
}

// Everything a controller may ask for at once; a locked body keeps only
// where it looks.
function lockCmd(cmd) {
  cmd.mx = cmd.mz = 0;
  cmd.jump = cmd.jumpHeld = cmd.atk = cmd.atkP = cmd.rmb = cmd.rmbP = false;
  cmd.q = cmd.grab = cmd.pass = cmd.swap = cmd.sprint = cmd.down = false;
  cmd.use = -1;
}

function clearOneShots(cmd) {
  cmd.jump = cmd.atkP = cmd.rmbP = cmd.q = cmd.grab = cmd.pass = cmd.swap = false;
  cmd.use = -1;
}

const finite3 = (v) => Number.isFinite(v.x) && Number.isFinite(v.y) && Number.isFinite(v.z);

// One body in a match, human or bot. Driven only through `cmd`; every field
// exists from construction so the record keeps one shape for the whole match.
export class Actor {
  constructor(m, o) {
    const world = m.world;
    this.m = m;
    this.name = o.name;
    this.team = o.team;
    this.roleId = o.role;
    this.role = roleTable[o.role] ?? roleTable.captain;
    this.human = !!o.human;
    this.seat = o.seat ?? 0;
    this.weapons = o.weapons ?? [];
    this.look = o.look ?? {};
    this.diff = typeof o.diff === 'object' && o.diff ? o.diff : difficultyFor(o.diff);
    this.wi = 0;
    this.pos = { x: 0, y: 0, z: 0 };
    this.vel = { x: 0, y: 0, z: 0 };
    this.yaw = 0;
    this.pitch = 0;
    this.rad = footRad;
    this.hgt = footHgt;
    this.rad3 = footRad3;
    this.cmd = emptyCmd();
    this.fxs = {};
    this.cds = { atk: 0, rmb: 0, q: 0, grab: 0 };
    this.pu = [null, null, null];
    this.mode = world.mode ?? 'foot';
    this.mech = null;
    this.hull = 0;
    this.maxLife = this.role.life;
    this.life = this.maxLife;
    this.alive = true;
    this.respT = 0;
    this.respPos = null; // where the match will regenerate it; the camera and bots read it while out
    this.easyT = 0;
    this.grounded = false;
    this.ground = null;
    this.lastGround = null;
    this.hitWall = null;
    this.hitNx = 0;
    this.hitNz = 0;
    this.coyote = 0;
    this.air2 = true;
    this.airLock = 0;
    this.stagger = 0;
    this.bs = 14;
    this.guard = 0;
    this.barrier = 0;
    this.splitT = 0;
    this.dash = null;
    this.grapple = null;
    this.atkAnim = 0;
    this.hitCd = 0;
    this.oxy = 1;
    this.stats = { ko: 0, out: 0, grabs: 0 };
    this.pod = false;
    this.glide = 0; // 0, 1 gliding, 2 diving: last tick's state
    this.brakeT = 0; // s of braking on a board
    this.strokeT = 0; // s left of a swim stroke
    this.shieldN = 0;
    // Written by the match, the worlds and the bots.
    this.burden = false;
    this.inWater = false;
    this.brain = null;
    this.tumble = 0;
    this.lean = 0;
    this.touch = 0;
    this.burnBy = null;
    this.lastHitBy = null;
    this.tagT = 0; // s the name tag shows after a hit; only the HUD reads it
    this.idle = false;
    this.fixed = null;
    this.carrierDummy = false;
    this.dummyIdle = false;
    this.outAt = null;
    this.aimIn = null; // the crosshair record a human's input fills
    this.flightAll = false;
    this.sudden = false;
    // Scene nodes.
    this.root = this.av = this.veh = this.dragon = this.pet = this.ice = this.mechM = this.body = null;
    this.aura = this.lamp = null;
    if (this.mode === 'dragon') {
      this.bs = 20;
      if (world.craft === 'pod') {
        this.pod = true;
        this.rad3 = 2.3;
      } else this.rad3 = 4.5;
    }
    makeActorNodes(this);
  }

  has(name) {
    return hasEffect(this.fxs, name);
  }

  add(name, seconds) {
    addEffect(this.fxs, name, seconds);
  }

  get enemyTeam() {
    return 1 - this.team;
  }

  // The height that aiming, line of sight and pick-ups use.
  get chestY() {
    return this.mode === 'dragon' ? this.pos.y + 3 : this.pos.y + 0.7 * this.hgt;
  }

  // While a stroke runs a swimmer counts as boosting.
  get boost() {
    return !this.mech && this.strokeT > 0;
  }

  speed() {
    if (this.has('frozen') || this.has('root')) return 0;
    let s = this.mech ? this.mech.speed : this.role.speed;
    if (this.has('speed')) s *= 2;
    if (this.has('haste')) s *= 1.25;
    if (this.has('slow')) s *= 0.4;
    if (this.guard) s *= 0.6;
    if (this.inWater) s *= 0.5;
    return s;
  }

  // Climbs into a mech record, or out of any with none.
  setMech(rec) {
    if (rec) {
      this.mech = rec;
      this.hull = rec.hull;
      this.rad = 2.2;
      this.hgt = 8;
      this.rad3 = 3.6;
    } else {
      this.mech = null;
      this.hull = 0;
      this.rad = footRad;
      this.hgt = footHgt;
      this.rad3 = footRad3;
    }
    setMechNodes(this, rec);
  }

  // The aim ray into out = {ox, oy, oz, dx, dy, dz}: from the chest toward
  // the crosshair point, or along the look direction when there is none.
  // An aim point on the origin itself (or not a number) has no direction,
  // and a ray needs one: the look direction stands in.
  aimDir(out) {
    const cmd = this.cmd;
    out.ox = this.pos.x;
    out.oy = this.chestY;
    out.oz = this.pos.z;
    const aim = cmd.aim;
    if (aim) {
      const dx = aim.x - out.ox;
      const dy = aim.y - out.oy;
      const dz = aim.z - out.oz;
      const len = Math.sqrt(dx * dx + dy * dy + dz * dz);
      if (len > 1e-9 && len < Infinity) {
        out.dx = dx / len;
        out.dy = dy / len;
        out.dz = dz / len;
        return out;
      }
    }
    const cp = cos(cmd.pitch);
    out.dx = -sin(cmd.yaw) * cp;
    out.dy = sin(cmd.pitch);
    out.dz = -cos(cmd.yaw) * cp;
    return out;
  }

  // Damage from the world (crashes, hazards) reported by the actor itself.
  // The kind keeps its meaning for barriers; the name the feed shows is the
  // world's hazard, passed last, never the kind.
  hurtByWorld(amount, kind) {
    const world = this.m.world;
    this.m.damage(this, amount, null, kind, false, undefined, undefined, world.hazardName);
  }

  update(dt) {
    const m = this.m;
    const world = m.world;
    const cmd = this.cmd;
    const cds = this.cds;
    if (cds.atk > 0) cds.atk = Math.max(0, cds.atk - dt);
    if (cds.rmb > 0) cds.rmb = Math.max(0, cds.rmb - dt);
    if (cds.q > 0) cds.q = Math.max(0, cds.q - dt);
    if (cds.grab > 0) cds.grab = Math.max(0, cds.grab - dt);
    if (tickEffects(this.fxs, dt)) this.shieldN = 0;
    if (!this.alive) {
      this.respT -= dt;
      if (this.respT <= tickSlack) m.respawn(this);
      return;
    }
    if (this.has('burn')) {
      // A burn the world lit has no burner; the feed then names the hazard.
      const by = this.burnBy ?? null;
      m.damage(this, L.burnRate * dt, by, 'burn', true, undefined, undefined, by ? undefined : world.hazardName);
    }
    if (this.easyT > 0) this.easyT = Math.max(0, this.easyT - dt);
    if (this.tagT > 0) this.tagT = Math.max(0, this.tagT - dt);
    if (this.stagger > 0) this.stagger = Math.max(0, this.stagger - dt);
    if (this.hitCd > 0) this.hitCd = Math.max(0, this.hitCd - dt);
    if (this.splitT > 0) this.splitT = Math.max(0, this.splitT - dt);
    if (this.atkAnim > 0) this.atkAnim = Math.max(0, this.atkAnim - L.atkAnimFall * dt);
    const locked = this.has('frozen') || m.state !== 'play';
    if (this.burden) cmd.sprint = false;
    if (locked) lockCmd(cmd);
    this.move(dt);
    if (!this.alive) return;
    if (this.pos.y < world.killY) {
      m.strikeOut(this, null, fallNameOf(world));
      return;
    }
    if (locked) {
      this.guard = 0;
      this.barrier = 0;
    } else this.act(dt, cmd);
    clearOneShots(cmd);
  }

  // The movement half of a tick, then the world's own corrections.
  move(dt) {
    const world = this.m.world;
    const pos = this.pos;
    const vel = this.vel;
    const px = pos.x;
    const py = pos.y;
    const pz = pos.z;
    if (this.mode === 'dragon') dragonMovement(this, dt);
    else if (this.mode === 'board') boardMovement(this, dt);
    else if (this.mode === 'swim' || this.mech) swimFlyMovement(this, dt);
    else footMovement(this, dt);
    world.constrain?.(this);
    world.actorTick?.(this, dt);
    // A position that is not a number can never be corrected by collision
    // and would part two lockstep copies for good: stay put instead.
    if (!finite3(pos)) {
      pos.x = px;
      pos.y = py;
      pos.z = pz;
      vel.x = vel.y = vel.z = 0;
    } else if (!finite3(vel)) vel.x = vel.y = vel.z = 0;
  }

  act(dt, cmd) {
    actorActions(this, dt, cmd);
  }

  skills(dt, cmd) {
    actorSkills(this, dt, cmd);
  }

  sync(dt) {
    syncActor(this, dt);
  }

  dispose() {
    disposeActorNodes(this);
  }
}
