import { tickSlack } from '../base/tickSlack.js';
// Fixed-step arithmetic of the frame loop: integer ticks of 1/60 s, frame
// time capped at 0.05 s and the accumulator at 0.25 s, so a stalled tab or a
// held match never triggers a long catch-up burst.

export const tickSeconds = 1 / 60;
export const maxFrameSeconds = 0.05;
export const maxBacklogSeconds = 0.25;
const sameFrameSeconds = 0.016;

// Seconds since the last frame. Two frames with one timestamp, a clock that
// runs backwards or a missing timestamp count as one ordinary frame.
export function frameDelta(timestamp, last) {
  const dt = Math.min(maxFrameSeconds, (timestamp - last) / 1000);
  return dt > 0 ? dt : sameFrameSeconds;
}

export const accumulate = (acc, dt) => Math.min(acc + dt, maxBacklogSeconds);

// A hair of tolerance, so 1/60 s of accumulated time is one tick and not
// zero for want of the last bit of a float.
export const ticksDue = (acc, fast) => (fast > 1 ? fast : Math.floor(acc / tickSeconds + tickSlack));

export const afterTicks = (acc, ran, fast) => (fast > 1 ? 0 : Math.max(0, acc - ran * tickSeconds));
