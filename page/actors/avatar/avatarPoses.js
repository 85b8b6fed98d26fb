import { Quaternion, Vector3 } from 'three';
import { boneInBody } from './attachments.js';
import { clamp } from '../../base/math.js';

// The procedural pose laid over the clips: limbs pointed along directions
// in the inner body's frame (+x the character's right, −z its front, +y up).
// Each rule writes a target per limb; later rules win; the limbs are then
// turned parents first, each by the least rotation that lays its +y axis
// along its target, so the clip's twist survives.

// Limb slots in the order they are turned.
const limbs = ['armR', 'foreR', 'armL', 'foreL', 'upLegL', 'legL', 'upLegR', 'legR'];
const slots = limbs.map(() => ({ on: false, x: 0, y: 0, z: 0 }));
const slot = Object.fromEntries(limbs.map((name, i) => [name, slots[i]]));

function set(name, x, y, z) {
  const s = slot[name];
  s.on = true;
  s.x = x;
  s.y = y;
  s.z = z;
}

export const aimedWeapons = Object.freeze({ gun: 1, stun: 1, bow: 1, rope: 1 });

const _p = new Vector3();
const _pq = new Quaternion();
const _bq = new Quaternion();
const _dq = new Quaternion();
const _dir = new Vector3();
const _cur = new Vector3();

// The limb's axis in the bone's own frame: toward its first child bone.
// Rigs that follow the usual convention have it on +y; rigs exported with
// unturned bones do not, and pointing +y there would bend limbs backwards.
export function limbAxis(bone) {
  const child = bone?.children.find((c) => c.isBone && c.position.lengthSq() > 1e-12);
  return child ? child.position.clone().normalize() : new Vector3(0, 1, 0);
}

// Turns `bone` so its limb axis points along (x, y, z) in the body's frame;
// the body's world matrices must be current and stay so below the bone.
export function pointBone(body, bone, axis, x, y, z) {
  if (!bone) return;
  _dir.set(x, y, z);
  if (_dir.lengthSq() < 1e-12) return;
  _dir.normalize();
  boneInBody(body, bone.parent, _p, _pq);
  boneInBody(body, bone, _p, _bq);
  _cur.copy(axis).applyQuaternion(_bq);
  _dq.setFromUnitVectors(_cur, _dir);
  _bq.premultiply(_dq);
  bone.quaternion.copy(_pq.invert().multiply(_bq));
  bone.updateMatrixWorld(true);
}

