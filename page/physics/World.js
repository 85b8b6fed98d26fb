import { Group } from 'three';
import { Chunk } from './Chunk.js';
import { cachedMaterial } from './chunkMaterials.js';
import { boxMesh, cylMesh, geoMesh, underCone } from './chunkMeshes.js';
import { collide3 } from './collide3.js';
import { collideFoot, eject } from './collideFoot.js';
import { newCrossing, inset, navOk, portal } from './crossing.js';
import { closest, topAt } from './footprint.js';
import { linksOf, nearestNode, path } from './navGraph.js';
import { feasible } from './navRules.js';
import { chunkAt, groundBelow, solidAt } from './pointQueries.js';
import { los, raycast } from './raycast.js';
import { blast, buildPiece, crumbleChunk, hitChunk, removeChunk } from './pieceChanges.js';
import { respawnPoint, setStage, updateWorld } from './worldTick.js';
import { SpatialGrid } from './spatialGrid.js';

const rockColour = '#8a8f98';
const underColour = '#5d5348';

// The collision world of one match: the solid pieces a builder fills it
// with, the spatial queries over them and the navigation graph on top.
// Queries are deterministic and allocate nothing: lists and records are
// reused and a caller consumes a result before it asks the same kind of
// question again.
export class World {
  constructor(id) {
    this.id = id;
    this.root = new Group();
    this.mats = new Map();
    this.chunks = [];
    this.grid = new SpatialGrid();
    this.floor = null;
    this.field = null; // {solid(x, y, z), sd(x, y, z) optional}
    this._fieldHit = null;
    // Result lists of `near`: 0 body collisions, 1 point queries, 2
    // navigation and area queries.
    this.bufs = [[], [], []];
    // The queries' own candidate stores, in the same three roles plus rays
    // and sight lines. They only grow, so queries allocate nothing; and as
    // rays keep theirs apart, a camera ray between ticks touches nothing a
    // tick may still be reading.
    this._slots = [[], [], [], [], []];
    this.stamp = 0; // search numbers of `path`
    this.nid = 1;
    this.navV = 1;
    this.navLos = false;
    this.killY = -40;
    this.hazardName = 'THE WORLD';
    this.mode = 'foot';
    this.homeR = 6;
    this.starts = [];
    this.spots = [[], [], []];
    this.sky = { top: '#4a90d9', bot: '#cfe8ff', fog: '#cfe8ff', near: 60, far: 420, sun: [0.5, 1, 0.3], sunCol: '#ffffff', sunI: 2.2, amb: 0.9 };
    this.gauge = null;
    this.weather = null;
    this.wind = { x: 0, z: 0 };
    this.slick = 0;
    this.built = [];
    this.anim = [];
    this.time = 0;
    this.stage = 0;
    this.danger = 0;
    // Builder hook (body) that clamps a body into the play volume; the
    // camera passes itself through it too, so it must only read the World.
    this.constrain = null;
    this._ray = { t: 0, c: null, x: 0, y: 0, z: 0 };
    this._ground = { y: 0, c: null };
    this._q = { x: 0, z: 0, inside: false };
    this._losHit = { t: 0, c: null, x: 0, y: 0, z: 0 };
  }

  // The one record for every terrain hit, present whenever a field is.
  get fieldHit() {
    if (!this.field) return null;
    if (this._fieldHit === null) this._fieldHit = Chunk.fieldRecord();
    return this._fieldHit;
  }

  mat(name, colour, options) {
    return cachedMaterial(this.mats, name, colour, options);
  }

  setFloor(y, test) {
    this.floor = Chunk.floorAt(y, test);
    return this.floor;
  }

  _common(c, o) {
    c.top = o.top ?? 0;
    c.baseTop = c.top;
    c.thick = o.thick ?? 1;
    c.walk = o.walk ?? true;
    c.kind = o.kind ?? 'rock';
    c.destructible = o.destructible ?? false;
    c.hp = o.hp ?? 60;
    c.crumble = o.crumble ?? false;
    c.regrow = o.regrow ?? 0;
    c.team = o.team ?? -1;
    c.data = o.data ?? null;
    return c;
  }

  _add(c) {
    c.id = this.nid++;
    this.chunks.push(c);
    this.grid.add(c);
    if (c.walk) this.navV++;
    if (c.mesh) this.root.add(c.mesh);
    return c;
  }

  addBox(o) {
    const c = this._common(new Chunk('box'), o);
    c.x = o.x ?? 0;
    c.z = o.z ?? 0;
    c.hx = o.hx;
    c.hz = o.hz;
    c.setYaw(o.yaw ?? 0);
    c.dy = o.dy ?? 0;
    c.br = Math.sqrt(c.hx * c.hx + c.hz * c.hz);
    if (!o.nomesh) c.mesh = boxMesh(c, o.mat ?? this.mat('rock', rockColour), o.shadow);
    return this._add(c);
  }

