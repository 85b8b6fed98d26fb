import { band, loop } from './gearKit.js';
import { along, mid, ringOf } from './gearShapes.js';
import { collar, fins, fur } from './cosmetics.js';

// The uniform every character model wears, by bone: a hip band, a belt
// ring and a hanging strip in the team colour (larger on the man), and what
// the world's finish adds: white fur hood, scarf and cuffs in the snow,
// flippers and forearm fins for swimming.

// [band height, ring radius, strip width, strip length] (m) by body.
const sizes = Object.freeze({ man: [0.065, 0.032, 0.09, 0.24], woman: [0.05, 0.026, 0.07, 0.18] });

function hipDress(kit, ctx) {
  const [bh, rr, sw, sl] = ctx.man ? sizes.man : sizes.woman;
  const r = ringOf(ctx.f.hips, 0.012);
  const y = r.y + 0.01;
  band(kit, 'cloth|' + ctx.c1, r.cx, r.cz, r.rx, r.rz, y - bh / 2, y + bh / 2, 0.004);
  const front = r.cz - r.rz - 0.012;
  kit.tube('cloth|' + ctx.c1, loop(r.cx, 0, 0, rr, rr, 20).map(([x, , z]) => [x, y + z, front]), 0.009, 6);
  kit.box('cloth|' + ctx.c1, r.cx, y - bh / 2 - sl / 2 + 0.01, front + 0.004, sw / 2, sl / 2, 0.007, 0.005);
}

function hood(kit, ctx) {
  const h = ctx.f.head;
  const key = 'cloth|' + fur;
  const r = Math.max(h.x1 - h.x0, h.z1 - h.z0) * 0.55;
  const cx = mid(h.x0, h.x1);
  const cy = mid(h.y0, h.y1) + 0.015;
  const cz = mid(h.z0, h.z1);
  // A shell over the back and top of the head, open at the face.
  kit.ball(key, cx, cy, cz + 0.3 * r, r, 18, 1.08);
  // A thick rim of fur framing the face, so that the shell reads as a hood
  // and not as a ball; and the hood's fall over the nape onto the collar.
  const rim = [];
  for (let i = 0; i <= 20; i++) {
    const a = (2 * Math.PI * i) / 20;
    rim.push([cx + 0.78 * r * Math.cos(a), cy + 0.02 + 0.95 * r * Math.sin(a), cz - 0.38 * r]);
  }
  kit.tube(key, rim, 0.045, 8, true);
  kit.cyl(key, [cx, cy - 0.55 * r, cz + 0.45 * r], [cx, h.y0 - 0.1, cz + 0.6 * r], 0.78 * r, 1.02 * r, 16, 0);
}

function scarfTail(kit, ctx) {
  const n = ctx.j.Neck;
  const c = ringOf(ctx.f.chest, 0.02);
  kit.box('cloth|' + fur, n[0] + 0.05, n[1] - 0.16, c.cz - c.rz, 0.035, 0.12, 0.012, 0.01, 0.08, 0, 0.12);
}

function cuff(side) {
  return (kit, ctx) => {
    const a = ctx.j[side + 'ForeArm'];
    const b = ctx.j[side + 'Hand'];
    const r = ctx.f.arm + 0.02;
    kit.cyl('cloth|' + fur, along(a, b, 0.72), along(a, b, 0.95), r, r * 1.12, 12, 0);
  };
}

function flipper(side) {
  return (kit, ctx) => {
    const f = ctx.f['foot' + side[0]];
    if (!f) return;
    kit.at(mid(f.x0, f.x1), f.y0 + 0.01, f.z0 + 0.09, Math.PI / 2, 0, 0, (k) => {
      k.prism('cloth|' + ctx.c2, [[-0.05, 0.06], [0.05, 0.06], [0.1, -0.3], [0, -0.26], [-0.1, -0.3]], 0.006);
    });
  };
}

export const uniformDress = Object.freeze({ Hips: hipDress });

export const finishDress = Object.freeze({
  snow: { Head: hood, Spine2: [collar, scarfTail], LeftForeArm: cuff('Left'), RightForeArm: cuff('Right') },
  swim: { LeftFoot: flipper('Left'), RightFoot: flipper('Right'), ...fins },
});

// The short uniform cape (m), worn unless another cape is or the finish
// bares the back.
export const shortCape = Object.freeze({ width: 0.44, length: 0.5 });
export const wearsShortCape = (look, otherCape) => !otherCape && look.finish !== 'body' && look.finish !== 'swim';
