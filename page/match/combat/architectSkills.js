import { sin } from '../../base/detMath.js';
import { clamp, dist3, yawX, yawZ } from '../../base/math.js';

// Walls raised while swimming or in a flying mech, along the aim.
const flyWall = { ahead: 5, up: 3, hx: 3, hz: 0.5, thick: 5, hp: 70 };
// Walls dropped behind a board rider, to block whoever follows.
const boardWall = { behind: 5, up: 3.4, hx: 4, hz: 0.5, thick: 3.6, hp: 60 };
// On foot, scaled by f (2 in a mech that walks).
const footWall = { probe: 4.2, drop: 2.2, up: 3.6, hx: 3, hz: 0.4, thick: 3.6, hp: 70 };
const bridge = { ahead: 4.9, hz: 5.5, hx: 1.4, thick: 0.4, hp: 50, rise: 3.5, sink: 0.03 };
const demolishRange = 18; // m along the aim
const demolishHit = 999; // breaks anything that can break
const quakeRadius = 4.8; // m around the hit, when nothing broke
const quakeDamage = 25;
const quakeLift = 8; // m/s
const quakeStagger = 0.7; // s
const quakeShake = 6;
const dust = '#b0763a';

const ray = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };
const hit = { t: 0, c: null, x: 0, y: 0, z: 0 };
const ground = { y: 0, c: null };
const spot = { x: 0, y: 0, z: 0 };

// A built piece in the team's colour. It has a mesh like every piece of the
// world, so the menu's backdrop, which makes no shot models, still shows
// the walls its architects raise.
function raise(m, a, o) {
  o.kind = 'built';
  o.team = a.team;
  o.destructible = true;
  o.walk = o.walk ?? false;
  o.mat = builtMaterial(m, a.team);
  return m.world.build(o);
}

// A team's built pieces glow faintly in its colour; one material a team.
export function builtMaterial(m, team) {
  const c1 = m.colors[team].c1;
  return m.world.mat('built' + team, c1, { roughness: 0.6, emissive: c1, emissiveIntensity: 0.15 });
}

function flyingWall(m, a) {
  const r = a.aimDir(ray);
  const w = flyWall;
  return raise(m, a, {
    x: r.ox + w.ahead * r.dx, z: r.oz + w.ahead * r.dz, top: a.pos.y + w.ahead * r.dy + w.up,
    hx: w.hx, hz: w.hz, yaw: a.yaw, thick: w.thick, hp: w.hp,
  });
}

function wallBehind(m, a) {
  const w = boardWall;
  return raise(m, a, {
    x: a.pos.x - w.behind * yawX(a.yaw), z: a.pos.z - w.behind * yawZ(a.yaw), top: a.pos.y + w.up,
    hx: w.hx, hz: w.hz, yaw: a.yaw, thick: w.thick, hp: w.hp,
  });
}

// A wall where there is ground ahead, else a ramp over the gap that rises
// with the look: its near end sits just under the builder's feet.
function onFoot(m, a) {
  const f = a.mech && !a.mech.fly ? 2 : 1;
  const fx = yawX(a.yaw);
  const fz = yawZ(a.yaw);
  const p = a.pos;
  const w = footWall;
  const x = p.x + w.probe * f * fx;
  const z = p.z + w.probe * f * fz;
  // Probed from head height, so a step or a ledge ahead still counts as
  // ground to stand a wall on.
  const g = m.world.groundBelow(x, p.y + a.hgt, z, ground);
  if (g && g.y > p.y - w.drop) {
    return raise(m, a, {
      x, z, top: g.y + w.up * f, hx: w.hx * f, hz: w.hz * f, yaw: a.yaw, thick: w.thick * f, hp: w.hp,
    });
  }
  const b = bridge;
  const rise = clamp(sin(a.pitch) * 2 * b.hz, -b.rise, b.rise);
  return raise(m, a, {
    x: p.x + b.ahead * fx, z: p.z + b.ahead * fz, top: p.y + rise / 2 - b.sink,
    hx: b.hx * f, hz: b.hz, yaw: a.yaw + Math.PI, dy: rise, thick: b.thick, hp: b.hp, walk: true,
  });
}

// The architect's skills, called with the match first.
export const architectSkills = Object.freeze({
  build(m, a) {
    if (a.mode === 'swim' || a.mech?.fly) flyingWall(m, a);
    else if (a.mode === 'board') wallBehind(m, a);
    else onFoot(m, a);
    m.sfx('build', a);
    return true;
  },

  // What will not break (the ground underfoot is never broken, as the
  // architect would fall with it) shakes whoever stands near instead.
  demolish(m, a) {
    const r = a.aimDir(ray);
    const h = m.world.raycast(r.ox, r.oy, r.oz, r.dx, r.dy, r.dz, demolishRange, 0, hit);
    if (!h) {
      m.toast(a, 'Aim at ground or a structure within 18 m');
      return false;
    }
    const c = h.c;
    // The World's records may be reused by whatever the hits set off.
    const at = spot;
    at.x = h.x;
    at.y = h.y;
    at.z = h.z;
    m.puff(at.x, at.y, at.z, dust);
    m.sfx('boom', at);
    m.shake(at.x, at.y, at.z, quakeShake);
    const broke = c !== a.ground && m.world.hitChunk(c, demolishHit);
    if (!broke) {
      for (const e of m.enemies(a)) {
        if (!e.alive || dist3(e.pos, at) > quakeRadius) continue;
        m.damage(e, quakeDamage, a, undefined, false, at.x, at.z);
        m.knock(e, 0, quakeLift, 0, quakeStagger);
      }
    }
    m.ring(at.x, at.y, at.z, dust, quakeRadius);
    return true;
  },
});
