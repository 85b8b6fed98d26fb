import { Match } from '../Match.js';
import { recordingGame, registerMatchWorlds } from '../matchFixture.js';

// A small arena for the fighting and power-up tests: a match on flat ground
// ("match-flat", starts at x = ±40) already in play, with a host that writes
// down what it is told. `cfg` is merged over a watched 2 v 2; pass `player`
// for a human in seat 0 of team 0. The bots stand still, driven only by what
// a test writes into their commands, unless asked for with `bots: true`.
export function arena({ bots = false, ...cfg } = {}, game = recordingGame()) {
  registerMatchWorlds();
  const m = new Match(game, { mode: 'watch', size: 2, world: 'match-flat', seed: 3, ...cfg });
  if (!bots) for (const a of m.actors) a.brain = null;
  m.state = 'play';
  return m;
}

// Stands an actor at (x, y, z) facing `yaw`, at rest, looking level.
export function put(a, x, z, yaw = 0, y = 0) {
  a.pos.x = x;
  a.pos.y = y;
  a.pos.z = z;
  a.vel.x = a.vel.y = a.vel.z = 0;
  a.yaw = a.cmd.yaw = yaw;
  a.pitch = a.cmd.pitch = 0;
  a.cmd.aim = null;
  return a;
}

// Points an actor's crosshair at another actor's chest.
export function aimAt(a, b) {
  a.cmd.aim = { x: b.pos.x, y: b.chestY, z: b.pos.z };
  return a;
}
