// One seeded match with bots, combat, power-ups and a scripted human,
// run headless to a number of ticks, with the whole-state digest taken at
// every lockstep exchange. The same module runs in Node and, bundled, in
// each browser engine, so the digests compare the engines' arithmetic.
import { Match } from '../../page/match/Match.js';
import { stateDigest } from '../../page/match/stateDigest.js';
import { applyInput } from '../../page/shell/InputFrame.js';

export const exchangeEvery = 120; // ticks, as the link exchanges checksums

// A human who runs, strafes, turns, jumps, swings and uses power-ups on a
// fixed rhythm: every input path of the frame, the same on every engine.
export function scriptedFrame(k) {
  const t = k / 60;
  let bits = 8 | 4; // attack and sprint held
  if (k % 47 === 0) bits |= 64; // jump
  if (k % 90 === 0) bits |= 128 | 32; // attack press, grab
  if (k % 211 === 0) bits |= 256; // role skill
  if (k % 307 === 0) bits |= 512 | 2048; // second skill, swap
  const yaw = 0.6 * Math.floor(t / 3) + 0.25 * (((k % 360) / 360) - 0.5);
  return [1, k % 240 < 120 ? 0.5 : -0.5, yaw, -0.1, 0, 1.5, 0, bits, k % 400 === 0 ? (k / 400) % 3 : -1];
}

export function runMatch({ world, seed, ticks, size = 5 }) {
  const m = new Match(null, {
    mode: 'custom', world, size, diff: 'hard', seed, powerups: true, escalation: true,
    players: [{ name: 'Runner', role: 'fighter', team: 0 }], local: 0,
  });
  m.begin();
  const digests = [];
  for (let k = 0; k < ticks; k++) {
    if (k % exchangeEvery === 0) digests.push(stateDigest(m));
    if (m.human && m.state === 'play') applyInput(m.human, scriptedFrame(k));
    m.update(1 / 60);
  }
  digests.push(stateDigest(m));
  m.dispose();
  return digests;
}
