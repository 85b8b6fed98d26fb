import { World } from '../physics/World.js';
import { Actor } from './Actor.js';

// A stand-in match for the actor's tests and benchmark: a real collision
// World (a floor at 0, a ledge and a wall), the fields the actor reads, and
// match operations that only record their calls.
export function fixtureMatch(worldSetup) {
  const world = new World('fixture');
  world.setFloor(0);
  // A 2 m ledge to walk off, and a tall wall.
  world.addBox({ x: 0, z: -20, hx: 4, hz: 4, top: 2, thick: 2, nomesh: true });
  world.addBox({ x: 0, z: -60, hx: 20, hz: 1, top: 40, thick: 80, nomesh: true });
  worldSetup?.(world);
  const calls = [];
  const log = (name) => (...args) => {
    calls.push({ name, args });
  };
  const m = {
    world,
    scene: null,
    state: 'play',
    frame: 1,
    saluteT: -1,
    actors: [],
    marbles: [],
    calls,
    damage: log('damage'),
    slam: log('slam'),
    strikeOut: log('strikeOut'),
    respawn: log('respawn'),
    toast: log('toast'),
    sfx: log('sfx'),
    puff: log('puff'),
    ring: log('ring'),
    beam: log('beam'),
    say: log('say'),
    heal: log('heal'),
    collect: log('collect'),
    tryPass: log('tryPass'),
    usePowerup: log('usePowerup'),
    attack: log('attack'),
    mechAttack: log('mechAttack'),
    nearestAlly: () => null,
    healTarget: () => null,
    tryGrab: () => false,
    skill: () => true,
    called: (name) => calls.filter((c) => c.name === name),
    step(n = 1, before) {
      for (let i = 0; i < n; i++) {
        this.frame++;
        for (const a of this.actors) {
          before?.(a, i);
          a.update(1 / 60);
        }
      }
    },
  };
  return m;
}

export function fixtureActor(m, o = {}) {
  const a = new Actor(m, { name: 'Bot 1', team: 0, role: 'captain', human: false, seat: 0, weapons: ['knives'], ...o });
  m.actors.push(a);
  return a;
}
