import { band, loop, taper } from './gearKit.js';
import { along, ringOf } from './gearShapes.js';

// Role gear by the bone it follows. `ctx`: the look's colours and role and
// the model's fit and joints (see buildAvatar).

const gold = '#f5c542';
const darkMetal = '#3a3f48';
const leather = '#5b3b22';

function pads(kit, ctx) {
  for (const side of [-1, 1]) {
    const p = ctx.j[side < 0 ? 'LeftArm' : 'RightArm'];
    const x = p[0] + side * 0.015;
    const y = p[1] + 0.035;
    kit.ball('metal|' + darkMetal, x, y, p[2], 0.095, 14, 0.62);
    kit.tube('metal|' + ctx.c2, loop(x, y - 0.012, p[2], 0.094, 0.094, 20), 0.012, 6);
    for (const [ox, oz] of [[0.02, -0.03], [0.035, 0.02], [0.0, 0.045]]) {
      taper(kit, 'metal|#c9d0d8', [[x + side * ox, y + 0.045, p[2] + oz], [x + side * (ox + 0.04), y + 0.11, p[2] + oz]], 0.016, 6);
    }
  }
}

function sash(kit, ctx) {
  const top = ringOf(ctx.f.chest, 0.012);
  const low = ringOf(ctx.f.hips, 0.012);
  const tilt = 0.6;
  const rx = Math.max(top.rx, low.rx) / Math.cos(tilt) + 0.01;
  kit.at(top.cx, (top.y + low.y) / 2 + 0.02, (top.cz + low.cz) / 2, 0, 0, tilt, (k) => {
    band(k, 'cloth|' + ctx.c2, 0, 0, rx, Math.max(top.rz, low.rz) + 0.012, -0.04, 0.04, 0.006, 32);
  });
}

function pouches(kit, ctx) {
  const r = ringOf(ctx.f.hips, 0.014);
  band(kit, 'cloth|' + leather, r.cx, r.cz, r.rx, r.rz, r.y - 0.05, r.y - 0.01);
  for (const deg of [10, 50, 90, 130, 170]) {
    const a = (deg * Math.PI) / 180;
    const nx = Math.cos(a);
    const nz = Math.sin(a);
    kit.box('cloth|#6b4a2b', r.cx + (r.rx + 0.02) * nx, r.y - 0.06, r.cz + (r.rz + 0.02) * nz,
      0.038, 0.045, 0.024, 0.012, 0, Math.atan2(nx, nz));
  }
}

function circlet(kit, ctx) {
  const h = ctx.f.head;
  const y = h.y0 + 0.72 * (h.y1 - h.y0); // the forehead, above the brows
  const r = ringOf(h, 0.008);
  band(kit, 'metal|' + gold, r.cx, r.cz, r.rx, r.rz, y - 0.014, y + 0.014, 0.004);
  kit.ball('metal|' + ctx.c1, r.cx, y, r.cz - r.rz - 0.008, 0.016, 10);
}

function bracer(side) {
  return (kit, ctx) => {
    const a = ctx.j[side + 'ForeArm'];
    const b = ctx.j[side + 'Hand'];
    const r = ctx.f.arm + 0.012;
    kit.cyl('metal|' + ctx.c1, along(a, b, 0.38), along(a, b, 0.9), r * 1.08, r * 0.92, 14, 0);
    kit.cyl('metal|' + ctx.c2, along(a, b, 0.86), along(a, b, 0.92), r * 0.98, r * 0.96, 14, 0);
  };
}

export const roleGear = Object.freeze({
  captain: { Head: circlet },
  architect: { Hips: pouches },
  thief: { Spine2: sash },
  shield: { LeftForeArm: bracer('Left'), RightForeArm: bracer('Right') },
  fighter: { Spine2: pads },
});

// Roles that wear a cape of their own, and its length (m).
export const roleCapes = Object.freeze({ captain: 0.8 });
