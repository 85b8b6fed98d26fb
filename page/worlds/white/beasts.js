import { sin } from '../../base/detMath.js';
import { approach, clamp } from '../../base/math.js';
import { SEG } from './courseShape.js';
import { event } from './hazards.js';
import { beastKinds, beastSlot } from './segments.js';
import { tickSlack } from '../../base/tickSlack.js';

// The five frozen beasts of the last stage. They wake strictly in order,
// each once the beast clock has passed its delay and the one before is
// loose, break out of the cliff in the slot of their kind just ahead of the
// leader, then chase the pack. Every choice draws from the match's
// generator inside the tick.
//   wakes: s after stage 3; extra: m/s over the pack's mean speed; radius,
//   height: m of the contact zone; feet: (x, z) m from the body; stomp: s

export const beastTable = Object.freeze({
  bear: { name: 'polar bear', wakes: 0.5, extra: 8, radius: 6.5, damage: 45, feet: Object.freeze([[17, 11], [17, -11], [-15, 11], [-15, -11]]), height: 34, stomp: 1.5 },
  wolf: { name: 'one-eyed wolf', wakes: 15, extra: 24, radius: 9, damage: 40, feet: null, height: 26, hunts: true },
  tiger: { name: 'sabre-toothed tiger', wakes: 30, extra: 20, radius: 9, damage: 45, feet: null, height: 24, hunts: true },
  mammoth: { name: 'woolly mammoth', wakes: 45, extra: 5, radius: 7, damage: 45, feet: Object.freeze([[15, 10], [15, -10], [-13, 10], [-13, -10]]), height: 36, stomp: 2.4 },
  dragon: { name: 'white dragon', wakes: 70, extra: 22, radius: 0, damage: 0, feet: null, height: 0, fire: 6 },
});

const breakTime = 3; // s from breaking out to loose
const fireWarn = 1.4; // s
const fireBurn = 3; // s
const fireR = 8.5; // m
const fireDps = 34;

export function makeBeastState() {
  return { clock: null, list: [], pending: null, broken: new Set(), fires: [] };
}

const upperName = (T) => `THE ${T.name.toUpperCase()}`;

function hurt(world, match, a, T, amount, cause = 'world', continuous = false) {
  world.hazardName = T === null ? 'DRAGON FIRE' : upperName(T);
  match.damage(a, amount, null, cause, continuous);
}

function nearestLiving(match, x, z) {
  let best = null;
  let bd = Infinity;
  for (const a of match.actors) {
    if (!a.alive) continue;
    const dx = a.pos.x - x;
    const dz = a.pos.z - z;
    const d = dx * dx + dz * dz;
    if (d < bd) {
      bd = d;
      best = a;
    }
  }
  return best;
}

// The next beast's turn: its slot, then the break-out once the leader nears.
function wake(world, match, course, bs, hz) {
  const n = bs.list.length;
  if (n >= beastKinds.length) return;
  const kind = beastKinds[n];
  const T = beastTable[kind];
  if (bs.clock < T.wakes || (n > 0 && bs.list[n - 1].state !== 2)) return;
  const lead = course.PK.lead;
  if (bs.pending === null) {
    let i = Math.floor((lead + 200) / SEG) + 1;
    for (;; i++) {
      const s = beastSlot(i);
      if (s && s.kind === kind && !bs.broken.has(i)) break;
    }
    bs.pending = i;
  }
  const slot = bs.pending;
  const x = SEG * slot + 80;
  if (Math.abs(lead - x) > 300) return;
  bs.pending = null;
  const side = beastSlot(slot).side;
  const z = course.cz(x) + side * (course.hw(x) + 30);
  const b = {
    kind, index: n, state: 1, slot, side, x, y: course.H(x, z), z, clock: 0,
    stompT: 0, paw: 0, lane: 0, fire: 0, target: null, born: match.time, vx: 0,
  };
  bs.list.push(b);
  bs.broken.add(slot);
  event(hz, 'break', x, b.y, z, 500);
  event(hz, 'break', x, b.y, z, 600);
  match.sfx('roar', b);
  match.sfx('boom', b);
  match.puff(x, b.y + 10, z, '#eef8ff', 60, 12);
  match.feed(`The ${T.name} breaks out of the ice`, 'bad');
}

