import { matchRules } from './tables/matchRules.js';
import { tickSlack } from '../base/tickSlack.js';

// Seconds accumulate 1/60 at a time and drift below their exact sums (300
// ticks make 4.99999999999999), so every threshold on them forgives this
// much; otherwise each step would land one tick late.

const callStart = matchRules.stages[2] + 180; // s of play before the Artifacts call
const callStep = 90; // s per unit of call

// The count-down's step for the seconds left: GAME at 1.8, SET at .9,
// FIGHT at 0.
export function countStep(left) {
  if (left >= 1.8 - tickSlack) return 0;
  if (left >= 0.9 - tickSlack) return 1;
  return left > tickSlack ? 2 : 3;
}

// The hazard stage reached after `time` s of play.
export function stageAt(time) {
  const s = matchRules.stages;
  for (let i = s.length - 1; i >= 0; i--) if (time >= s[i] - tickSlack) return i + 1;
  return 0;
}

export function callAt(time) {
  const over = time - callStart;
  return over > tickSlack ? over / callStep : 0;
}

const countLines = [null, ['GAME!', 0.8, 'Game!'], ['SET!', 0.8, 'Set!'], ['FIGHT!', 1.2, 'Fight!']];

// The count-down and escalation of a match. Installed on its prototype.
export const matchClock = {
  begin() {
    if (this.state !== 'intro') return;
    this.state = 'count';
    this.t = 0;
    this.saluteT = 0;
    this.countN = 0;
    this.voice('Play fair.', true);
    this.banner('PLAY FAIR', 'Take their Artifact. Bring it back to yours.', 3.2);
  },

  countTick() {
    this.saluteT = this.t - 0.6;
    const step = countStep(5 - this.t);
    if (step === this.countN) return;
    this.countN = step;
    const [title, seconds, line] = countLines[step];
    this.banner(title, '', seconds);
    this.voice(line, true);
    if (step < 3) return;
    this.state = 'play';
    this.saluteT = -1;
    this.t = 0;
    this.spawnMarbles();
    this.sfx('start');
  },

  escalate() {
    const w = this.world;
    const texts = this.meta.stages;
    const stage = texts?.length ? stageAt(this.time) : 0;
    if (stage !== this.stage) {
      this.stage = stage;
      w.setStage(stage);
      this.banner(`STAGE ${stage}`, texts[stage - 1] ?? '', 3.5);
      this.voice(`Stage ${stage}.`, true);
      this.sfx('stage');
    }
    w.call = callAt(this.time);
    w.danger = Math.min(2, w.call);
    if (w.danger > 0 && !this.called) {
      this.called = true;
      this.banner('THE ARTIFACTS CALL', 'They now combine from farther apart every minute', 4.5);
      this.voice('The Artifacts call to each other.', true);
      this.feed('The Artifacts call to each other: bring them near and they combine');
      this.sfx('stage');
    }
  },
};
