import { canStepUp, worldLimits } from './worldLimits.js';

// Crossing and route-cost numbers of the navigation graph.
export const navRules = Object.freeze({
  walkGap: 0.4, // m, widest gap stepped over
  walkRise: worldLimits.stepUp, // m, highest walk up: the body's own step height
  walkDrop: 0.66, // m, deepest walk down (the body simply drops)
  jumpRise: 1.7, // m, highest ledge a jump reaches
  jumpFlat: 5.2, // m, longest level jump
  jumpRiseCut: 1.3, // m of reach lost per metre of rise
  dropMax: 14, // m, deepest drop ever taken
  dropReach: 0.5, // m of extra reach per metre of drop
  dropReachMax: 4, // m
  walkInset: 0.85, // m, walk points are pulled this far inside both pieces
  flightLift: 1.2, // m above the higher end where a jump's path is checked
  flightStep: 0.3, // m between clearance samples
  jumpCost: 2, // added to a jump's cost
  gapCost: 2, // per metre of gap
  linkReach: 11, // m beyond a node's bounding radius searched for links
  floorEdge: 6, // cost of stepping on or off the floor
  caveEdge: 2500, // the same when the floor is a pit bottom
  nearestRadius: 60, // m, default search radius of nearestNode
  heightWeight: 0.6, // score per metre of height difference in nearestNode
});

// Widths and heights come out of sums like 5.2 − 1.3·1.7; the slack keeps a
// limit that is met exactly from failing by a rounding hair.
const slack = 1e-9;

// 0: impossible, 1: walk, 2: jump, for a horizontal gap g and a rise (arrival
// minus departure height).
export function feasible(g, rise) {
  const n = navRules;
  // The walk-up test is the body's own, so the graph never promises a step
  // that walking cannot climb.
  if (g <= n.walkGap + slack && canStepUp(rise) && rise >= -n.walkDrop - slack) return 1;
  if (rise >= 0) return rise <= n.jumpRise + slack && g <= n.jumpFlat - n.jumpRiseCut * rise + slack ? 2 : 0;
  const drop = -rise;
  return drop <= n.dropMax + slack && g <= n.jumpFlat + Math.min(n.dropReachMax, n.dropReach * drop) + slack ? 2 : 0;
}