function move(match, course, b, T, dt) {
  const PK = course.PK;
  const t = b.clock;
  let tx;
  let tz;
  if (T.hunts) {
    const a = nearestLiving(match, b.x, b.z);
    b.target = a;
    tx = a ? a.pos.x + 0.5 * a.vel.x : PK.x;
    tz = a ? a.pos.z : b.z;
  } else {
    const ahead = b.kind === 'bear' ? 40 + 90 * sin(0.11 * t)
      : b.kind === 'mammoth' ? 150 + 50 * sin(0.07 * t) : 70 + 40 * sin(0.3 * t);
    tx = PK.x + ahead;
    const u = b.kind === 'dragon' ? 0.8 * sin(0.4 * t + b.index) : 0.55 * sin(0.09 * t + b.index);
    tz = course.lane(tx, u);
  }
  const fwd = (PK.v + T.extra) * dt;
  const x0 = b.x;
  b.x = tx > b.x ? Math.min(tx, b.x + fwd) : Math.max(tx, b.x - 0.4 * fwd);
  b.vx = (b.x - x0) / dt;
  const c = course.cz(b.x);
  const edge = course.hw(b.x) - 20;
  tz = clamp(tz, c - edge, c + edge);
  const zr = (T.hunts ? 16 : 9) * (b.state === 1 ? 2.5 : 1);
  b.z = approach(b.z, tz, zr * dt);
  const h = course.H(b.x, b.z);
  b.y = b.kind === 'dragon' ? h + 72 + 5 * sin(t) : h;
}

function stomp(world, match, course, b, T, hz) {
  const f = T.feet[b.paw];
  b.paw = (b.paw + 1) % 4;
  const fx = b.x + f[0];
  const fz = b.z + f[1];
  const fy = course.H(fx, fz);
  event(hz, 'stomp', fx, fy, fz, 120);
  match.ring(fx, fy + 0.2, fz, 0xdff6ff, 34);
  match.sfx('boom', b);
  for (const a of match.actors) {
    if (!a.alive) continue;
    const dx = a.pos.x - fx;
    const dz = a.pos.z - fz;
    if (Math.sqrt(dx * dx + dz * dz) > 34 || a.pos.y - course.H(a.pos.x, a.pos.z) > 7) continue;
    hurt(world, match, a, T, 10);
    a.vel.y = 13;
    a.bs = Math.max(16, a.bs * 0.7);
  }
}

function contact(world, match, b, T, cx, cz, r, knockX, across) {
  for (const a of match.actors) {
    if (!a.alive || a.hitCd > 0) continue;
    const dx = a.pos.x - cx;
    const dz = a.pos.z - cz;
    if (Math.sqrt(dx * dx + dz * dz) > r || a.pos.y > b.y + T.height) continue;
    a.hitCd = 1.5;
    hurt(world, match, a, T, T.damage);
    match.knock(a, knockX, 10, across * dz, 0.8);
  }
}

function breathe(match, course, b, bs) {
  const rng = match.rng;
  let n = 0;
  for (const a of match.actors) if (a.alive) n++;
  if (n === 0) return;
  let k = Math.floor(rng() * n);
  let who = null;
  for (const a of match.actors) {
    if (!a.alive) continue;
    if (k-- === 0) {
      who = a;
      break;
    }
  }
  const x = who.pos.x + fireWarn * who.vel.x + rng.range(-6, 6);
  let z = who.pos.z + fireWarn * who.vel.z + rng.range(-6, 6);
  const c = course.cz(x);
  const e = course.hw(x) - 10;
  z = clamp(z, c - e, c + e);
  bs.fires.push({ x, y: course.H(x, z), z, t: fireWarn + fireBurn, on: false, id: match.frame });
}

function stepFires(world, match, bs, dt) {
  const list = bs.fires;
  for (let k = 0; k < list.length; ) {
    const f = list[k];
    f.t -= dt;
    if (f.t <= tickSlack) {
      list.splice(k, 1);
      continue;
    }
    k++;
    if (!f.on && f.t <= fireBurn + tickSlack) {
      f.on = true;
      match.sfx('boom', f);
    }
    if (!f.on) continue;
    for (const a of match.actors) {
      if (!a.alive) continue;
      const dx = a.pos.x - f.x;
      const dy = a.pos.y - f.y;
      const dz = a.pos.z - f.z;
      if (Math.sqrt(dx * dx + dy * dy + dz * dz) > fireR) continue;
      hurt(world, match, a, null, fireDps * dt, 'burn', true);
      a.add('burn', 1);
    }
  }
}

// One tick of the beasts; the clock runs from stage 3 on.
export function stepBeasts(world, match, course, bs, hz, dt) {
  if (bs.clock === null) return;
  bs.clock += dt;
  wake(world, match, course, bs, hz);
  for (const b of bs.list) {
    const T = beastTable[b.kind];
    b.clock += dt;
    if (b.state === 1 && b.clock >= breakTime - tickSlack) b.state = 2;
    move(match, course, b, T, dt);
    if (b.state !== 2) continue;
    if (T.feet) {
      b.stompT += dt;
      if (b.stompT >= T.stomp - tickSlack) {
        b.stompT = 0;
        stomp(world, match, course, b, T, hz);
      }
      for (const f of T.feet) contact(world, match, b, T, b.x + f[0], b.z + f[1], T.radius, 6, 2);
    } else if (T.hunts) {
      contact(world, match, b, T, b.x, b.z, T.radius, 8, 1.5);
    } else if (T.fire) {
      b.fire += dt;
      if (b.fire >= T.fire - tickSlack) {
        b.fire = 0;
        breathe(match, course, b, bs);
      }
    }
  }
  stepFires(world, match, bs, dt);
}
