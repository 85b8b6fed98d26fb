import { atan2 } from '../../base/detMath.js';
import { yawX, yawZ } from '../../base/math.js';
import { cooling } from './weapons.js';

const godCd = 0.6; // s between two acts
const dragReach = 160; // m along the aim ray
const dragRay = 2.5; // m
const dragGap = 3.4; // m between the god and the body dragged, plus its radius
const dragLift = 0.1; // m above the god's feet
const bridgeReach = 110; // m
const bridgeMin = 4; // m, a nearer point needs no bridge
const bridgeSteep = 0.7; // most rise per metre across
const godGlow = '#9fd0ff';

const ray = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };
const upper = (name) => String(name).toUpperCase();

function drag(m, god, t) {
  const d = dragGap + t.rad;
  t.pos.x = god.pos.x + yawX(god.yaw) * d;
  t.pos.y = god.pos.y + dragLift;
  t.pos.z = god.pos.z + yawZ(god.yaw) * d;
  t.vel.x = t.vel.y = t.vel.z = 0;
  t.airLock = 0;
  m.puff(t.pos.x, t.chestY, t.pos.z, godGlow, 16);
  m.sfx('power', god);
  m.feed(`${upper(god.name)} drags ${upper(t.name)} across the level`);
}

// A straight walkway from the god's feet to where the aim meets the world,
// rising with it; too near or too steep a point is left alone.
function bridge(m, god) {
  const r = god.aimDir(ray);
  const hit = m.world.raycast(r.ox, r.oy, r.oz, r.dx, r.dy, r.dz, bridgeReach);
  if (hit === null) return;
  const hx = hit.x;
  const hy = hit.y;
  const hz = hit.z;
  const p = god.pos;
  const dx = hx - p.x;
  const dz = hz - p.z;
  const across = Math.sqrt(dx * dx + dz * dz);
  const rise = hy - p.y;
  if (!(across >= bridgeMin) || Math.abs(rise) > bridgeSteep * across) return;
  const world = m.world;
  // The long side (+z of the piece) points at the hit, so the rise climbs toward it.
  world.build({
    x: p.x + dx / 2, z: p.z + dz / 2, top: p.y + rise / 2 + 0.03, hx: 2, hz: across / 2 + 0.6,
    yaw: atan2(dx, dz), dy: rise, thick: 0.45, walk: true, kind: 'bridge', team: god.team,
    mat: godMaterial(world),
  });
  m.sfx('build', god);
  m.puff(hx, hy, hz, godGlow, 16);
}

// What the player of Play God does with a held attack: drag the enemy on
// the aim ray over, else bridge to the point aimed at. Installed on the
// Match's prototype, so `this` is the match.
export const godActions = {
  godAct(actor, cmd) {
    if (!cmd.atk || cooling(actor)) return;
    actor.cds.atk = godCd;
    actor.atkAnim = 1;
    const t = this.rayActor(actor, dragReach, dragRay);
    if (t) drag(this, actor, t);
    else bridge(this, actor);
  },
};

// The god's bridges, pale and glowing blue.
export function godMaterial(world) {
  return world.mat('god', '#bfe0ff', { emissive: '#3f8dff', emissiveIntensity: 0.6, roughness: 0.3 });
}
