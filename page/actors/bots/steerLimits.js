import { deepFreeze } from '../../base/deepFreeze.js';

// The numbers of bot steering, by movement mode. Distances in m, times in s,
// speeds in m/s; ratios and factors have no unit.
export const steerLimits = deepFreeze({
  heading: {
    still: 0.05, // a point closer than this is where the bot already is
  },
  walk: {
    stopEnemy: 1.5, // from an enemy it follows
    stopFriend: 2.2, // from a friend it follows
    stopPoint: 0.5, // from a point
    airFace: 0.3, // airborne: turns toward its steering point only beyond this
    bigPiece: 20, // bounding radius from which an airborne bot no longer aims for the centre
    offCentre: 0.4, // × bounding radius off the centre before aiming back for it
    standNodeR: 40, // search radius for a piece to walk back to from non-walkable ground
    perchLook: 1, // below the feet, where the piece under a perch is looked for (more than the ground query reaches up)
    perchDrop: 4, // a perch at most this high over a route's piece is stepped down from
    goalNodeR: 45, // search radius for the piece under a goal point
    goalAloft: 4, // a goal actor this far above its piece is not on it
    routeWait: 0.35, // between route requests, at least
    routeSpread: 0.2, // × r added to that
    refusedWait: 0.5, // before asking again after a refused leap
    noRouteStop: 1.3, // waits this close to the point of its piece nearest the target
    noRouteSlow: 3, // distance over which it slows into that point
    slowMin: 0.3, // slowest speed factor
    bridgeWait: 1.2, // without a route before an architect bridges
    bridgePitch: 11, // m of height per radian of aim
    bridgePitchMax: 0.3, // rad
    hurtLife: 0.55, // of its life, below which a bot will not step onto a hot piece
    hotStop: 2.2, // waits this close to the edge before a hot piece
    departNear: 0.7, // a walking crossing starts within this of its departure point
    beyond: 1.2, // aims this far past the arrival point along the crossing
    pastArrival: 1.4, // the same toward the next piece when departure and arrival meet
    coincide: 0.05, // departure and arrival this close count as one point
    jumpNear: 0.5, // a leap starts within this of its departure point
    jumpSlow: 2.4, // distance over which it slows into the take-off
  },
  probe: {
    ahead: 1.1, // beyond the body's radius
    up: 1, // above the feet
    low: 0.7, // above the feet, just over the highest step: a knee-high solid the first look passes over
    head: 0.1, // below the top of the head: an overhang the body would run its head into
    into: 0.5, // a wall touched counts when the way on runs into it this steeply (cosine), not along it
    jumpTop: 1.75, // a solid topped lower than this above the feet is jumped
    wallAim: 2, // a built wall is attacked at this distance ahead
    breakWall: 0.5, // s of attacking it
    detour: 0.7, // s
    detourMin: 0.9, // rad
    detourSpread: 0.7, // × r rad added to that
    headway: 1, // m a detour must have made before the next one turns the same way
  },
  cliff: {
    ahead: 1.2, // looks this far ahead
    perSpeed: 0.1, // s: and this much more per m/s of horizontal speed
    up: 0.6, // looks down from this far above the feet
    drop: 2.5, // a deeper drop (or none at all) is a cliff
    brake: 0.5, // × horizontal velocity when it stops
  },
  leap: {
    pad: 0.3, // m of clearance over the rise in the launch speed
    minUp: 7.2, // slowest launch
    maxUp: 10.4, // fastest launch
    jumpBoost: 1.5, // × the fastest launch with the `jump` effect
    maxFlat: 14.5, // fastest horizontal speed a leap may need
    lock: 0.08, // s of steering lock past the flight time
    beyond: 1, // + the body's radius: how far past the arrival point it lands, at most
    floorIn: 2, // at most, landing on the floor
    cylIn: 0.6, // × radius at most, landing on a cylinder
    boxIn: 0.9, // × the shorter half extent at most, landing on a box
    boxPad: 0.3, // + that
  },
  glide: {
    leapFallen: 1.2, // below a leap's arrival height, the leap is given up for a glide
    minHeight: 3.5, // above walkable ground, the least height worth a glide
    every: 0.3, // s between choices of a glide target
    keepRatio: 2, // a chosen node stays while reachable at this ratio
    longKeep: 1.9, // a long glide's node stays while reachable at this ratio
    ratio: 1.6, // other nodes must be reachable at this ratio
    minIsle: 4.5, // radius of the smallest cylinder glided to
    aboveTop: 0.4, // height above a top before it can be glided to
    edgePad: 2.5, // added to the distance to a footprint from outside it
    nearMax: 160, // radius of the search for glide targets, at most
    nearPerHeight: 1.6, // × height above the kill plane, otherwise
    nearPad: 12, // added to that radius
    rank: 0.2, // × footprint score added to the distance to the walking target
    aim: 0.45, // × radius from the centre, on the bot's side
    thermalIn: 0.8, // × a thermal's radius: inside it
    thermalBelow: 2, // below a thermal's top, still worth riding
    thermalHalf: 0.5, // × a thermal's radius taken off the distance to it
    thermalReach: 1.6, // × height above the kill plane plus
    thermalFloor: 8, // this much lower: how far a thermal may be
    hold: 0.5, // holds still this close to its glide target
    diveAbove: 34, // + half the distance above a target's top: dive
    diveNear: 4, // only within this horizontally
    fallAbove: 8, // + half the distance above a target's top: free fall
  },
  longGlide: {
    every: 0.5, // s between plans
    first: 17, // route nodes looked at, at most
    last: 3, // index of the nearest route node considered
    minR: 5, // radius of the cylinders it glides to
    ratio: 1.45,
    minScore: 12, // m of footprint distance that makes a glide worth it
    step: 2.5, // between glide line samples
    start: 3, // first sample out from the edge
    clear: 2.5, // m over the glide line that ground may not reach
    behind: 0.7, // run-up point behind the edge point
    sprintFar: 4, // sprints to the run-up point from farther than this
    edge: 1.1, // jumps within this of the edge point
  },
  fly: {
    near: 1, // only faces a target point closer than this
    nearActor: 1.6, // + the sphere radius, for an actor it follows
    nearSlack: 2, // m farther than that an arrived flier lets itself drift before it sets off again
    mechLift: 2, // a mech aims this much above its target
    probe: 2.2, // + the sphere radius: the look ahead
    probeNear: 0.5, // + the sphere radius: a second look, for walls thinner than the first
    upStep: 0.3, // between the samples of the way up a climb takes: finer than a built plate's 0.4
    lowUp: 0.5, // over the body's lowest point: a third look, level ahead, for edges under the centre
    lowFlat: 0.3, // horizontal share of the heading from which the third look is taken
    detour: 0.8, // s
    climbFlat: 0.3, // × the heading while climbing straight
    sideUp: 0.4, // vertical part of a sidestep
    climbKeep: 0.6, // least vertical part of a climbing detour with nothing ahead
    sideAhead: 0.5, // × the heading in a sidestep with nothing ahead
    sideAcross: 0.8, // × the sideways direction in it
    cruiseFar: 16, // holds a cruise height beyond this, horizontally
    cruiseAhead: 7, // reads the cruise height this far ahead
    cruiseTier: 1.8, // × (seat mod 3) above the cruise height
    cruiseEase: 5, // m of height error per unit of vertical part
    cruiseMax: 0.75, // largest vertical part toward the cruise height
    sprintFar: 14, // sprints beyond this
    sprintOxy: 0.3, // a swimmer sprints only with more oxygen than this
  },
  board: {
    lead: 0.35, // s of a followed actor's velocity led
    targetBs: 30, // speed of a followed actor that has none
    farAhead: 14, // a target farther ahead than this: accelerate
    sprintAhead: 45, // and sprint beyond this
    farBehind: -10, // a target farther behind than this: brake
    brakeAbove: 18, // never brakes at or below this speed, well off a stall
    band: 1, // matches the wanted speed within this
    laneEvery: 0.3, // s between lane choices
    laneFrom: 22, // ahead, start of the lane test
    laneSpan: 3.6, // s × speed: its length
    minBs: 20, // slowest speed the look-ahead is sized for
    overBelow: 6, // under the ceiling, least room to fly over
    overLift: 16, // higher, where a lane over is looked for
    slopeMax: 1.6, // steepest slope toward a lane
    laneNear: 4, // a lane this close to the target's z counts as its lane
    easeMin: 30, // the slope spreads over the gap, at least this
    easeMax: 90, // and at most this
    easeFar: 34, // toward a lane of its own
    blockTimes: [0.4, 0.8, 1.3], // s ahead the line is tested at
    blockR: 3, // radius of the test
    blockRT: 2, // m per s ahead added to it
    clear: 9, // "blocked at" of a line that is clear throughout
    offsets: [0.3, -0.3, 0.6, -0.6, 1, -1, 1.5, -1.5], // × side, slopes tried round a block
    slopeLimit: 2.4,
    overWant: 12, // climbs this far above itself when flying over
    heightAhead: 0.6, // s × speed ahead where it reads the surface
    heightOver: 3, // above the surface
    heightTier: 2.5, // × (seat mod 3) higher
    pitchEase: 16, // m of height error per radian of pitch
    pitchMax: 0.5, // rad
    trim: 0.12, // rad, the board's nose-down trim
  },
  dragon: {
    near: 14, // first look ahead
    far: 28, // second look ahead
    detour: 0.9, // s
    rise: 0.9, // added to the vertical aim during a detour
    turn: 0.6, // sideways share added to the heading during a detour
    shareMax: 0.9, // steepest vertical share of the aim
    pushFar: 60, // accelerates beyond this
    pushDot: 0.5, // when facing the aim within 60°
    brakeNear: 30, // brakes within this
    sprintFar: 120, // sprints beyond this
    sprintDot: 0.8,
  },
  stuck: {
    every: 1.5, // s between checks
    moved: 0.8, // farther than this since the last check is progress
    rescue: 6, // failed checks in a row before the rescue
    lift: 0.1, // above the respawn point
  },
});
