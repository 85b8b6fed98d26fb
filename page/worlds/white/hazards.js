import { cos, sin } from '../../base/detMath.js';
import { easeDim, stageCountdown } from '../stageCountdown.js';
import { SEG } from './courseShape.js';

// The glacier's stage hazards besides the beasts: dusk, cracks in the ice,
// toppling monuments and falling ice. Every choice draws from the match's
// generator inside the tick, in one fixed order, so both copies of a match
// agree. Records carry the match frame they were made on as their id; the
// scenery keys its overlays by it. Nothing here is consumed by a reader.

export const dimTargets = Object.freeze([0, 0.4, 0.62, 0.86]);
const dimRate = 0.08; // per second
const twilightAt = 0.45;
const crackEvery = Object.freeze([0, 13, 9, 7]); // s by stage; entry 0 unread
const fallEvery = Object.freeze([0, 17, 12, 9]);
const iceEvery = Object.freeze([3, 3, 3, 3]);
const fallTime = 3; // s a monument takes to land
const shardTime = 1.7; // s from warning to impact
export const eventRing = 64; // hazard events kept for readers

export function makeHazardState() {
  return {
    cracks: [],
    shards: [],
    crackCd: stageCountdown(12, crackEvery, 0, 1),
    fallCd: stageCountdown(20, fallEvery, 0, 1),
    iceCd: stageCountdown(5, iceEvery, 0.5, 2),
    twilight: false,
    // The last eventRing events, {type, x, y, z, r}, event n in slot
    // n % eventRing; eventN counts every event so far. Readers (the
    // scenery's camera shakes) keep their own count of what they have seen
    // and never change these, so drawing or not leaves the state alike.
    events: Array.from({ length: eventRing }, () => ({ type: '', x: 0, y: 0, z: 0, r: 0 })),
    eventN: 0,
  };
}

export function event(hz, type, x, y, z, r) {
  const e = hz.events[hz.eventN % eventRing];
  e.type = type;
  e.x = x;
  e.y = y;
  e.z = z;
  e.r = r;
  hz.eventN++;
}

// Calls each(e) for every event after the first `seen`, oldest first (only
// the last eventRing are kept), and returns the count to pass next time.
export function eventsSince(hz, seen, each) {
  for (let n = Math.max(seen, hz.eventN - eventRing); n < hz.eventN; n++) each(hz.events[n % eventRing]);
  return hz.eventN;
}

function hurt(world, match, a, name, amount, cause = 'world', continuous = false) {
  world.hazardName = name;
  match.damage(a, amount, null, cause, continuous);
}

function dusk(world, match, hz, dt) {
  if (world.won) return;
  easeDim(world, dimTargets, dimRate, dt);
  if (!hz.twilight && world.dim > twilightAt) {
    hz.twilight = true;
    match.feed('Twilight. Boards show as sparks of engine fire: L kills your lights');
  }
}

function openCrack(world, match, course, hz) {
  const rng = match.rng;
  const x = course.PK.lead + rng.range(130, 260);
  const z = course.lane(x, rng.range(-0.7, 0.7));
  const ang = rng.range(-0.5, 0.5);
  const len = rng.range(90, 200);
  // (s, c) runs along the crack: the z axis turned by `ang`.
  hz.cracks.push({ x, z, c: cos(ang), s: sin(ang), len, age: 0, id: match.frame });
  match.sfx('creak', { x, y: course.H(x, z), z });
  event(hz, 'crack', x, course.H(x, z), z, 40); // a small shake
}

function crackHits(world, match, course, hz, dt) {
  const edge = course.PK.min - 150;
  const list = hz.cracks;
  let n = 0;
  for (const k of list) if (k.x >= edge) list[n++] = k;
  list.length = n;
  for (const k of list) {
    k.age += dt;
    for (const a of match.actors) {
      if (!a.alive || a.hitCd > 0) continue;
      const dx = a.pos.x - k.x;
      const dz = a.pos.z - k.z;
      const along = dx * k.s + dz * k.c;
      const across = dx * k.c - dz * k.s;
      if (Math.abs(along) > k.len / 2 || Math.abs(across) > 1.7) continue;
      if (a.pos.y - course.H(a.pos.x, a.pos.z) > 2.6) continue;
      a.hitCd = 0.9;
      hurt(world, match, a, 'A CRACK IN THE ICE', 14);
      a.bs = 16;
      a.stagger = Math.max(a.stagger, 0.5);
      a.vel.y = 6;
      match.puff(a.pos.x, a.pos.y, a.pos.z, '#dff6ff', 14, 5);
    }
  }
}

