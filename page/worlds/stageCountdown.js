import { approach } from '../base/math.js';
import { tickSlack } from '../base/tickSlack.js';

// Ticks of 1/60 s add up to a hair under a whole number of seconds; the
// tickSlack lets an 8 s countdown fire on its 480th tick, not its 481st.

const stageOf = (world) => (world.stage > 3 ? 3 : world.stage < 0 ? 0 : world.stage);

// A recurring hazard's clock. It runs only from stage `from` on, starts at
// `first` seconds and, each time it reaches zero, fires once and starts over
// from the interval of the current stage (`every`, four entries by stage)
// divided by (1 + danger·k).
export class StageCountdown {
  constructor(first, every, k = 0, from = 1) {
    this.t = first;
    this.every = every;
    this.k = k;
    this.from = from;
  }

  // True on the tick the hazard fires.
  step(world, dt) {
    if (world.stage < this.from) return false;
    this.t -= dt;
    if (this.t > tickSlack) return false;
    this.t = this.every[stageOf(world)] / (1 + (world.danger || 0) * this.k);
    return true;
  }
}

export const stageCountdown = (first, every, k, from) => new StageCountdown(first, every, k, from);

// Darkness eases towards its stage's target (four entries by stage) by at
// most `rate` per second.
export function easeDim(world, targets, rate, dt) {
  world.dim = approach(world.dim ?? 0, targets[stageOf(world)], rate * dt);
  return world.dim;
}
