import { clamp } from '../../base/math.js';
import { applyWorldSettings } from '../worldSettings.js';
import { makeBeastState, stepBeasts } from './beasts.js';
import { makeCourse, refreshPack } from './course.js';
import { HOVER, YAW, courseShape, drawCourseSeed } from './courseShape.js';
import { event, makeHazardState, stepHazards } from './hazards.js';
import { holdHome, makeHoldState, stepHold } from './holdWin.js';
import { Streaming } from './streaming.js';

// The glacier race's layout step: the course from seven draws of the
// match's generator, the hooks that seat, respawn and guard along it, the
// hold-both win and the stage hazards. Everything the scenery and the views
// (gauge, map, the menu camera's focus) need goes on `world.vis`; the layout
// itself installs nothing that draws.

const respawnLanes = Object.freeze([0, 0.22, -0.22, 0.44, -0.44, 0.66, -0.66, 0.88, -0.88]);
const lastLane = 1.1; // returned untested when every lane above is blocked
const behindPack = 45; // m

export function whiteLayout(world, rng, cfg, match) {
  applyWorldSettings(world, 'white');
  const { seed, ph } = drawCourseSeed(rng);
  const shape = courseShape(seed, ph);
  const course = makeCourse(shape, world, match);
  const { H, lane, cz, hw } = shape;
  const PK = course.PK;
  world.mode = 'board';
  world.homeR = 6;
  world.dim = 0;
  world.won = false;
  world.winT = -1;
  world.course = course;
  world.field = {
    solid: (x, y, z) => y < H(x, z) || Math.abs(z - cz(x)) > hw(x) || course.solids(x, y, z) < 0,
  };

  const seatAt = (team, seat) => {
    const x = -5 * seat;
    const z = lane(x, (team === 0 ? -1 : 1) * (0.5 + 0.07 * seat));
    return { x, y: H(x, z) + HOVER, z, yaw: YAW };
  };
  world.seat = (team, seat) => seatAt(team, seat);
  world.starts = [seatAt(0, 2), seatAt(1, 2)];

  world.respawnPoint = () => {
    refreshPack(PK, match?.actors ?? []);
    const x = PK.live > 0 ? PK.min - behindPack : -behindPack;
    let z = lane(x, lastLane);
    for (const u of respawnLanes) {
      const lz = lane(x, u);
      if (!course.blocked(x, H(x, lz) + HOVER, lz, 6)) {
        z = lz;
        break;
      }
    }
    return { x, y: H(x, z) + HOVER, z, yaw: YAW };
  };

  const hold = { x: 0, y: 0, z: 0 };
  world.holdPoint = (a, reach) => {
    const x = PK.x + 45 + 5 * (a.seat - 2);
    const u = (a.team === 0 ? -1 : 1) * (0.08 + 0.42 * (1 - clamp(reach / 0.34, 0, 1)));
    hold.x = x;
    hold.z = lane(x, u);
    hold.y = H(x, hold.z) + 3;
    return hold;
  };

  const holds = makeHoldState();
  world.home = (team) => holdHome(match, course, holds, team);

  const hz = makeHazardState();
  const bs = makeBeastState();
  world.onStage = (stage) => {
    if (stage === 2) {
      match?.sfx('roar', { x: PK.x, y: 0, z: PK.z });
      event(hz, 'stir', PK.x, H(PK.x, PK.z), PK.z, 10000);
      match?.feed('The frozen beasts begin to stir', 'bad');
    } else if (stage === 3 && bs.clock === null) bs.clock = 0;
  };
  world.onWin = (team) => {
    world.won = true;
    world.winT = team;
  };

  // Board lights: the rising edge of the lights command toggles them.
  const lights = new Map(); // actor → { on, prev }
  world.actorTick = (a) => {
    let l = lights.get(a);
    if (!l) lights.set(a, (l = { on: true, prev: false }));
    const pressed = !!a.cmd.lights;
    if (pressed && !l.prev) {
      l.on = !l.on;
      match?.toast(a, l.on ? 'Board lights on' : 'Board lights off');
    }
    l.prev = pressed;
  };

  const streaming = new Streaming(course);
  streaming.start(world, match);
  world.tick = (dt) => {
    const actors = match?.actors ?? [];
    refreshPack(PK, actors);
    streaming.step(world, match);
    if (match) stepHold(match, holds, dt);
    if (PK.live === 0 || !match) return;
    stepHazards(world, match, course, hz, dt);
    stepBeasts(world, match, course, bs, hz, dt);
  };

  world.vis = { shape, course, hz, bs, holds, lights, streaming };
  return world;
}
