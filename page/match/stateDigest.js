import { Chunk } from '../physics/Chunk.js';

// The whole simulated state of a match as one number, for determinism tests:
// two copies that agree on it (one drawn, one headless; two browsers) agree
// on everything the simulation reads. The lockstep checksum (`checksum.js`)
// is what the link compares and stays small and fixed; this one walks the
// generator, every actor, every piece and the world's own simulated records,
// so a drift shows on the tick it happens rather than when it reaches a
// position. It allocates (a visited set per call): never on the tick path.

// An actor's scene nodes and avatar record: drawing's own, and the avatar's
// clock starts at a visual-only random phase.
const drawnActorKeys = new Set(['root', 'av', 'veh', 'dragon', 'pet', 'ice', 'mechM', 'body', 'aura', 'lamp']);

// What play changes on a piece; the rest is layout, fixed at construction,
// or query caches (links, search marks) that any reader may fill first.
const pieceFields = Object.freeze(['id', 'alive', 'hp', 'top', 'shakeT', 'occ', 'occN', 'wasOcc', 'twoT', 'forced',
  'regrowT', 'riseT', 'bornT', 'doomed']);

const worldFields = Object.freeze(['time', 'stage', 'danger', 'call', 'dim', 'won', 'winT', 'weather', 'hazardName',
  'navV', 'slick', 'killY', 'wind', 'dooms', 'spots']);

const matchFields = Object.freeze(['seed', 'frame', 't', 'time', 'state', 'stage', 'called', 'saluteT', 'countN',
  'winner', 'winBy', 'used', 'kingOut', 'puOff', 'pings', 'marbles', 'projs', 'rareQ', 'god']);

// The simulated records a world keeps on `world.vis` beside what only its
// scenery reads (the course shape, the segment cache that the scenery fills
// too): the glacier's hazards, beasts, hold clocks and board lights.
const visRecords = Object.freeze(['hz', 'bs', 'holds', 'lights']);

const _f = new Float64Array(1);
const _u = new Uint32Array(_f.buffer);

// FNV-1a over 32-bit words, with a tag before every value so that
// [1, [2]] and [[1], 2] differ.
class Digest {
  constructor(match) {
    this.h = 0x811c9dc5;
    this.match = match;
    this.actorIndex = new Map(match.actors.map((a, i) => [a, i]));
    this.seen = new Set();
  }

  word(w) {
    this.h = Math.imul(this.h ^ (w >>> 0), 16777619) >>> 0;
  }

  number(v) {
    _f[0] = v;
    this.word(_u[0]);
    this.word(_u[1]);
  }

  string(s) {
    this.word(s.length);
    for (let i = 0; i < s.length; i++) this.word(s.charCodeAt(i));
  }

  value(v) {
    if (v === undefined) return this.word(1);
    if (v === null) return this.word(2);
    switch (typeof v) {
      case 'number':
        this.word(3);
        return this.number(v);
      case 'boolean':
        return this.word(v ? 4 : 5);
      case 'string':
        this.word(6);
        return this.string(v);
      case 'function':
        return this.word(7); // a hook: only whether it is there
      case 'object':
        return this.object(v);
      default:
        this.word(8);
        return this.string(String(v));
    }
  }

  // References by identity: an actor by its seat in the list, a piece by
  // its id, the match, its world and anything drawn by a mark alone.
  object(o) {
    const seat = this.actorIndex.get(o);
    if (seat !== undefined) {
      this.word(9);
      return this.word(seat);
    }
    if (o instanceof Chunk) {
      this.word(10);
      return this.number(o.id);
    }
    if (o === this.match || o === this.match.world) return this.word(11);
    if (o.isObject3D || o.isMaterial || o.isBufferGeometry || o.isTexture) return this.word(12);
    if (this.seen.has(o)) return this.word(13);
    this.seen.add(o);
    if (Array.isArray(o) || ArrayBuffer.isView(o)) {
      this.word(14);
      this.word(o.length);
      for (let i = 0; i < o.length; i++) this.value(o[i]);
      return;
    }
    if (o instanceof Map) {
      this.word(15);
      this.word(o.size);
      for (const [k, v] of o) {
        this.value(k);
        this.value(v);
      }
      return;
    }
    if (o instanceof Set) {
      this.word(16);
      this.word(o.size);
      for (const v of o) this.value(v);
      return;
    }
    this.word(17);
    for (const key of Object.keys(o)) {
      this.string(key);
      this.value(o[key]);
    }
  }

  fields(o, names) {
    for (const name of names) this.value(o[name]);
  }
}

function actorState(d, a) {
  for (const key of Object.keys(a)) {
    if (drawnActorKeys.has(key)) continue;
    d.string(key);
    d.value(a[key]);
  }
}

export function stateDigest(match) {
  const d = new Digest(match);
  d.number(match.rng.state());
  d.fields(match, matchFields);
  for (const a of match.actors) actorState(d, a);
  for (const g of match.gems) {
    d.value(g.holder);
    d.value(g.immune);
  }
  const world = match.world;
  d.fields(world, worldFields);
  d.word(world.chunks.length);
  for (const c of world.chunks) d.fields(c, pieceFields);
  d.word(world.built.length);
  for (const c of world.built) d.fields(c, pieceFields);
  const vis = world.vis;
  if (vis) {
    for (const name of visRecords) d.value(vis[name]);
    d.value(vis.course?.PK);
    d.value(vis.course?.falls);
    d.value(vis.streaming?.E);
  }
  return d.h;
}
