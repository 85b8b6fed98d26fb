import { animateAvatar } from '../../page/actors/avatar/animateAvatar.js';
import { buildAvatar } from '../../page/actors/avatar/buildAvatar.js';
import { characterStore } from '../../page/actors/avatar/characterStore.js';
import { makeActorNodes, syncActor } from '../../page/actors/actorVisuals.js';
import { animateMech } from '../../page/actors/machines/animateMech.js';
import { companion } from '../../page/actors/machines/companionModels.js';
import { mechModel } from '../../page/actors/machines/mechModel.js';

// What the gallery draws: an avatar driven by a pose, an actor with its
// mount wired exactly as a match wires it, a mech, a pet. Each subject is
// {root, step(dt, t)}; `t` is the seconds the subject has run.

export const pose = (over = {}) => ({
  speed: 0, grounded: true, mode: 'foot', fly: false, wings: false, atk: 0, vy: 0, salute: -1, guard: 0,
  frozen: false, weapon: null, pitch: 0, touch: 0, ...over,
});

// Builds with no character model loaded, so buildAvatar falls back to the
// block figure as it does in a page whose models failed.
let block = false;
export function useBlockFigure(on) {
  block = on;
}
function built(make) {
  if (!block) return make();
  const kept = { ...characterStore };
  characterStore.man = characterStore.woman = null;
  try {
    return make();
  } finally {
    Object.assign(characterStore, kept);
  }
}

// `state` a pose record or a function of the running time returning one.
export function avatarSubject(look, state) {
  const av = built(() => buildAvatar(look));
  return {
    av,
    root: av.root,
    step(dt, t) {
      animateAvatar(av, dt, typeof state === 'function' ? state(t) : state);
    },
  };
}

// The few members of an Actor that the scene nodes read.
function fakeActor(look, mode, over) {
  const effects = new Set(over.effects ?? []);
  return {
    look, roleId: look.role ?? 'fighter', mode, pod: !!over.pod, team: 0, alive: true,
    m: { world: { id: look.world ?? 'white' }, scene: null, saluteT: -1, state: 'play', t: 0 },
    pos: { x: 0, y: 0, z: 0 }, vel: { x: 0, y: 0, z: 0 }, grounded: true, yaw: 0, pitch: 0, lean: 0, tumble: 0,
    cmd: { mx: 0 }, weapons: [over.weapon ?? 'knives'], wi: 0, bs: 20, guard: 0, touch: 0, atkAnim: 0,
    has: (name) => effects.has(name),
  };
}

export function actorSubject(look, mode, over = {}) {
  const a = built(() => {
    const actor = fakeActor(look, mode, over);
    makeActorNodes(actor);
    return actor;
  });
  return {
    actor: a,
    root: a.root,
    step(dt, t) {
      if (over.turn) a.yaw = over.turn * Math.sin(t);
      if (over.speed) a.vel.z = -over.speed;
      syncActor(a, dt);
    },
  };
}

export function mechSubject(rec, c1, c2, motion = {}) {
  const model = mechModel(rec, c1, c2);
  return {
    root: model,
    step(dt, t) {
      const atk = motion.attack ? (t * 1.2) % 1 : 0;
      animateMech(model, dt, motion.speed ?? 0, motion.grounded ?? true, atk);
    },
  };
}

export function petSubject(id) {
  const pet = companion(id);
  if (id === 'c_falcon') pet.position.y = 0.6;
  return {
    root: pet,
    step(dt, t) {
      const flap = 0.6 * Math.sin(14 * t);
      const wl = pet.getObjectByName('wl');
      const wr = pet.getObjectByName('wr');
      if (wl) wl.rotation.z = flap;
      if (wr) wr.rotation.z = -flap;
    },
  };
}
