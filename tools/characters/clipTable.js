// The six clips each model carries, by the names the runtime looks for.
// Durations in seconds; speed (m/s) is the in-place body speed the gait's
// planted foot matches at the model's own size.
import { idleClip, IDLE_PERIOD } from './idleClip.js';
import { gaitClip, WALK, RUN } from './gaitClip.js';
import { jumpClip, JUMP_TIMES } from './jumpClip.js';
import { swimClip, SWIM_PERIOD } from './swimClip.js';
import { flyClip, FLY_PERIOD } from './flyClip.js';

const fix = (n) => n.toFixed(3);
export const JUMP_NAME = `Jump@${fix(JUMP_TIMES.takeOff)},${fix(JUMP_TIMES.apex)},${fix(JUMP_TIMES.landing)}`;

export function clipTable(rig, kind) {
  // the woman is smaller, so the same cadence covers less ground
  const f = kind === 'woman' ? 0.95 : 1;
  const walk = { ...WALK, v: WALK.v * f, zTD: WALK.zTD * f };
  const run = { ...RUN, v: RUN.v * f, zTD: RUN.zTD * f };
  return [
    { name: 'Idle', duration: IDLE_PERIOD, loop: true, fn: idleClip(rig) },
    { name: 'Walk', duration: walk.T, loop: true, fn: gaitClip(rig, walk), speed: walk.v },
    { name: 'Run', duration: run.T, loop: true, fn: gaitClip(rig, run), speed: run.v },
    { name: 'Swim', duration: SWIM_PERIOD, loop: true, fn: swimClip(rig) },
    { name: 'Fly', duration: FLY_PERIOD, loop: true, fn: flyClip(rig) },
    { name: JUMP_NAME, duration: JUMP_TIMES.end, loop: false, fn: jumpClip(rig) },
  ];
}
