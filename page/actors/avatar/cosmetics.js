import { band, taper } from './gearKit.js';
import { along, mid } from './gearShapes.js';

// Bought extras and armour sets, and the gear a world hands to everyone, by
// the bone they follow. The capes and both kinds of wings are separate
// meshes (they move on their own) and are made in buildAvatar.

export const fur = '#f6f3ec';
const horn = '#ece5d2';

function horns(kit, ctx) {
  const h = ctx.f.head;
  const cz = mid(h.z0, h.z1);
  const y = h.y0 + 0.78 * (h.y1 - h.y0);
  for (const s of [-1, 1]) {
    const x = mid(h.x0, h.x1) + s * 0.055;
    taper(kit, 'cloth|' + horn, [
      [x, y, cz - 0.02], [x + s * 0.035, y + 0.07, cz], [x + s * 0.055, y + 0.12, cz + 0.04], [x + s * 0.05, y + 0.15, cz + 0.09],
    ], 0.026, 8);
  }
}

function ears(kit, ctx) {
  const h = ctx.f.head;
  const cz = mid(h.z0, h.z1) + 0.01;
  for (const s of [-1, 1]) {
    kit.at(mid(h.x0, h.x1) + s * 0.06, h.y1 - 0.035, cz, 0, 0, -s * 0.28, (k) => {
      k.prism('cloth|' + ctx.c1, [[-0.042, 0], [0.042, 0], [0, 0.085]], 0.011);
      k.at(0, 0.008, -0.012, 0, 0, 0, (kk) => kk.prism('cloth|#f0b7c2', [[-0.024, 0], [0.024, 0], [0, 0.05]], 0.002));
    });
  }
}

export function collar(kit, ctx) {
  const h = ctx.f.head;
  const n = ctx.j.Neck;
  const rx = 1.3 * (h.x1 - h.x0) / 2;
  const rz = 1.2 * (h.z1 - h.z0) / 2;
  band(kit, 'cloth|' + fur, n[0], n[2] + 0.01, rx, rz, n[1] - 0.07, n[1] + 0.01, 0.035, 24);
}

function forearmFin(side) {
  return (kit, ctx) => {
    const a = ctx.j[side + 'ForeArm'];
    const b = ctx.j[side + 'Hand'];
    const r = ctx.f.arm;
    // The fin rides the back of the forearm: up in the rest pose.
    const p = along(a, b, 0.3);
    const q = along(a, b, 0.85);
    const dx = q[0] - p[0];
    const dz = q[2] - p[2];
    const len = Math.hypot(dx, q[1] - p[1], dz);
    kit.at(p[0], p[1] + r * 0.8, p[2], 0, Math.atan2(dx, dz) - Math.PI / 2, 0, (k) => {
      k.prism('cloth|' + ctx.c2, [[0, 0], [len, 0], [len * 0.15, 0.09]], 0.005);
    });
  };
}

// Extras by id, armour sets by id, world gear by world id.
export const extras = Object.freeze({
  x_horns: { Head: horns },
  x_ears: { Head: ears },
});
// One function per piece, so a piece that two sources give (a diver in the
// sunken city) is made once.
export const fins = Object.freeze({ LeftForeArm: forearmFin('Left'), RightForeArm: forearmFin('Right') });
export const armourSets = Object.freeze({
  a_fur: { Spine2: collar },
  a_diver: fins,
});
// A world's uniform finish brings its gear: the fur collar on snow, fins for
// swimming (the same pieces the armour cosmetics give).
export const finishGear = Object.freeze({
  snow: armourSets.a_fur,
  swim: armourSets.a_diver,
});

// Cape lengths (m) and the wing cosmetic.
export const glitterCape = 1.05;
export const hasCosmeticWings = (look) => look.extra === 'x_wings';
export const hasGlitterCape = (look) => look.extra === 'x_cape';

