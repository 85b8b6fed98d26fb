import { World } from '../../physics/World.js';
import { fixtureActor, fixtureMatch } from '../fixtureMatch.js';
import { Bot } from './Bot.js';

const dt = 1 / 60;

// Steering's test bench: the stand-in match of the actor tests over a World
// of the test's own (`build` fills it; nothing drawn), with the generator
// the caller gives.
export function steerMatch(build, rng) {
  const m = fixtureMatch();
  const w = new World('steer');
  w.starts = [{ x: 0, y: 0, z: 0 }, { x: 0, y: 0, z: 0 }];
  build?.(w);
  m.world = w;
  m.rng = rng;
  m.time = 0;
  return m;
}

// The real controller for actor `a` of any match, its deciding and
// fighting switched off so the test sets where it goes (`goal`,
// `goalActor`) and steering alone moves it.
export function steeredBot(a, o = {}) {
  const bot = new Bot(a);
  bot.decide = () => {};
  bot.fight = () => {};
  Object.assign(bot, o);
  a.brain = bot;
  return bot;
}

// A walker of a `steerMatch` standing at (x, y, z), with its controller.
export function steerBot(m, x, y, z, o = {}) {
  const a = fixtureActor(m, o.actor);
  a.pos.x = x;
  a.pos.y = y;
  a.pos.z = z;
  return steeredBot(a, o.bot);
}

// Ticks of the match as Match.update runs them: every bot thinks, then
// every body moves. `each` (tick) runs after every tick.
export function run(m, ticks, each) {
  for (let k = 0; k < ticks; k++) {
    m.frame++;
    m.time += dt;
    for (const a of m.actors) if (a.brain && a.alive && !a.idle) a.brain.think(dt);
    for (const a of m.actors) a.update(dt);
    m.world.update?.(dt, m.frame);
    if (each?.(k) === false) return k;
  }
  return ticks;
}
