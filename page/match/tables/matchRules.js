import { deepFreeze } from '../../base/deepFreeze.js';

// Rule and economy constants of a match.
export const matchRules = deepFreeze({
  respawn: 5, // s from a strike-out to regeneration
  behind: 45, // m from the strike-out point back towards the team's start, where regeneration is sought
  easyGrab: 3, // s a captain regenerating with the team's own Artifact stays easier to rob (grab reach × 1.9)
  passRange: 8, // m
  stages: [120, 240, 360], // s of play time at which hazard stages 1, 2 and 3 begin
  slots: 3, // power-up slots per actor
  warn: 0.15, // life fraction below which the HUD warns
  grabReach: 2.6, // m, base reach for taking an Artifact
  fuseReach: 3.4, // m, base distance at which two Artifacts held by one team combine
  homeRadius: 6, // m, default radius of a team's home ring
  gemImmune: 1.4, // s after an Artifact changes hands during which it cannot be taken
  duelPay: 100, // notes for a duel win
  trainMul: 0.5, // × the role's notes for a training win, rounded to a whole note
});
