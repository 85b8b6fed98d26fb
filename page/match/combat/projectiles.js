import { disposeShotModels, dropShotModel, syncShotModels } from './shotModels.js';
import { startPull } from './ropePull.js';
import { tickSlack } from '../../base/tickSlack.js';

const muzzle = 0.8; // m along the aim ray where a shot starts
const subStep = 0.7; // m, longest flight between two hit tests
const roundBody = 0.3; // m added to a rider's or mech's sphere
const boxSide = 0.4; // m added to a walker's radius across
const boxFoot = 0.2; // m below the feet still a hit
const boxHead = 0.25; // m above the head still a hit
const ropeShort = 0.8; // m a rope pull stops short of where the shot struck
const ropeSeconds = 2.4;
const worldPuff = '#dddddd';

// Finished records wait here for the next shot of any match: a long fight
// allocates only as many as were ever in flight at once. Every field is
// written again by `shoot`.
const free = [];
const _ray = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };
const _blast = { color: undefined, kind: undefined, burn: false, kb: 1, terrain: false };

function record() {
  return {
    by: null, x: 0, y: 0, z: 0, vx: 0, vy: 0, vz: 0, g: 0, life: 0, dmg: 0,
    speed: 0, spread: 0, lift: 0, color: '#ffffff', size: 0.12, big: false, aoe: 0, terrain: false,
    burn: false, kb: 1, kind: undefined, rope: false, chip: 0,
  };
}

// Riders and mechs are tested as a sphere that high above their feet, as
// their bodies are wide; walkers as a box around their cylinder.
function struck(a, x, y, z) {
  const dx = x - a.pos.x;
  const dz = z - a.pos.z;
  if (a.mech || a.mode === 'dragon') {
    const dy = y - (a.pos.y + a.rad3);
    const r = a.rad3 + roundBody;
    return dx * dx + dy * dy + dz * dz < r * r;
  }
  const side = a.rad + boxSide;
  return Math.abs(dx) < side && Math.abs(dz) < side && y > a.pos.y - boxFoot && y < a.pos.y + a.hgt + boxHead;
}

// The first living body off the shooter's team at the point, in actor order.
function bodyAt(m, p) {
  const team = p.by.team;
  const actors = m.actors;
  for (let i = 0; i < actors.length; i++) {
    const a = actors[i];
    if (a.alive && a.team !== team && struck(a, p.x, p.y, p.z)) return a;
  }
  return null;
}

function explode(m, p) {
  _blast.color = p.color;
  _blast.kind = p.kind;
  _blast.burn = p.burn;
  _blast.kb = p.kb;
  _blast.terrain = p.terrain;
  m.explode(p.x, p.y, p.z, p.aoe, p.dmg, p.by, _blast);
}

// The world stopped the shot at its point: a rope pulls its shooter to just
// short of there, and a chipping shot damages the piece it struck.
function onWorld(m, p, piece) {
  m.puff(p.x, p.y, p.z, worldPuff, 4, 2);
  const by = p.by;
  if (p.rope && by.alive) {
    const v = Math.sqrt(p.vx * p.vx + p.vy * p.vy + p.vz * p.vz);
    const k = v > 0 ? ropeShort / v : 0;
    startPull(m, by, p.x - p.vx * k, p.y - p.vy * k, p.z - p.vz * k, ropeSeconds);
  }
  if (p.chip > 0) m.world.hitChunk(piece, p.chip);
}

// One tick of one shot; true when it has ended.
function fly(m, p, dt) {
  p.life -= dt;
  p.vy -= p.g * dt;
  if (p.life <= tickSlack) {
    if (p.aoe > 0) explode(m, p);
    return true;
  }
  const n = Math.max(1, Math.ceil((p.speed * dt) / subStep));
  const h = dt / n;
  for (let i = 0; i < n; i++) {
    p.x += p.vx * h;
    p.y += p.vy * h;
    p.z += p.vz * h;
    const body = bodyAt(m, p);
    if (body !== null) {
      if (p.aoe > 0) explode(m, p);
      // The hit comes from where the shot was a second ago, so a barrier
      // faces the shooter's side rather than the last sub-step.
      else m.damage(body, p.dmg, p.by, p.kind, false, p.x - p.vx, p.z - p.vz);
      return true;
    }
    const piece = m.world.solidAt(p.x, p.y, p.z);
    if (piece !== null) {
      if (p.aoe > 0) explode(m, p);
      else onWorld(m, p, piece);
      return true;
    }
  }
  return false;
}

// Removes list[i] keeping the order, without the array splice returns.
function removeAt(list, i) {
  const last = list.length - 1;
  for (let j = i; j < last; j++) list[j] = list[j + 1];
  list.length = last;
}

function release(m, p) {
  dropShotModel(m, p);
  p.by = null;
  free.push(p);
}

// Shots in flight: `shoot` starts one on the actor's aim ray, `updateProjs`
// flies them once per tick. Installed on the Match's prototype.
export const projectiles = {
  // spec: speed, dmg, and optional spread, lift, grav, life, color, size,
  // big, aoe, terrain, burn, kb, kind, rope, chip. The three jitter draws
  // are taken even at zero spread, so every shot moves the generator alike.
  shoot(actor, spec) {
    const r = actor.aimDir(_ray);
    const p = free.pop() ?? record();
    const speed = spec.speed;
    const spread = spec.spread ?? 0;
    const jx = (this.rng() - 0.5) * spread;
    const jy = (this.rng() - 0.5) * spread;
    const jz = (this.rng() - 0.5) * spread;
    p.by = actor;
    p.x = r.ox + r.dx * muzzle;
    p.y = r.oy + r.dy * muzzle;
    p.z = r.oz + r.dz * muzzle;
    p.vx = (r.dx + jx) * speed;
    p.vy = (r.dy + jy) * speed + (spec.lift ?? 0);
    p.vz = (r.dz + jz) * speed;
    p.g = spec.grav ?? 0;
    p.life = spec.life ?? 2.5;
    p.dmg = spec.dmg ?? 0;
    p.speed = speed;
    p.spread = spread;
    p.lift = spec.lift ?? 0;
    p.color = spec.color ?? '#ffffff';
    p.size = spec.size ?? 0.12;
    p.big = spec.big ?? false;
    p.aoe = spec.aoe ?? 0;
    p.terrain = spec.terrain ?? false;
    p.burn = spec.burn ?? false;
    p.kb = spec.kb ?? 1;
    p.kind = spec.kind;
    p.rope = spec.rope ?? false;
    p.chip = spec.chip ?? 0;
    this.projs.push(p);
    return p;
  },

  // Newest first; a shot that ends leaves the list at once.
  updateProjs(dt) {
    const list = this.projs;
    for (let i = list.length - 1; i >= 0; i--) {
      const p = list[i];
      if (!fly(this, p, dt)) continue;
      // What a shot sets off (a blast, a strike-out) only appends, so the
      // shot is still at i.
      removeAt(list, i);
      release(this, p);
    }
  },

  syncShots() {
    syncShotModels(this);
  },

  disposeShots() {
    for (const p of this.projs) release(this, p);
    this.projs.length = 0;
    disposeShotModels(this);
  },
};