  addCyl(o) {
    const c = this._common(new Chunk('cyl'), o);
    c.x = o.x ?? 0;
    c.z = o.z ?? 0;
    c.r = o.r;
    c.br = c.r;
    if (o.geo) c.mesh = geoMesh(c, o.geo, o.mat ?? this.mat('rock', rockColour), o.shadow);
    else if (!o.nomesh) {
      c.mesh = cylMesh(c, o.mat ?? this.mat('rock', rockColour), o.shadow);
      if (o.under > 0) underCone(c.mesh, c, o.under, o.underMat ?? this.mat('under', underColour), o.shadow);
    }
    return this._add(c);
  }

  // The builder makes the island's mesh and sets `mesh` on the result.
  addIsle(o) {
    const c = this._common(new Chunk('cyl'), o);
    c.x = o.x ?? 0;
    c.z = o.z ?? 0;
    c.r = o.r;
    c.br = 1.25 * c.r;
    c.out = o.out ?? null;
    c.hf = o.hf ?? null;
    return this._add(c);
  }

  near(x, z, radius, index = 0) {
    return this.grid.near(x, z, radius, this.bufs[index]);
  }

  closest(c, x, z, out = this._q) {
    return closest(c, x, z, out);
  }

  topAt(c, x, z) {
    return topAt(c, x, z);
  }

  // Pushes pos out of the chunk sideways; returns the unit push direction
  // (a shared record).
  _eject(c, pos, rad) {
    return eject(c, pos, rad);
  }

  collideFoot(body, prevY, snap) {
    collideFoot(this, body, prevY, snap);
  }

  collide3(body) {
    return collide3(this, body);
  }

  solidAt(x, y, z) {
    return solidAt(this, x, y, z, this._slots[1]);
  }

  chunkAt(x, y, z) {
    return chunkAt(this, x, y, z, this._slots[1]);
  }

  // First solid along the ray from (ox, oy, oz) in direction (dx, dy, dz), up
  // to maxT (t in the direction's units), for a ray of thickness `radius`
  // metres (0: a thin ray). Returns `out` = {t, c, x, y, z} (t the distance
  // at which the ray first touches, c the solid, x y z the point on the ray's
  // axis there) or null. Without `out` the World's one ray record is reused.
  // Reads the World only, so the camera may call it at any time.
  raycast(ox, oy, oz, dx, dy, dz, maxT, radius = 0, out = this._ray) {
    return raycast(this, ox, oy, oz, dx, dy, dz, maxT, radius, this._slots[3], out);
  }

  los(ax, ay, az, bx, by, bz) {
    return los(this, ax, ay, az, bx, by, bz, this._slots[4], this._losHit);
  }

  groundBelow(x, y, z, out = this._ground) {
    return groundBelow(this, x, y, z, this._slots[1], out);
  }

  navOk(n) {
    return navOk(n);
  }

  _feasible(g, rise) {
    return feasible(g, rise);
  }

  // `out` is filled and returned when given; otherwise a new record.
  portal(a, b, px, pz, out = newCrossing()) {
    return portal(this, a, b, px, pz, out);
  }

  inset(node, point, margin) {
    return inset(node, point, margin);
  }

  linksOf(node) {
    return linksOf(this, node);
  }

  path(a, b, out) {
    return path(this, a, b, out);
  }

  nearestNode(x, y, z, radius) {
    return nearestNode(this, x, y, z, radius);
  }

  // Changes in play: pieces leaving, coming back and being built.
  remove(c, animate = true) {
    removeChunk(this, c, animate);
  }

  crumble(c) {
    crumbleChunk(this, c);
  }

  hitChunk(c, damage) {
    return hitChunk(this, c, damage);
  }

  blast(x, y, z, radius, damage) {
    return blast(this, x, y, z, radius, damage);
  }

  build(options, asCylinder = false) {
    return buildPiece(this, options, asCylinder);
  }

  update(dt, frame) {
    updateWorld(this, dt, frame);
  }

  setStage(n) {
    setStage(this, n);
  }

  start(team) {
    return this.starts[team];
  }

  // A builder may put its own function of the same arguments in its place.
  respawnPoint(team, x, y, z, behind) {
    return respawnPoint(this, team, x, y, z, behind);
  }

  // Frees the cached materials and detaches the scene group; the shared unit
  // geometries outlive every match and are left alone.
  dispose() {
    this.root.removeFromParent();
    for (const m of this.mats.values()) m.dispose();
    this.mats.clear();
  }
}
