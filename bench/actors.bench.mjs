// Actor ticks per mode: ten bodies moving and colliding in a small world of
// a floor, a ledge, a wall and a field of boxes. Prints microseconds per
// actor tick and the heap kept after a collection (run with --expose-gc;
// without it the figure includes garbage not yet collected).
import { fixtureActor, fixtureMatch } from '../page/actors/fixtureMatch.js';

const ticks = Number(process.env.TICKS ?? 6000);
const bodies = 10;

function world(mode) {
  return (w) => {
    w.mode = mode;
    w.crash = 10;
    w.course = { YAW: -Math.PI / 2, draft: () => 0, collide() {} };
    for (let i = 0; i < 60; i++) w.addBox({ x: -60 + (i % 10) * 12, z: -30 + Math.floor(i / 10) * 12, hx: 2, hz: 2, top: 0.5 + (i % 3) * 0.3, thick: 2, nomesh: true });
  };
}

for (const mode of ['foot', 'board', 'swim', 'dragon']) {
  const m = fixtureMatch(world(mode));
  // The recording stand-ins would grow the heap; keep them quiet here.
  for (const k of ['damage', 'slam', 'sfx', 'puff', 'toast', 'say', 'ring']) m[k] = () => {};
  for (let i = 0; i < bodies; i++) {
    const a = fixtureActor(m, { role: ['captain', 'thief', 'fighter', 'shield', 'architect'][i % 5], seat: i });
    a.pos.x = -20 + 4 * i;
    a.pos.y = mode === 'foot' ? 0 : 8;
  }
  const drive = (a, i) => {
    const c = a.cmd;
    c.mz = 1;
    c.mx = i % 120 < 60 ? 1 : -1;
    c.yaw = 0.004 * i + a.seat;
    c.jump = i % 40 === 0;
    c.sprint = i % 300 < 100;
  };
  m.step(600, drive);
  globalThis.gc?.();
  const heap0 = process.memoryUsage().heapUsed;
  const t0 = process.hrtime.bigint();
  m.step(ticks, drive);
  const ns = Number(process.hrtime.bigint() - t0);
  globalThis.gc?.();
  const heap1 = process.memoryUsage().heapUsed;
  const us = ns / 1000 / (ticks * bodies);
  console.log(`${mode.padEnd(7)} ${us.toFixed(2)} µs per actor tick   heap kept ${((heap1 - heap0) / 1024).toFixed(0)} KiB after ${ticks * bodies} actor ticks`);
}
