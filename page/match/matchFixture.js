import { registerBuilder } from '../worlds/builderRegistry.js';
import { startPoint } from '../worlds/startRings.js';

// Flat ground with two starts 80 m apart, registered under ids of the
// tests' own: "match-flat" with stage texts, "match-calm" without.
let done = false;
export function registerMatchWorlds() {
  if (done) return;
  done = true;
  const layout = (world) => {
    world.setFloor(0);
    world.starts = [startPoint(-40, 0, 0, 1, 0), startPoint(40, 0, 0, -1, 0)];
    world.killY = -40;
    world.hazardName = 'THE FLATS';
  };
  registerBuilder('match-flat', layout, { id: 'match-flat', name: 'Flats', mode: 'foot', stages: ['One', 'Two', 'Three'], dark: 0 });
  registerBuilder('match-calm', layout, { id: 'match-calm', name: 'Calm', mode: 'foot', stages: [], dark: 0 });
}

// A host that writes down what the match says through it.
export function recordingGame() {
  const log = [];
  const rec = (kind) => (...args) => log.push([kind, ...args]);
  return {
    log,
    of: (kind) => log.filter((e) => e[0] === kind),
    hud: { feed: rec('feed'), banner: rec('banner'), toast: rec('toast'), chat: rec('chat') },
    audio: { say: rec('say'), play: rec('play') },
    fx: { puff: rec('puff'), ring: rec('ring'), line: rec('line') },
    listener: { x: 0, y: 0, z: 0 },
    onMatchEnd: rec('end'),
  };
}

export const player = (name, role, more = {}) => ({ name, role, look: { body: 'man' }, ...more });
