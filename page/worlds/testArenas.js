import { mechTable } from '../match/tables/mechTable.js';
import { CircleSet, sampleMirrored } from './mirroredSampling.js';
import { startPoint } from './startRings.js';

// Arenas for the movement modes the built worlds do not cover yet, for
// bots-only matches in the tests and the soak harness: swimming, dragons,
// pods and mechs. Each is small and plain (no scenery step; pieces that need
// not be seen have no mesh) and sets what bots read: starts, spots, a short
// pace, killY and the hazard names. Each is point-symmetric about the
// origin so that neither side is favoured.

// Bots grow bold over five minutes instead of ten, so bots-only matches end
// well inside fifteen.
export const shortPace = Object.freeze({ len: 300, r1: 0.34 }); // s, fraction of start distance

// One axis of `boxBounds`: the coordinate clamped to [lo, hi] and the
// velocity into the wall dropped.
function clampAxis(p, v, k, lo, hi) {
  if (p[k] < lo) {
    p[k] = lo;
    if (v && v[k] < 0) v[k] = 0;
  } else if (p[k] > hi) {
    p[k] = hi;
    if (v && v[k] > 0) v[k] = 0;
  }
}

// Keeps a body inside an axis-aligned box around the origin, as a world's
// `constrain`. It reads only the body, so the camera may pass through it
// too.
export function boxBounds(hx, y0, y1, hz) {
  return (body) => {
    clampAxis(body.pos, body.vel, 'x', -hx, hx);
    clampAxis(body.pos, body.vel, 'y', y0, y1);
    clampAxis(body.pos, body.vel, 'z', -hz, hz);
  };
}

// Both spots of a point-symmetric pair, the mirrored 0 written as 0.
const pair = (x, y, z) => [{ x, y, z }, { x: 0 - x, y, z: 0 - z }];

// `test-swim`: a tank of open water 140 × 90 m over a floor, 36 m deep,
// with four pillars from the floor through the surface. Swimmers respawn on
// the floor, so the pillars are not ground to stand on.
const tank = Object.freeze({ hx: 70, hz: 45, surface: 36, pillarR: 3.5 }); // m

export function swimLayout(world) {
  Object.assign(world, { mode: 'swim', killY: -30, hazardName: 'THE TANK', homeR: 7, pace: shortPace, minFlyY: 1.5 });
  world.setFloor(0);
  const stone = world.mat('stone', '#5f7f8a');
  for (const [x, z] of [[-25, 14], [25, -14], [-8, -22], [8, 22]]) {
    world.addCyl({ x, z, r: tank.pillarR, top: tank.surface + 2, thick: tank.surface + 2, mat: stone, walk: false, kind: 'pillar' });
  }
  world.constrain = boxBounds(tank.hx, 0, tank.surface, tank.hz);
  world.starts = [startPoint(-55, 8, 0, 1, 0), startPoint(55, 8, 0, -1, 0)];
  world.spots = [
    [...pair(-30, 5, -10), ...pair(-12, 20, 8)],
    pair(0, 12, 30),
    [{ x: 0, y: 28, z: 0 }],
  ];
}

// `test-sky` and `test-pod`: open sky 480 × 320 m over nothing, with floating
// rocks placed from the match's generator. A rider that sinks below killY
// falls out; a rider that strikes out comes back at its start, as the rocks
// are not ground.
const sky = Object.freeze({ hx: 240, hz: 160, ceiling: 150, startX: 170, startY: 50 }); // m

function skyLayout(world, rng, craft) {
  Object.assign(world, { mode: 'dragon', killY: -20, hazardName: 'THE SKY', fallName: 'THE GROUND', homeR: 16, crash: 12, pace: shortPace });
  if (craft) world.craft = craft;
  world.constrain = boxBounds(sky.hx, -Infinity, sky.ceiling, sky.hz);
  const rock = world.mat('rock', '#8a8178');
  const taken = new CircleSet();
  taken.add(sky.startX, 0, 40);
  taken.add(-sky.startX, 0, 40);
  taken.add(0, 0, 14);
  const spots = [[-70, 50, -45], [-30, 70, 60], [0, 60, 0]];
  for (const [x, , z] of spots) {
    taken.add(x, z, 10);
    taken.add(-x, -z, 10);
  }
  sampleMirrored(rng, 80, 7,
    (r) => ({ x: r.range(-140, 140), z: r.range(-120, 120), r: r.range(7, 13), top: r.range(35, 85), thick: r.range(10, 24) }),
    (x, z, c) => taken.clear(x, z, c.r, 12),
    (x, z, c) => {
      taken.add(x, z, c.r);
      world.addCyl({ x, z, r: c.r, top: c.top, thick: c.thick, mat: rock, walk: false, kind: 'rock' });
    });
  world.starts = [startPoint(-sky.startX, sky.startY, 0, 1, 0), startPoint(sky.startX, sky.startY, 0, -1, 0)];
  world.spots = [[...pair(...spots[0]), ...pair(...spots[1])], [{ x: 0, y: 60, z: 0 }], []];
}

export const skyDragonLayout = (world, rng) => skyLayout(world, rng, null);
export const skyPodLayout = (world, rng) => skyLayout(world, rng, 'pod');

// `test-mech`: a walled yard where everyone pilots a mech from the start.
// Seat s of either side gets the same mech, so the sides stay even. A pilot
// whose hull breaks fights on foot and climbs into a fresh mech only when it
// comes back from a strike-out, as a hangar would give it one.
const yard = Object.freeze({ hx: 80, hz: 50, ceiling: 48 }); // m

export const mechFor = (seat) => mechTable[(2 * seat) % mechTable.length];

export function mechLayout(world) {
  Object.assign(world, { mode: 'foot', killY: -30, hazardName: 'THE YARD', homeR: 7, pace: shortPace });
  world.setFloor(0);
  const steel = world.mat('steel', '#7c8794');
  // Towers taller than a mech's climb and low walls it flies over.
  world.addBox({ x: 0, z: 0, hx: 6, hz: 6, top: 22, thick: 22, mat: steel, kind: 'tower' });
  for (const [x, z, hx, hz, top] of [[-22, 16, 3, 8, 14], [-24, -20, 8, 2, 5], [-40, 30, 4, 4, 9]]) {
    world.addBox({ x, z, hx, hz, top, thick: top, mat: steel, kind: 'wall' });
    world.addBox({ x: 0 - x, z: 0 - z, hx, hz, top, thick: top, mat: steel, kind: 'wall' });
  }
  world.constrain = boxBounds(yard.hx, 0, yard.ceiling, yard.hz);
  world.starts = [startPoint(-55, 0, 0, 1, 0), startPoint(55, 0, 0, -1, 0)];
  world.spots = [[...pair(-30, 1, 0), ...pair(-12, 1, -34)], [{ x: 0, y: 23, z: 0 }], []];
  // Strike-outs counted when each pilot last got its mech.
  const mechAt = new Map();
  world.afterActors = (m) => {
    for (const a of m.actors) {
      a.setMech(mechFor(a.seat));
      mechAt.set(a, a.stats.out);
    }
  };
  world.actorTick = (a) => {
    if (a.mech || mechAt.get(a) === a.stats.out) return;
    a.setMech(mechFor(a.seat));
    mechAt.set(a, a.stats.out);
    a.brain?.reset?.();
  };
}
