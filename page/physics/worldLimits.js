// The numbers the collision world and the navigation graph share. Walking
// and route planning read the same step height, so a step the graph calls a
// walk is one the body can climb.

export const worldLimits = Object.freeze({
  cell: 12, // m, side of a grid cell
  cellKey: 4096, // key = cx·4096 + cz
  stepUp: 0.62, // m, highest top a walker steps onto without a jump
  snapDown: 0.5, // m, deepest drop a grounded walker follows without leaving the ground
  headRoom: 0.4, // m, a rising head at most this far above an underside bumps it
  probeReach: 0.5, // m, added to a body's radius when gathering candidates
  groundReach: 0.7, // m, a surface this far above a point still counts as ground below it
  rayStep: 0.6, // t units between ray samples
  losStep: 1, // m between line-of-sight samples
  losShort: 1, // m, points closer than this always see each other
  losSpare: 0.6, // m left unsampled at the far end of a sight line
  rayBisect: 4, // halvings that refine a ray hit
  rayMaxT: 1e4, // t units; longer rays are cut here so a runaway length cannot hang a tick
  fieldGradStep: 0.2, // m, central-difference step of the distance-field normal
  fieldPushMax: 1.5, // m, most a distance field pushes a sphere per pass
  fieldPasses: 3,
});

// Heights come from sums such as 1 + 0.62, which land a hair above the limit;
// the slack keeps "at most 0.62 m" meaning what it says on both sides.
const heightSlack = 1e-9;

// True when a walker can step onto a top `rise` metres above its feet.
export const canStepUp = (rise) => rise <= worldLimits.stepUp + heightSlack;
