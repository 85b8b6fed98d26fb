import { cos, sin } from '../../base/detMath.js';
import { fixedRng } from '../fixedRng.js';
import { propModels } from '../propModels.js';
import { SEG, cycleKind } from './courseShape.js';

// The course in 160 m segments. A segment's props and spots come from two
// generators seeded only by the course seed and the segment's index, so a
// segment asked for first by the scenery, later by the simulation, or in
// any other order on another computer comes out the same; one that was
// forgotten behind the pack comes back identical when asked for again.

export const firstBeastSeg = 3;
export const beastKinds = Object.freeze(['bear', 'wolf', 'tiger', 'mammoth', 'dragon']);

// Segment i holds a frozen beast when i ≥ 3 and odd: its kind and the cliff
// side it sits in, or null.
export function beastSlot(i) {
  if (i < firstBeastSeg || i % 2 === 0) return null;
  const n = (i - firstBeastSeg) / 2;
  return { kind: beastKinds[n % 5], side: n % 2 === 0 ? -1 : 1 };
}

function placed(shape, m, x, z, s, yaw) {
  const model = propModels[m];
  const y = shape.H(x, z) - 2.5 * s;
  return {
    m, x, y, z, s, yaw, c: cos(yaw), sn: sin(yaw),
    cy: y + model.cyl * s, // bounding-sphere centre height
    R: model.R * s,
    wd: model.wd * s, // footprint half-width
    kind: model.kind,
    fall: null,
  };
}

// Exact model distance of object o at (x, y, z), in metres: the point is
// taken into the model's frame and the model's distance scaled back.
export function objectDistance(o, x, y, z) {
  const dx = x - o.x;
  const dz = z - o.z;
  const lx = (dx * o.c - dz * o.sn) / o.s;
  const lz = (dx * o.sn + dz * o.c) / o.s;
  return propModels[o.m].sdf(lx, (y - o.y) / o.s, lz) * o.s;
}

function tryPlace(shape, list, m, x, z, s, yaw) {
  const wd = propModels[m].wd * s;
  for (const o of list) {
    const dx = o.x - x;
    const dz = o.z - z;
    if (Math.sqrt(dx * dx + dz * dz) < 0.9 * (o.wd + wd)) return null;
  }
  const o = placed(shape, m, x, z, s, yaw);
  list.push(o);
  return o;
}

function scatter(shape, G, list, F, count, model, s0, s1) {
  for (let n = 0; n < count; n++) {
    const m = model();
    const x = F + SEG * G();
    const z = shape.lane(x, G.range(-1, 1));
    const s = G.range(s0, s1);
    tryPlace(shape, list, m, x, z, s, G.range(0, 6.283));
  }
}

function clearAt(list, x, y, z) {
  for (const o of list) {
    const dx = x - o.x;
    const dy = y - o.cy;
    const dz = z - o.z;
    if (Math.sqrt(dx * dx + dy * dy + dz * dz) > o.R + 6) continue;
    if (objectDistance(o, x, y, z) < 5) return false;
  }
  return true;
}

// Segment i of the course: { i, objs, spots, live, feature }.
export function makeSegment(shape, i) {
  const seg = { i, objs: [], spots: [], live: false, feature: null };
  if (i < 2) return seg;
  const seed = shape.seed;
  const G = fixedRng(seed ^ Math.imul(i + 11, 2654435761));
  const F = SEG * i;
  const k = Math.floor(F / 640);
  const kind = cycleKind(k);
  const objs = seg.objs;
  if (kind === 'mon' || kind === 'open') {
    if (kind === 'mon' && i % 4 === 1) {
      const x = F + 80;
      const z = shape.lane(x, G.range(-0.3, 0.3));
      const m = (k - 1) % 6 === 0 ? 12 + (k % 2) : 14 + (k % 2);
      seg.feature = tryPlace(shape, objs, m, x, z, 1, G.range(-0.15, 0.15));
    }
    const n = kind === 'mon' ? G.int(5, 8) : G.int(1, 3);
    scatter(shape, G, objs, F, n, () => G.int(0, 11), 0.75, 1.5);
  } else if (kind === 'valley') {
    scatter(shape, G, objs, F, G.int(2, 4), () => 16 + G.int(0, 7), 0.6, 1.2);
  } else if (kind === 'outcrop') {
    scatter(shape, G, objs, F, G.int(8, 12), () => 16 + G.int(0, 7), 0.7, 1.7);
  } else if (kind === 'faces') {
    const m = 24 + G.int(0, 3);
    const x = F + 80;
    const side = i % 2 === 1 ? 1 : -1;
    const hw = shape.hw(x);
    const mw = propModels[m].wd;
    const s = Math.min(1.6, Math.max(0.7, (0.62 * hw) / mw));
    tryPlace(shape, objs, m, x, shape.cz(x) + side * (hw - mw * s + 8), s, G.range(-0.35, 0.35));
    scatter(shape, G, objs, F, 3, () => 16 + G.int(0, 7), 0.7, 1.4);
  }
  const S = fixedRng(seed ^ Math.imul(i + 5, 40503));
  for (let n = 0; n < 3; n++) {
    const x = F + SEG * S();
    const z = shape.lane(x, S.range(-1, 1));
    const y = shape.H(x, z) + 2.4;
    if (clearAt(objs, x, y, z)) seg.spots.push({ x, y, z, tier: 0 });
  }
  {
    const x = F + SEG * S();
    const z = shape.lane(x, S.range(-0.8, 0.8));
    const y = shape.H(x, z) + S.range(16, 34);
    if (clearAt(objs, x, y, z)) seg.spots.push({ x, y, z, tier: 1 });
  }
  const f = seg.feature;
  if (f) seg.spots.push({ x: f.x, y: f.y + propModels[f.m].gate * f.s, z: f.z, tier: 2 });
  return seg;
}

// The cache of made segments. `get` makes a segment on first request;
// `forget` drops those below an index.
export class SegmentCache {
  constructor(shape) {
    this.shape = shape;
    this.map = new Map();
  }

  get(i) {
    let s = this.map.get(i);
    if (!s) {
      s = makeSegment(this.shape, i);
      this.map.set(i, s);
    }
    return s;
  }

  peek(i) {
    return this.map.get(i) ?? null;
  }

  forget(below, each) {
    for (const [i, s] of this.map) {
      if (i >= below) continue;
      each?.(s);
      this.map.delete(i);
    }
  }
}
