import { Mesh } from 'three';
import { registerBuilder } from './builderRegistry.js';
import { advanceDooms } from './doomChunks.js';
import { CircleSet, sampleMirrored } from './mirroredSampling.js';
import { startPoint } from './startRings.js';
import { unitCone } from '../base/unitGeometries.js';
import { mechLayout, shortPace, skyDragonLayout, skyPodLayout, swimLayout } from './testArenas.js';

// Small worlds for the tests and the headless runner, never offered by a
// menu. `test-flat`: a floor, a raised middle with two ramps up to it, a few
// crates mirrored through the middle, two starts and spots of every tier.

export const testFlatMeta = Object.freeze({
  id: 'test-flat',
  name: 'Test Flat',
  blurb: 'A floor and a few boxes.',
  stages: Object.freeze(['The test begins', 'The test goes on', 'The test ends']),
  mode: 'foot',
  built: 1,
  shown: 0,
  dark: 0,
  allstar: 0,
  redArmour: 0,
});

function layout(world, rng) {
  world.mode = 'foot';
  world.killY = -30;
  world.hazardName = 'THE TEST';
  world.homeR = 6;
  world.pace = shortPace;
  world.setFloor(0);
  const stone = world.mat('stone', '#9aa0a8');
  world.addBox({ x: 0, z: 0, hx: 8, hz: 8, top: 3, thick: 3, mat: stone, kind: 'plinth' });
  // Two ramps, each rising from the floor to the plinth's top, turned
  // half a circle from each other like the rest of the layout: with one
  // ramp the side whose way round the plinth passed it won most matches.
  // Solid down to the floor: under a thin ramp's high end, against the
  // plinth, was a pocket that walkers got wedged in.
  for (const side of [-1, 1]) {
    world.addBox({ x: 0, z: 14 * side, hx: 2.5, hz: 6, top: 1.5, dy: 3, yaw: side < 0 ? 0 : Math.PI, thick: 3, mat: stone, kind: 'ramp' });
  }
  world.addBox({ x: -22, z: 12, hx: 3, hz: 3, top: 2, thick: 2, mat: stone });
  world.addBox({ x: 22, z: -12, hx: 3, hz: 3, top: 2, thick: 2, mat: stone });
  // Crates from the match's generator, so a seed shows in the layout.
  const taken = new CircleSet();
  taken.add(0, 0, 12);
  taken.add(0, -14, 6.5);
  taken.add(0, 14, 6.5);
  taken.add(-40, 0, 6);
  taken.add(40, 0, 6);
  const crates = [];
  sampleMirrored(rng, 60, 3,
    (r) => ({ x: r.range(-34, 34), z: r.range(-20, 20), r: 1.5, h: r.range(0.8, 1.6) }),
    (x, z, c) => taken.clear(x, z, c.r, 1),
    (x, z, c) => {
      taken.add(x, z, c.r);
      crates.push(world.addBox({ x, z, hx: c.r, hz: c.r, top: c.h, thick: c.h, kind: 'crate', destructible: true, hp: 40 }));
    });
  world.starts = [startPoint(-40, 0, 0, 1, 0), startPoint(40, 0, 0, -1, 0)];
  world.spots = [
    [{ x: -14, y: 0.5, z: 10 }, { x: 14, y: 0.5, z: -10 }],
    [{ x: 0, y: 3.5, z: 0 }],
    [{ x: 0, y: 0.5, z: 24, type: 'flight', once: true }, { x: 0, y: 0.5, z: -24 }],
  ];
  world.vis = { crates };
  world.tick = (dt) => advanceDooms(world, dt);
}

// Markers on the crates, placed from the scenery's own generator.
function scenery(world, rand) {
  const mat = world.mat('marker', '#e0a040');
  for (const c of world.vis.crates) {
    const m = new Mesh(unitCone, mat);
    m.scale.set(0.4, 0.8, 0.4);
    m.position.set(c.x + rand.range(-0.5, 0.5), c.top + 0.4, c.z + rand.range(-0.5, 0.5));
    world.root.add(m);
  }
}

// Two start pads that crumble under their walkers and grow back, over a
// floor: for tests of the pieces that change in play. Three walkers on a pad
// overload it in half a second; it shakes, falls, regrows after 2 s, rises
// back over 1.2 s and carries them again, so a match of a few seconds
// runs through every step while the bodies stand still.
export const testCrumbleMeta = Object.freeze({ ...testFlatMeta, id: 'test-crumble', name: 'Test Crumble',
  blurb: 'Two pads that crumble and grow back.' });

const crumblePad = Object.freeze({ x: 20, half: 5, top: 0.5, regrow: 2 }); // m, m, m, s

function crumbleLayout(world) {
  world.mode = 'foot';
  world.killY = -30;
  world.hazardName = 'THE TEST';
  world.twoMax = 0.5; // s two walkers may share a pad
  world.setFloor(0);
  const stone = world.mat('stone', '#9aa0a8');
  const { x, half, top, regrow } = crumblePad;
  for (const side of [-1, 1]) {
    world.addBox({ x: side * x, z: 0, hx: half, hz: half, top, thick: top, mat: stone, kind: 'pad', crumble: true, regrow });
  }
  world.starts = [startPoint(-x, top, 0, 1, 0), startPoint(x, top, 0, -1, 0)];
}

// One arena per movement mode the built worlds leave out (testArenas.js).
const arenaMeta = (id, name, mode, blurb) => Object.freeze({ ...testFlatMeta, id, name, mode, blurb });
const arenas = [
  ['test-swim', swimLayout, arenaMeta('test-swim', 'Test Swim', 'swim', 'A tank of water with four pillars.')],
  ['test-sky', skyDragonLayout, arenaMeta('test-sky', 'Test Sky', 'dragon', 'Open sky with floating rocks, on dragons.')],
  ['test-pod', skyPodLayout, arenaMeta('test-pod', 'Test Pod', 'dragon', 'Open sky with floating rocks, in pods.')],
  ['test-mech', mechLayout, arenaMeta('test-mech', 'Test Mech', 'foot', 'A walled yard where everyone pilots a mech.')],
];

export function registerTestWorlds() {
  registerBuilder('test-flat', { layout, scenery, sceneSeed: 4242 }, testFlatMeta);
  registerBuilder('test-crumble', { layout: crumbleLayout }, testCrumbleMeta);
  for (const [id, arena, meta] of arenas) registerBuilder(id, { layout: arena }, meta);
}
