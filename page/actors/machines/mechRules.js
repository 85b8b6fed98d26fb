import { clamp } from '../../base/math.js';

// How a mech record's columns choose its parts. Sizes in metres.

export const MECH = Object.freeze({
  coreY: 4.62, // the core's height above the feet
  hipY: -0.45, // hips below the core
  thigh: 2.0,
  shin: 1.95,
  foot: 0.22,
  upperArm: 1.35,
  forearm: 1.3,
  bladeShare: 0.62, // blade length per metre of melee reach
  defaultReach: 8, // m, for a melee record without one
});

// Half-width and depth radius of the five chest shapes.
export const CHESTS = Object.freeze([[1.25, 1], [1.02, 1.12], [1.45, 0.9], [1.2, 1.08], [1.55, 1.2]]
  .map(([hw, r]) => Object.freeze({ hw, r })));

// A chest index out of range, or none, takes the first shape.
export function mechChest(record) {
  const i = Math.floor(Number(record?.chest));
  return { index: CHESTS[i] ? i : 0, ...CHESTS[CHESTS[i] ? i : 0] };
}

// What the hands hold: blades for melee, triple barrels for guns, heavy
// fists for slam; rockets and rails leave plain hands (their launcher sits
// on the shoulders).
export function mechHands(record) {
  const t = record?.w?.t;
  if (t === 'melee') {
    const reach = Number(record.w.reach);
    return { kind: 'blade', length: MECH.bladeShare * (reach > 0 ? reach : MECH.defaultReach) };
  }
  if (t === 'gun') return { kind: 'barrels', length: 0 };
  if (t === 'slam') return { kind: 'fists', length: 0 };
  return { kind: 'hands', length: 0 };
}

// Rocket pods for rocket weapons; otherwise a shoulder gun (or a rail for a
// rail weapon) when the tag names the shoulder; else nothing.
export function mechShoulder(record) {
  if (record?.w?.t === 'rocket') return 'pods';
  if (/\bshoulder\b/i.test(String(record?.tag ?? ''))) return record?.w?.t === 'rail' ? 'rail' : 'gun';
  return 'none';
}

export const mechHasJaws = (record) => !!record?.jaws;

// One frame of the mech's gait: the pose the animation eases into. `out`
// is filled and returned; nothing is allocated.
export function mechPose(out, clock, air, speed, attack) {
  const pace = Math.min(1, speed / 6);
  const s = Math.sin(2 * clock) * pace;
  const ground = 1 - air;
  out.legL = ground * 0.62 * s + air * 0.32;
  out.legR = -ground * 0.62 * s + air * 0.18;
  out.shinL = ground * -(0.08 + 0.6 * Math.max(0, -s)) + air * -0.45;
  out.shinR = ground * -(0.08 + 0.6 * Math.max(0, s)) + air * -0.45;
  const dip = 2 * (1 - Math.cos(0.62 * s));
  const bob = 0.1 * Math.abs(Math.cos(2 * clock)) * pace;
  out.coreY = MECH.coreY + ground * (bob - dip) + air * 0.18 * Math.sin(1.3 * clock);
  out.pitch = -air * 0.22 * Math.min(1, speed / 8);
  out.wing = 1.32 * ground;
  out.jaw = Math.max(0.08, 0.7 * Math.sin(Math.PI * clamp(attack, 0, 1)));
  out.armL = -0.3 * s + 0.1 * air;
  out.armR = attack > 0 ? 2.1 - 2.5 * Math.sin(Math.PI * Math.min(1, attack)) : 0.3 * s + 0.1 * air;
  return out;
}
