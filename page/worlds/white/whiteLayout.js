import { clamp } from '../../base/math.js';
import { applyWorldSettings } from '../worldSettings.js';
import { makeBeastState, stepBeasts } from './beasts.js';
import { makeCourse, refreshPack } from './course.js';
import { HOVER, YAW, courseShape, drawCourseSeed } from './courseShape.js';
import { event, makeHazardState, stepHazards } from './hazards.js';
import { holdHome, makeHoldState, stepHold } from './holdWin.js';
import { drawWhiteMap } from './whiteMap.js';
import { Streaming } from './streaming.js';

// The glacier race's layout step: the course from seven draws of the
// match's generator, the hooks that seat, respawn and guard along it, the
// hold-both win and the stage hazards. Everything the scenery needs goes
// on `world.vis`.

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
  world.gauge = { name: 'SPEED', get: (a) => (a.bs - 16) / 30 };

  const hz = makeHazardState();
  const bs = makeBeastState();
  world.onStage = (stage) => {
    if (stage === 2) {
      match?.sfx?.('roar', { x: PK.x, y: 0, z: PK.z });
      event(hz, 'stir', PK.x, H(PK.x, PK.z), PK.z, 10000);
      match?.feed?.('The frozen beasts begin to stir', 'bad');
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
      match?.toast?.(a, l.on ? 'Board lights on' : 'Board lights off');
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

  const view = { x: 0, z: 0, span: 900 };
  world.mapView = (a, big) => {
    view.x = a.pos.x + (big ? 500 : 180);
    view.z = cz(view.x);
    view.span = big ? 2400 : 900;
    return view;
  };
  world.drawMap = (ctx, toX, toZ, scale, refX) => drawWhiteMap(ctx, toX, toZ, scale, refX, course, hz, bs);

  // The menu's watching camera circles the first side's Artifact holder, or
  // the pack when nobody holds it: no fixed point keeps up with a race, and
  // the two sides ride a hundred metres apart, so the pack's middle is empty.
  world.backdropFocus = (out) => {
    const h = match?.gems?.[0]?.holder;
    const src = h?.alive ? h.pos : PK;
    out.x = src.x;
    out.z = src.z;
    out.y = H(src.x, src.z);
    return true;
  };

  world.vis = { shape, course, hz, bs, holds, lights, streaming };
  return world;
}