// `c`: what the driver worked out this frame: swim, air (airborne on foot),
// fly clip and swim clip in use, jump timing present.
export function poseLimbs(av, s, c) {
  for (let i = 0; i < slots.length; i++) slots[i].on = false;
  const t = av.t;
  const atk = s.atk > 0;
  const aimed = aimedWeapons[s.weapon] === 1;
  const d = s.pitch || 0;
  const speed = s.speed || 0;
  const salute = s.salute;
  if (salute >= 0 && salute < 1.6) {
    const b = Math.abs(Math.sin((salute * 2 * Math.PI) / 0.8));
    set('armR', 0.5, -0.8, -0.35);
    set('foreR', -0.9, 0.3 + 0.1 * b, -0.3 - 0.25 * b);
  } else if (atk && aimed) {
    set('armR', 0.14, Math.sin(d) - 0.05, -Math.cos(d));
    set('foreR', 0.02, Math.sin(d), -Math.cos(d));
  } else if (atk) {
    const a = s.atk;
    set('armR', 0.3, -0.5 + 1.5 * a, -0.9 + 0.4 * a);
    set('foreR', 0.05, -0.7 + 1.5 * a, -1 + 0.1 * a);
  } else if (aimed && !c.swim) {
    set('armR', 0.22, -0.8, -0.45);
    set('foreR', 0, -0.25, -1);
  }
  if (s.fly && !c.flyClip) {
    const b = 0.05 * Math.sin(7 * t);
    const x = 0.06 * Math.sin(3 * t);
    set('armL', -0.5, -1, 0.12 + b);
    set('foreL', -0.32, -1, -0.12);
    if (!atk) {
      set('armR', 0.5, -1, 0.12 + b);
      set('foreR', 0.32, -1, -0.12);
    }
    set('upLegL', -0.1, -1, 0.08 + x);
    set('legL', -0.1, -1, 0.02 + x);
    set('upLegR', 0.1, -1, 0.08 - x);
    set('legR', 0.1, -1, 0.02 - x);
  } else if (c.swim && !c.swimClip && !s.fly) {
    const phase = t * (2.2 + Math.min(3, 0.35 * speed));
    if (!atk) stroke('armR', 'foreR', 1, phase);
    stroke('armL', 'foreL', -1, phase + Math.PI);
    const g = Math.sin(9 * t) * (0.12 + Math.min(0.22, 0.03 * speed));
    set('upLegL', -0.09, -1, 0.05 + g);
    set('legL', -0.09, -1, 0.2 + 1.6 * g);
    set('upLegR', 0.09, -1, 0.05 - g);
    set('legR', 0.09, -1, 0.2 - 1.6 * g);
  }
  if (c.air && !c.jumpClip) {
    const b = clamp((s.vy || 0) / 9, -1, 1);
    const x = 0.35 + 0.5 * Math.max(0, b);
    set('upLegL', -0.1, -1 + x, -0.75 * x - 0.1);
    set('legL', -0.08, -1, 0.5 * x);
    set('upLegR', 0.1, -1, 0.18 - 0.3 * Math.max(0, -b));
    set('legR', 0.08, -1, 0.35 * x + 0.1);
    set('armL', -0.75, 0.15 + 0.5 * b, 0.1);
    set('foreL', -0.6, 0.5 + 0.4 * b, -0.3);
    if (!atk) {
      set('armR', 0.75, 0.15 + 0.5 * b, 0.1);
      set('foreR', 0.6, 0.5 + 0.4 * b, -0.3);
    }
  }
  if (s.mode === 'board') {
    set('armL', -0.9, -0.2, -0.3);
    set('armR', 0.9, -0.3, 0.2);
  } else if (s.mode === 'ride') {
    // Astride a saddle or in a cockpit: thighs forward and a little apart,
    // shins hanging, both hands forward on the grips.
    set('upLegL', -0.3, -0.22, -0.93);
    set('legL', -0.12, -1, 0.1);
    set('upLegR', 0.3, -0.22, -0.93);
    set('legR', 0.12, -1, 0.1);
    set('armL', -0.18, -0.75, -0.62);
    set('foreL', -0.04, -0.3, -1);
    if (!atk && !aimed) {
      set('armR', 0.18, -0.75, -0.62);
      set('foreR', 0.04, -0.3, -1);
    }
  }
  if (s.touch > 0) {
    set('armR', 0.95, 0.02, -0.2);
    set('foreR', 0.95, 0.12, -0.25);
  } else if (s.touch < 0) {
    set('armL', -0.95, 0.02, -0.2);
    set('foreL', -0.95, 0.12, -0.25);
  }
  if (s.guard) {
    set('armL', -0.3, -0.25, -0.9);
    set('foreL', 0.8, 0.4, -0.45);
    if (s.guard > 1) {
      set('armR', 0.3, -0.25, -0.9);
      set('foreR', -0.8, 0.4, -0.45);
    }
  }
  const bones = av.bones;
  for (let i = 0; i < slots.length; i++) {
    const sl = slots[i];
    if (sl.on) pointBone(av.body, bones[limbs[i]], av.axes[limbs[i]], sl.x, sl.y, sl.z);
  }
}

// One arm's crawl stroke; `side` +1 right, −1 left.
function stroke(arm, fore, side, phase) {
  const c = Math.cos(phase);
  const sn = Math.max(0, Math.sin(phase));
  set(arm, side * 0.22, c, -sn * 0.85 - 0.12);
  set(fore, side * 0.1, 0.9 * c + 0.1, -sn * 1.1 - 0.05);
}