function startFall(match, course) {
  const lead = course.PK.lead;
  const i0 = Math.floor(lead / SEG);
  for (let i = i0 + 1; i <= i0 + 3; i++) {
    for (const o of course.segs.get(i).objs) {
      if (o.m >= 12 || o.fall) continue;
      const ahead = o.x - lead;
      if (ahead < 130 || ahead > 340) continue;
      const f = {
        obj: o, seg: i, t: fallTime, total: fallTime,
        dir: course.cz(o.x) >= o.z ? 1 : -1, len: course.fallLength(o), id: match.frame,
      };
      o.fall = f;
      course.falls.push(f);
      match.sfx('creak', o);
      return f;
    }
  }
  return null;
}

function land(world, match, course, hz, f) {
  const o = f.obj;
  const seg = course.segs.peek(f.seg);
  if (seg) {
    const k = seg.objs.indexOf(o);
    if (k >= 0) seg.objs.splice(k, 1);
  }
  o.gone = true;
  event(hz, 'fall', o.x, o.y, o.z + f.dir * f.len * 0.5, 600);
  match.sfx('boom', o);
  for (let p = 0; p < 5; p++) {
    const z = o.z + (f.dir * f.len * (p + 0.5)) / 5;
    match.puff(o.x, course.H(o.x, z) + 1, z, '#eef8ff', 20, 7);
  }
  for (const a of match.actors) {
    if (!a.alive) continue;
    if (a.pos.y - course.H(a.pos.x, a.pos.z) > 16) continue;
    if (Math.abs(a.pos.x - o.x) > 0.6 * o.wd + 2) continue;
    const along = (a.pos.z - o.z) * f.dir;
    if (along < -2 || along > f.len + 2) continue;
    hurt(world, match, a, 'A FALLING MONUMENT', 55);
    match.knock(a, 6, 8, 8 * f.dir, 0.8);
  }
}

function stepFalls(world, match, course, hz, dt) {
  const list = course.falls;
  for (let k = 0; k < list.length; ) {
    const f = list[k];
    f.t -= dt;
    if (f.t > 1e-9) {
      k++;
      continue;
    }
    list.splice(k, 1);
    land(world, match, course, hz, f);
  }
}

function dropIce(world, match, course, hz) {
  const rng = match.rng;
  const x = course.PK.x + rng.range(70, 240);
  const side = rng() < 0.5 ? -1 : 1;
  const inset = rng.range(8, 60);
  const z = course.cz(x) + side * (course.hw(x) - inset);
  hz.shards.push({ x, y: course.H(x, z), z, t: shardTime, id: match.frame });
  world.weather = 'snow';
}

function stepShards(world, match, course, hz, dt) {
  const list = hz.shards;
  for (let k = 0; k < list.length; ) {
    const s = list[k];
    s.t -= dt;
    if (s.t > 1e-9) {
      k++;
      continue;
    }
    list.splice(k, 1);
    match.puff(s.x, s.y + 1, s.z, '#eef8ff', 24, 8);
    match.sfx('boom', s);
    for (const a of match.actors) {
      if (!a.alive) continue;
      const dx = a.pos.x - s.x;
      const dz = a.pos.z - s.z;
      if (Math.sqrt(dx * dx + dz * dz) > 8) continue;
      if (a.pos.y - course.H(a.pos.x, a.pos.z) >= 26) continue;
      hurt(world, match, a, 'FALLING ICE', 22);
    }
  }
}

// One tick of dusk, cracks, monuments and ice; call only while someone lives.
export function stepHazards(world, match, course, hz, dt) {
  dusk(world, match, hz, dt);
  if (hz.crackCd.step(world, dt)) openCrack(world, match, course, hz);
  crackHits(world, match, course, hz, dt);
  if (hz.fallCd.step(world, dt)) startFall(match, course);
  stepFalls(world, match, course, hz, dt);
  if (hz.iceCd.step(world, dt)) dropIce(world, match, course, hz);
  stepShards(world, match, course, hz, dt);
}
