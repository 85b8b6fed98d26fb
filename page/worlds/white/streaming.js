import { SEG } from './courseShape.js';

// Which segments are in play: nine from one behind the pack's segment, with
// their spots in the world's lists; segments far behind are forgotten and
// their marbles taken.

export const liveAhead = 7; // segments ahead of the pack's
export const keepBehind = 4; // segments kept behind it

function goLive(world, match, seg, started) {
  seg.live = true;
  for (const s of seg.spots) {
    s.t = 0;
    s.mb = null;
    world.spots[s.tier].push(s);
    if (!started || !match?.spawnAt) continue;
    if (s.tier === 2 && !s.type && !(match.rareQ?.length > 0)) continue;
    match.spawnAt(s);
  }
}

const takeMarble = (s) => {
  if (s.mb) s.mb.taken = true;
  s.mb = null;
};

export class Streaming {
  constructor(course) {
    this.course = course;
    this.E = null;
  }

  // The start: segments 0 to 8 live before power-ups exist.
  start(world, match) {
    for (let i = 0; i <= 8; i++) goLive(world, match, this.course.segs.get(i), false);
    this.E = 0;
  }

  // Each tick: the pack's segment, and when it changed, the new live set.
  step(world, match) {
    const E = Math.floor(this.course.PK.x / SEG);
    if (E === this.E) return false;
    this.E = E;
    // Power-ups have started once play has, unless this match plays without
    // them (then no marble may appear on a new spot). Switched off for a
    // while from the pause menu, they still come, hidden until switched back
    // on: a spot passed over now would never refill.
    const started = match?.state === 'play' && match.cfg?.powerups !== false;
    const segs = this.course.segs;
    for (let i = E - 1; i <= E + liveAhead; i++) {
      const s = segs.get(i);
      if (!s.live) goLive(world, match, s, started);
    }
    segs.forget(E - keepBehind, (s) => s.spots.forEach(takeMarble));
    const edge = SEG * (E - keepBehind);
    for (let t = 0; t < 3; t++) {
      const list = world.spots[t];
      let n = 0;
      for (const s of list) if (s.x >= edge || s.type) list[n++] = s;
      list.length = n;
    }
    return true;
  }
}
