import { SEG } from './courseShape.js';

// The glacier on the minimap, looking ahead of the player: the course
// edges, the valley walls, the props, the toppling footprints, the cracks
// and the loose beasts. Drawing only; reads the course, changes nothing.

function edge(ctx, toX, toZ, course, refX, side) {
  ctx.beginPath();
  for (let x = refX - 1400; x <= refX + 2600; x += 40) {
    const z = course.cz(x) + side * course.hw(x);
    if (x === refX - 1400) ctx.moveTo(toX(x), toZ(z));
    else ctx.lineTo(toX(x), toZ(z));
  }
  ctx.stroke();
}

export function drawWhiteMap(ctx, toX, toZ, scale, refX, course, hz, bs) {
  const { shape, segs } = course;
  ctx.save();
  ctx.lineWidth = 2;
  ctx.strokeStyle = 'rgba(220,240,255,.8)';
  edge(ctx, toX, toZ, course, refX, 1);
  edge(ctx, toX, toZ, course, refX, -1);
  const i0 = Math.floor(refX / SEG);
  ctx.fillStyle = 'rgba(120,120,130,.55)';
  for (let i = i0 - 4; i <= i0 + 14; i++) {
    for (let x = SEG * i; x < SEG * (i + 1); x += 20) {
      const v = shape.V(x);
      if (v <= 0.5) continue;
      const c = shape.cz(x) + shape.M(x) * v;
      const w = 62 + (shape.hw(x) - 62) * (1 - v);
      for (const side of [-1, 1]) {
        const z0 = c + side * w;
        const z1 = shape.cz(x) + side * shape.hw(x);
        ctx.fillRect(toX(x), Math.min(toZ(z0), toZ(z1)), Math.max(1, 20 * scale), Math.abs(toZ(z1) - toZ(z0)));
      }
    }
    const seg = segs.peek(i);
    if (!seg) continue;
    for (const o of seg.objs) {
      ctx.fillStyle = o.kind === 'ice' ? '#aee0ff' : '#8a8f9a';
      ctx.fillRect(toX(o.x) - 1.5, toZ(o.z) - 1.5, 3, 3);
    }
  }
  ctx.fillStyle = 'rgba(255,40,40,.6)';
  for (const f of course.falls) {
    const o = f.obj;
    const w = 0.6 * o.wd;
    const z1 = o.z + f.dir * f.len;
    ctx.fillRect(toX(o.x - w), Math.min(toZ(o.z), toZ(z1)), Math.max(1, 2 * w * scale), Math.abs(toZ(z1) - toZ(o.z)));
  }
  ctx.strokeStyle = '#06182c';
  for (const k of hz.cracks) {
    const h = k.len / 2;
    ctx.beginPath();
    ctx.moveTo(toX(k.x - k.s * h), toZ(k.z - k.c * h));
    ctx.lineTo(toX(k.x + k.s * h), toZ(k.z + k.c * h));
    ctx.stroke();
  }
  ctx.fillStyle = '#ff3030';
  for (const b of bs.list) {
    if (b.state !== 2) continue;
    ctx.beginPath();
    ctx.arc(toX(b.x), toZ(b.z), 4, 0, 2 * Math.PI);
    ctx.fill();
  }
  ctx.restore();
}
