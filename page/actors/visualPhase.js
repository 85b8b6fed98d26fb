// Where animations start in their cycles: the one unseeded draw in the
// actors' folder. It only staggers clips and clocks that are drawn (so ten
// riders do not move in step) and never reaches simulated state, so two
// copies of a lockstep match may differ here without drifting apart.
export const visualPhase = (span) => Math.random() * span;
